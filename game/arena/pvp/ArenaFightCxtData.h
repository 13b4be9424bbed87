#pragma once
// The view-model of an arena fight: the two fighters as shown, the server's answer to the attack and
// the hit being played back, the result and the arena status that decides the next screen.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/arena/pvp/ArenaDataMgr.h"
#include "net/messages/arena.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class ArenaFightCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct ArenaFightHeroData {
        std::string name;
        std::int32_t petStar = 0;
        std::string talentValue;
        float progress = 0;
        double curHpValue = 0;
        double maxHpValue = 0;
        std::int32_t heroId = 0;
        std::int32_t petId = 0;
        std::optional<std::vector<std::string>> skinList;
    };
    struct FightRoundCxtData {
        std::int64_t attackID = 0;
        std::int64_t defenderID = 0;
        bool isCript = false;
        std::int64_t damage = 0;
        bool isLastRound = false;
    };
    struct RewardItemData {
        std::int32_t itemId = 0;
        std::string itemNums;
    };

    explicit ArenaFightCxtData(std::int32_t heroId) { initData(heroId); }

    ArenaFightHeroData myHeroData;
    ArenaFightHeroData enemyHeroData;
    std::string buttonLabel;
    std::string fightText;
    std::string talentLabel;
    std::shared_ptr<const moraline::AttackResp> fightRespInfo;
    FightRoundCxtData fightRoundData;
    std::int32_t myHeroId = 0;
    std::int32_t enemyHeroId = 0;
    bool canFight = false;
    std::string bgImage;
    bool isWin = false;
    std::vector<RewardItemData> rewardList;
    std::int32_t score = 0;
    std::int32_t heroTalentExp = 0;
    ArenaStatus gameStatus = ArenaStatus::Ready;
    std::int32_t curStep = 0;
    moraline::FightDetailMsg curStepInfo;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroId);
    void AttackReq(std::int32_t heroId);
    void onArenaDataChange(const std::shared_ptr<moraline::ArenaDataMsg>& lastValue,
                           const std::shared_ptr<moraline::ArenaDataMsg>& currentValue, bool isFirst);
    void AttackResp(const moraline::AttackResp& info);
    void setNextStepData();
    void setHeroStatusData(const moraline::HeroStatus& data);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

    // Leaves the fight: hides and destroys its window, then opens the home, or the round when the
    // status is EnterRound and `toRound` is set.
    static void leaveFight(bool toRound);
};
