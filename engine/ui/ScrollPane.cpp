/*
 * Keeps a scroll position within the range its content allows and tells the owning component when
 * it changes. Direct scrolling, animation steps and finger drags all end in setPosition, which
 * clamps, has the owner update itself and then raises the event. Starting a scroll or a drag first
 * kills the running animation, so that two sources do not move the position at once.
 */
#include "engine/ui/ScrollPane.h"

#include <algorithm>

#include "engine/ui/Component.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

// The owner is kept as a plain pointer and must outlive the pane.
ScrollPane::ScrollPane(Component& owner, ScrollType type) : owner_(&owner), type_(type) {}

Vec2 ScrollPane::viewSize() const {
    return owner_->size();
}

void ScrollPane::setContentSize(float width, float height) {
    content_ = {width, height};
    // Smaller content can leave the old position out of range; it is pulled back without a kScroll
    // event.
    setPosition(pos_, false);
}

Vec2 ScrollPane::maxPosition() const {
    const Vec2 view = viewSize();
    // Content of 1000 in a view of 400 scrolls up to 600; content that fits gives 0. It is never
    // negative, which std::clamp in the callers relies on.
    Vec2 m{std::max(0.0f, content_.x - view.x), std::max(0.0f, content_.y - view.y)};
    if (type_ == ScrollType::Vertical) m.x = 0;
    if (type_ == ScrollType::Horizontal) m.y = 0;
    return m;
}

void ScrollPane::setPosition(Vec2 p, bool notify) {
    const Vec2 m = maxPosition();
    p.x = std::clamp(p.x, 0.0f, m.x);
    p.y = std::clamp(p.y, 0.0f, m.y);
    // A drag pushing against the edge ends here and raises no event.
    if (p == pos_) return;
    pos_ = p;
    owner_->handleScroll();
    if (notify) owner_->emit(events::kScroll);
}

void ScrollPane::scrollTo(Vec2 position, bool animated) {
    animation_.kill(false);
    if (!animated) {
        setPosition(position, true);
        return;
    }
    // Clamped before the tween starts, so the easing ends at the edge instead of running into it
    // early.
    const Vec2 m = maxPosition();
    position.x = std::clamp(position.x, 0.0f, m.x);
    position.y = std::clamp(position.y, 0.0f, m.y);
    auto& tweens = Ui::get().tweens();
    auto& t = tweens.to(pos_, position, kAnimationSeconds);
    t.setTarget(*owner_)
        .setEase(Ease::CubicOut)
        .onUpdate([this](Tweener& tw) { setPosition(tw.value2(), true); })
        .onComplete([this] { owner_->emit(events::kScrollEnd); });
    animation_ = tweens.handle(t);
}

float ScrollPane::percX() const {
    const float m = maxPosition().x;
    // Content that fits has no range, so 0 is returned instead of dividing by it.
    return m > 0 ? pos_.x / m : 0;
}

float ScrollPane::percY() const {
    const float m = maxPosition().y;
    return m > 0 ? pos_.y / m : 0;
}

void ScrollPane::setPercY(float perc, bool animated) {
    setPosY(std::clamp(perc, 0.0f, 1.0f) * maxPosition().y, animated);
}

void ScrollPane::setPercX(float perc, bool animated) {
    setPosX(std::clamp(perc, 0.0f, 1.0f) * maxPosition().x, animated);
}

void ScrollPane::scrollToView(Rect rect, bool animated, bool setFirst) {
    const Vec2 view = viewSize();
    Vec2 target = pos_;
    if (type_ != ScrollType::Horizontal) {
        // Moves no further than needed: with a view of 400 at 100, a rect from 450 to 550 gives
        // 150. A rect larger than the view shows its start.
        if (setFirst || rect.y < pos_.y || rect.height > view.y)
            target.y = rect.y;
        else if (rect.bottom() > pos_.y + view.y)
            target.y = rect.bottom() - view.y;
    }
    if (type_ != ScrollType::Vertical) {
        if (setFirst || rect.x < pos_.x || rect.width > view.x)
            target.x = rect.x;
        else if (rect.right() > pos_.x + view.x)
            target.x = rect.right() - view.x;
    }
    scrollTo(target, animated);
}

void ScrollPane::scrollToView(const UiObject& child, bool animated, bool setFirst) {
    // Takes the child's position as content coordinates, which holds for a direct child of the
    // owner.
    scrollToView(Rect{child.x(), child.y(), child.width(), child.height()}, animated, setFirst);
}

void ScrollPane::beginDrag() {
    animation_.kill(false);
    dragging_ = true;
}

void ScrollPane::dragBy(Vec2 rootDelta) {
    // The drag moves the content with the finger: the position goes the other way.
    const Vec2 s = owner_->scale();
    Vec2 p = pos_;
    // At an owner scale of 2, a finger moving up by 20 advances the position by 10. A zero scale
    // counts as 1 to avoid the division.
    if (type_ != ScrollType::Horizontal) p.y -= rootDelta.y / (s.y == 0 ? 1 : s.y);
    if (type_ != ScrollType::Vertical) p.x -= rootDelta.x / (s.x == 0 ? 1 : s.x);
    setPosition(p, true);
}

void ScrollPane::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    owner_->emit(events::kScrollEnd);
}

}  // namespace engine::ui
