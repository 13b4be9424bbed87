/*
 * Puts the three union tour steps into one list, each with its number.
 */
#include "app/tour/UnionSteps.h"

#include "app/tour/UnionBossTour.h"
#include "app/tour/UnionMgmtTour.h"
#include "app/tour/UnionTour.h"

namespace app {

std::vector<AreaStep> unionSteps() {
    return {{110, unionTour()}, {120, unionAdminTour()}, {130, unionBossTour()}};
}

}  // namespace app
