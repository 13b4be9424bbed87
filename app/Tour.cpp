#include "app/Tour.h"

#include <algorithm>
#include <memory>

#include "app/ScreenTrace.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Component.h"
#include "engine/ui/Probe.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"

namespace app {

namespace rt = engine::runtime;

namespace {

// How long the tour waits at most, once what it waits for holds, for the screen to take touches.
constexpr double kSettleSeconds = 3;

double gameTime() {
    auto* engine = rt::Engine::current();
    return engine ? engine->time().time() : 0;
}

// The net-loading mask is up: a request waits for its reply and the screen takes no touch.
bool waitingOnServer() {
    return shown(vell::ui::ViewType::NetLoading);
}

}  // namespace

bool shown(vell::ui::ViewType id) {
    auto* ui = vell::ui::UIMgr::getInstance();
    auto* window = ui ? ui->GetGameWindow(id) : nullptr;
    return window && window->isShown;
}

bool TourContext::tap(engine::ui::UiObject& object, engine::ui::probe::TapAt at) {
    const auto tapped = engine::ui::probe::tap(object, at);
    if (!tapped) fail("cannot tap " + tapped.fault);
    return tapped.reached;
}

rt::Routine TourContext::leave(const vell::ui::UIWindowBase& window, engine::ui::UiObject* by) {
    const int id = window.ID();
    const std::string name = ScreenTrace::nameOf(id);
    auto* root = window.gui() ? window.gui()->as<engine::ui::Component>() : nullptr;
    if (!root) {
        fail(name + " has nothing on the screen to leave by");
        co_return;
    }
    engine::ui::UiObject* button = by;
    for (const char* part : {"btn_back", "btn_close"})
        if (auto* found = root->getChild(part); !button && found && found->displayed()) button = found;
    // A window without either closes on a tap on its background, as its "tap anywhere" says.
    auto* background = root->getChild("bg");
    auto* target = button ? button : background && background->displayed() ? background : root;
    if (!tap(*target, button ? engine::ui::probe::TapAt::Centre : engine::ui::probe::TapAt::FreeSpot))
        co_return;
    bool met = false;
    std::function<bool()> gone = [id] { return !shown(static_cast<vell::ui::ViewType>(id)); };
    co_await waitFor(gone, kSettleSeconds, met);
    if (!met) fail(name + " is still open after a tap on " + target->name());
}

rt::Routine TourContext::waitFor(std::function<bool()> condition, double seconds, bool& met) {
    const double end = gameTime() + seconds;
    while (!(met = condition()) && gameTime() < end) co_await rt::nextFrame();
    // As a player, the tour goes on once the screen no longer waits on the server's reply, the toast
    // over it has gone and its windows have opened, and the screen has been drawn at rest for a frame.
    const double settled = gameTime() + kSettleSeconds;
    while (met &&
           (waitingOnServer() || shown(vell::ui::ViewType::TipsWindow) || ScreenTrace::windowMoving()) &&
           gameTime() < settled)
        co_await rt::nextFrame();
    if (met) co_await rt::nextFrame();
}

rt::Routine runTour(std::vector<TourStep> steps, std::function<void(const std::string&)> say,
                    std::function<void(const std::string&)> stepEnded,
                    std::function<void(const std::string&)> picture) {
    for (auto& step : steps) {
        auto context = std::make_shared<TourContext>(say, picture);
        co_await step.run(*context);
        const std::string line =
            "tour: " + step.feature + (context->failure ? " failed: " + *context->failure : " ok");
        say(line);
        if (stepEnded) stepEnded(line);
    }
}

}  // namespace app
