#pragma once

#include "engine/ui/Tween.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class Component;
class UiObject;

enum class ScrollType { Horizontal, Vertical, Both };

// Scrolling of a component's content: the children stand in content coordinates and the view shows
// the part at the scroll position. Raises "onScroll" on every move and "onScrollEnd" when a drag or
// an animated scroll ends, on the owner.
class ScrollPane {
  public:
    static constexpr double kAnimationSeconds = 0.3;

    ScrollPane(Component& owner, ScrollType type);

    ScrollType type() const { return type_; }
    Vec2 viewSize() const;
    Vec2 contentSize() const { return content_; }
    void setContentSize(float width, float height);

    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    Vec2 position() const { return pos_; }
    void setPosX(float x, bool animated = false) { scrollTo({x, pos_.y}, animated); }
    void setPosY(float y, bool animated = false) { scrollTo({pos_.x, y}, animated); }
    // Clamped to the content; animated scrolls run kAnimationSeconds.
    void scrollTo(Vec2 position, bool animated = false);
    float percX() const;
    float percY() const;
    void setPercY(float perc, bool animated = false);
    void setPercX(float perc, bool animated = false);
    void scrollTop(bool animated = false) { setPosY(0, animated); }
    void scrollBottom(bool animated = false) { setPercY(1, animated); }
    // Brings `rect` (content coordinates) into view; with `setFirst` it goes to the view's start.
    void scrollToView(Rect rect, bool animated = false, bool setFirst = false);
    void scrollToView(const UiObject& child, bool animated = false, bool setFirst = false);
    bool animating() const { return animation_.running(); }
    bool dragging() const { return dragging_; }

    // Touch scrolling, driven by the root.
    void beginDrag();
    void dragBy(Vec2 rootDelta);
    void endDrag();

    Vec2 maxPosition() const;

  private:
    void setPosition(Vec2 p, bool notify);

    Component* owner_;
    ScrollType type_;
    Vec2 content_;
    Vec2 pos_;
    bool dragging_ = false;
    TweenHandle animation_;
};

}  // namespace engine::ui
