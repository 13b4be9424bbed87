/*
 * Keeps the record limit in state that belongs to the run and turns the reward pool setting into a
 * list of texts.
 */
#include "game/arena/pvp/ArenaConfig.h"

#include "content/tables/ListText.h"
#include "core/Run.h"
#include "engine/script/MethodHooks.h"

namespace {

struct ArenaConstants {
    std::int32_t MAX_ARENA_FIGHT_RECORD_NUMS = 50;
};

}  // namespace

// Returns a reference, so a write through it changes the limit that later calls see.
std::int32_t& ArenaConfig::MAX_ARENA_FIGHT_RECORD_NUMS() {
    return vell::core::Run::state<ArenaConstants>().MAX_ARENA_FIGHT_RECORD_NUMS;
}

std::vector<std::string> ArenaConfig::GetPvpRewardPool() {
    SCRIPT_HOOK_STATIC_AS(GameConfig, ArenaConfig, GetPvpRewardPool);
    constexpr std::string_view key = "pvp_challenge_building_victory_box_reward";
    const std::string text = GameConfig::value(key);
    std::vector<std::string> pool;
    // "7,2,9;8,1" gives "7,2" and "8,1": fields after the second are dropped.
    for (std::string_view entry : vell::content::splitText(text, ';')) {
        auto parts = vell::content::splitText(entry, ',');
        pool.push_back(std::string(GameConfig::piece(key, parts, 0)) + "," +
                       std::string(GameConfig::piece(key, parts, 1)));
    }
    return pool;
}
