// Skeleton data by resource path, read once and shared: the JSON text and the page textures come from
// sources the owner gives (the game's resource lookup, or test data).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Subscription.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

class SkeletonLibrary {
  public:
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;
    using TextureSource = std::function<std::shared_ptr<Texture>(std::string_view path)>;

    // The library takes part in the unloading of unused assets (AssetRegistry).
    explicit SkeletonLibrary(TextSource text, TextureSource textures = {});
    SkeletonLibrary(const SkeletonLibrary&) = delete;
    SkeletonLibrary& operator=(const SkeletonLibrary&) = delete;

    // The data of `path`, read on first use; none (and a logged error) when missing or invalid. Every
    // page gets a material, with the page's texture when the texture source has it.
    std::shared_ptr<const SkeletonData> load(std::string_view path);
    bool contains(std::string_view path) const { return cache_.find(path) != cache_.end(); }
    // Forgets the data of `path`; instances that hold it keep it.
    void unload(std::string_view path);
    // Forgets the data that no skeleton holds; the number forgotten.
    std::size_t unloadUnused();

  private:
    TextSource text_;
    TextureSource textures_;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache_;
    runtime::Subscription unloader_;
};

}  // namespace engine::skeleton
