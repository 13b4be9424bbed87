/*
 * Supplies the tasks area's three steps, each paired with a number: 10, 190, 200.
 */
#include "app/tour/TasksSteps.h"

#include "app/tour/ChatTour.h"
#include "app/tour/GuideTour.h"
#include "app/tour/TasksTour.h"

namespace app {

std::vector<AreaStep> tasksSteps() {
    return {{10, guideTour()}, {190, tasksTour()}, {200, chatTour()}};
}

}  // namespace app
