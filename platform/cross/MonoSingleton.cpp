#include "platform/cross/MonoSingleton.h"

#include "engine/script/MethodHooks.h"
#include "platform/cross/RunOnMainThread.h"

namespace Parral::Platform {

void RunOnMainThreadComponent::onUpdate() {
    SCRIPT_HOOK(RunOnMainThreadComponent, onUpdate);
    RunOnMainThread::Instance().Update();
}

}  // namespace Parral::Platform
