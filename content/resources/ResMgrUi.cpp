// The UI package and texture state of the resource manager.
#include "content/resources/ResMgr.h"
#include "content/resources/UiToolkitPackages.h"
#include "core/DebugTool.h"
#include "core/Run.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/script/LuaState.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

// The run's package managers: the toolkit's packages and the manager over them.
struct PackagesRun {
    std::unique_ptr<UiToolkitPackages> toolkit;
    std::unique_ptr<UIPackageMgr> packages;
};

std::unique_ptr<UiToolkitPackages>& toolkitSlot() {
    return core::Run::state<PackagesRun>().toolkit;
}

std::unique_ptr<UIPackageMgr>& packageSlot() {
    return core::Run::state<PackagesRun>().packages;
}

}  // namespace

void ResMgr::AddPackage(const engine::assets::AssetBundle&, const engine::assets::AssetBundle&) {}

void ResMgr::AddPackage(std::string_view url, bool needCount) {
    // The hook named for this form (the name has two).
    if (const auto* hook =
            engine::script::HookSite<"ResMgr.AddPackage">::slot.target.load(std::memory_order_relaxed);
        hook != nullptr && engine::script::HookCall<void (*)(std::string_view, bool)>::call(
                               *hook, "ResMgr.AddPackage", url, needCount))
        return;
    if (auto* mgr = packages()) {
        mgr->AddPackage(url, needCount);
        return;
    }
    core::DebugTool::Log("AddPackage before the UI is attached: " + std::string(url));
}

void ResMgr::setPackageHost(UiPackageHost* host) {
    SCRIPT_HOOK_STATIC(ResMgr, setPackageHost, host);
    packageSlot() = host ? std::make_unique<UIPackageMgr>(*host) : nullptr;
}

void ResMgr::attachUi(engine::ui::Packages* packages) {
    SCRIPT_HOOK_STATIC(ResMgr, attachUi, packages);
    setPackageHost(nullptr);
    toolkitSlot() = packages ? std::make_unique<UiToolkitPackages>(*packages) : nullptr;
    setPackageHost(toolkitSlot().get());
}

UIPackageMgr* ResMgr::packages() {
    SCRIPT_HOOK_STATIC(ResMgr, packages);
    return packageSlot().get();
}

TextureCache& ResMgr::textures() {
    return core::Run::state<TextureCache>();
}

void ResMgr::UnloadUnusedAssets() {
    SCRIPT_HOOK_STATIC(ResMgr, UnloadUnusedAssets);
    const std::size_t unloaded = engine::assets::AssetRegistry::instance().unloadUnused();
    const int dropped = textures().releaseUnused();
    core::DebugTool::Log("UnloadUnusedAssets: unloaded " + std::to_string(unloaded) + " assets, dropped " +
                         std::to_string(dropped) + " texture entries");
}

void ResMgr::GC() {
    SCRIPT_HOOK_STATIC(ResMgr, GC);
    engine::script::LuaState::collectAll();
}

std::map<std::string, std::vector<std::unique_ptr<engine::assets::AssetBundle>>, std::less<>>&
ResMgr::assetsBundles() {
    static std::map<std::string, std::vector<std::unique_ptr<engine::assets::AssetBundle>>, std::less<>>
        groups;
    return groups;
}

void ResMgr::clearBundle(std::string_view group) {
    SCRIPT_HOOK_STATIC(ResMgr, clearBundle, group);
    auto& groups = assetsBundles();
    auto it = groups.find(group);
    if (it == groups.end() || it->second.empty()) return;
    for (auto& bundle : it->second)
        if (bundle) bundle->unload(true);
    groups.erase(it);
}

void ResMgr::clearRes(const AssetPtr& asset) {
    SCRIPT_HOOK_STATIC(ResMgr, clearRes, asset);
    if (asset) asset->letGo();
}

}  // namespace vell::content
