/*
 * Lists the area's three tours, each paired with a number, in ascending order of it.
 */
#include "app/tour/HeroesSteps.h"

#include "app/tour/HeroGrowthTour.h"
#include "app/tour/HeroWindowsTour.h"
#include "app/tour/PetsTour.h"

namespace app {

std::vector<AreaStep> heroesSteps() {
    return {{90, petsTour()}, {140, heroWindowsTour()}, {210, heroGrowthTour()}};
}

}  // namespace app
