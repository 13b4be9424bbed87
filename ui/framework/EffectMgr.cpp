#include "ui/framework/EffectMgr.h"

#include "engine/script/MethodHooks.h"

namespace vell::ui {

void EffectMgr::init() {
    SCRIPT_HOOK(EffectMgr, init);
    core::DebugTool::Log("EffectMgr: would prepare the effect cache");
}

}  // namespace vell::ui
