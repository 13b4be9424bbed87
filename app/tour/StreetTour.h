#pragma once
// The street's step of the tour: the home window with its header card and top bar, a shop scrolled
// to, opened and levelled up, and one investment; the role's actions follow at its end.

#include "app/Tour.h"

namespace app {

TourStep streetTour();

// The main role's part of the street step (rename, head icon, city scene), run at its end.
engine::runtime::Routine streetRoleTour(TourContext& ctx);

}  // namespace app
