#pragma once
// A reward that is no item but a feature with a target, such as a shop a dungeon stage unlocks.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/framework/GameSystem.h"

struct ExtendRewardData {
    vell::ui::GameSystem sysID = vell::ui::GameSystem::None;
    std::int32_t targetID = 0;

    // Entries "system,target" separated by ';'; none for "-1", "-1.0", "" or a malformed text (logged).
    static std::optional<std::vector<ExtendRewardData>> parse(std::string_view rewardStr);
};
