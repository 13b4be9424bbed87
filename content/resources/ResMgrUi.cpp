// The UI package and texture state of the resource manager.
#include "content/resources/ResMgr.h"
#include "content/resources/UiToolkitPackages.h"
#include "core/DebugTool.h"

namespace vell::content {

namespace {

std::unique_ptr<UiToolkitPackages>& toolkitSlot() {
    static std::unique_ptr<UiToolkitPackages> slot;
    return slot;
}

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

void ResMgr::attachUi(engine::ui::Packages* packages) {
    setPackageHost(nullptr);
    toolkitSlot() = packages ? std::make_unique<UiToolkitPackages>(*packages) : nullptr;
    setPackageHost(toolkitSlot().get());
}

UIPackageMgr* ResMgr::packages() {
    return packageSlot().get();
}

TextureCache& ResMgr::textures() {
    static TextureCache cache;
    return cache;
}

}  // namespace vell::content
