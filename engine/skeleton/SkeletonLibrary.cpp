/*
 * Loads skeleton data once per path and shares it through a cache of shared pointers. A load goes
 * from text to parser to page materials, and only a finished result enters the cache, so a failed
 * path is tried again on the next call. Unused entries leave when the registry runs the callback
 * made in the constructor.
 */
#include "engine/skeleton/SkeletonLibrary.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine::skeleton {

SkeletonLibrary::SkeletonLibrary(TextSource text, TextureSource textures)
    : text_(std::move(text)), textures_(std::move(textures)) {
    // The callback holds this library's address, so the object must stay in place while it is
    // registered.
    unloader_ = assets::AssetRegistry::instance().addUnloader([this] { return unloadUnused(); });
}

std::size_t SkeletonLibrary::unloadUnused() {
    // A count of 1 is the cache's own pointer; a count of 2 means someone outside still holds the
    // data.
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::load(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    std::optional<std::string> text = text_ ? text_(path) : std::nullopt;
    if (!text) {
        runtime::Log::error("no skeleton data", path);
        return nullptr;
    }
    SkeletonParse parsed = parseSkeletonJson(*text);
    if (!parsed.data) {
        runtime::Log::error("invalid skeleton data: " + parsed.error, path);
        return nullptr;
    }
    for (std::size_t i = 0; i < parsed.data->pages.size(); ++i) {
        AtlasPage& page = *parsed.data->pages[i];
        page.material = std::make_shared<Material>();
        page.material->name = page.name;
        // Page i takes its path from entry i, so both lists must have the same order and length.
        const std::string& texture = parsed.pageTextures[i];
        if (texture.empty() || !textures_) continue;
        page.material->mainTexture = textures_(texture);
        if (!page.material->mainTexture)
            runtime::Log::warning("no texture " + texture + " for its page", path);
    }
    std::shared_ptr<const SkeletonData> data = std::move(parsed.data);
    cache_.emplace(std::string(path), data);
    return data;
}

void SkeletonLibrary::unload(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) cache_.erase(it);
}

}  // namespace engine::skeleton
