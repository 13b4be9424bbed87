/*
 * Draws quads into an RGBA frame on the CPU, row by row, and copies frame rectangles into
 * textures. The simpler drawQuad turns its mask into a style and passes it to the full one, which
 * finds the span of pixels inside the quad on each row, leaves out the cut, then samples, tints
 * and blends what remains. Texture coordinates are prepared once per triangle as affine maps, so a
 * pixel needs no division to find its texel. The rectangle helpers work in whole pixels with
 * exclusive right and bottom edges.
 */
#include "engine/runtime/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine::runtime {

PixelRect intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Boxes that do not meet would give a negative size, hence the clamp: x from 0 to 4 against 6
    // to 8 gives x0 = 6, x1 = 4 and width 0.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect unite(PixelRect a, PixelRect b) {
    // Without these tests an empty box would still stretch the result to its own position.
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect pixelBox(const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    // The edges are rounded first and the size is taken from them, so boxes sharing an edge
    // neither overlap nor leave a gap. An extent from 10.4 to 20.6 becomes 10 to 21, width 11.
    const int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    return {left, top, static_cast<int>(std::lround(x1)) - left, static_cast<int>(std::lround(y1)) - top};
}

// The buffer size is computed from the clamped members, which relies on width_ and height_ being
// declared before rgba_.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      depthBits_(depthBits),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4) {}

std::array<std::uint8_t, 4> RenderTexture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const auto* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RenderTexture::clear(std::array<std::uint8_t, 4> color) {
    for (std::size_t i = 0; i < rgba_.size(); i += 4)
        std::copy(color.begin(), color.end(), rgba_.begin() + i);
}

namespace {

// Twice the signed area of the triangle (a, b, p). With y pointing down it is positive when the
// three points run clockwise on screen, and its sign tells on which side of the line from a to b
// the point p lies.
float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A value that is affine in the pixel position: at + dx * x + dy * y.
struct Affine {
    float at = 0, dx = 0, dy = 0;
    float operator()(float x, float y) const { return at + dx * x + dy * y; }
};

// The texture coordinates over the triangle (a, b, c) with coordinates ua, ub, uc, as affine maps.
std::array<Affine, 2> interpolation(Vec2 a, Vec2 b, Vec2 c, const float* ua, const float* ub,
                                    const float* uc) {
    const float area = cross(a, b, c);
    // Interpolates by barycentric weights: each corner's weight is the area of the triangle
    // opposite it, as a share of the whole.
    auto at = [&](Vec2 p, int k) {
        const float wa = cross(b, c, p) / area, wb = cross(c, a, p) / area, wc = 1 - wa - wb;
        return wa * ua[k] + wb * ub[k] + wc * uc[k];
    };
    std::array<Affine, 2> out;
    for (int k = 0; k < 2; ++k) {
        // An affine function is fixed by three samples: its value at the origin, and the change
        // over one step in x and in y.
        const float o = at({0, 0}, k);
        out[k] = {o, at({1, 0}, k) - o, at({0, 1}, k) - o};
    }
    return out;
}

// Adding a half before the truncating cast rounds to the nearest value: 127.6 becomes 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

}  // namespace

void RenderTexture::drawQuad(const std::array<Vec2, 4>& c, const std::array<float, 8>& uvs,
                             const assets::Texture* texture, std::optional<PixelMask> mask) {
    QuadStyle style;
    if (mask) (mask->inverted ? style.cut : style.clip) = mask->rect;
    drawQuad(c, uvs, texture, style);
}

