// What the UI package manager needs of the UI toolkit: add a package by resource path or out of a
// hot-fix bundle, and remove it.
#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"

namespace vell::content {

class UiPackageHost {
  public:
    // Loads one file of a package (its description, its resources) by item name.
    using ItemLoader = std::function<engine::assets::AssetPtr(std::string_view name)>;

    virtual ~UiPackageHost() = default;
    // Adds the package at `path`, reading its files through `loader`. A path already added loads
    // nothing.
    virtual void addPackage(std::string_view path, const ItemLoader& loader) = 0;
    // Adds the package held by a hot-fix bundle.
    virtual void addPackage(std::string_view path, engine::assets::AssetBundle& bundle) = 0;
    virtual void removePackage(std::string_view path) = 0;
};

}  // namespace vell::content
