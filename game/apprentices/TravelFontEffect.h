#pragma once
// The travel text effect: a floating tip with an optional item icon, taken from the effect pool and
// given back when its transition ends.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/ui/Component.h"
#include "engine/ui/Types.h"
#include "ui/framework/UIEffectBase.h"

namespace Bnd::common {
class UITravelFontEffect;
}

class TravelFontEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    TravelFontEffectCxtData(engine::ui::Vec2 pos, std::int32_t itemId, std::string msg,
                            engine::ui::Component* parent)
        : pos(pos), msg(std::move(msg)), itemId(itemId), parent(parent) {}
    engine::ui::Vec2 pos;
    std::string msg;
    std::int32_t itemId = 0;
    engine::runtime::Weak<engine::ui::Component> parent;
};

class TravelFontEffect : public vell::ui::UIEffectBase {
  public:
    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

    // Shows the effect with its text and item icon (none for item 0) at pos in parent.
    static void showTravelFont(engine::ui::Vec2 pos, std::int32_t itemId, const std::string& msg,
                               engine::ui::Component* parent);
    // The tip shown last, while it is there.
    Bnd::common::UITravelFontEffect* item() const { return effect.get(); }

  private:
    engine::runtime::Weak<Bnd::common::UITravelFontEffect> effect;
};
