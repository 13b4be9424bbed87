/*
 * Keeps loaded assets alive by holding a shared pointer to each, and treats an asset as unused
 * when that pointer is the only one left. Sources map to weak pointers, so remembering an origin
 * keeps nothing loaded. One mutex guards all the lists, and both asset release and unloaders run
 * after it is let go.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>

namespace engine::assets {

AssetRegistry& AssetRegistry::instance() {
    // Never destroyed: handles of static caches may end after the other statics.
    static auto* registry = new AssetRegistry();
    return *registry;
}

void AssetRegistry::add(const AssetPtr& asset) {
    if (!asset) return;
    std::lock_guard lock(mutex_);
    if (std::find(assets_.begin(), assets_.end(), asset) == assets_.end()) assets_.push_back(asset);
}

bool AssetRegistry::contains(const Asset& asset) const {
    std::lock_guard lock(mutex_);
    return std::any_of(assets_.begin(), assets_.end(), [&](const AssetPtr& a) { return a.get() == &asset; });
}

void AssetRegistry::addSource(const AssetPtr& asset, std::string source) {
    if (!asset) return;
    std::lock_guard lock(mutex_);
    // Dropping the old entry of this source keeps sources unique, so fromSource can stop at its
    // first match; expired entries go too, which bounds the list.
    std::erase_if(sources_,
                  [&](const auto& entry) { return entry.second.expired() || entry.first == source; });
    sources_.emplace_back(std::move(source), asset);
}

AssetPtr AssetRegistry::fromSource(const std::string& source) const {
    std::lock_guard lock(mutex_);
    for (const auto& [from, weak] : sources_)
        if (from == source) {
            AssetPtr asset = weak.lock();
            return asset && !asset->released() ? asset : nullptr;
        }
    return nullptr;
}

std::size_t AssetRegistry::size() const {
    std::lock_guard lock(mutex_);
    return assets_.size();
}

runtime::Subscription AssetRegistry::addUnloader(Unloader unloader) {
    std::lock_guard lock(mutex_);
    const auto id = nextId_++;
    unloaders_.emplace_back(id, std::move(unloader));
    // The captured registry outlives the handle, since instance() never destroys it.
    return runtime::Subscription([this, id] {
        std::lock_guard lock(mutex_);
        std::erase_if(unloaders_, [id](const auto& entry) { return entry.first == id; });
    });
}

std::size_t AssetRegistry::releaseUnheld() {
    std::vector<AssetPtr> unheld;
    {
        std::lock_guard lock(mutex_);
        // A count of 1 is the registry's own pointer. Held assets move to the front and the tail
        // is taken out, so the order of assets_ carries no meaning.
        auto held = std::partition(assets_.begin(), assets_.end(),
                                   [](const AssetPtr& a) { return a.use_count() > 1; });
        unheld.assign(std::make_move_iterator(held), std::make_move_iterator(assets_.end()));
        assets_.erase(held, assets_.end());
    }
    for (const auto& asset : unheld) asset->release();
    return unheld.size();
}

std::size_t AssetRegistry::unloadUnused() {
    std::size_t count = releaseUnheld();
    std::vector<Unloader> unloaders;
    {
        std::lock_guard lock(mutex_);
        // Copied so that an unloader can call back into the registry without locking the mutex
        // twice.
        for (const auto& entry : unloaders_) unloaders.push_back(entry.second);
    }
    std::size_t dropped = 0;
    for (const auto& unloader : unloaders) dropped += unloader();
    // Dropped things may have held assets, hence the second pass: 3 released, 2 dropped and 4 more
    // released return 9.
    if (dropped > 0) count += dropped + releaseUnheld();
    return count;
}

}  // namespace engine::assets
