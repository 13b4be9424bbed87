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
    callActivity("copyTextToClipboard", {input});
}

void ClipboardManager::Shake() {
    callActivity("Shake", {std::int64_t{5000}});
}

}  // namespace vell::core
