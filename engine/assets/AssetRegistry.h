// The engine-wide registry of loaded assets: every texture, sound, material, object template and
// animation clip made from a bundle or the built-in resources stays loaded until an unload of unused
// assets finds that nothing but the registry holds it, and releases it. Caches of other loaded things
// (skeleton data) take part through an unloader. Any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Subscription.h"

namespace engine::assets {

class AssetRegistry {
  public:
    // Drops what only its cache holds; returns how many things it dropped.
    using Unloader = std::function<std::size_t()>;

    static AssetRegistry& instance();

    void add(const AssetPtr& asset);
    bool contains(const Asset& asset) const;
    // Notes that `asset` was made from `source` (what names its origin, such as a file's version and
    // the asset's name there).
    void addSource(const AssetPtr& asset, std::string source);
    // The asset made from `source` while it is loaded (held and not released); none otherwise.
    AssetPtr fromSource(const std::string& source) const;
    std::size_t size() const;
    // Until the handle ends, unloadUnused also runs `unloader`.
    [[nodiscard]] runtime::Subscription addUnloader(Unloader unloader);

    // Releases and forgets every asset that nothing else holds, then runs the unloaders (what they
    // drop may leave more assets unused, which go too); returns the number of things unloaded.
    std::size_t unloadUnused();

  private:
    AssetRegistry() = default;
    std::size_t releaseUnheld();

    mutable std::mutex mutex_;
    std::vector<AssetPtr> assets_;
    std::vector<std::pair<std::string, std::weak_ptr<Asset>>> sources_;
    std::vector<std::pair<std::uint64_t, Unloader>> unloaders_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::assets
