/*
 * Gathers three other steps of the tour into one list, paired with numbers that rise from entry to
 * entry.
 */
#include "app/tour/CommerceSteps.h"

#include "app/tour/ActivityTour.h"
#include "app/tour/VipTour.h"
#include "app/tour/WelfareTour.h"

namespace app {

std::vector<AreaStep> commerceSteps() {
    return {{40, vipTour()}, {150, activityTour()}, {180, welfareTour()}};
}

}  // namespace app
