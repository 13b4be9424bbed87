/*
 * Gives the mini-games named readers for five config entries. The methods are static and hold no
 * state; each first passes the script hook and then returns what GameConfig::part reads for its
 * key. The hook's last argument is the method's own name, which is also the name the script
 * binding registers, so a rename has to touch both.
 */
#pragma once
// The strength tunables of the brick and merge games (TC_CONFIG_ENV_SET), read on each call.

#include <cstdint>

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"

struct MiniGameConfig {
    using GameConfig = vell::core::GameConfig;

    static std::int32_t BrickGame_Strength_Max() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, MiniGameConfig, BrickGame_Strength_Max);
        return GameConfig::part("activity_cut_pet_strength_max", 0);
    }
    static std::int32_t BrickGame_Strength_Diamond_BuyNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, MiniGameConfig, BrickGame_Strength_Diamond_BuyNum);
        return GameConfig::part("activity_cut_pet_strength_diamond_buy", 0);
    }
    static std::int32_t BrickGame_Strength_RecoverNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, MiniGameConfig, BrickGame_Strength_RecoverNum);
        // Passes 1 to part where the maximum and diamond readers pass 0, so one of those lines
        // can't be copied here unchanged.
        return GameConfig::part("activity_cut_pet_strength_recover", 1);
    }
    static std::int32_t MergeGame_Strength_Max() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, MiniGameConfig, MergeGame_Strength_Max);
        return GameConfig::part("activity_2048_strength_max", 0);
    }
    static std::int32_t MergeGame_Strength_RecoverNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, MiniGameConfig, MergeGame_Strength_RecoverNum);
        return GameConfig::part("activity_2048_strength_recover", 1);
    }
};
