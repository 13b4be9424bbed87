// The effect classes by effect type. Each feature adds the rows of its effects here, in the order
// of the types 0, 1, 2, 3, 4, 5, 6, 17, 18, 19, 7, 21, 22, 8, 9, 10, 20, 11, 12, 16, 13, 14, 15, 23,
// 24, 26, 25, 27 (MergeAddScore, MergeUpgrade and MergeClear have no class), for example
//     addEffectDefined<HeroStarUpEffect>(EffectType::HeroStarUp);
#include "engine/script/MethodHooks.h"
#include "ui/framework/EffectMgr.h"

namespace vell::ui {

void EffectMgr::registerEffects() {
    SCRIPT_HOOK_STATIC(EffectMgr, registerEffects);
}

}  // namespace vell::ui
