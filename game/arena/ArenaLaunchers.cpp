// The launchers of the arena's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/arena/pvp/ArenaBuyTempBuffView.h"
#include "game/arena/pvp/ArenaCompetitiveGainView.h"
#include "game/arena/pvp/ArenaFightCxtData.h"
#include "game/arena/pvp/ArenaMatchPlayerCxtData.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/arena/pvp/ArenaRankUIView.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "game/arena/pvp/ArenaVisitorInfoView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showArenaFindPlayer() {
    SCRIPT_HOOK(UIMgr, showArenaFindPlayer);
    ShowWindow(ViewType::ArenaMatch, withModel(std::make_shared<ArenaMatchPlayerCxtData>()));
}

void UIMgr::showArenaFight(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showArenaFight, heroId);
    ShowWindow(ViewType::ArenaFight, withModel(std::make_shared<ArenaFightCxtData>(heroId), true));
}

void UIMgr::showArenaTreasureBoxAward(int32_t heroNo, std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showArenaTreasureBoxAward, heroNo, clickok);
    ShowWindow(ViewType::ArenaTreasureBoxAward,
               withModel(std::make_shared<ArenaTreasureBoxAwardCxtData>(heroNo, std::move(clickok)), true));
}

void UIMgr::showArenBuyView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showArenBuyView, callback);
    auto model = std::make_shared<ArenaBuyTempBuffViewCxtData>();
    model->closeCallBack = std::move(callback);
    ShowWindow(ViewType::ArenaBuyBuff, withModel(std::move(model)));
}

void UIMgr::showArenaRankUIView(GameRankType type, SubRankType subType) {
    SCRIPT_HOOK(UIMgr, showArenaRankUIView, type, subType);
    ShowWindow(ViewType::ArenaRankUI, withModel(std::make_shared<ArenaRankUICxtData>(type, subType)));
}

void UIMgr::showArenaVisitorInfoView() {
    SCRIPT_HOOK(UIMgr, showArenaVisitorInfoView);
    ShowWindow(ViewType::ArenaVisitorInfo, withModel(std::make_shared<ArenaVisitorInfoViewCxtData>()));
}

void UIMgr::showArenaCompetitiveGainView() {
    SCRIPT_HOOK(UIMgr, showArenaCompetitiveGainView);
    ShowWindow(ViewType::ArenaCompetitiveGain,
               withModel(std::make_shared<ArenaCompetitiveGainViewCxtData>()));
}

void UIMgr::showArenaPursuitView(ArenaFigthtType type, int64_t defendId) {
    SCRIPT_HOOK(UIMgr, showArenaPursuitView, type, defendId);
    ShowWindow(ViewType::ArenaPursuit, withModel(std::make_shared<ArenaPursuitViewCxtData>(type, defendId)));
}

void UIMgr::showArenaBattleWin(int32_t exp, int32_t score, int32_t itemId, int32_t itemNum,
                               std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showArenaBattleWin, exp, score, itemId, itemNum, clickok);
    ShowWindow(ViewType::ArenaBattleWin, withModel(std::make_shared<ArenaBattleWinCxtData>(
                                             exp, score, itemId, itemNum, std::move(clickok))));
}

void UIMgr::showArenaBattleFailed(int32_t arenaScore, std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showArenaBattleFailed, arenaScore, clickok);
    ShowWindow(ViewType::ArenaBattleFailed,
               withModel(std::make_shared<ArenaBattleFailedCxtData>(arenaScore, std::move(clickok))));
}

void UIMgr::showArenaChallengeSuccess(int32_t arenaScore, int32_t chanceNum, std::function<void()> clickok) {
    SCRIPT_HOOK(UIMgr, showArenaChallengeSuccess, arenaScore, chanceNum, clickok);
    ShowWindow(ViewType::ArenaChallengeSuccess, withModel(std::make_shared<ArenaChallengeSuccessCxtData>(
                                                    arenaScore, chanceNum, std::move(clickok))));
}

void UIMgr::showArenaEndOfBattleWin(int32_t shopNum, int32_t score, int32_t heroNo) {
    SCRIPT_HOOK(UIMgr, showArenaEndOfBattleWin, shopNum, score, heroNo);
    ShowWindow(ViewType::ArenaEndOfBattleWin,
               withModel(std::make_shared<ArenaEndOfBattleWinCxtData>(shopNum, score, heroNo)));
}

void UIMgr::showArenaEndOfBattleFailed(int32_t heroNo) {
    SCRIPT_HOOK(UIMgr, showArenaEndOfBattleFailed, heroNo);
    ShowWindow(ViewType::ArenaEndOfBattleFailed,
               withModel(std::make_shared<ArenaEndOfBattleFailedCxtData>(heroNo)));
}

}  // namespace vell::ui
