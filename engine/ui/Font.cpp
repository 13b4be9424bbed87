/*
 * Opens a font with stb_truetype and turns code points into metrics and RGBA glyph images. The
 * constructor is private, so a font comes from load, which keeps the file's bytes in the object
 * because stb reads from them at every later call. Line metrics and advances stay in font units
 * and are multiplied by scale when asked for, so one stored advance serves all pixel sizes, while
 * images are kept per code point and size.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/runtime/Log.h"

namespace engine::ui {

struct Font::Info {
    stbtt_fontinfo font{};
};

// Defaulted here, after Info is complete, because unique_ptr must know the type to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    auto bytes = assets::readFile(path);
    if (!bytes) {
        runtime::Log::error("font: cannot read " + path);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    // The bytes move to their final place before data is taken from them: stb keeps that pointer,
    // and moving a string may relocate its contents.
    font->bytes_ = std::move(*bytes);
    font->info_ = std::make_unique<Info>();
    const auto* data = reinterpret_cast<const unsigned char*>(font->bytes_.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->font, data, offset)) {
        runtime::Log::error("font: not a TrueType font: " + path);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&font->info_->font, &font->ascent_, &font->descent_, &font->lineGap_);
    // The head table's units per em, which stb divides a pixel size by.
    const unsigned char* head = font->info_->font.data + font->info_->font.head;
    // TrueType numbers are big-endian: bytes 0x08 and 0x00 make 2048.
    font->unitsPerEm_ = static_cast<float>(head[18] << 8 | head[19]);
    return font;
}

float Font::scale(int pixelSize) const {
    return static_cast<float>(std::max(pixelSize, 1)) / unitsPerEm_;
}

float Font::ascent(int pixelSize) const {
    return static_cast<float>(ascent_) * scale(pixelSize);
}

float Font::lineHeight(int pixelSize) const {
    // The descent is negative below the baseline, so subtracting it adds: 1900, -500 and 100 give
    // 2500 units.
    return static_cast<float>(ascent_ - descent_ + lineGap_) * scale(pixelSize);
}

namespace {

// Format characters (zero-width spaces and joiners, the byte-order mark): they take no room and draw
// nothing, where a font without them would draw its missing-glyph box.
bool invisible(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF;
}

}  // namespace

float Font::advance(char32_t codePoint, int pixelSize) const {
    if (invisible(codePoint)) return 0;
    auto it = advances_.find(codePoint);
    if (it == advances_.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(codePoint), &advance, &bearing);
        it = advances_.emplace(codePoint, advance).first;
    }
    return static_cast<float>(it->second) * scale(pixelSize);
}

const Font::Glyph& Font::glyph(char32_t codePoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The clamp to 512 keeps the size within the low 16 bits, so two pairs cannot share a key.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(codePoint) << 16) | static_cast<std::uint64_t>(pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph glyph;
    if (invisible(codePoint)) return glyphs_.emplace(key, glyph).first->second;
    glyph.advance = advance(codePoint, pixelSize);
    const float s = scale(pixelSize);
    int w = 0, h = 0;
    unsigned char* coverage = stbtt_GetCodepointBitmap(&info_->font, s, s, static_cast<int>(codePoint), &w,
                                                       &h, &glyph.left, &glyph.top);
    if (coverage && w > 0 && h > 0) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
        for (std::size_t i = 0; i < static_cast<std::size_t>(w) * h; ++i) rgba[i * 4 + 3] = coverage[i];
        glyph.image = std::make_shared<assets::Texture>("glyph", w, h, std::move(rgba));
    }
    stbtt_FreeBitmap(coverage, nullptr);
    // References to unordered_map elements survive a rehash, so earlier results stay valid as
    // glyphs are added.
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

}  // namespace engine::ui
