#pragma once
// The view-model of an arena round: the shop under attack and its defenders, the player's hero with
// its bonuses and health, the scores, the automatic taking of a shop without defenders, the reward
// boxes when one waits, and the quick fight.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "game/arena/pvp/ArenaMatchPlayerCxtData.h"
#include "net/messages/arena.pb.h"
#include "ui/framework/BaseWindowContextData.h"

struct ArenaEnemyHeroCxtData {
    std::string icon;
    std::int32_t quality = 0;
    std::int32_t heroId = 0;
    bool death = false;
    std::vector<std::string> skins;
};

class ArenaEnterRoundCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::size_t kCards = 4;
    static constexpr std::int64_t kArenaScoreItem = 17;

    ArenaEnterRoundCxtData() { initData(); }

    std::string enemyBuidleName, enemyBuidleNums, enemyName, enemyScore;
    std::int32_t enemyBuidleId = 0;
    std::vector<ArenaEnemyHeroCxtData> enemyDataList;
    std::string title, fightButtonLabel, descriptLabel;
    std::int32_t currentHeroId = 0;
    std::int32_t heroID = 0;
    std::string talentLabel, talentValue, attackLabel, attackValue, criptLabel, criptValue;
    std::string myHeroName, VipDescript, hpTxt;
    float hpProgress = 0;
    std::string myScore;
    bool unLockFastFight = false;
    std::optional<ArenaMatchPlayerCxtData::BuildeList> buildeDatas;
    bool needAskBuyBuff = false;
    bool isShowReward = false;
    bool isReqAttackReq = false;

    void initData() override;
    void OnUIEnable() override;
    void OnUIDisEnable() override;
    void dispose() override;
    void MatchResp(const moraline::MatchResp& info);
    void EnterRoundResp(const moraline::EnterRoundResp& info);
    void updata(const moraline::EnterRoundData& currentValue);
    void AttackReq(std::int32_t heroId);
    void AttackResp(const moraline::AttackResp& info);
    void reqFight(std::int32_t heroId);
    void reqFastFight();
    void AreaQuickFightResp(const moraline::AreaQuickFightResp& info);
    void showQuickFightResult();
    const vell::core::MethodTable& eventMethods() const override;

  private:
    engine::runtime::RoutineHandle autoAttack_;
};
