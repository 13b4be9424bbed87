/*
 * Builds one skeleton library at the first call and shares it with every caller; its two loaders,
 * for text and for textures, both go through ResMgr.
 */
#include "content/resources/SkeletonResources.h"

#include "content/resources/ResMgr.h"

namespace vell::content {

engine::skeleton::SkeletonLibrary& skeletonLibrary() {
    static engine::skeleton::SkeletonLibrary library(
        [](std::string_view path) -> std::optional<std::string> {
            auto text = ResMgr::loadResource<TextAsset>(path);
            if (!text) return std::nullopt;
            return std::string(text->text());
        },
        [](std::string_view path) { return ResMgr::loadResource<Texture>(path); });
    return library;
}

}  // namespace vell::content
