#pragma once
// What draws an object: its materials, in order. The headless engine keeps their settings only.

#include <memory>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Material.h"

namespace engine::runtime {

class Renderer : public Component {
  public:
    // Materials may be shared with other renderers (and with the template the object came from).
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace engine::runtime
