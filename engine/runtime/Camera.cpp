#include "engine/runtime/Camera.h"

#include "engine/runtime/Engine.h"

namespace engine::runtime {

namespace {

void drawTree(const GameObject& object, const Camera& camera, RenderContext& context) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return;
    if (camera.cullingMask & (1u << object.layer()))
        for (const auto& c : object.components())
            if (!c->isDestroyed() && c->enabled()) c->onRender(context);
    for (const auto& child : object.children()) drawTree(*child, camera, context);
}

}  // namespace

void Camera::render() const {
    if (!targetTexture || orthographicSize <= 0) return;
    targetTexture->clear(backgroundColor);
    RenderContext context{*this, *targetTexture,
                          static_cast<float>(targetTexture->height()) / (2 * orthographicSize),
                          gameObject().position()};
    for (const auto& root : engine().rootObjects()) drawTree(*root, *this, context);
}

}  // namespace engine::runtime
