/*
 * Draws the scene by walking the object tree from each root and letting components issue quads
 * into a shared context. The context combines each quad's mask with the inherited style, draws it
 * if there is a target, and keeps the covered area and the sources.
 */
#include "engine/runtime/Camera.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine::runtime {

void RenderContext::drawQuad(const std::array<Vec2, 4>& corners, const std::array<float, 8>& uvs,
                             const assets::Texture* texture, std::optional<PixelMask> mask,
                             std::string_view source) {
    // A copy, so this quad's mask doesn't carry over to the next one.
    QuadStyle look = style;
    if (mask && !mask->inverted) look.clip = look.clip ? intersect(*look.clip, mask->rect) : mask->rect;
    // One cut a quad: the drawing's own wins over the one from above.
    if (mask && mask->inverted) look.cut = mask->rect;
    if (target) target->drawQuad(corners, uvs, texture, look);
    PixelRect box = intersect(pixelBox(corners), {0, 0, width, height});
    if (look.clip) box = intersect(box, *look.clip);
    // Quads that are off the frame, clipped away or fully transparent count for neither the area
    // nor the sources.
    if (box.width <= 0 || box.height <= 0 || !(look.tint[3] > 0)) return;
    drawn = unite(drawn, box);
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.emplace_back(source);
}

// An inactive object hides its whole subtree, but the mask skips just the object's own components;
// its children are still visited.
void renderTree(const GameObject& object, RenderContext& context, std::uint32_t cullingMask) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    if (cullingMask & (1u << object.layer()))
        for (const auto& c : object.components())
            if (!c->isDestroyed() && c->enabled()) c->onRender(context);
    for (const auto& child : object.children()) renderTree(*child, context, cullingMask);
}

void Camera::render() const {
    if (!targetTexture || orthographicSize <= 0) return;
    targetTexture->clear(backgroundColor);
    // The values follow RenderContext's field order. A height of 1334 with orthographicSize 667
    // gives 1334 / (2 * 667) = 1 pixel per unit.
    RenderContext context{targetTexture.get(),
                          targetTexture->width(),
                          targetTexture->height(),
                          static_cast<float>(targetTexture->height()) / (2 * orthographicSize),
                          gameObject().position(),
                          {},
                          {},
                          {},
                          {1, 0},
                          {0, -1},
                          {}};
    for (const auto& root : engine().rootObjects()) renderTree(*root, context, cullingMask);
}

}  // namespace engine::runtime
