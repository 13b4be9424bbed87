// An orthographic camera: renders, on request, every active object of the scene whose layer is in
// its culling mask into its target frame. The camera looks at its own position; a scene unit is
// frameHeight / (2 * orthographicSize) pixels; y goes up.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/runtime/Vector.h"

namespace engine::runtime {

class Camera;

// What a component draws into when a camera (or the UI, for an object it shows) renders it.
struct RenderContext {
    RenderTexture& target;
    float pixelsPerUnit;
    Vector3 eye;

    // A point of the scene as frame pixels (x right, y down from the top).
    Vec2 toPixel(float x, float y) const {
        return {(x - eye.x) * pixelsPerUnit + static_cast<float>(target.width()) / 2,
                static_cast<float>(target.height()) / 2 - (y - eye.y) * pixelsPerUnit};
    }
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
