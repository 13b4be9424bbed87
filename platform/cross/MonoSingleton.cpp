#include "platform/cross/MonoSingleton.h"

#include "platform/cross/RunOnMainThread.h"

namespace Parral::Platform {

void RunOnMainThreadComponent::onUpdate() {
    RunOnMainThread::Instance().Update();
}

}  // namespace Parral::Platform
