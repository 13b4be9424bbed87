/*
 * Describes ArenaConfig to the script engine through a template specialisation that passes its
 * static functions to a registrar.
 */
#pragma once
// The arena's tunables join the constants class for scripts: vell.core.GameConfig.<name>, replaced as
// GameConfig.<name>.

#include "engine/script/ScriptClass.h"
#include "game/arena/pvp/ArenaConfig.h"

template <>
struct engine::script::ScriptClass<ArenaConfig> {
    static constexpr const char* name = "vell.core.GameConfig";
    static constexpr const char* hook = "GameConfig";
    template <class D>
    static void members(D& d) {
        // Registered as a variable because the function returns a reference that can be written
        // through; the others return values and are registered as functions.
        d.variable("MAX_ARENA_FIGHT_RECORD_NUMS", &ArenaConfig::MAX_ARENA_FIGHT_RECORD_NUMS);
        d.function("ARENA_TV_CONDITION", &ArenaConfig::ARENA_TV_CONDITION);
        d.function("ARENA_FREE_TIME", &ArenaConfig::ARENA_FREE_TIME);
        d.function("ARENA_BATTLE_HERO_LEVEL", &ArenaConfig::ARENA_BATTLE_HERO_LEVEL);
        d.function("ARENA_FIGHT_TIME_BASE", &ArenaConfig::ARENA_FIGHT_TIME_BASE);
        d.function("GetPvpRewardPool", &ArenaConfig::GetPvpRewardPool);
    }
};
