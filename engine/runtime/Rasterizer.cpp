#include "engine/runtime/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine::runtime {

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

float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Texture coordinates of p inside the triangle (a, b, c) with coordinates ua, ub, uc.
std::array<float, 2> interpolate(Vec2 a, Vec2 b, Vec2 c, const float* ua, const float* ub, const float* uc,
                                 Vec2 p) {
    const float area = cross(a, b, c);
    const float wa = cross(b, c, p) / area, wb = cross(c, a, p) / area, wc = 1 - wa - wb;
    return {wa * ua[0] + wb * ub[0] + wc * uc[0], wa * ua[1] + wb * ub[1] + wc * uc[1]};
}

}  // namespace

void RenderTexture::drawQuad(const std::array<Vec2, 4>& c, const std::array<float, 8>& uvs,
                             const assets::Texture* texture, std::optional<PixelMask> mask) {
    PixelRect area{0, 0, width_, height_};
    // A plain mask narrows the area; an inverted one is tested per pixel.
    const PixelRect* cut = mask && mask->inverted ? &mask->rect : nullptr;
    if (const PixelRect* clip = mask && !mask->inverted ? &mask->rect : nullptr) {
        const int x0 = std::max(area.x, clip->x), y0 = std::max(area.y, clip->y);
        const int x1 = std::min(area.x + area.width, clip->x + clip->width);
        const int y1 = std::min(area.y + area.height, clip->y + clip->height);
        area = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    const float turn = cross(c[0], c[1], c[2]);
    if (area.width == 0 || area.height == 0 || !(std::fabs(turn) > 1e-6f)) return;
    const float side = turn > 0 ? 1.0f : -1.0f;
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
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (cut && x >= cut->x && x < cut->x + cut->width && y >= cut->y && y < cut->y + cut->height)
                continue;
            const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool inside = true;
            for (std::size_t k = 0; k < 4 && inside; ++k) inside = cross(c[k], c[(k + 1) % 4], p) * side >= 0;
            if (!inside) continue;
            std::array<float, 4> src{255, 255, 255, 255};
            if (textured) {
                // One test against the diagonal picks the triangle, so no pixel is drawn twice.
                const bool first = cross(c[0], c[2], p) * side <= 0;
                const auto uv = first ? interpolate(c[0], c[1], c[2], &uvs[0], &uvs[2], &uvs[4], p)
                                      : interpolate(c[0], c[2], c[3], &uvs[0], &uvs[4], &uvs[6], p);
                const int tx = std::clamp(static_cast<int>(std::floor(uv[0] * texture->width())), 0,
                                          texture->width() - 1);
                const int ty = std::clamp(static_cast<int>(std::floor(uv[1] * texture->height())), 0,
                                          texture->height() - 1);
                const auto* t = &texture->rgba()[(static_cast<std::size_t>(ty) * texture->width() + tx) * 4];
                src = {static_cast<float>(t[0]), static_cast<float>(t[1]), static_cast<float>(t[2]),
                       static_cast<float>(t[3])};
            }
            auto* d = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            const float a = src[3] / 255.0f;
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<std::uint8_t>(std::lround(src[k] * a + d[k] * (1 - a)));
            d[3] = static_cast<std::uint8_t>(std::lround(src[3] + d[3] * (1 - a)));
        }
    }
}

void readPixels(const RenderTexture& source, PixelRect from, assets::Texture& dest, int destX, int destY) {
    auto& out = dest.mutableRgba();
    const int w = dest.width(), h = dest.height();
    for (int row = 0; row < from.height; ++row) {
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
