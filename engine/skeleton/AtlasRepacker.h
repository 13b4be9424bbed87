// Repacks the regions a skin draws, from any number of pages, into one new atlas texture, and gives
// the skin a copy whose attachments draw from it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/skeleton/Skin.h"

namespace engine::skeleton {

struct RepackOptions {
    int maxSize = 1024;  // the atlas is square, a power of two up to this many pixels a side
    int padding = 2;     // pixels between regions
};

struct RepackedSkin {
    std::shared_ptr<Skin> skin;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Material> material;  // the source material's properties over the atlas
    std::shared_ptr<const AtlasPage> page;
};

// Copies every region attachment's pixels (from its page's main texture; a page without one leaves
// its regions transparent) into the atlas; non-rendering attachments are carried over. Regions shared
// by several attachments are packed once. None (and a logged error) when the regions do not fit.
std::optional<RepackedSkin> repackSkin(const Skin& skin, std::string name, const Material* source,
                                       const RepackOptions& options = {});

}  // namespace engine::skeleton
