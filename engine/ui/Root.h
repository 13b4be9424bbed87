#pragma once

#include <map>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/Component.h"

namespace engine::ui {

enum class ScreenMatchMode { MatchWidthOrHeight, MatchWidth, MatchHeight };

// The top of the object tree: scales the design size to the screen and turns pointer input (screen
// pixels) into touch, click, drag and scroll events.
class Root final : public Component {
  public:
    // Pixels a touch moves before it counts as a drag or a scroll (and no longer as a click).
    static constexpr float kDragThreshold = 5;

    Root();

    Vec2 screenSize() const { return screen_; }
    void setScreenSize(float width, float height);
    // Design size, matched to the screen: the root's size becomes the screen in design units.
    void setContentScale(float designWidth, float designHeight, ScreenMatchMode mode);
    Vec2 designSize() const { return design_; }
    ScreenMatchMode matchMode() const { return mode_; }
    float contentScale() const { return scale().x; }

    // Pointer input in screen pixels.
    void touchBegin(Vec2 screen, int touchId = 0);
    void touchMove(Vec2 screen, int touchId = 0);
    void touchEnd(Vec2 screen, int touchId = 0);
    bool touching(int touchId = 0) const { return touches_.count(touchId) != 0; }
    // The object the current touch began on.
    UiObject* touchTarget(int touchId = 0) const;
    // Stops the drag of `object` if it is dragged.
    void stopDrag(UiObject& object);

  private:
    struct TouchState {
        std::vector<runtime::Weak<UiObject>> chain;     // begin target up to the root
        std::vector<runtime::Weak<UiObject>> captured;  // receivers outside the chain
        Vec2 begin;
        Vec2 last;
        bool moved = false;
        runtime::Weak<UiObject> dragged;
        Vec2 dragStartPosition;
        bool dragging = false;
        runtime::Weak<Component> scroller;
        bool scrolling = false;
    };

    void applyScale();
    void send(TouchState& touch, std::string_view type, Vec2 position, int touchId, bool bubble);

    Vec2 screen_{750, 1334};
    Vec2 design_{750, 1334};
    ScreenMatchMode mode_ = ScreenMatchMode::MatchWidthOrHeight;
    std::map<int, TouchState> touches_;
};

}  // namespace engine::ui
