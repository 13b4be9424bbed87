#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "engine/ui/Types.h"

namespace engine::ui {

class UiObject;

// Names of the events the toolkit raises itself.
namespace events {
inline constexpr std::string_view kClick = "onClick";
inline constexpr std::string_view kTouchBegin = "onTouchBegin";
inline constexpr std::string_view kTouchMove = "onTouchMove";
inline constexpr std::string_view kTouchEnd = "onTouchEnd";
inline constexpr std::string_view kRemovedFromStage = "onRemovedFromStage";
inline constexpr std::string_view kAddedToStage = "onAddedToStage";
inline constexpr std::string_view kSizeChanged = "onSizeChanged";
inline constexpr std::string_view kChanged = "onChanged";
inline constexpr std::string_view kClickItem = "onClickItem";
inline constexpr std::string_view kScroll = "onScroll";
inline constexpr std::string_view kScrollEnd = "onScrollEnd";
inline constexpr std::string_view kDragStart = "onDragStart";
inline constexpr std::string_view kDragMove = "onDragMove";
inline constexpr std::string_view kDragEnd = "onDragEnd";
inline constexpr std::string_view kGripTouchEnd = "onGripTouchEnd";
// A tap on a rich text's link; the event's data is the link's target (std::string).
inline constexpr std::string_view kClickLink = "onClickLink";
}  // namespace events

// One event as handlers see it. Touch events carry the pointer in root coordinates.
struct EventContext {
    std::string_view type;
    UiObject* sender = nullptr;     // the object whose listener runs
    UiObject* initiator = nullptr;  // the object the event started at
    Vec2 position;                  // root coordinates of the pointer
    int touchId = 0;
    std::any data;

    // Bubbling touch events go no further up the tree.
    void stopPropagation() { stopped = true; }
    // Tells the sender not to do what it would do after the event.
    void preventDefault() { defaultPrevented = true; }
    // The sender receives the rest of this touch (move and end) wherever the pointer goes.
    void captureTouch() { capture = true; }

    bool stopped = false;
    bool defaultPrevented = false;
    bool capture = false;
};

using EventHandler = std::function<void(EventContext&)>;

// The handlers of one event of one object, called in the order they were added.
class EventListener {
  public:
    // Adds a handler; the handle removes it (safe after the object is gone).
    runtime::Subscription add(EventHandler handler);
    // Makes `handler` the only handler; it lives as long as the object or the next set/clear.
    void set(EventHandler handler);
    void clear();
    // The owning object's own reaction (a button's toggle or tab page): it runs before the handlers,
    // and set and clear leave it in place.
    void setOwn(EventHandler handler);
    // The handlers added or set, the own reaction not counted.
    bool empty() const;
    std::size_t size() const;

    // Calls every handler; a handler added during the call runs from the next call on.
    void call(EventContext& context);

  private:
    struct Entry {
        std::uint64_t id;
        EventHandler handler;
    };
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    EventHandler own_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::ui
