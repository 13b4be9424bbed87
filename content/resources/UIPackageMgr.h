// The UI packages in memory: a use count per package path, so that a package stays loaded exactly
// while some window needs it, and the hot-fix bundles the packages were read from.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "content/resources/UiPackageHost.h"

namespace vell::content {

class UIPackageMgr {
  public:
    explicit UIPackageMgr(UiPackageHost& host) : host_(&host) {}

    // Makes the package at `url` ("bnd/" + name) available: from its hot-fix bundle when that file
    // exists (read once while it is held), else through the toolkit by path; `needCount` counts one
    // use. A path without '/' is refused (logged).
    void AddPackage(std::string_view url, bool needCount);
    // One use more (the entry is created at 1).
    void addPackResCount(std::string_view url);
    // One use less; at 0 the package is removed. A path never counted changes nothing.
    void removePackResCount(std::string_view url);
    // Removes the package and unloads its hot-fix bundle with everything loaded from it.
    void removePackage(std::string_view packageName);

    // The use count of a path; none when it was never counted.
    std::optional<int> useCount(std::string_view url) const;
    bool holdsBundle(std::string_view name) const { return abDicts_.find(name) != abDicts_.end(); }

    // The package name of a path: its second '/'-separated part ("bnd/union" -> "union"); empty
    // when it has none.
    static std::string packageNameOf(std::string_view url);

  private:
    UiPackageHost* host_;
    std::map<std::string, int, std::less<>> abSignDicts_;
    std::map<std::string, std::unique_ptr<engine::assets::AssetBundle>, std::less<>> abDicts_;
};

}  // namespace vell::content
