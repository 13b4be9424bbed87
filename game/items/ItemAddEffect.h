#pragma once
// The item gain badge: the item's icon with its quality frame and "+" the amount, floating up where
// the gain happened. Each play takes its own pooled badge.

#include <cstdint>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/ui/Types.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIEffectBase.h"

class ItemAddEffectCxtData : public vell::ui::BaseWindowContextData {
  public:
    ItemAddEffectCxtData(const std::string& info, std::int32_t id, engine::ui::Vec2 pos);
    ~ItemAddEffectCxtData() override;

    std::string msg;
    std::string icon;
    std::int32_t quality = 0;
    engine::ui::Vec2 m_pos{};
};

class ItemAddEffect : public vell::ui::UIEffectBase {
  public:
    static constexpr std::string_view kPoolUrl = "ui://x45emzakoqjaobw";

    void init() override {}
    void play(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void disposeEffect() override;

    // Plays the gain badge of `msg` of item `id` at `pos` (UI root coordinates).
    static void showItemAddEffect(const std::string& msg, std::int32_t id, engine::ui::Vec2 pos);

    engine::runtime::Weak<Bnd::common::UIItemAddEffect> effect;
    engine::ui::Vec2 initPos{};
};
