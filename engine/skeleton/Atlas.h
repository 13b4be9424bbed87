// Texture atlases of skeletons: pages (one texture each, drawn through a material) and the named
// rectangles on them that attachments draw.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine::skeleton {

using engine::assets::Texture;

// How a page is drawn: its main texture and named float properties.
struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    std::map<std::string, float, std::less<>> floats;

    float getFloat(std::string_view key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void setFloat(std::string_view key, float value) { floats.insert_or_assign(std::string(key), value); }
};

struct AtlasPage {
    std::string name;  // as the data names it, for example "woman_body.png"
    int width = 0;
    int height = 0;
    std::shared_ptr<Material> material;  // none until a texture is given
};

struct AtlasRegion {
    std::string name;
    std::shared_ptr<const AtlasPage> page;
    int x = 0;  // pixels from the page's top-left corner
    int y = 0;
    int width = 0;
    int height = 0;
};

// The page's name up to its first '.': the name of the texture it is drawn from.
std::string_view textureNameOf(const AtlasPage& page);

}  // namespace engine::skeleton
