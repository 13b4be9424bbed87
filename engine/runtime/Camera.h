// An orthographic camera: renders, on request, every active object of the scene whose layer is in
// its culling mask into its target frame. The camera looks at its own position; a scene unit is
// frameHeight / (2 * orthographicSize) pixels; y goes up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/runtime/Vector.h"

namespace engine::runtime {

class Camera;

// What a component draws into when a camera (or the UI, for an object it shows) renders it. Without a
// target nothing is drawn and the quads are only measured.
struct RenderContext {
    RenderTexture* target = nullptr;
    // The frame's size in pixels.
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 1;
    Vector3 eye;
    // The pixels the quads drawn so far cover, cut to the frame and their masks.
    PixelRect drawn;
    // What drew them (a skeleton's path), in drawing order, each once.
    std::vector<std::string> sources;
    // What every quad is drawn under besides its own mask: the tint (alpha) of what shows the scene,
    // the clip and cut of the views above it, and grey.
    QuadStyle style;
    // The frame directions of the scene's x and y axes, a pixel long at one pixel per unit: y goes up
    // the frame unless what shows the scene is turned or stretched.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, -1};
    // The frame pixel the eye looks at; the frame's middle when unset.
    std::optional<Vec2> at;

    // A point of the scene as frame pixels (x right, y down from the top).
    Vec2 toPixel(float x, float y) const {
        const float dx = (x - eye.x) * pixelsPerUnit, dy = (y - eye.y) * pixelsPerUnit;
        const Vec2 c = at.value_or(Vec2{static_cast<float>(width) / 2, static_cast<float>(height) / 2});
        return {c.x + dx * xAxis.x + dy * yAxis.x, c.y + dx * xAxis.y + dy * yAxis.y};
    }
    // Draws a quad of frame pixels into the target (as RenderTexture::drawQuad) and counts it for
    // `source`.
    void drawQuad(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
                  const assets::Texture* texture, std::optional<PixelMask> mask, std::string_view source);
};

class Camera : public Component {
  public:
    // Half the frame's height in scene units.
    float orthographicSize = 667;
    // Bit n set: objects of layer n are drawn.
    std::uint32_t cullingMask = 0xffffffffu;
    std::array<std::uint8_t, 4> backgroundColor{0, 0, 0, 0};
    std::shared_ptr<RenderTexture> targetTexture;

    // Clears the target and draws the scene into it once; nothing without a target.
    void render() const;
};

// Draws an active object and its active children, of the layers in `cullingMask`, into the context.
void renderTree(const GameObject& object, RenderContext& context, std::uint32_t cullingMask = 0xffffffffu);

}  // namespace engine::runtime