// A pixel is drawn when its centre lies on the inner side of all four edges, so the corners must
// form a convex quad; either winding works.
void RenderTexture::drawQuad(const std::array<Vec2, 4>& c, const std::array<float, 8>& uvs,
                             const assets::Texture* texture, const QuadStyle& style) {
    PixelRect area{0, 0, width_, height_};
    if (style.clip) area = intersect(area, *style.clip);
    const float turn = cross(c[0], c[1], c[2]);
    // The negated comparisons also turn away NaN, which a plain "less than" test would let
    // through.
    if (area.width == 0 || area.height == 0 || !(std::fabs(turn) > 1e-6f) || !(style.tint[3] > 0)) return;
    const float side = turn > 0 ? 1.0f : -1.0f;
    // The buffer must match the stated size, because the texel lookup below is bounded by width
    // and height alone.
    const bool textured =
        texture && texture->width() > 0 && texture->height() > 0 &&
        texture->rgba().size() == static_cast<std::size_t>(texture->width()) * texture->height() * 4;
    if (texture && !textured) return;  // an unloaded texture draws nothing
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& v : c) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    const int x0 = std::max(area.x, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(area.x + area.width, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(area.y, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(area.y + area.height, static_cast<int>(std::ceil(maxY)));
    // One test against the diagonal picks the triangle, so no pixel is drawn twice.
    std::array<Affine, 2> first{}, second{};
    if (textured) {
        // Each corner has a (u, v) pair, so corner k starts at uvs[2 * k]. The triangles share the
        // diagonal from corner 0 to corner 2.
        first = interpolation(c[0], c[1], c[2], &uvs[0], &uvs[2], &uvs[4]);
        second = interpolation(c[0], c[2], c[3], &uvs[0], &uvs[4], &uvs[6]);
    }
    const float tw = textured ? static_cast<float>(texture->width()) : 0;
    const float th = textured ? static_cast<float>(texture->height()) : 0;
    // Alpha is capped at 1 so that the blend weight 1 - a cannot go negative. Colours may exceed 1
    // and brighten, as channel() limits the result.
    const std::array<float, 4> tint{style.tint[0], style.tint[1], style.tint[2],
                                    std::min(style.tint[3], 1.0f)};
    const bool plain = tint[0] == 1 && tint[1] == 1 && tint[2] == 1 && tint[3] == 1;
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The quad's row: the pixel centres on the inner side of all four edges.
        float lo = static_cast<float>(x0) + 0.5f, hi = static_cast<float>(x1) - 0.5f;
        for (std::size_t k = 0; k < 4 && lo <= hi; ++k) {
            const Vec2 a = c[k], b = c[(k + 1) % 4];
            // For a fixed row the edge's cross product is slope * x + base, and inside means not
            // negative. A rising slope bounds the row on the left, a falling one on the right, and
            // a horizontal edge keeps or drops the whole row. A clockwise quad's left edge from
            // (2, 8) to (2, 0) gives slope 8 and base -16, so lo = 2.
            const float slope = -(b.y - a.y) * side;
            const float base = ((b.x - a.x) * (py - a.y) + (b.y - a.y) * a.x) * side;
            if (slope > 0)
                lo = std::max(lo, -base / slope);
            else if (slope < 0)
                hi = std::min(hi, -base / slope);
            else if (base < 0)
                hi = lo - 1;
        }
        if (lo > hi) continue;
        // Converts bounds on centres to pixel indices, with `to` exclusive: lo = 2 and hi = 6 give
        // pixels 2 to 5. A centre exactly on an edge counts as inside.
        const int from = std::max(x0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int to = std::min(x1, static_cast<int>(std::floor(hi - 0.5f)) + 1);
        if (from >= to) continue;
        // The cut splits the row in two.
        int skipFrom = to, skipTo = to;
        if (style.cut && y >= style.cut->y && y < style.cut->y + style.cut->height) {
            skipFrom = std::max(from, style.cut->x);
            skipTo = std::min(to, style.cut->x + style.cut->width);
        }
        auto* d = &rgba_[(static_cast<std::size_t>(y) * width_ + from) * 4];
        for (int x = from; x < to; ++x, d += 4) {
            if (x >= skipFrom && x < skipTo) {
                // Stops one short of the end of the cut, since the loop's own step then moves x
                // and d to the first pixel after it.
                x = skipTo - 1;
                d = &rgba_[(static_cast<std::size_t>(y) * width_ + skipTo - 1) * 4];
                continue;
            }
            const float px = static_cast<float>(x) + 0.5f;
            std::array<float, 4> src{255, 255, 255, 255};
            if (textured) {
                // Corner 1 lies on the non-positive side of the diagonal once the winding is
                // factored out; the diagonal itself goes to the first triangle.
                const auto& uv = cross(c[0], c[2], {px, py}) * side <= 0 ? first : second;
                // Clamping repeats the border texels outside 0 to 1 and catches u = 1, which in a
                // texture 4 wide would land on texel 4 instead of 3.
                const int tx = std::clamp(static_cast<int>(uv[0](px, py) * tw), 0, texture->width() - 1);
                const int ty = std::clamp(static_cast<int>(uv[1](px, py) * th), 0, texture->height() - 1);
                const auto* t = &texture->rgba()[(static_cast<std::size_t>(ty) * texture->width() + tx) * 4];
                src = {static_cast<float>(t[0]), static_cast<float>(t[1]), static_cast<float>(t[2]),
                       static_cast<float>(t[3])};
            }
            if (!plain)
                for (int k = 0; k < 4; ++k) src[k] *= tint[k];
            // Grey is taken after the tint, so a coloured tint changes the brightness but never
            // the hue.
            if (style.grey) src[0] = src[1] = src[2] = 0.299f * src[0] + 0.587f * src[1] + 0.114f * src[2];
            const float a = src[3] / 255.0f;
            if (a <= 0) continue;
            // Colour 200 with alpha 51 (a = 0.2) over an opaque 100 gives 40 + 80 = 120, and alpha
            // 51 + 204 = 255. Over a cleared frame the stored colour is thus already scaled by
            // alpha.
            for (int k = 0; k < 3; ++k) d[k] = channel(src[k] * a + d[k] * (1 - a));
            d[3] = channel(src[3] + d[3] * (1 - a));
        }
    }
}

// Pixels are copied as they are, alpha included, without blending. The destination's buffer must
// hold width * height * 4 bytes, as the bounds tests go by its dimensions.
void readPixels(const RenderTexture& source, PixelRect from, assets::Texture& dest, int destX, int destY) {
    auto& out = dest.mutableRgba();
    const int w = dest.width(), h = dest.height();
    for (int row = 0; row < from.height; ++row) {
        // In a frame 100 high, row 0 from the bottom is stored row 99.
        const int sy = source.height() - 1 - (from.y + row);  // from the bottom to rows from the top
        const int dy = h - 1 - (destY + row);
        if (sy < 0 || sy >= source.height() || dy < 0 || dy >= h) continue;
        for (int col = 0; col < from.width; ++col) {
            const int sx = from.x + col, dx = destX + col;
            if (sx < 0 || sx >= source.width() || dx < 0 || dx >= w) continue;
            const auto px = source.pixel(sx, sy);
            std::copy(px.begin(), px.end(), out.begin() + (static_cast<std::ptrdiff_t>(dy) * w + dx) * 4);
        }
    }
}

}  // namespace engine::runtime
