/*
 * Pairs each of the three tour steps with a number, in rising order.
 */
#include "app/tour/ArenaSteps.h"

#include "app/tour/ArenaExtrasTour.h"
#include "app/tour/ArenaTour.h"
#include "app/tour/DungeonTour.h"

namespace app {

std::vector<AreaStep> arenaSteps() {
    return {{160, arenaTour()}, {170, arenaExtrasTour()}, {260, dungeonTour()}};
}

}  // namespace app
