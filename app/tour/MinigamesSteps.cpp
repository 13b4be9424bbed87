/*
 * Lists the area's three tours, each paired with a number, in ascending order of it.
 */
#include "app/tour/MinigamesSteps.h"

#include "app/tour/BrickTour.h"
#include "app/tour/MergeTour.h"
#include "app/tour/MinigamePagesTour.h"

namespace app {

std::vector<AreaStep> minigamesSteps() {
    return {{60, mergeTour()}, {70, brickTour()}, {250, minigamePagesTour()}};
}

}  // namespace app
