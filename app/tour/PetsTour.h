#pragma once
// The pets step of the tour: the pet room with its figures, a pet adopted with a card, two equal pets
// merged by dragging one onto the other, and a rare pet starred up from the rare pet room.

#include "app/Tour.h"

namespace app {

TourStep petsTour();

}  // namespace app
