#pragma once
// What draws an object: its materials, in order. The headless engine keeps their settings only.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Input.h"

namespace engine::runtime {

struct Material {
    Vec2 mainTextureOffset;
};

class Renderer : public Component {
  public:
    std::vector<Material> materials;
};

}  // namespace engine::runtime
