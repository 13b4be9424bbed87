/*
 * Pairs the area's three tours with ascending numbers in a freshly built list.
 */
#include "app/tour/ItemsSteps.h"

#include "app/tour/BagTour.h"
#include "app/tour/DressTour.h"
#include "app/tour/ItemsTour.h"

namespace app {

std::vector<AreaStep> itemsSteps() {
    return {{50, itemsTour()}, {100, bagTour()}, {240, dressTour()}};
}

}  // namespace app
