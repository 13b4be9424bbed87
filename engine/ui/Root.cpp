/*
 * Fits a design-sized object tree to the screen and routes pointer touches through it. touchBegin
 * records the objects from the one hit up to the root, with the nearest draggable and the nearest
 * scroll pane among them; touchMove then drags or scrolls with that state, and touchEnd removes it
 * and may raise a click. send passes touch events along the recorded chain, so they keep going to
 * the objects the touch began on wherever the finger moves. Objects are held weakly because a
 * handler may destroy them between two events.
 */
#include "engine/ui/Root.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Root::Root() {
    setName("root");
    applyScale();
}

// The lower limit of 1 keeps the divisions in applyScale finite when a size of zero comes in.
void Root::setScreenSize(float width, float height) {
    screen_ = {std::max(width, 1.0f), std::max(height, 1.0f)};
    applyScale();
}

void Root::setContentScale(float designWidth, float designHeight, ScreenMatchMode mode) {
    design_ = {std::max(designWidth, 1.0f), std::max(designHeight, 1.0f)};
    mode_ = mode;
    applyScale();
}

// With a 750 x 1334 design on a 1500 x 2001 screen, sx is 2 and sy is 1.5. The default mode takes
// the smaller, so the whole design fits and the root becomes 1000 x 1334 units; MatchWidth takes 2
// and gives 750 x 1000.5.
void Root::applyScale() {
    const float sx = screen_.x / design_.x;
    const float sy = screen_.y / design_.y;
    float s = std::min(sx, sy);
    if (mode_ == ScreenMatchMode::MatchWidth) s = sx;
    if (mode_ == ScreenMatchMode::MatchHeight) s = sy;
    setScale(s, s);
    setSize(screen_.x / s, screen_.y / s);
}

UiObject* Root::touchTarget(int touchId) const {
    auto it = touches_.find(touchId);
    if (it == touches_.end() || it->second.chain.empty()) return nullptr;
    return it->second.chain.front().get();
}

void Root::stopDrag(UiObject& object) {
    for (auto& [id, touch] : touches_) {
        if (touch.dragged.get() == &object) {
            // A touch still below the threshold has not raised kDragStart, so it gets no kDragEnd
            // either; it is only kept from starting the drag later.
            if (touch.dragging) object.emit(events::kDragEnd);
            touch.dragging = false;
            touch.dragged.reset();
        }
    }
}

void Root::send(TouchState& touch, std::string_view type, Vec2 position, int touchId, bool bubble) {
    EventContext context;
    context.type = type;
    context.position = position;
    context.touchId = touchId;
    context.initiator = touch.chain.empty() ? nullptr : touch.chain.front().get();
    std::vector<runtime::Weak<UiObject>> receivers = touch.chain;
    for (const auto& c : touch.captured)
        if (std::none_of(receivers.begin(), receivers.end(),
                         [&](const auto& r) { return r.get() == c.get(); }))
            receivers.push_back(c);
    for (auto& receiver : receivers) {
        UiObject* object = receiver.get();
        if (!object) continue;
        // Reset per receiver, so a capture is credited to the object whose own handler asked for
        // it.
        context.capture = false;
        object->dispatch(type, context);
        if (context.capture && std::none_of(touch.captured.begin(), touch.captured.end(),
                                            [&](const auto& c) { return c.get() == object; }))
            touch.captured.emplace_back(object);
        if (!bubble || context.stopped) break;
    }
}

void Root::touchBegin(Vec2 screen, int touchId) {
    const Vec2 p = parentToLocal(screen);
    TouchState touch;
    touch.begin = touch.last = p;
    UiObject* target = hitTest(p);
    // A touch on empty space belongs to the root, so the chain starts with at least one object.
    if (!target) target = this;
    for (UiObject* o = target; o; o = o->parent()) {
        touch.chain.emplace_back(o);
        if (!touch.dragged && o->draggable()) touch.dragged = runtime::Weak<UiObject>(o);
        if (!touch.scroller)
            if (auto* c = o->as<Component>(); c && c->scrollPane())
                touch.scroller = runtime::Weak<Component>(c);
    }
    // References into a std::map survive insertions, so `stored` stays valid when a handler begins
    // a touch with another id.
    auto& stored = touches_[touchId] = std::move(touch);
    send(stored, events::kTouchBegin, p, touchId, true);
}

