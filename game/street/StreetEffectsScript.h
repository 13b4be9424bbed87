#pragma once
// The street's effect launchers that scripts call, on the effect service's table:
// vell.ui.EffectMgr.showGlodEffect(msg), replaceable as "EffectMgr.showGlodEffect".

#include "engine/script/ScriptClass.h"
#include "game/street/StreetEffects.h"

namespace street {
// The street's part of the effect service's script table.
struct EffectLaunchers {};
}  // namespace street

template <>
struct engine::script::ScriptClass<street::EffectLaunchers> {
    static constexpr const char* name = "vell.ui.EffectMgr";
    static constexpr const char* hook = "EffectMgr";
    template <class D>
    static void members(D& d) {
        d.function("showGlodEffect", &street::showGlodEffect);
    }
};
