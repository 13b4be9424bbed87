/*
 * Exposes the union's edit limit and its item costs as typed readers over named entries of the
 * game configuration. Each cost entry holds two numbers that a pair of methods reads separately,
 * and unionCost can take such a pair as function pointers. Nothing is cached here, and the hooks
 * file the methods under GameConfig.
 */
#pragma once
// The union's tunables of TC_CONFIG_ENV_SET, read on each call.

#include <cstdint>

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"

struct UnionConfig {
    using GameConfig = vell::core::GameConfig;

    // A plain whole number, unlike the two-part cost entries below.
    static std::int32_t UnionMaxEditNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, UnionMaxEditNum);
        return GameConfig::whole("union_max_edit_num");
    }
    // Item id (first part) and count (second part) of each cost.
    static std::int32_t CreateUnionCostId() {
        // The creation cost is stored under "union_construct". With parts 1001 and 50, this method
        // gives item 1001 and CreateUnionCostNum gives 50.
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, CreateUnionCostId);
        return GameConfig::part("union_construct", 0);
    }
    static std::int32_t CreateUnionCostNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, CreateUnionCostNum);
        return GameConfig::part("union_construct", 1);
    }
    static std::int32_t MofidyUnionNameCostId() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, MofidyUnionNameCostId);
        return GameConfig::part("union_name", 0);
    }
    static std::int32_t MofidyUnionNameCostNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, MofidyUnionNameCostNum);
        return GameConfig::part("union_name", 1);
    }
    static std::int32_t MofidyUnionBannerCostId() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, MofidyUnionBannerCostId);
        return GameConfig::part("union_banner", 0);
    }
    static std::int32_t MofidyUnionBannerCostNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, MofidyUnionBannerCostNum);
        return GameConfig::part("union_banner", 1);
    }
    // Only the second part is read here, so this cost has a count but no item id method.
    static std::int32_t UniontransferCostNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, UnionConfig, UniontransferCostNum);
        return GameConfig::part("union_transfer", 1);
    }
};
