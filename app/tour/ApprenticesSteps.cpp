/*
 * Pairs each of the three tour steps with a number, in rising order.
 */
#include "app/tour/ApprenticesSteps.h"

#include "app/tour/ApprenticeTour.h"
#include "app/tour/CooperationTour.h"
#include "app/tour/JourneyTour.h"

namespace app {

std::vector<AreaStep> apprenticesSteps() {
    return {{80, journeyTour()}, {220, apprenticeTour()}, {230, cooperationTour()}};
}

}  // namespace app
