#pragma once
// The arena's tunables of TC_CONFIG_ENV_SET (read on each call) and its built-in constant.

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"

struct ArenaConfig {
    using GameConfig = vell::core::GameConfig;

    // The most arena notices (fight records) kept; scripts may change it for the run.
    static std::int32_t& MAX_ARENA_FIGHT_RECORD_NUMS();

    static std::int32_t ARENA_TV_CONDITION() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ArenaConfig, ARENA_TV_CONDITION);
        return GameConfig::whole("pvp_tv_announcement_condition");
    }
    static std::int32_t ARENA_FREE_TIME() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ArenaConfig, ARENA_FREE_TIME);
        return GameConfig::whole("pvp_free_battle_num");
    }
    static std::int32_t ARENA_BATTLE_HERO_LEVEL() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ArenaConfig, ARENA_BATTLE_HERO_LEVEL);
        return GameConfig::whole("pvp_battle_hero_level");
    }
    static std::int32_t ARENA_FIGHT_TIME_BASE() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ArenaConfig, ARENA_FIGHT_TIME_BASE);
        return GameConfig::part("pvp_battle_ticket_num", 1);
    }
    // "item,count" of every entry of the victory box's reward pool.
    static std::vector<std::string> GetPvpRewardPool();
};
