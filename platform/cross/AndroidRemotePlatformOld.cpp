/*
 * Carries calls between the game and the Java activity. Invoke goes straight to Java on the
 * caller's thread, while UnRef queues a step for the main-thread runner. In the other direction,
 * pump runs as a step of that runner, takes the messages waiting in the activity and hands them to
 * LocalPlatform, which must be set before calls can be served.
 */
#include "platform/cross/AndroidRemotePlatformOld.h"

#include <stdexcept>

#include "core/DebugTool.h"
#include "platform/cross/MonoSingleton.h"
#include "platform/cross/RunOnMainThread.h"

namespace Parral::Platform {

using vell::core::DebugTool;

namespace {
constexpr std::string_view kPump = "pump";
}

AndroidRemotePlatformOld::AndroidRemotePlatformOld()
    : AndroidRemotePlatformOld(engine::java::currentActivity()) {}

AndroidRemotePlatformOld::AndroidRemotePlatformOld(engine::java::JavaActivity* activity)
    : activity_(activity) {
    // Checked before the pump is added: no destructor runs after a throwing constructor, so the
    // step would stay behind with a dangling this.
    if (!activity_) throw std::runtime_error("no current activity");
    RunOnMainThreadComponent::Instance();  // the runner's scene object, when an engine runs
    RunOnMainThread::Instance().Add(RunOnMainThread::Step{[this] { return pump(); }, this, kPump});
}

AndroidRemotePlatformOld::~AndroidRemotePlatformOld() {
    *alive_ = false;
    // The step is named by owner and kPump, the same pair as in Add; the function is left null.
    RunOnMainThread::Instance().Remove(RunOnMainThread::Step{nullptr, this, kPump});
}

std::shared_ptr<Cross::Export::DelegateCrossFacade> AndroidRemotePlatformOld::Create(
    std::vector<Cross::Export::ProxyMap> serviceMap) {
    Cross::Export::CrossFacadeFactory factory(std::move(serviceMap));
    return factory.Create(std::make_shared<AndroidRemotePlatformOld>());
}

std::optional<std::string> AndroidRemotePlatformOld::Invoke(std::int64_t funcRef, const std::string& funcName,
                                                            const Cross::ArgTexts& args) {
    try {
        engine::java::Texts result = activity_->invoke(funcRef, funcName, args);
        // Only the first text is the result, so an empty list counts as a failure.
        if (result.empty()) throw std::runtime_error("empty result of " + funcName);
        return result[0];
    } catch (const std::exception& e) {
        DebugTool::Log("invoke " + funcName + " on " + std::to_string(funcRef) + " failed: " + e.what());
        throw;
    }
}

void AndroidRemotePlatformOld::UnRef(std::int64_t objRef) {
    // The step may run after this object is gone, so it captures no this; the expired weak pointer
    // then makes it skip the Java call.
    std::weak_ptr<bool> alive = alive_;
    engine::java::JavaActivity* activity = activity_;
    RunOnMainThread::Instance().Add([alive, activity, objRef] {
        if (alive.expired()) return true;
        try {
            activity->unref(objRef);
        } catch (const std::exception& e) {
            DebugTool::LogError("unref " + std::to_string(objRef) + " failed: " + e.what());
        }
        return true;
    });
}

bool AndroidRemotePlatformOld::pump() {
    while (std::optional<engine::java::JavaMessage> message = activity_->consume()) {
        if (message->messageType == static_cast<int>(engine::java::MessageType::Call)) {
            // Caught per message, so that one failing call does not keep the messages behind it
            // from being handled.
            try {
                if (!LocalPlatform) throw std::runtime_error("no local platform");
                LocalPlatform->Invoke(message->ref, message->funcName, message->params);
            } catch (const std::exception& e) {
                DebugTool::LogError("Java call " + message->funcName + " on " + std::to_string(message->ref) +
                                    " failed: " + e.what());
            }
        } else if (message->messageType == static_cast<int>(engine::java::MessageType::Release)) {
            if (LocalPlatform) LocalPlatform->UnRef(message->ref);
        }
    }
    // False even when messages were handled, unlike the one-time release step, which returns true.
    return false;
}

}  // namespace Parral::Platform
