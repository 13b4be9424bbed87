#include "ui/framework/EffectMgr.h"

namespace vell::ui {

void EffectMgr::init() {
    core::DebugTool::Log("EffectMgr: would prepare the effect cache");
}

}  // namespace vell::ui
