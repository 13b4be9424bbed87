/*
 * Registers the activity and ranking windows with the UI framework through one static
 * FeatureModule. Each window type appears in three tables: windows ties it to its view class,
 * launchers opens it by function name, and dispatch opens it by ViewType. The small adapters above
 * the tables unpack an untyped argument array into the typed parameters of the launcher functions.
 * Some windows need two adapters, because arguments sent by name come from scripts and are read
 * more loosely than those sent by id. The module also lists the area's managers and installs the
 * hook that starts the login pop-ups.
 */
#include "game/activities/ActivitiesModule.h"

#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/SevenDayLoginView.h"
#include "game/activities/UnLockActivityTopRewardView.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/ranks/GameRankViews.h"
#include "game/activities/ranks/HallRankViews.h"
#include "game/activities/ranks/HonorViews.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "game/activities/turntable/TurnTableView.h"
#include "model/ActivityDataMgr.h"
#include "model/AreaHooks.h"
#include "model/RankDataMgr.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// The fashion board of the server without an array.
void openBoard(UIMgr& ui, const WindowArgs& args) {
    // The launcher lives in vell::ui and is found unqualified only through its UIMgr argument. The
    // tables below take function addresses, where that lookup does not apply, so they spell out
    // the namespace.
    if (!args) return showGameRankUI(ui, GameRankType::Local, SubRankType::Fashion);
    // With an array, item 0 is the board type and item 1 its sub type.
    showGameRankUI(ui, vell::ui::argValue<GameRankType>(args, 0), vell::ui::argValue<SubRankType>(args, 1));
}

// Serves both the name table and the id table, so both routes must pass the player message first
// and the board type second.
void openWorship(UIMgr& ui, const WindowArgs& args) {
    showWorshipUI(ui, vell::ui::argMessage<moraline::WorshipPlayerData>(args, 0),
                  vell::ui::argValue<GameRankType>(args, 1));
}

// Opened from the street's button: no pop-up follows it.
void openSevenDay(UIMgr& ui, const WindowArgs&) {
    // The null callback means nothing runs when the window closes; sevenDay is the by-name
    // counterpart that passes one on.
    showSevenDayLoginView(ui, nullptr);
}

