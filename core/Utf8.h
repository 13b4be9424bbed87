// UTF-8 <-> code points, for the text utilities that count and cut characters.
#pragma once

#include "engine/runtime/Utf8.h"

namespace vell::core::utf8 {

using namespace engine::utf8;

}  // namespace vell::core::utf8
