#pragma once
// The view-model of a boss stage's fight: the boss worn down by the damage dealt so far, the player's
// heroes with their standing, the selected hero's side in the store entry "DungeonFightHeroData",
// the answers of a fight and of a bought fight.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConfig.h"
#include "core/Property.h"
#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/FightRecords.h"
#include "game/items/ExtendRewardData.h"
#include "game/items/ItemsLaunchers.h"
#include "net/messages/arena.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIMgr.h"

class DungeonFightBossCxtData : public vell::ui::BaseWindowContextData {
  public:
    using HeroEntry = Property<FightHeroData>;
    static constexpr std::string_view kHeroKey = "DungeonFightHeroData";

    DungeonFightBossCxtData() { initData(); }
    ~DungeonFightBossCxtData() override;

    DungeonFightScene scene;
    std::string bubbleMsg, buttonLabel, fashionLabel;
    FightResult fightResult = FightResult::FightWin;
    FightHeroData enemtyData;
    std::shared_ptr<HeroEntry> myHeroData;
    std::vector<moraline::RewardMsg> rewardList;
    std::vector<ExtendRewardData> extendReward;
    double needBoold = 0;
    GameStatus gameStatus = GameStatus::WaiteForEnterAni;
    int curHeroId = 0;
    std::vector<DungeonHeroData> fightHeroList;
    std::string tipText, buyFightTimesTips, buyFightTimesTitle, currentDamageText;

    void initData() override;
    // Prepares the boss and the hero list from the stored state and selects a hero.
    void update();
    void setFightHero(int heroId);
    // The selected hero's standing, ReLife read as Free.
    FightStatus getHeroStatus() const;
    // The fight button by the selected hero's standing: a fight, a purchase offer, or nothing.
    void onFightButton();
    void DungeonFightReq();
    void DungeonFightResp(const moraline::DungeonFightResp& info);
    void BuyFightTimesReq();
    void BuyFightTimesResp(const moraline::BuyFightTimesResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

  private:
    DungeonHeroData* hero(int heroId);
};

namespace dungeon {
// The item dialog that offers one more fight for one ItemID_BuyFightTime; its confirmation runs `buy`
// on the view-model while it lives.
template <class Model>
void offerFightPurchase(Model& model, void (Model::*buy)()) {
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    std::weak_ptr<vell::ui::BaseWindowContextData> self = model.weak_from_this();
    showSureUseItemVeiw(*ui, vell::core::GameConfig::ItemID_BuyFightTime(), "1", model.buyFightTimesTitle,
                        model.buyFightTimesTips, [self, buy] {
                            if (auto m = std::dynamic_pointer_cast<Model>(self.lock())) ((*m).*buy)();
                        });
}
}  // namespace dungeon
