#pragma once
// The view-model of a normal stage's fight: the current enemy with the gold it costs and the rating
// of that loss, both sides' bars, the answer of the last fight with its rewards and extra rewards,
// the screen's step, auto fight and the advice shown after a loss.

#include <cstdint>
#include <string>
#include <vector>

#include "content/tables/TC_DUNGEON.pb.h"
#include "engine/ui/Types.h"
#include "game/arena/dungeon/FightRecords.h"
#include "game/items/ExtendRewardData.h"
#include "net/messages/arena.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GotoCommand.h"

// One advice entry of a lost fight: a text and the jump of its button.
struct DungeonGotoData {
    std::string title;
    std::string buttonName;
    vell::ui::ViewType gotoViewType = static_cast<vell::ui::ViewType>(0);
    vell::ui::GotoCommand systemID;
};

// The stage's pictures: the fight background, the picture laid over it and its place.
struct DungeonFightScene {
    std::string imgUrl1;
    std::string imgUrl2;
    engine::ui::Vec2 img2Pos{};
};

class DungeonFightCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The heroId the stage fight sends.
    static constexpr std::int32_t kStageHeroId = 110002;

    DungeonFightCxtData() { initData(); }
    ~DungeonFightCxtData() override;

    std::string txt_Label1, txt_Label2, txt_value1, txt_value2;
    FightLossLevel lossLevel = FightLossLevel::Low;
    DungeonFightScene scene;
    bool autoFight = false;
    std::string taskIdxLabel;
    std::string bubbleMsg;
    std::string buttonLabel, autoButtonLabel, fashionLabel;
    FightResult fightResult = FightResult::FightWin;
    FightHeroData enemtyData;
    FightHeroData myHeroeroData;
    std::vector<moraline::RewardMsg> rewardList;
    std::vector<ExtendRewardData> extendReward;
    float needBoold = 0;
    GameStatus gameStatus = GameStatus::WaiteForEnterAni;
    bool isLastStage = false;
    std::vector<DungeonGotoData> failDataList;

    void initData() override;
    // Prepares the current enemy from the stored state.
    void update();
    // The fight button: only while the screen waits for it.
    void DungeonFightReq();
    void DungeonFightResp(const moraline::DungeonFightResp& info);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

    // The stage's pictures from its row.
    static DungeonFightScene sceneOf(const vellGameData::TC_DUNGEON& row);
    // Reports a dungeon win.
    static void reportWin();
};
