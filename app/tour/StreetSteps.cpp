/*
 * Supplies the street area's single step, paired with the number 35.
 */
#include "app/tour/StreetSteps.h"

#include "app/tour/StreetTour.h"

namespace app {

std::vector<AreaStep> streetSteps() {
    return {{35, streetTour()}};
}

}  // namespace app
