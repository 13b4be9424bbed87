// Images of downloaded bundles decoded through stb (PNG, JPEG and the other formats it reads): a
// picture decodes to whole RGBA rows within the size limit, or is refused.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/runtime/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto quiet = engine::runtime::Log::setOutput(nullptr);
    (void)quiet;
    auto texture =
        engine::assets::Texture::decode("image", std::string_view(reinterpret_cast<const char*>(data), size));
    if (!texture) return 0;
    const auto pixels =
        static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height());
    if (texture->width() <= 0 || texture->height() <= 0 || pixels > engine::assets::Texture::kMaxPixels ||
        texture->rgba().size() != pixels * 4)
        __builtin_trap();
    return 0;
}
