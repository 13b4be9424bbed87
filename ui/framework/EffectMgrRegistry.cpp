// The effect classes by effect type: each area states its effects' rows, and they are added in one
// fixed order of types (MergeAddScore, MergeUpgrade and MergeClear have no class).
#include <map>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureModule.h"

namespace vell::ui {

namespace {

constexpr int kEffectOrder[] = {0, 1,  2,  3,  4,  5,  6,  17, 18, 19, 7,  21, 22, 8,
                                9, 10, 20, 11, 12, 16, 13, 14, 15, 23, 24, 26, 25, 27};

}  // namespace

void EffectMgr::registerEffects() {
    SCRIPT_HOOK_STATIC(EffectMgr, registerEffects);
    std::map<int, const EffectRow*> rows;
    for (const FeatureModule* module : FeatureModules::all())
        for (const EffectRow& row : module->effects) rows.emplace(static_cast<int>(row.type), &row);
    for (int type : kEffectOrder)
        if (auto it = rows.find(type); it != rows.end()) {
            addEffectDefined(it->second->type, it->second->create);
            rows.erase(it);
        }
    for (const auto& [type, row] : rows)
        core::DebugTool::LogError("registerEffects: effect type " + std::to_string(type) +
                                  " has no class slot");
}

}  // namespace vell::ui
