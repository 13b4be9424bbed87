#pragma once
// The heroes' arena gains: each hero's arena level, its experience towards the next level and the
// current and next-level critical bonuses in a detail panel that each row opens.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/bindings/dungeon/dungeonBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIWindowBase.h"

class ArenaCompetitiveGainViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct HeroGainInfoData {
        std::string heroName;
        std::string arenaGain;
        std::string arenaLevel;
        std::string levelCost;
        float progress = 0;
        std::int32_t curExp = 0;
        std::int32_t needExp = 0;
        std::string heroIcon;
        std::string curEffect;
        std::string levelEffect;
        std::string hitChance;
        std::string hitChancePer;
        std::string nextChancePer;
        std::string damagePer;
        std::string damagePerNum;
        std::string nextDamagePerNum;
        std::string itemIcon;
    };

    ArenaCompetitiveGainViewCxtData() { initData(); }

    std::string txt_title;
    std::vector<HeroGainInfoData> heroGainInfoDatas;

    void initData() override;
    static std::string getRateAdd(std::int32_t level);
    static std::string getDamageAdd(std::int32_t level);
    // The experience an arena level needs; 0 (logged) without a row.
    static std::int32_t getNeedExp(std::int32_t level);
    // The bar's percentage: full when no experience is needed.
    static float progressOf(std::int32_t exp, std::int32_t needExp);
    void dispose() override;
};

class ArenaCompetitiveGainView : public vell::ui::UIWindowBase {
  public:
    using Row = ArenaCompetitiveGainViewCxtData::HeroGainInfoData;

    std::shared_ptr<ArenaCompetitiveGainViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onDisPlayHeroGainInfo(int32_t idx, Bnd::dungeon::UIHeroGainInfoItem* item, const Row& data);
    void onClickBtnExtend(Bnd::dungeon::UIHeroGainInfoItem* item);
    void DestroyWindow() override;

  private:
    bool resetRows_ = false;
    bool extended_ = false;
    Bnd::dungeon::UIArenaCompetitiveGainView* view() const {
        return getUI<Bnd::dungeon::UIArenaCompetitiveGainView>();
    }
};