void Root::touchMove(Vec2 screen, int touchId) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    TouchState& touch = it->second;
    const Vec2 p = parentToLocal(screen);
    const Vec2 delta{p.x - touch.begin.x, p.y - touch.begin.y};
    // The distance is in root units and the threshold in pixels: at a scale of 2, a move of 3
    // units is 6 pixels and counts. The flag is never cleared, so returning to the start does not
    // bring the click back.
    if (!touch.moved && std::hypot(delta.x, delta.y) * contentScale() > kDragThreshold) touch.moved = true;
    if (touch.moved) {
        // A draggable object takes precedence over a scroll pane, whichever is deeper in the
        // chain.
        if (UiObject* dragged = touch.dragged.get()) {
            if (!touch.dragging) {
                touch.dragging = true;
                touch.dragStartPosition = dragged->position();
                // A true result refuses the drag. With `dragged` cleared, the next move goes to
                // the scroller, if the chain has one.
                if (dragged->emit(events::kDragStart)) {
                    touch.dragging = false;
                    touch.dragged.reset();
                }
            }
        } else if (Component* scroller = touch.scroller.get()) {
            if (!touch.scrolling) {
                touch.scrolling = true;
                scroller->scrollPane()->beginDrag();
            }
            // Uses the step since the last event, not since the begin: for moves from 100 to 103
            // to 106 at scale 1, the pane scrolls by 3, while a dragged object would move by the
            // full 6.
            scroller->scrollPane()->dragBy({p.x - touch.last.x, p.y - touch.last.y});
        }
    }
    // Read again, because a kDragStart handler may have destroyed the object or stopped its drag.
    if (UiObject* dragged = touch.dragged.get(); dragged && touch.dragging) {
        // The finger's move in the parent's units.
        Vec2 a = touch.begin, b = p;
        if (Component* parent = dragged->parent()) {
            a = parent->rootToLocal(a);
            b = parent->rootToLocal(b);
            const Vec2 offset = parent->contentOffset();
            a = {a.x - offset.x, a.y - offset.y};
            b = {b.x - offset.x, b.y - offset.y};
        }
        // Computed from the start position each time, not added to the current one. An object held
        // back by its bounds therefore rejoins the finger when the finger returns.
        dragged->setPosition(touch.dragStartPosition.x + b.x - a.x, touch.dragStartPosition.y + b.y - a.y);
        if (const auto& bounds = dragged->dragBounds()) {
            const Rect r = dragged->boundsInRoot();
            Vec2 shift;
            // Bounds are compared in root coordinates. For bounds from 0 to 100, an object at 90
            // with width 20 ends at 110 and is shifted by -10; one wider than the bounds is
            // aligned to their left edge.
            if (r.x < bounds->x || r.width > bounds->width)
                shift.x = bounds->x - r.x;
            else if (r.right() > bounds->right())
                shift.x = bounds->right() - r.right();
            if (r.y < bounds->y || r.height > bounds->height)
                shift.y = bounds->y - r.y;
            else if (r.bottom() > bounds->bottom())
                shift.y = bounds->bottom() - r.bottom();
            if (shift.x != 0 || shift.y != 0) {
                // Converting both zero and the shift, then subtracting, removes the parent's
                // position and leaves a pure distance in its units.
                Vec2 from{0, 0}, to = shift;
                if (Component* parent = dragged->parent()) {
                    from = parent->rootToLocal(from);
                    to = parent->rootToLocal(to);
                }
                dragged->setPosition(dragged->x() + to.x - from.x, dragged->y() + to.y - from.y);
            }
        }
        dragged->emit(events::kDragMove);
    }
    send(touch, events::kTouchMove, p, touchId, true);
    touch.last = p;
}

void Root::touchEnd(Vec2 screen, int touchId) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    // The state leaves the map before any handler runs, so touching() is already false in them and
    // a new touch may reuse the id.
    TouchState touch = std::move(it->second);
    touches_.erase(it);
    const Vec2 p = parentToLocal(screen);
    send(touch, events::kTouchEnd, p, touchId, true);
    if (UiObject* dragged = touch.dragged.get(); dragged && touch.dragging) dragged->emit(events::kDragEnd);
    if (Component* scroller = touch.scroller.get(); scroller && touch.scrolling)
        scroller->scrollPane()->endDrag();
    if (touch.moved) return;
    // A click goes to the deepest object of the touch that is still under the finger.
    UiObject* under = hitTest(p);
    std::vector<UiObject*> underChain;
    for (UiObject* o = under; o; o = o->parent()) underChain.push_back(o);
    std::size_t start = touch.chain.size();
    // Finds the first object of the begin chain that is also under the release point. Pressing a
    // button's icon and releasing on its label clicks the button, as the icon is no longer hit.
    // Without a shared object, `start` stays at the chain's size and nothing is clicked.
    for (std::size_t i = 0; i < touch.chain.size(); ++i) {
        UiObject* o = touch.chain[i].get();
        if (o && std::find(underChain.begin(), underChain.end(), o) != underChain.end()) {
            start = i;
            break;
        }
    }
    EventContext context;
    context.type = events::kClick;
    context.position = p;
    context.touchId = touchId;
    context.initiator = start < touch.chain.size() ? touch.chain[start].get() : nullptr;
    for (std::size_t i = start; i < touch.chain.size(); ++i) {
        UiObject* o = touch.chain[i].get();
        // Checked again for each object, since an earlier click handler may have destroyed it. The
        // root itself gets no click.
        if (!o || o == this) continue;
        o->dispatch(events::kClick, context);
        if (context.stopped) break;
    }
}

}  // namespace engine::ui
