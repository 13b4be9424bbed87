#pragma once
// A particle effect shown inside a UI graph: an engine component on its own scene object whose
// wrapper object holds one instance of the particle template, taken from a pool per template path.

#include <string>
#include <string_view>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "ui/bindings/common/UIEffectLoader.h"

namespace vell::ui {

class EffectObj : public Bnd::common::LoaderEffect {
  public:
    // The design's aspect ratio (750 / 1334).
    static constexpr float scale = 0.5622189f;

    // Shown by the graph; holds the current instance. Named "wrapper" + the template path.
    engine::runtime::Weak<engine::runtime::GameObject> wrapper;
    // The current instance of the particle template, or none.
    engine::runtime::Weak<engine::runtime::GameObject> effect;
    // The template's resource path; also the name of both pools.
    std::string resURL;
    engine::runtime::Weak<engine::ui::Graph> parentGG;

    EffectObj& setEffect(std::string_view url);
    void createWarpper(std::string_view url);
    void setParent(engine::ui::Graph* parent);
    // Takes an instance of the template (pooled or new) into the wrapper; false when the template
    // cannot be loaded.
    bool createEffectObj();
    // Stops the pending hide and gives the instance back to the template pool.
    void reclaimObject();
    // A fresh or pooled instance in place of the current one.
    void reset();
    // Restarts the particles and hides them after `time` seconds of game time.
    void play(float time) override;
    // Restarts the particles with no end.
    void playLoop() override;
    void stop() override;
    // Hides the current instance.
    void close();
    // Destroys this effect's scene object.
    void dispose();

  protected:
    // An effect whose graph is gone (its window was destroyed) ends itself.
    void onUpdate() override;
    void onDestroy() override;

  private:
    engine::runtime::Routine hideAfter(double seconds);
    // A new instance of the template, scaled for the screen; none when it cannot be loaded.
    engine::runtime::GameObject* instantiate();

    bool placed_ = false;  // has been shown in a graph
    engine::runtime::RoutineHandle hide_;
    engine::runtime::Weak<engine::runtime::Component> hideHost_;
};

}  // namespace vell::ui
