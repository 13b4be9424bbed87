// Image decoding and PNG writing through the stb library (linked as libstb).
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>

#include "engine/assets/Asset.h"

namespace engine::assets {

std::shared_ptr<Texture> Texture::decode(std::string name, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(name), w, h, std::move(rgba));
}

std::string encodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return {};
    std::string out;
    auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(sink, &out, width, height, 4, rgba.data(), width * 4)) return {};
    return out;
}

}  // namespace engine::assets
