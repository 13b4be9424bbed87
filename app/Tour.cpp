#include "app/Tour.h"

#include <memory>

#include "app/tour/ActivitiesTour.h"
#include "app/tour/ActivityTour.h"
#include "app/tour/ApprenticeTour.h"
#include "app/tour/ArenaExtrasTour.h"
#include "app/tour/ArenaTour.h"
#include "app/tour/BagTour.h"
#include "app/tour/BrickTour.h"
#include "app/tour/ChatTour.h"
#include "app/tour/CooperationTour.h"
#include "app/tour/DressTour.h"
#include "app/tour/DungeonTour.h"
#include "app/tour/GuideTour.h"
#include "app/tour/HeroGrowthTour.h"
#include "app/tour/HeroWindowsTour.h"
#include "app/tour/ItemsTour.h"
#include "app/tour/JourneyTour.h"
#include "app/tour/MergeTour.h"
#include "app/tour/MinigamePagesTour.h"
#include "app/tour/PetsTour.h"
#include "app/tour/RanksTour.h"
#include "app/tour/StreetTour.h"
#include "app/tour/TasksTour.h"
#include "app/tour/UnionBossTour.h"
#include "app/tour/UnionMgmtTour.h"
#include "app/tour/UnionTour.h"
#include "app/tour/VipTour.h"
#include "app/tour/WelfareTour.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace rt = engine::runtime;

namespace {

double gameTime() {
    auto* engine = rt::Engine::current();
    return engine ? engine->time().time() : 0;
}

}  // namespace

rt::Routine TourContext::waitFor(std::function<bool()> condition, double seconds, bool& met) {
    const double end = gameTime() + seconds;
    while (!(met = condition()) && gameTime() < end) co_await rt::nextFrame();
}

std::vector<TourStep> tourSteps() {
    // One line a feature, in the order of the tour.
    // clang-format off
    return {
        guideTour(),
        streetTour(),
        activitiesTour(),
        vipTour(),
        itemsTour(),
        mergeTour(),
        brickTour(),
        journeyTour(),
        petsTour(),
        bagTour(),
        unionTour(),
        unionAdminTour(),
        unionBossTour(),
        heroWindowsTour(),
        activityTour(),
        arenaTour(),
        arenaExtrasTour(),
        welfareTour(),
        tasksTour(),
        chatTour(),
        heroGrowthTour(),
        apprenticeTour(),
        cooperationTour(),
        dressTour(),
        minigamePagesTour(),
        dungeonTour(),
        ranksTour(),
    };
    // clang-format on
}

rt::Routine runTour(std::vector<TourStep> steps, std::function<void(const std::string&)> say) {
    for (auto& step : steps) {
        auto context = std::make_shared<TourContext>(say);
        co_await step.run(*context);
        say("tour: " + step.feature + (context->failure ? " failed: " + *context->failure : " ok"));
    }
}

}  // namespace app