// The activity whose premium track is unlocked: a 32-bit id, widened.
void openUnLockTopReward(UIMgr& ui, const WindowArgs& args) {
    // Reads exactly an int32_t, which then converts implicitly to the launcher's int64_t
    // parameter.
    showUnLockActivityTopRewardView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By name: the activity id as a script gives it.
void unLockTopReward(UIMgr& ui, const WindowArgs& args) {
    // Uses argWide where openUnLockTopReward uses argValue, so the id is not limited to 32 bits on
    // this route.
    showUnLockActivityTopRewardView(ui, vell::ui::argWide(args, 0));
}

// By id: the hall record is expected in the array as a typed value, whereas hallWorship reads it
// with argRecord for scripts.
void openHallWorship(UIMgr& ui, const WindowArgs& args) {
    showHallWorshipView(ui, vell::ui::argValue<HallRankItemCxtData>(args, 0));
}

// By id an activity's window with a 32-bit activity id, widened; a 64-bit one is refused.
template <void (*Launch)(UIMgr&, std::int64_t)>
void openActivity(UIMgr& ui, const WindowArgs& args) {
    // Launch is a template argument, so each instantiation is a plain function that fits the
    // dispatch table without a capture. One body thus serves both the limited-time and the ranking
    // detail windows.
    Launch(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By name: the activity id as a script gives it.
template <void (*Launch)(UIMgr&, std::int64_t)>
void activity(UIMgr& ui, const WindowArgs& args) {
    // Differs from openActivity only in how the id is read; the launchers table uses this one and
    // the dispatch table the other.
    Launch(ui, vell::ui::argWide(args, 0));
}

// The single argument is the hall type. Both tables use this adapter, so a script's value is read
// as strictly as one sent by id.
void openHallHistory(UIMgr& ui, const WindowArgs& args) {
    showHallHistoryRankView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// By id an honour tip: item id, status, the screen point and the countdown; no horn display.
void openHonorTip(UIMgr& ui, const WindowArgs& args) {
    using vell::ui::argValue;
    // Item 2 is the point, while the launcher takes it third, after the item id and the status.
    const auto point = argValue<engine::ui::Vec2>(args, 2);
    // The final 0 is the horn display, which has no place in the by-id array.
    showHonorDetailInfoView(ui, argValue<std::int32_t>(args, 0), argValue<std::int32_t>(args, 1), point,
                            vell::ui::argRef<std::shared_ptr<vell::core::TimeCounter>>(args, 3), 0);
}

// By name an honour tip: item id, status, then the screen point, the countdown and the horn display
// when given.
void honorTip(UIMgr& ui, const WindowArgs& args) {
    // The count guards the optional items, and an absent or empty array counts as 0. Three items
    // give id, status and point, with a null countdown and horn 0; five items set everything.
    const auto count = vell::ui::hasItems(args) ? args->size() : 0;
    const auto point = count > 2 ? vell::ui::argValue<engine::ui::Vec2>(args, 2) : engine::ui::Vec2{};
    // A null countdown is a valid value: the tip is then shown without one.
    auto timer = count > 3 ? vell::ui::argRef<std::shared_ptr<vell::core::TimeCounter>>(args, 3) : nullptr;
    const std::int32_t horn = count > 4 ? vell::ui::argParsed(args, 4) : 0;
    // Item id and status are read whatever the count is, so they are the required part of the
    // array.
    showHonorDetailInfoView(ui, vell::ui::argParsed(args, 0), vell::ui::argParsed(args, 1), point,
                            std::move(timer), horn);
}

// By name: the launchers' own arguments; a script leaves records nil.
void sevenDay(UIMgr& ui, const WindowArgs& args) {
    // Passes the script's callback through to the launcher, which runs it when the window closes.
    showSevenDayLoginView(ui, vell::ui::argRef<std::function<void()>>(args, 0));
}

void hallWorship(UIMgr& ui, const WindowArgs& args) {
    showHallWorshipView(ui, vell::ui::argRecord<HallRankItemCxtData>(args, 0));
}

}  // namespace

// Returns the same object on every call. A new window needs a row in windows, launchers and
// dispatch, with the same ViewType in the first and the last. Mind the honour pair:
// HonorDetailView is registered as MainRolerMile, while HonorDetail belongs to
// HonorDetailInfoView, the tip.
const vell::ui::FeatureModule& activitiesModule() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Initialisation of a local static runs once even if several threads arrive together.
    static const vell::ui::FeatureModule module{
        .name = "activities",
        .windows =
            {
                VELL_WINDOW_ROW(GameRankMainView, ViewType::GameRankMain),
                VELL_WINDOW_ROW(GameRankView, ViewType::GameRankUI),
                VELL_WINDOW_ROW(RankWorshipView, ViewType::WorshipUI),
                VELL_WINDOW_ROW(RankingActivityView, ViewType::RankingActivity),
                VELL_WINDOW_ROW(RankingActivityDetailView, ViewType::RankingActivityDetail),
                VELL_WINDOW_ROW(UnLockActivityTopRewardView, ViewType::UnLockActivityTopReward),
                VELL_WINDOW_ROW(LimitTimeActivityView, ViewType::LimitTimeActivity),
                VELL_WINDOW_ROW(LimitTimeActivityDetailView, ViewType::LimitTimeActivityDetail),
                VELL_WINDOW_ROW(RechargeActivityView, ViewType::RechargeActivity),
                VELL_WINDOW_ROW(HallRankUIView, ViewType::HallRank),
                VELL_WINDOW_ROW(HallWorshipUIView, ViewType::HallWorship),
                VELL_WINDOW_ROW(HallHistoryRankUIView, ViewType::HallHistoryRank),
                VELL_WINDOW_ROW(TurnTableView, ViewType::TurnTable),
                VELL_WINDOW_ROW(HonorDetailView, ViewType::MainRolerMile),
                VELL_WINDOW_ROW(HonorDetailInfoView, ViewType::HonorDetail),
                VELL_WINDOW_ROW(SevenDayLoginView, ViewType::SevenDay),
            },
        .launchers =
            {
                VELL_LAUNCHER(showTurnTableView, launch<&vell::ui::showTurnTableView>),
                VELL_LAUNCHER(showGameRankMain, launch<&vell::ui::showGameRankMain>),
                VELL_LAUNCHER(showHallRankView, launch<&vell::ui::showHallRankView>),
                VELL_LAUNCHER(showHonorDetailView, launch<&vell::ui::showHonorDetailView>),
                VELL_LAUNCHER(showLimitTimeActivityView, launch<&vell::ui::showLimitTimeActivityView>),
                VELL_LAUNCHER(showRankingActivityView, launch<&vell::ui::showRankingActivityView>),
                VELL_LAUNCHER(showRechargeActivityView, launch<&vell::ui::showRechargeActivityView>),
                VELL_LAUNCHER(showSevenDayLoginView, sevenDay),
                VELL_LAUNCHER(showUnLockActivityTopRewardView, unLockTopReward),
                VELL_LAUNCHER(showGameRankUI, openBoard),
                VELL_LAUNCHER(showWorshipUI, openWorship),
                VELL_LAUNCHER(showHallWorshipView, hallWorship),
                VELL_LAUNCHER(showHallHistoryRankView, openHallHistory),
                VELL_LAUNCHER(showHonorDetailInfoView, honorTip),
                VELL_LAUNCHER(showLimitTimeActivityDetailView,
                              activity<&vell::ui::showLimitTimeActivityDetailView>),
                VELL_LAUNCHER(showRankingActivityDetailView,
                              activity<&vell::ui::showRankingActivityDetailView>),
            },
        .dispatch =
            {
                {ViewType::TurnTable, launch<&vell::ui::showTurnTableView>},
                {ViewType::GameRankMain, launch<&vell::ui::showGameRankMain>},
                {ViewType::GameRankUI, openBoard},
                {ViewType::WorshipUI, openWorship},
                {ViewType::HallRank, launch<&vell::ui::showHallRankView>},
                {ViewType::HallWorship, openHallWorship},
                {ViewType::HallHistoryRank, openHallHistory},
                {ViewType::MainRolerMile, launch<&vell::ui::showHonorDetailView>},
                {ViewType::HonorDetail, openHonorTip},
                {ViewType::LimitTimeActivity, launch<&vell::ui::showLimitTimeActivityView>},
                {ViewType::LimitTimeActivityDetail, openActivity<&vell::ui::showLimitTimeActivityDetailView>},
                {ViewType::RankingActivity, launch<&vell::ui::showRankingActivityView>},
                {ViewType::RankingActivityDetail, openActivity<&vell::ui::showRankingActivityDetailView>},
                {ViewType::RechargeActivity, launch<&vell::ui::showRechargeActivityView>},
                {ViewType::SevenDay, openSevenDay},
                {ViewType::UnLockActivityTopReward, openUnLockTopReward},
            },
        .managers =
            {
                VELL_MANAGER_ROW(RankDataMgr),
                VELL_MANAGER_ROW(ActivityDataMgr),
                VELL_MANAGER_ROW(ActivityPopupMgr),
            },
        .hooks =
            [](vell::ui::FeatureHooks&) {
                // Only stores a function; nothing starts during registration. The manager is
                // looked up when the hook runs, so it need not exist yet at this point, and
                // without it the call does nothing.
                AreaHooks::current().startLoginPopups = [] {
                    if (auto* popups = ActivityPopupMgr::getInstance()) popups->startCheck();
                };
            },
    };
    return module;
}
