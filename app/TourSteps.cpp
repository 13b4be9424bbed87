// The tour's steps, gathered from the feature areas.
#include <algorithm>
#include <vector>

#include "app/Tour.h"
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

namespace app {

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

}  // namespace app
