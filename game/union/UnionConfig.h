#pragma once
// The union's tunables of TC_CONFIG_ENV_SET, read on each call.

#include <cstdint>

#include "core/GameConfig.h"

struct UnionConfig {
    using GameConfig = vell::core::GameConfig;

    static std::int32_t UnionMaxEditNum() { return GameConfig::whole("union_max_edit_num"); }
    // Item id (first part) and count (second part) of each cost.
    static std::int32_t CreateUnionCostId() { return GameConfig::part("union_construct", 0); }
    static std::int32_t CreateUnionCostNum() { return GameConfig::part("union_construct", 1); }
    static std::int32_t MofidyUnionNameCostId() { return GameConfig::part("union_name", 0); }
    static std::int32_t MofidyUnionNameCostNum() { return GameConfig::part("union_name", 1); }
    static std::int32_t MofidyUnionBannerCostId() { return GameConfig::part("union_banner", 0); }
    static std::int32_t MofidyUnionBannerCostNum() { return GameConfig::part("union_banner", 1); }
    static std::int32_t UniontransferCostNum() { return GameConfig::part("union_transfer", 1); }
};
