// A small software rasterizer: frames of RGBA pixels, textured quads drawn into them with alpha
// blending and clipping, and copies of frame rectangles into textures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Input.h"

namespace engine::runtime {

// A rectangle of pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The pixels both hold (an empty box when they do not meet).
PixelRect intersect(PixelRect a, PixelRect b);
// The smallest box holding both; an empty box adds nothing.
PixelRect unite(PixelRect a, PixelRect b);
// The whole pixels a quad of four corners covers (its bounding box when turned).
PixelRect pixelBox(const std::array<Vec2, 4>& corners);

// What of a frame a draw may change: the pixels inside `rect`, or, inverted, those outside it.
struct PixelMask {
    PixelRect rect;
    bool inverted = false;
};

// How a quad is drawn: its colour multiplied into every texel (alpha included), the rectangle it
// stays inside, the rectangle it leaves untouched, and whether its texels are turned grey first.
struct QuadStyle {
    std::array<float, 4> tint{1, 1, 1, 1};
    std::optional<PixelRect> clip;
    std::optional<PixelRect> cut;
    bool grey = false;
};

// A frame to draw into: 8-bit RGBA pixels, rows top to bottom (pixel centres at +0.5).
class RenderTexture {
  public:
    RenderTexture(int width, int height, int depthBits = 24);

    int width() const { return width_; }
    int height() const { return height_; }
    int depthBits() const { return depthBits_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // The pixel at (x, y) from the top-left corner.
    std::array<std::uint8_t, 4> pixel(int x, int y) const;
    void clear(std::array<std::uint8_t, 4> color = {0, 0, 0, 0});

    // Draws the quad of the four corners (pixels; in order around it) with the texture coordinates
    // of each corner (u, v; v from the top of the texture), sampling the nearest texel and blending
    // over what is there by the texel's alpha. Only pixels the mask lets through (and of the frame)
    // change. Without a texture the quad is white.
    void drawQuad(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
                  const assets::Texture* texture, std::optional<PixelMask> mask = std::nullopt);
    // The same with a tint and both a clip and a cut.
    void drawQuad(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
                  const assets::Texture* texture, const QuadStyle& style);

  private:
    int width_;
    int height_;
    int depthBits_;
    std::vector<std::uint8_t> rgba_;
};

// Copies the rectangle `from` of the frame into the texture with its bottom-left corner at
// (destX, destY). Both rectangles count from the bottom-left corner, as the platform's pixel reads
// do; what falls outside either image is skipped.
void readPixels(const RenderTexture& source, PixelRect from, assets::Texture& dest, int destX, int destY);

}  // namespace engine::runtime
