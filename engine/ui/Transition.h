#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Ease.h"
#include "engine/ui/Tween.h"

namespace engine::ui {

class Component;
class UiObject;

// A timeline of property changes on a component and its children, played by name.
class Transition {
  public:
    enum class Property { X, Y, XY, Scale, Alpha, Visible, Size };
    struct Item {
        std::string target;  // child name; empty for the component itself
        Property property = Property::XY;
        double time = 0;      // start, seconds from the beginning
        double duration = 0;  // 0 sets the end value at `time`
        std::array<float, 2> from{};
        std::array<float, 2> to{};
        Ease ease = kDefaultEase;
    };

    Transition(Component& owner, std::string name, std::vector<Item> items);

    const std::string& name() const { return name_; }
    const std::vector<Item>& items() const { return items_; }
    double totalDuration() const { return total_; }

    // Plays `times` times (0 or less: for ever) after `delay`; `onComplete` runs at the end unless
    // the component is disposed first. Playing again restarts.
    void play(std::function<void()> onComplete = {}, int times = 1, double delay = 0);
    // Stops; with `setToComplete` the end state is applied; with `processCallback` the completion runs.
    void stop(bool setToComplete = true, bool processCallback = false);
    bool playing() const { return driver_.running(); }

  private:
    void applyAt(double time);
    UiObject* targetOf(const Item& item) const;

    Component* owner_;
    std::string name_;
    std::vector<Item> items_;
    double total_ = 0;
    TweenHandle driver_;
    std::function<void()> onComplete_;
};

}  // namespace engine::ui
