// The launchers of the arena's windows.

#include "game/arena/ArenaLaunchers.h"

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

// Each call builds a new view-model, so the match window starts from a default-constructed
// context.
void showArenaFindPlayer(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showArenaFindPlayer, ui);
    ui.ShowWindow(ViewType::ArenaMatch, withModel(std::make_shared<ArenaMatchPlayerCxtData>()));
}

// The hero id travels inside the context. This launcher and the treasure box one pass true as
// withModel's second argument; the others that use withModel leave it at its default.
void showArenaFight(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showArenaFight, ui, heroId);
    ui.ShowWindow(ViewType::ArenaFight, withModel(std::make_shared<ArenaFightCxtData>(heroId), true));
}

void showArenaTreasureBoxAward(UIMgr& ui, int32_t heroNo, std::function<void()> clickok) {
    // The hook reads clickok, so it must stay above the std::move below, which leaves the
    // parameter without a dependable value. The same order holds in the other launchers that take
    // a callback.
    SCRIPT_HOOK_AS(UIMgr, showArenaTreasureBoxAward, ui, heroNo, clickok);
    ui.ShowWindow(
        ViewType::ArenaTreasureBoxAward,
        withModel(std::make_shared<ArenaTreasureBoxAwardCxtData>(heroNo, std::move(clickok)), true));
}

void showArenBuyView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showArenBuyView, ui, callback);
    auto model = std::make_shared<ArenaBuyTempBuffViewCxtData>();
    // The callback is set as a field because the context is built without arguments. It has to be
    // stored before the model is moved into the request, as the local pointer is null after that.
    // A null callback may arrive here, since opening the shop by view type passes none.
    model->closeCallBack = std::move(callback);
    ui.ShowWindow(ViewType::ArenaBuyBuff, withModel(std::move(model)));
}

void showArenaRankUIView(UIMgr& ui, GameRankType type, SubRankType subType) {
    SCRIPT_HOOK_AS(UIMgr, showArenaRankUIView, ui, type, subType);
    ui.ShowWindow(ViewType::ArenaRankUI, withModel(std::make_shared<ArenaRankUICxtData>(type, subType)));
}

void showArenaVisitorInfoView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showArenaVisitorInfoView, ui);
    ui.ShowWindow(ViewType::ArenaVisitorInfo, withModel(std::make_shared<ArenaVisitorInfoViewCxtData>()));
}

void showArenaCompetitiveGainView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showArenaCompetitiveGainView, ui);
    ui.ShowWindow(ViewType::ArenaCompetitiveGain,
                  withModel(std::make_shared<ArenaCompetitiveGainViewCxtData>()));
}

// defendId is 64 bits wide, unlike the hero numbers in this group, and must stay so on its whole
// way into the context.
void showArenaPursuitView(UIMgr& ui, ArenaFigthtType type, int64_t defendId) {
    SCRIPT_HOOK_AS(UIMgr, showArenaPursuitView, ui, type, defendId);
    ui.ShowWindow(ViewType::ArenaPursuit,
                  withModel(std::make_shared<ArenaPursuitViewCxtData>(type, defendId)));
}

void showArenaBattleWin(UIMgr& ui, int32_t exp, int32_t score, int32_t itemId, int32_t itemNum,
                        std::function<void()> clickok) {
    // Four int32_t values follow each other, so the compiler will not notice two that are swapped.
    // Their order has to agree with the context's constructor and with the adapter that reads them
    // from positions 0 to 3.
    SCRIPT_HOOK_AS(UIMgr, showArenaBattleWin, ui, exp, score, itemId, itemNum, clickok);
    ui.ShowWindow(ViewType::ArenaBattleWin, withModel(std::make_shared<ArenaBattleWinCxtData>(
                                                exp, score, itemId, itemNum, std::move(clickok))));
}

void showArenaBattleFailed(UIMgr& ui, int32_t arenaScore, std::function<void()> clickok) {
    SCRIPT_HOOK_AS(UIMgr, showArenaBattleFailed, ui, arenaScore, clickok);
    ui.ShowWindow(ViewType::ArenaBattleFailed,
                  withModel(std::make_shared<ArenaBattleFailedCxtData>(arenaScore, std::move(clickok))));
}

void showArenaChallengeSuccess(UIMgr& ui, int32_t arenaScore, int32_t chanceNum,
                               std::function<void()> clickok) {
    SCRIPT_HOOK_AS(UIMgr, showArenaChallengeSuccess, ui, arenaScore, chanceNum, clickok);
    ui.ShowWindow(ViewType::ArenaChallengeSuccess, withModel(std::make_shared<ArenaChallengeSuccessCxtData>(
                                                       arenaScore, chanceNum, std::move(clickok))));
}

// Takes no callback, unlike the battle and challenge dialogs above, so the caller gets no notice
// through this launcher when the dialog closes.
void showArenaEndOfBattleWin(UIMgr& ui, int32_t shopNum, int32_t score, int32_t heroNo) {
    SCRIPT_HOOK_AS(UIMgr, showArenaEndOfBattleWin, ui, shopNum, score, heroNo);
    ui.ShowWindow(ViewType::ArenaEndOfBattleWin,
                  withModel(std::make_shared<ArenaEndOfBattleWinCxtData>(shopNum, score, heroNo)));
}

void showArenaEndOfBattleFailed(UIMgr& ui, int32_t heroNo) {
    SCRIPT_HOOK_AS(UIMgr, showArenaEndOfBattleFailed, ui, heroNo);
    ui.ShowWindow(ViewType::ArenaEndOfBattleFailed,
                  withModel(std::make_shared<ArenaEndOfBattleFailedCxtData>(heroNo)));
}

void showArenaHome(UIMgr& ui, bool ignoreAddNavData) {
    SCRIPT_HOOK_AS(UIMgr, showArenaHome, ui, ignoreAddNavData);
    // While the arena is locked nothing is shown. The other launchers here open their windows
    // without this check.
    if (!ui.checkUnLockSys(GameSystem::ArenaSys, true)) return;
    ShowWindowData data;
    // One flag drives both settings: true adds no navigation entry and clears the stored way back,
    // making the arena home a starting point; false leaves both off.
    data.ignoreAddNavData = ignoreAddNavData;
    data.forceClearBackSeqData = ignoreAddNavData;
    ui.ShowWindow(ViewType::ArenaHome, std::move(data));
}
void showArenaEnterRound(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showArenaEnterRound, ui);
    // The round window gets default show data and no view-model.
    ui.ShowWindow(ViewType::ArenaEnterRound, ShowWindowData{});
}
void DestroyDungeon(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyDungeon, ui);
    // The story player and both fight result windows go together with the map and fight windows,
    // so leaving the dungeon takes down what a fight may have opened on top.
    ui.DestroyWindow({ViewType::DungeoBossFight, ViewType::DungeoFight, ViewType::Dungeon,
                      ViewType::PlotPlayer, ViewType::FightResultWin, ViewType::FightResultLose});
}
void DestroyArena(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyArena, ui);
    // The leaderboard, pursuit, buff shop, treasure box and result dialogs are not in this list,
    // so this call does not ask for their destruction. A new arena window that should go with the
    // arena has to be added here.
    ui.DestroyWindow({ViewType::ArenaHome, ViewType::ArenaEnterRound, ViewType::ArenaMatch,
                      ViewType::ArenaFight, ViewType::ArenaVisitorInfo, ViewType::ArenaCompetitiveGain});
}

}  // namespace vell::ui
