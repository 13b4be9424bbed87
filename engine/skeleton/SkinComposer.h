// Outfits: a skin composed from several skins of one skeleton, each optionally drawn from another
// texture of the same layout ("skin#texture"), repacked into one atlas, and shared by outfit.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/AtlasRepacker.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct SkinEntry {
    std::string skin;
    std::string texture;  // empty: the texture named after the skin's first atlas page
};

struct SkinEntries {
    std::vector<SkinEntry> skins;
    std::vector<std::string> effects;  // names after the first '#' of the effect entries
};

// Splits entries in order: one that contains "effect" anywhere is an effect entry, the others are
// "skin" or "skin#texture".
SkinEntries splitSkinEntries(const std::vector<std::string>& entries);

struct ComposedSkin {
    std::vector<std::string> entries;  // as requested
    std::shared_ptr<const Skin> skin;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Material> material;
};

// A part texture by name; none when missing.
using PartTextures = std::function<std::shared_ptr<Texture>(std::string_view name)>;

// Merges the skins of `entries` in order (a later skin's attachment replaces an earlier one of the
// same slot and name), each attachment drawn from its entry's texture, and repacks the result.
// A skin the data lacks is skipped with a logged warning; a texture that cannot be loaded leaves its
// regions transparent. None when the repack fails.
std::optional<ComposedSkin> composeSkin(const SkeletonData& data, const std::vector<SkinEntry>& entries,
                                        const PartTextures& textures, const Material* source,
                                        const RepackOptions& options = {});

// Composed outfits shared by every holder of the same set of entries (in any order). An outfit lives
// while some holder keeps its pointer; useCount tells how many do.
class SkinCache {
  public:
    using Compose = std::function<std::optional<ComposedSkin>()>;

    // The outfit of `entries` that a holder still uses, else `compose()` now; none when it fails.
    std::shared_ptr<const ComposedSkin> get(const std::vector<std::string>& entries, const Compose& compose);
    long useCount(const std::vector<std::string>& entries) const;
    // Outfits still in use.
    std::size_t size() const;

  private:
    static std::vector<std::string> keyOf(std::vector<std::string> entries);
    mutable std::map<std::vector<std::string>, std::weak_ptr<const ComposedSkin>> outfits_;
};

}  // namespace engine::skeleton
