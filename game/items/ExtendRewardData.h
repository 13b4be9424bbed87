#pragma once
// A reward that is no item but a feature with a target, such as a shop a dungeon stage unlocks.

#include <cstdint>

#include "ui/framework/GameSystem.h"

struct ExtendRewardData {
    vell::ui::GameSystem sysID = vell::ui::GameSystem::None;
    std::int32_t targetID = 0;
};
