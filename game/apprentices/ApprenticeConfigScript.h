/*
 * Publishes the apprentice settings to scripts by describing ApprenticeConfig to the script
 * binding layer through a template specialization.
 */
#pragma once
// The apprentices' tunables join the constants class for scripts: vell.core.GameConfig.<name>, replaced as
// GameConfig.<name>.

#include "engine/script/ScriptClass.h"
#include "game/apprentices/ApprenticeConfig.h"

template <>
struct engine::script::ScriptClass<ApprenticeConfig> {
    static constexpr const char* name = "vell.core.GameConfig";
    // The same class name that ApprenticeConfig passes to SCRIPT_HOOK_STATIC_AS; the two have to
    // agree for a replacement to reach these functions.
    static constexpr const char* hook = "GameConfig";
    template <class D>
    static void members(D& d) {
        // Each string repeats the name its function gives to the hook macro, so calls and
        // replacements use one name.
        d.function("FreshCooprationCostNums", &ApprenticeConfig::FreshCooprationCostNums);
        d.function("ReNameCostNum", &ApprenticeConfig::ReNameCostNum);
        d.function("Apprentice_culture_exp", &ApprenticeConfig::Apprentice_culture_exp);
        d.function("APPRENTICE_VITALITY", &ApprenticeConfig::APPRENTICE_VITALITY);
        d.function("getDiamonCostNum", &ApprenticeConfig::getDiamonCostNum);
        d.function("GetApprenticeCooperReturnRule", &ApprenticeConfig::GetApprenticeCooperReturnRule);
    }
};
