// A TrueType font read by stb_truetype: its glyphs as coverage images by code point and pixel size
// (made once and kept), with the metrics a line is laid out by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Asset.h"

namespace engine::ui {

class Font {
  public:
    // The CJK font the set-up script installs.
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // The first face of a font file or collection; none (logged) when it cannot be read.
    static std::shared_ptr<Font> load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // One glyph at a pixel size: its image (white, the coverage as alpha; none for an empty one),
    // where the image's top-left corner lies from the pen on the baseline, and the pen's advance.
    struct Glyph {
        std::shared_ptr<assets::Texture> image;
        int left = 0;
        int top = 0;
        float advance = 0;
    };
    const Glyph& glyph(char32_t codePoint, int pixelSize);
    // Above and below the baseline, and between lines, at a pixel size.
    float ascent(int pixelSize) const;
    float lineHeight(int pixelSize) const;
    // The advance of a code point at a pixel size (without making its image; kept per code point).
    float advance(char32_t codePoint, int pixelSize) const;

  private:
    Font() = default;
    float scale(int pixelSize) const;

    std::string bytes_;
    struct Info;
    std::unique_ptr<Info> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    float unitsPerEm_ = 1;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    // Advances in font units: a text's layout asks for every character at every frame.
    mutable std::unordered_map<char32_t, int> advances_;
};

}  // namespace engine::ui
