/*
 * Forwards two requests to methods of the current Java activity. Both go through callActivity,
 * which logs an error and drops the request when there is no activity, so callers get no sign of
 * failure.
 */
#include "core/ClipboardManager.h"

#include "core/DebugTool.h"
#include "engine/java/JavaActivity.h"

namespace vell::core {
namespace {

void callActivity(const std::string& method, const engine::java::ActivityArgs& args) {
    auto* activity = engine::java::currentActivity();
    if (!activity) {
        DebugTool::LogError(std::string("no Java activity for ") + method);
        return;
    }
    activity->callActivity(method, args);
}

}  // namespace

void ClipboardManager::CopyToClipboard(const std::string& input) {
    SCRIPT_HOOK_STATIC(ClipboardManager, CopyToClipboard, input);
    callActivity("copyTextToClipboard", {input});
}

void ClipboardManager::Shake() {
    SCRIPT_HOOK_STATIC(ClipboardManager, Shake);
    // The explicit type makes this a 64-bit argument instead of a plain int.
    callActivity("Shake", {std::int64_t{5000}});
}

}  // namespace vell::core
