/*
 * Describes UnionConfig to the script binder, which calls members with a binder object and
 * receives one name and function pointer per tunable.
 */
#pragma once
// The union's tunables join the constants class for scripts: vell.core.GameConfig.<name>, replaced as
// GameConfig.<name>.

#include "engine/script/ScriptClass.h"
#include "game/union/UnionConfig.h"

template <>
struct engine::script::ScriptClass<UnionConfig> {
    static constexpr const char* name = "vell.core.GameConfig";
    // Must equal the first argument of the SCRIPT_HOOK_STATIC_AS lines in UnionConfig, or the
    // replacement names no longer meet.
    static constexpr const char* hook = "GameConfig";
    template <class D>
    static void members(D& d) {
        d.function("UnionMaxEditNum", &UnionConfig::UnionMaxEditNum);
        d.function("CreateUnionCostId", &UnionConfig::CreateUnionCostId);
        d.function("CreateUnionCostNum", &UnionConfig::CreateUnionCostNum);
        // The spelling "Mofidy" is part of the name scripts use, so correcting it would break
        // their calls.
        d.function("MofidyUnionNameCostId", &UnionConfig::MofidyUnionNameCostId);
        d.function("MofidyUnionNameCostNum", &UnionConfig::MofidyUnionNameCostNum);
        d.function("MofidyUnionBannerCostId", &UnionConfig::MofidyUnionBannerCostId);
        d.function("MofidyUnionBannerCostNum", &UnionConfig::MofidyUnionBannerCostNum);
        d.function("UniontransferCostNum", &UnionConfig::UniontransferCostNum);
    }
};
