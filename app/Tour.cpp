#include "app/Tour.h"

#include <algorithm>
#include <memory>

#include "app/tour/ActivitiesSteps.h"
#include "app/tour/ApprenticesSteps.h"
#include "app/tour/ArenaSteps.h"
#include "app/tour/CommerceSteps.h"
#include "app/tour/HeroesSteps.h"
#include "app/tour/ItemsSteps.h"
#include "app/tour/MinigamesSteps.h"
#include "app/tour/StreetSteps.h"
#include "app/tour/TasksSteps.h"
#include "app/tour/UnionSteps.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Root.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiObject.h"

namespace app {

namespace rt = engine::runtime;

namespace {

double gameTime() {
    auto* engine = rt::Engine::current();
    return engine ? engine->time().time() : 0;
}

// The object's path from the root, its names joined by '/'.
std::string pathOf(const engine::ui::UiObject& object) {
    std::string path = object.name();
    for (const auto* p = object.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
    return path;
}

std::string boxOf(const engine::ui::UiObject& object) {
    const auto a = object.localToRoot({0, 0});
    const auto b = object.localToRoot({object.width(), object.height()});
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    return "[" + n(a.x) + ", " + n(a.y) + ", " + n(b.x - a.x) + ", " + n(b.y - a.y) + "]";
}

// Why a finger at the object's centre does not reach it.
std::string missed(engine::ui::UiObject& object) {
    auto* ui = engine::ui::Ui::current();
    if (!ui || !object.onStage()) return "is not on the screen";
    if (!object.displayed()) return "is not shown";
    if (object.width() <= 0 || object.height() <= 0) return "has no size";
    auto& root = ui->root();
    const auto centre = object.localToRoot({object.width() / 2, object.height() / 2});
    if (centre.x < 0 || centre.y < 0 || centre.x >= root.width() || centre.y >= root.height())
        return "lies off the screen";
    const auto* hit = root.hitTest(centre);
    return hit ? "is under " + pathOf(*hit) + " " + boxOf(*hit) : "takes no touch";
}

}  // namespace

bool TourContext::tap(engine::ui::UiObject& object) {
    if (engine::ui::probe::click(object)) return true;
    fail("cannot tap " + pathOf(object) + " " + boxOf(object) + ": it " + missed(object));
    return false;
}

rt::Routine TourContext::waitFor(std::function<bool()> condition, double seconds, bool& met) {
    const double end = gameTime() + seconds;
    while (!(met = condition()) && gameTime() < end) co_await rt::nextFrame();
}

std::vector<TourStep> tourSteps() {
    // One line an area, in the order of their first steps.
    // clang-format off
    const std::vector<std::vector<AreaStep>> areas{
        tasksSteps(),
        streetSteps(),
        activitiesSteps(),
        commerceSteps(),
        itemsSteps(),
        minigamesSteps(),
        apprenticesSteps(),
        heroesSteps(),
        unionSteps(),
        arenaSteps(),
    };
    // clang-format on
    std::vector<AreaStep> placed;
    for (const auto& area : areas) placed.insert(placed.end(), area.begin(), area.end());
    std::stable_sort(placed.begin(), placed.end(),
                     [](const AreaStep& a, const AreaStep& b) { return a.place < b.place; });
    std::vector<TourStep> steps;
    for (auto& p : placed) steps.push_back(std::move(p.step));
    return steps;
}

rt::Routine runTour(std::vector<TourStep> steps, std::function<void(const std::string&)> say,
                    std::function<void(const std::string&)> stepEnded) {
    for (auto& step : steps) {
        auto context = std::make_shared<TourContext>(say);
        co_await step.run(*context);
        const std::string line =
            "tour: " + step.feature + (context->failure ? " failed: " + *context->failure : " ok");
        say(line);
        if (stepEnded) stepEnded(line);
    }
}

}  // namespace app
