#pragma once
// The apprentices' tunables of TC_CONFIG_ENV_SET, read on each call.

#include <cstdint>
#include <string>

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

// Which ratio of "apprentice_cooperative_return_rule" a refund reads.
enum class ReturnRule {
    TimeOutDiamon = 0,
    TimeOutItem = 1,
    PassiveDiamon = 2,
    PassiveItem = 3,
    ActiveDiamon = 4,
    ActiveItem = 5,
};

}  // namespace vell::core

struct ApprenticeConfig {
    using GameConfig = vell::core::GameConfig;
    using ReturnRule = vell::core::ReturnRule;

    static std::string FreshCooprationCostNums() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, FreshCooprationCostNums);
        return GameConfig::value("apprentice_cooperation_list");
    }
    static std::string ReNameCostNum() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, ReNameCostNum);
        return GameConfig::value("apprentice_rename");
    }
    static std::string Apprentice_culture_exp() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, Apprentice_culture_exp);
        return GameConfig::value("apprentice_culture_exp");
    }
    static std::int32_t APPRENTICE_VITALITY() {
        SCRIPT_HOOK_STATIC_AS(GameConfig, ApprenticeConfig, APPRENTICE_VITALITY);
        return GameConfig::whole("apprentice_init_vitality");
    }
    // The diamonds of the count-th seat ("count,cost;…"); 0 for a count the list lacks.
    static std::int32_t getDiamonCostNum(std::int32_t count);
    // Entry type / 2 of the three "diamonds,items" groups, part type % 2; another type is a fault.
    static float GetApprenticeCooperReturnRule(ReturnRule type);
};
