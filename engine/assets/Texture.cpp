// Image decoding and PNG writing through the stb library (linked as libstb).
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstdint>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/runtime/Log.h"

namespace engine::assets {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kJpegSignature("\xff\xd8\xff", 3);

// Whether every chunk of a PNG up to its end chunk lies within the bytes: the decoder grows its buffer
// to a chunk's claimed length before reading it, so a small file could make it ask for gigabytes.
// True for bytes that are no PNG.
bool pngChunksFit(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return true;
    for (std::size_t at = kPngSignature.size(); at + 8 <= bytes.size();) {
        std::uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(bytes[at + i]);
        if (length > bytes.size() - at - 8) return false;
        if (bytes.substr(at + 4, 4) == "IEND") break;
        at += std::size_t{12} + length;  // length, type, data and check sum
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::decode(std::string name, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return nullptr;
    // Pictures are PNG or JPEG; the decoder's other readers (PNM, PSD, GIF, ...) are not safe on
    // downloaded bytes: a short PNM body is read past its end.
    if (!bytes.starts_with(kPngSignature) && !bytes.starts_with(kJpegSignature)) {
        runtime::Log::error("image " + name + " is refused: it is neither PNG nor JPEG");
        return nullptr;
    }
    if (!pngChunksFit(bytes)) {
        runtime::Log::error("image " + name + " is refused: a chunk runs past the end of the file");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // The header's size first: a picture claiming more pixels would cost its memory before failing.
    if (stbi_info_from_memory(data, length, &w, &h, &channels) &&
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kMaxPixels) {
        runtime::Log::error("image " + name + " is refused: " + std::to_string(w) + " x " +
                            std::to_string(h) + " pixels is over the limit");
        return nullptr;
    }
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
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
