/*
 * Declares four controllers that each wrap one component handed in by HeroInfoView and draw one
 * slice of the hero's data on it. Their initData and initEvent are empty, so a tab's model reaches
 * them through onChanged, as a shared pointer to the value before and the value now. The default
 * panel is built with the window and the other three when their tab is first opened, after which
 * switching tabs only hides and shows them. The window calls dispose on those that exist before it
 * drops them.
 */
#pragma once
// The four tab panels of the hero info window: each follows the store key its tab's data is
// published under and turns clicks into requests or other windows.

#include <any>
#include <memory>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaiscViewController.h"

class HeroInfoDefaultView : public vell::ui::BaiscViewController<Bnd::game::UIHeroDefaultnfoView> {
  public:
    using Data = std::shared_ptr<HeroInfoViewCxtData::HeroBaseInfoCxtData>;
    explicit HeroInfoDefaultView(Bnd::game::UIHeroDefaultnfoView* binding);
    ~HeroInfoDefaultView() override;

    std::int32_t lastHeroID = 0;

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onChanged(const Data& lastValue, const Data& currentValue, bool isFirst);
    void dispose() override;

  private:
    void showModel(const Data& value);
    vell::core::Subscription modelChanged_;
};

class HeroInfoTalentView : public vell::ui::BaiscViewController<Bnd::game::UIHeroTalentView> {
  public:
    using Data = std::shared_ptr<HeroInfoViewCxtData::HeroTalentInfoCxtData>;
    explicit HeroInfoTalentView(Bnd::game::UIHeroTalentView* binding);

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onChanged(const Data& lastValue, const Data& currentValue, bool isFirst);
    void onItemRender(int idex, Bnd::game::UITalentMc* item, const TalentInfoCxtData& info);
    void onClickCallBack(const TalentInfoCxtData& info);
    void dispose() override;
};

class HeroInfoSkillView : public vell::ui::BaiscViewController<Bnd::game::UIHeroSkillView> {
  public:
    using Data = std::shared_ptr<HeroInfoViewCxtData::HeroSkillInfoCxtData>;
    explicit HeroInfoSkillView(Bnd::game::UIHeroSkillView* binding);

    // Shares ownership of the model, so the one stored here stays valid after the store entry is
    // given a new value.
    Data cxtData;

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onChanged(const Data& lastValue, const Data& currentValue, bool isFirst);
    void onDisplayUI() override;
    void onItemRender(int idex, Bnd::game::UISkillItem* item,
                      const HeroInfoViewCxtData::SkillInfoCxtData& info);
    void onClickCallback(const HeroInfoViewCxtData::SkillInfoCxtData& info);
    void dispose() override;
};

class HeroInfoPetView : public vell::ui::BaiscViewController<engine::ui::List> {
  public:
    using Data = std::shared_ptr<HeroInfoViewCxtData::HeroPetInfoCxtData>;
    using Slot = HeroInfoViewCxtData::PetCxtData;
    explicit HeroInfoPetView(engine::ui::List* binding);

    Data cxtData;
    // Weak, so it does not keep a list card alive and reads as empty once that card is destroyed.
    engine::runtime::Weak<Bnd::game::UIHeroPetSlotItem> currentItem;
    // A copy rather than a pointer into the model's lines, since each pet update publishes a new
    // model with new lines.
    Slot curretnData;

    void initData(std::vector<std::any>) override {}
    void initUI() override;
    void initEvent() override {}
    void onChanged(const Data& lastValue, const Data& currentValue, bool isFirst);
    // The list works in two levels: a row takes a line of at most three slots, and onItemRender
    // takes one slot.
    void onItemLineRender(int idex, Bnd::game::UIHeroPetLineItem* item,
                          const HeroInfoViewCxtData::HeroPetLineCxtData& info);
    void onItemRender(int index, Bnd::game::UIHeroPetSlotItem* item, const Slot& data);
    void setSelected(Bnd::game::UIHeroPetSlotItem& card, const Slot& data);
    void setUnSelected(Bnd::game::UIHeroPetSlotItem& card);
    void dispose() override;
};
