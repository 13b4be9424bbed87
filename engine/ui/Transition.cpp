/*
 * Plays a list of timed property changes by running one linear tween whose value is the current
 * time in seconds. play() starts that tween, each update passes its value to applyAt(), and
 * applyAt() works out the state for that moment from the items alone. The tween is bound to the
 * owner, so it ends without a completion once the owner is destroyed.
 */
#include "engine/ui/Transition.h"

#include <algorithm>

#include "engine/ui/Component.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

Transition::Transition(Component& owner, std::string name, std::vector<Item> items)
    : owner_(&owner), name_(std::move(name)), items_(std::move(items)) {
    // The latest end, not the sum: items over 0 to 1 and 0.5 to 2 seconds give 2.
    for (const auto& item : items_) total_ = std::max(total_, item.time + item.duration);
}

UiObject* Transition::targetOf(const Item& item) const {
    if (item.target.empty()) return owner_;
    return owner_->getChild(item.target);
}

void Transition::applyAt(double time) {
    for (const auto& item : items_) {
        if (time < item.time) continue;
        UiObject* target = targetOf(item);
        if (!target) continue;
        float p = 1;
        // An item at 1 lasting 2 seconds is halfway at time 2, so 0.5 goes into its ease. Finished
        // and zero-length items keep p at 1.
        if (item.duration > 0 && time < item.time + item.duration)
            p = evaluate(item.ease, static_cast<float>((time - item.time) / item.duration));
        const float a = item.from[0] + (item.to[0] - item.from[0]) * p;
        const float b = item.from[1] + (item.to[1] - item.from[1]) * p;
        switch (item.property) {
            case Property::X:
                target->setX(a);
                break;
            case Property::Y:
                target->setY(a);
                break;
            case Property::XY:
                target->setPosition(a, b);
                break;
            case Property::Scale:
                target->setScale(a, b);
                break;
            case Property::Alpha:
                target->setAlpha(a);
                break;
            case Property::Visible:
                target->setVisible((p < 1 ? item.from[0] : item.to[0]) != 0);
                break;
            case Property::Size:
                target->setSize(a, b);
                break;
        }
    }
}

void Transition::play(std::function<void()> onComplete, int times, double delay) {
    driver_.kill(false);
    onComplete_ = std::move(onComplete);
    auto& tweens = Ui::get().tweens();
    // Runs at least one frame so that the completion never runs inside play().
    const double length = total_ > 0 ? total_ : 1e-9;
    auto& driver = tweens.to(0.0f, static_cast<float>(length), length);
    driver.setTarget(*owner_)
        .setEase(Ease::Linear)
        .setDelay(delay)
        .setRepeat(times <= 0 ? -1 : times - 1)
        .onUpdate([this](Tweener& t) { applyAt(t.value()); })
        .onComplete([this] {
            // The tween's value is a float, so a total of 0.7 arrives slightly below 0.7 and an
            // instant item at 0.7 would be skipped. Applying the double total reaches it.
            applyAt(total_);
            if (auto done = std::move(onComplete_)) done();
        });
    driver_ = tweens.handle(driver);
    if (delay <= 0) applyAt(0);
}

void Transition::stop(bool setToComplete, bool processCallback) {
    if (!driver_.running()) return;
    driver_.kill(false);
    if (setToComplete) applyAt(total_);
    // Taken out before the call, so a completion that calls play() again keeps the callback it
    // sets.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (processCallback && done) done();
}

}  // namespace engine::ui
