/*
 * Loads UI packages through the host and removes them when their counted uses end. Two maps work
 * side by side: use counts are kept under the full path, hot-fix bundles under the package name
 * alone. The last removePackResCount leads to removePackage, which clears both the host's package
 * and the bundle.
 */
#include "content/resources/UIPackageMgr.h"

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

using vell::core::DebugTool;

std::string UIPackageMgr::packageNameOf(std::string_view url) {
    SCRIPT_HOOK_STATIC(UIPackageMgr, packageNameOf, url);
    const auto slash = url.find('/');
    if (slash == std::string_view::npos) return {};
    // "bnd/union/icon" gives "union" as well, while "bnd/" gives an empty name, which AddPackage
    // refuses.
    std::string_view rest = url.substr(slash + 1);
    return std::string(rest.substr(0, rest.find('/')));
}

void UIPackageMgr::AddPackage(std::string_view url, bool needCount) {
    SCRIPT_HOOK(UIPackageMgr, AddPackage, url, needCount);
    const std::string name = packageNameOf(url);
    if (name.empty()) {
        DebugTool::LogError("AddPackage: no package name in " + std::string(url));
        return;
    }
    // Counted before loading, so the use stands even if the bundle turns out invalid, and one
    // removePackResCount still matches it.
    if (needCount) addPackResCount(url);
    if (ResMgr::hasHoxFile(url, ResType::Resource)) {
        if (holdsBundle(name)) return;
        auto bundle = ResMgr::getBundleRes(ResMgr::getHotFixPath(url, ResType::Resource));
        if (!bundle) {
            DebugTool::LogError("AddPackage: invalid hot-fix bundle of " + std::string(url));
            return;
        }
        host_->addPackage(url, *bundle);
        // The map now owns the bundle and keeps it loaded until removePackage.
        abDicts_.emplace(name, std::move(bundle));
        return;
    }
    // Each file of the package may come from a hot-fix bundle of its own path.
    host_->addPackage(
        url, [](std::string_view item) { return ResMgr::loadResource<engine::assets::Asset>(item); });
}

void UIPackageMgr::addPackResCount(std::string_view url) {
    SCRIPT_HOOK(UIPackageMgr, addPackResCount, url);
    auto it = abSignDicts_.find(url);
    if (it == abSignDicts_.end())
        abSignDicts_.emplace(std::string(url), 1);
    else
        ++it->second;
}

void UIPackageMgr::removePackResCount(std::string_view url) {
    SCRIPT_HOOK(UIPackageMgr, removePackResCount, url);
    auto it = abSignDicts_.find(url);
    // An entry that reached 0 stays in the map: useCount then gives 0 instead of none, and a
    // further call does nothing.
    if (it == abSignDicts_.end() || it->second <= 0) return;
    if (--it->second == 0) removePackage(url);
}

void UIPackageMgr::removePackage(std::string_view packageName) {
    SCRIPT_HOOK(UIPackageMgr, removePackage, packageName);
    DebugTool::Log("removePackage=====" + std::string(packageName));
    // The host lets the package go before the bundle is unloaded, because unload(true) also
    // destroys the assets loaded from it. A direct call leaves the use count as it was.
    host_->removePackage(packageName);
    auto it = abDicts_.find(packageNameOf(packageName));
    if (it == abDicts_.end()) return;
    it->second->unload(true);
    abDicts_.erase(it);
}

std::optional<int> UIPackageMgr::useCount(std::string_view url) const {
    SCRIPT_HOOK(UIPackageMgr, useCount, url);
    auto it = abSignDicts_.find(url);
    if (it == abSignDicts_.end()) return std::nullopt;
    return it->second;
}

}  // namespace vell::content
