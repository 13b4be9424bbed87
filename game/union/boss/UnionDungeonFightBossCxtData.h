#pragma once
// The union boss fight: the boss's bar from its pushed health, the player's heroes with their
// pushed standing, the chosen hero's bar in the store entry "DungeonFightHeroData", the attacks and
// the bought attacks.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Property.h"
#include "game/arena/dungeon/FightRecords.h"
#include "net/messages/login.pb.h"
#include "net/messages/union.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class UnionDungeonFightBossCxtData : public vell::ui::BaseWindowContextData {
  public:
    using HeroEntry = Property<FightHeroData>;

    explicit UnionDungeonFightBossCxtData(std::int32_t bossId);

    std::int32_t BossId = 0;
    std::string bossName;
    FightHeroData enemtyData;
    std::shared_ptr<HeroEntry> myHeroData;
    std::vector<DungeonHeroData> fightHeroList;
    int curHeroId = 0;
    GameStatus gameStatus = GameStatus::WaiteForEnterAni;
    FightResult fightResult = FightResult::FightLose;
    std::vector<moraline::RewardMsg> rewardList;
    std::string currentDamageText;
    std::string imgUrl1, imgUrl2;
    std::string tipText, buyFightTimesTips, buyFightTimesTitle, fashionLabel, buttonLabel;

    void initData() override;
    // Rebuilds the boss, the heroes with their standing and order, and the chosen hero.
    void update();
    void setFightHero(int heroId);
    void setFightHeroNextStatus(int heroId);
    FightStatus getHeroStatus() const;
    // The fight button, only while the fight waits for the player: the attack, the purchase offer,
    // or nothing.
    void onFightButton();
    void DungeonFightReq();
    void BuyFightTimesReq();
    void AttackUnionBossResp(const moraline::AttackUnionBossResp& reply);
    void BuyUnionBossAttackTimesResp(const moraline::BuyUnionBossAttackTimesResp& reply);
    void dispose() override;

    const vell::core::MethodTable& eventMethods() const override;
};
