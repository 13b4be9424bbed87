/*
 * Sends a failed request again after a growing delay, and hands over to the player once the delays
 * run out.
 */
#include "login/RetryBackoff.h"

#include "core/DebugTool.h"
#include "engine/runtime/Routine.h"
#include "net/BaseNet.h"
#include "net/Errors.h"
#include "net/NetServices.h"

namespace {

// Holds the request by value, so it survives the wait after the caller has returned.
engine::runtime::Routine callAfter(double seconds, std::function<void()> call) {
    co_await engine::runtime::waitSeconds(seconds);
    call();
}

}  // namespace

void retryAfterFailure(BaseNet& owner, RetryBackoff& retry, const std::string& what,
                       std::function<void()> request) {
    using vell::core::DebugTool;
    // With a first delay of 1 s, a longest of 8 s and 5 retries, the waits are 1, 2, 4, 8 and 8 s.
    if (auto delay = retry.next()) {
        DebugTool::Log(what + " failed; trying again in " + std::to_string(*delay) + " s");
        owner.startRoutine(callAfter(*delay, std::move(request)));
        return;
    }
    // The added 1 counts the first send, which was no retry.
    DebugTool::LogError(what + " failed " + std::to_string(retry.retries() + 1) + " times");
    // Reset here so that the box's button starts a full new run of retries.
    retry.reset();
    vell::core::NetServices::ui().closeLongTimeLoading();
    BaseNet::LogError2(Errors::NetError, [request = std::move(request)] {
        vell::core::NetServices::ui().showLongTimeLoading();
        request();
    });
}
