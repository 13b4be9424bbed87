#pragma once
// Particle emitters, headless: each keeps its scaling mode and local scale and counts its restarts;
// a particle template is a JSON description of the emitters of one effect.

#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Vector.h"

namespace engine::runtime {

class GameObject;
class Engine;

// Local: the emitter's own scale applies; Hierarchy: its parents' too; Shape: only the shape scales.
enum class ScalingMode { Local, Hierarchy, Shape };

class ParticleSystem : public Component {
  public:
    ScalingMode scalingMode = ScalingMode::Local;
    Vector3 localScale{1, 1, 1};

    // Emitting: from becoming active until deactivated.
    bool playing() const { return playing_; }
    // Times the emitter started from the beginning.
    int starts() const { return starts_; }

    void onEnable() override {
        playing_ = true;
        ++starts_;
    }
    void onDisable() override { playing_ = false; }

  private:
    bool playing_ = false;
    int starts_ = 0;
};

// A new object named `name` (under `parent`, or at the top level) with one child per emitter of the
// template `json`: {"systems": [{"name": "spark", "scalingMode": "local" | "hierarchy" | "shape",
// "scale": [x, y, z]}]}. None (and a logged error) when the text is no such template.
GameObject* instantiateParticles(Engine& engine, std::string_view name, std::string_view json,
                                 GameObject* parent = nullptr);

}  // namespace engine::runtime
