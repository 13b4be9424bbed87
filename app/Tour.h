#pragma once
// The headless player's tour of the features, once in the game: each step opens its feature's main
// window through its launcher, does the feature's main action against the server and prints what a
// player would read; the tour prints "tour: <feature> ok" or "tour: <feature> failed: <why>" after
// each step and goes on with the next.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/ui/Probe.h"
#include "ui/framework/ViewType.h"

namespace vell::ui {
class UIWindowBase;
}

namespace app {

class TourStep;

// What a step has to hand: the output and its failure.
class TourContext {
  public:
    explicit TourContext(std::function<void(const std::string&)> say,
                         std::function<void(const std::string&)> picture = {})
        : say_(std::move(say)), picture_(std::move(picture)) {}
    // A line of what the player reads.
    void say(const std::string& line) const { say_(line); }
    // A moment of the step worth a picture of the screen, when pictures are taken; `line` tells it.
    void picture(const std::string& line) const {
        if (picture_) picture_(line);
    }
    // Ends the step as failed (the first reason counts).
    void fail(std::string why) {
        if (!failure) failure = std::move(why);
    }
    // Taps `object` as a finger would: on its drawn box (`at` its centre or a free spot), through the
    // hit test. A button that has no size, lies off the screen or under something else fails the step,
    // the reason naming its path and box and what the finger reached. Whether the tap reached it.
    bool tap(engine::ui::UiObject& object, engine::ui::probe::TapAt at = engine::ui::probe::TapAt::Centre);
    // Leaves `window` as a player does: taps `by`, else its back button, else its close button, else a
    // free spot of its background, and waits until the window has gone; one still open fails the step.
    engine::runtime::Routine leave(const vell::ui::UIWindowBase& window, engine::ui::UiObject* by = nullptr);
    // Waits until `condition` holds or `seconds` of game time have passed (false on time-out), then
    // for a few seconds at most while a request waits for its reply under the net-loading mask, a
    // toast shows or a window plays its opening or closing, then a frame more: the tour acts on a
    // screen drawn at rest. GCC 12 needs a condition that captures anything with a destructor to be
    // named before the co_await.
    static engine::runtime::Routine waitFor(std::function<bool()> condition, double seconds, bool& met);

    std::optional<std::string> failure;

  private:
    std::function<void(const std::string&)> say_;
    std::function<void(const std::string&)> picture_;
};

class TourStep {
  public:
    std::string feature;
    std::function<engine::runtime::Routine(TourContext&)> run;
};

// A step of a feature area with its place in the tour: the areas' steps interleave, and the tour runs
// them by place.
struct AreaStep {
    int place = 0;
    TourStep step;
};

// Whether the window of `id` is shown.
bool shown(vell::ui::ViewType id);

// The areas' steps in the order of the tour.
std::vector<TourStep> tourSteps();

// Runs the steps one after the other; `stepEnded`, when set, hears each step's closing line, and
// `picture` each moment a step asks a picture of.
engine::runtime::Routine runTour(std::vector<TourStep> steps, std::function<void(const std::string&)> say,
                                 std::function<void(const std::string&)> stepEnded = {},
                                 std::function<void(const std::string&)> picture = {});

}  // namespace app
