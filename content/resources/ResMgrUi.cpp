// The UI package and texture state of the resource manager.
#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"

namespace vell::content {

namespace {

std::unique_ptr<UIPackageMgr>& packageSlot() {
    static std::unique_ptr<UIPackageMgr> slot;
    return slot;
}

}  // namespace

void ResMgr::AddPackage(std::string_view url, bool needCount) {
    if (auto* mgr = packages()) {
        mgr->AddPackage(url, needCount);
        return;
    }
    core::DebugTool::Log("AddPackage before the UI is attached: " + std::string(url));
}

void ResMgr::setPackageHost(UiPackageHost* host) {
    packageSlot() = host ? std::make_unique<UIPackageMgr>(*host) : nullptr;
}

UIPackageMgr* ResMgr::packages() {
    return packageSlot().get();
}

TextureCache& ResMgr::textures() {
    static TextureCache cache;
    return cache;
}

}  // namespace vell::content
