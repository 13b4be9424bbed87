#pragma once
// The effect loader of package "common": plays a particle effect inside its graph "mc" while it is
// displayed and stops it when hidden.

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "ui/bindings/Binding.h"

namespace Bnd::common {

// An effect object of the effect service (an engine component), shown inside a graph of the UI.
class LoaderEffect : public engine::runtime::Component {
  public:
    // Restarts the effect and hides it after `seconds` of scaled time.
    virtual void play(float seconds) = 0;
    // Restarts the effect with no end.
    virtual void playLoop() = 0;
    virtual void stop() = 0;
};

// What the loader uses of the effect service.
class LoaderEffects {
  public:
    virtual ~LoaderEffects() = default;
    // An effect object for `url` (pooled or new) placed in `parent`.
    virtual LoaderEffect* CreateEffect(engine::ui::Graph& parent, const std::string& url) = 0;
    // Destroys the idle pooled effect objects of `url`.
    virtual void DestroyEffect(const std::string& url) = 0;
};

class UIEffectLoader : public engine::ui::Component {
  public:
    static const std::string_view URL;

    std::string url;
    bool needRemove = false;
    bool isInit = false;
    float durtionTime = 0;
    engine::runtime::Weak<LoaderEffect> effectObj;
    engine::ui::Graph* mc = nullptr;

    static std::unique_ptr<UIEffectLoader> CreateInstance();
    // The effect service the loaders use; none before it exists and after it is gone.
    static void setEffects(LoaderEffects* effects);
    static LoaderEffects* effects();

    void onConstructed() override;
    // Sets the effect's path in the effect folder and the play time (0: loop until hidden).
    void setURL(std::string_view name, float time, bool needRemove);
    void createEffect();
    void dispose() override;

  protected:
    void handleVisibleChanged() override;
};

}  // namespace Bnd::common
