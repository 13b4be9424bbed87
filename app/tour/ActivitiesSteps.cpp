/*
 * Gives the activities step place 30 and the ranks step 270.
 */
#include "app/tour/ActivitiesSteps.h"

#include "app/tour/ActivitiesTour.h"
#include "app/tour/RanksTour.h"

namespace app {

std::vector<AreaStep> activitiesSteps() {
    return {{30, activitiesTour()}, {270, ranksTour()}};
}

}  // namespace app
