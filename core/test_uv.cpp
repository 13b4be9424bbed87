#include "core/test_uv.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Renderer.h"
#include "engine/script/MethodHooks.h"

void test_uv::onStart() {
    SCRIPT_HOOK(test_uv, onStart);
    v1 = {0, 0};
}

void test_uv::onUpdate() {
    SCRIPT_HOOK(test_uv, onUpdate);
    const auto step = static_cast<float>(engine().time().fixedStep());
    v1.x += x1speed * step;
    v1.y += y1speed * step;
    auto* renderer = gameObject().getComponent<engine::runtime::Renderer>();
    if (renderer && !renderer->materials.empty() && renderer->materials.front())
        renderer->materials.front()->mainTextureOffset = v1;
}
