#pragma once
// The client run headless: the engine with the client's scenes and the channel address, inside the
// run its caller made first (the state of one client process), the screen trace after every frame,
// and a player who taps through the login road (login button, random name, create) and then tours
// the features, unless told to keep still.

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScreenTrace.h"
#include "app/Snapshots.h"
#include "app/Tour.h"
#include "engine/java/DesktopActivity.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Object.h"

namespace vell::ui {
class UIWindowBase;
}

namespace app {

class HeadlessClient {
  public:
    HeadlessClient(std::string channelUrl, ScreenTrace::Output output,
                   engine::runtime::EngineServices services = {}, engine::java::DesktopConfig java = {});
    ~HeadlessClient();
    HeadlessClient(const HeadlessClient&) = delete;
    HeadlessClient& operator=(const HeadlessClient&) = delete;

    engine::runtime::Engine& engine() { return *engine_; }
    // The in-process Java side of the platform SDK.
    engine::java::DesktopActivity& java() { return java_; }

    // One frame of `dt` seconds; the trace and the player look at the screen at the end of it.
    void tick(double dt) { engine_->tick(dt); }
    // Runs paced frames until quit is requested or `frames` have run.
    std::int64_t run(std::optional<std::int64_t> frames) { return engine_->run(frames); }
    // A flag that, once set (by a signal handler), ends the run at the end of that frame.
    void setStopFlag(const volatile std::sig_atomic_t* flag) { stopFlag_ = flag; }
    // Whether the player taps through the road by itself (on at start).
    void setAutoPlay(bool on) { autoPlay_ = on; }
    // The steps the player tours once in the game (the whole tour at start; none keeps the player still).
    void setTour(std::vector<TourStep> steps) { tour_ = std::move(steps); }
    // Whether the client plays the guides (off at start; the program turns them on).
    void setPlayGuide(bool on) { playGuide_ = on; }
    // Pictures of the screen as windows show and tour steps end (none by default: nothing is drawn).
    void setSnapshots(std::unique_ptr<Snapshots> snapshots);
    Snapshots* snapshots() const { return snapshots_.get(); }
    // Whether the street window has been shown and the player's summary printed.
    bool inGame() const { return inGame_; }

    // The end of a frame: the trace, the player.
    void afterFrame();

  private:
    void play();
    void enterGame();

    engine::java::DesktopActivity java_;
    std::unique_ptr<engine::runtime::Engine> engine_;
    // The program's output; `output_` takes the client's lines to it, escaped.
    ScreenTrace::Output print_;
    ScreenTrace::Output output_;
    ScreenTrace trace_;
    std::unique_ptr<Snapshots> snapshots_;
    const volatile std::sig_atomic_t* stopFlag_ = nullptr;
    bool autoPlay_ = true;
    bool inGame_ = false;
    std::vector<TourStep> tour_ = tourSteps();
    bool toured_ = false;
    bool playGuide_ = false;
    // The component that hosts the player's routines (the tour).
    engine::runtime::Component* player_ = nullptr;
    // The window the player acted on while it shows, so each showing gets one action.
    engine::runtime::Weak<vell::ui::UIWindowBase> actedOn_;
};

}  // namespace app
