#include "engine/runtime/Camera.h"

#include "engine/runtime/Engine.h"

namespace engine::runtime {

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
    RenderContext context{*targetTexture,
                          static_cast<float>(targetTexture->height()) / (2 * orthographicSize),
                          gameObject().position()};
    for (const auto& root : engine().rootObjects()) renderTree(*root, context, cullingMask);
}

}  // namespace engine::runtime
