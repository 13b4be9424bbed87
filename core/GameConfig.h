#pragma once
// Built-in constants and table-driven tunables; placed in the main scene.

#include "engine/runtime/Component.h"

namespace vell::core {

class GameConfig : public engine::runtime::Component {};

}  // namespace vell::core
