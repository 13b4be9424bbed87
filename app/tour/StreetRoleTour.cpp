#include "app/tour/StreetTour.h"

namespace app {

// The main role's actions join the street step here.
engine::runtime::Routine streetRoleTour(TourContext&) {
    co_return;
}

}  // namespace app
