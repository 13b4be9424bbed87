// Skeleton data and page textures found through the resource lookup (hot-fix bundle first, else
// built-in), shared by every skeleton of the game.
#pragma once

#include "engine/skeleton/SkeletonLibrary.h"

namespace vell::content {

engine::skeleton::SkeletonLibrary& skeletonLibrary();

}  // namespace vell::content
