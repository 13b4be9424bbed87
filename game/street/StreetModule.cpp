/*
 * Registers the street area with the UI framework through one static table of windows, launchers,
 * dispatch entries, managers, components, effects and hooks. Small adapters unpack the loosely
 * typed WindowArgs and forward typed values to the launchers, which build the view-model and show
 * the window. A launcher is found by its name and a dispatch entry by its ViewType, and the two
 * can read the same arguments differently. The hooks give code outside the area a way to open
 * street windows or scroll the street without knowing its views.
 */
#include "game/street/StreetModule.h"

#include <stdexcept>

#include "game/items/ExtendRewardData.h"
#include "game/street/BuildeCreateUIView.h"
#include "game/street/BuildeUpStarUIView.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/GameTopBarView.h"
#include "game/street/GameUIView.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/HeroTitleLevelUpEffect.h"
#include "game/street/LoginAddGoldUIView.h"
#include "game/street/MainRolerReNameView.h"
#include "game/street/MainRolerUIView.h"
#include "game/street/MainRolerUpGradeUIView.h"
#include "game/street/MainSceneView.h"
#include "game/street/PlayerInfoView.h"
#include "game/street/StreetEffects.h"
#include "game/street/StreetLaunchers.h"
#include "game/street/UnLockNewFeaterView.h"
#include "model/AreaHooks.h"
#include "model/BuildeDataMgr.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::EffectRow;
using vell::ui::EffectType;
using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

// The shop id of a window's arguments, 1001 without one.
std::int32_t shopOf(const WindowArgs& args) {
    // Checks for items rather than just for an array, so an empty array also gives 1001. With
    // items, the first one decides: arguments holding 1005 give shop 1005.
    return vell::ui::hasItems(args) ? vell::ui::argParsed(args, 0) : 1001;
}

void openBuildeCreate(UIMgr& ui, const WindowArgs& args) {
    showBuildeCreate(ui, shopOf(args));
}

void openBuildeUpStar(UIMgr& ui, const WindowArgs& args) {
    // There is no default shop here, unlike in shopOf: the caller must pass the shop id as an
    // int32 in item 0.
    showBuildeUpStar(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// Gives null when there is no UIMgr, so callers need only one null check to cover both a missing
// manager and a missing main window.
GameUIView* homeWindow() {
    auto* ui = UIMgr::getInstance();
    return ui ? ui->GetGameWindow<GameUIView>(ViewType::Main) : nullptr;
}

// A built shop (1001 without an array) opens its detail window; another is scrolled to on the street,
// which the main window must show.
void openBuilder(UIMgr& ui, const WindowArgs& args) {
    const std::int32_t id = args ? vell::ui::argParsed(args, 0) : 1001;
    auto* mgr = BuildeDataMgr::getInstance();
    // Without a data manager the shop counts as not built, and the call goes on to the scrolling
    // path.
    if (mgr && mgr->isUnLock(id)) {
        // Passes the original arguments on instead of id. Missing arguments still lead to the same
        // shop, because openBuildeCreate, the dispatch entry of this type, also falls back to 1001
        // through shopOf.
        ui.ShowWindow(ViewType::BuildeCreate, args);
        return;
    }
    auto* home = homeWindow();
    // A missing street is an error on this path and throws, while the moveToBuilding hook below
    // answers the same situation with false. The check also protects the dereference that follows.
    if (!home || !home->mainBudilerView)
        throw std::runtime_error("no main window with its street to scroll to shop " + std::to_string(id));
    home->mainBudilerView->movetoBuilde(id, true);
}

// Builds one row of the effects table. T cannot be deduced from the argument, so each use names
// the effect class explicitly.
template <class T>
EffectRow effect(EffectType type) {
    // The row stores a factory, not an effect: an object of T is created when the framework calls
    // the lambda, and nothing is created at registration.
    return {type, [] { return vell::ui::UIEffectBase::create<T>(); }};
}

}  // namespace

namespace {

// The upgrade window with the close callback of item 0.
void upGrade(UIMgr& ui, const WindowArgs& args) {
    // Used by both the launcher table and the dispatch table, so both routes expect the callback
    // as a std::function in item 0.
    showMainRolerUpGradeView(ui, vell::ui::argRef<std::function<void()>>(args, 0));
}

void openUnLockNewFeater(UIMgr& ui, const WindowArgs& args) {
    // The dispatch route carries only the reward, so the pop-up gets an empty close callback. The
    // route by name, unLockNewFeater below, takes a callback from item 1.
    showUnLockNewFeaterVeiw(ui, vell::ui::argValue<ExtendRewardData>(args, 0), nullptr);
}

void openPlayerInfo(UIMgr& ui, const WindowArgs& args) {
    showPlayerInfoUI(ui, vell::ui::argMessage<moraline::UserShowData>(args, 0));
}

// By name: the launchers' own arguments.
void unLockNewFeater(UIMgr& ui, const WindowArgs& args) {
    showUnLockNewFeaterVeiw(ui, vell::ui::argRecord<ExtendRewardData>(args, 0),
                            vell::ui::argRef<std::function<void()>>(args, 1));
}

void loginAddGold(UIMgr& ui, const WindowArgs& args) {
    // The item order mirrors the launcher's parameters: money text in 0, addTime in 1, callback in
    // 2. A script or caller that changes the order breaks the typed reads.
    showLoginAddGold(ui, vell::ui::argRef<std::string>(args, 0), vell::ui::argValue<std::int32_t>(args, 1),
                     vell::ui::argRef<std::function<void()>>(args, 2));
}

void shopDetailInfo(UIMgr& ui, const WindowArgs& args) {
    // Forwards to a launcher whose body is only its script hook, so the arguments matter just to a
    // script replacement; buildeInfo below does the same.
    showShopDetailInfo(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

void buildeInfo(UIMgr& ui, const WindowArgs& args) {
    showBuildeInfo(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

}  // namespace

// The table is a function-local static: it is built once, on the first call, and every call
// returns the same object, so callers may keep the reference. The designated initialisers must
// stay in the order in which FeatureModule declares its fields. A window row ties a ViewType to
// its view class, while a dispatch row says how a request for a type is opened. The two lists need
// not match: Home and Builder have only a dispatch row here, because Home shows the main scene and
// Builder chooses between the detail window and scrolling.
const vell::ui::FeatureModule& streetModule() {
    static const vell::ui::FeatureModule module{
        .name = "street",
        .windows =
            {
                VELL_WINDOW_ROW(GameTopBarView, ViewType::GameTopBar),
                VELL_WINDOW_ROW(GameUIView, ViewType::Main),
                VELL_WINDOW_ROW(BuildeCreateUIView, ViewType::BuildeCreate),
                VELL_WINDOW_ROW(LoginAddGoldUIView, ViewType::LoginAddGold),
                VELL_WINDOW_ROW(BuildeUpStarUIView, ViewType::BuildeUpStar),
                VELL_WINDOW_ROW(MainRolerUIView, ViewType::MainRoler),
                VELL_WINDOW_ROW(MainRolerUpGradeUIView, ViewType::MainRolerUpGrade),
                VELL_WINDOW_ROW(MainRolerReNameView, ViewType::MainRolerReName),
                VELL_WINDOW_ROW(PlayerInfoView, ViewType::PlayerInfoView),
                VELL_WINDOW_ROW(MainSceneView, ViewType::MainScene),
                VELL_WINDOW_ROW(ChangeHeadIconView, ViewType::ChangeHeadIcon),
                VELL_WINDOW_ROW(UnLockNewFeaterView, ViewType::UnLockNewFeater),
            },
        .launchers =
            {
                VELL_LAUNCHER(showMainTopBar, launch<&vell::ui::showMainTopBar>),
                VELL_LAUNCHER(showMainSceneView, launch<&vell::ui::showMainSceneView>),
                VELL_LAUNCHER(showBuildeCreate, openBuildeCreate),
                VELL_LAUNCHER(showBuildeUpStar, openBuildeUpStar),
                VELL_LAUNCHER(showMainRolerView, launch<&vell::ui::showMainRolerView>),
                VELL_LAUNCHER(showMainRolerReNameView, launch<&vell::ui::showMainRolerReNameView>),
                VELL_LAUNCHER(showChangeHeadIconView, launch<&vell::ui::showChangeHeadIconView>),
                VELL_LAUNCHER(showMainRolerUpGradeView, upGrade),
                VELL_LAUNCHER(showMyHome, launch<&vell::ui::showMyHome>),
                VELL_LAUNCHER(showShopDetailInfo, shopDetailInfo),
                VELL_LAUNCHER(showBuildeInfo, buildeInfo),
                VELL_LAUNCHER(showLoginAddGold, loginAddGold),
                VELL_LAUNCHER(showUnLockNewFeaterVeiw, unLockNewFeater),
                VELL_LAUNCHER(showPlayerInfoUI, openPlayerInfo),
            },
        .dispatch =
            {
                {ViewType::Home, launch<&vell::ui::showMainSceneView>},
                {ViewType::MainScene, launch<&vell::ui::showMainSceneView>},
                {ViewType::GameTopBar, launch<&vell::ui::showMainTopBar>},
                {ViewType::Builder, openBuilder},
                {ViewType::BuildeCreate, openBuildeCreate},
                {ViewType::BuildeUpStar, openBuildeUpStar},
                {ViewType::MainRoler, launch<&vell::ui::showMainRolerView>},
                {ViewType::ChangeHeadIcon, launch<&vell::ui::showChangeHeadIconView>},
                {ViewType::MainRolerUpGrade, upGrade},
                {ViewType::UnLockNewFeater, openUnLockNewFeater},
                {ViewType::PlayerInfoView, openPlayerInfo},
            },
        .managers =
            {
                VELL_MANAGER_ROW(BuildeDataMgr),
                VELL_MANAGER_ROW(MainRolerDataMgr),
                VELL_MANAGER_ROW(HeadIcomDataMgr),
            },
        .components =
            {
                vell::ui::componentRow<HeadIconLoader>(Bnd::common::UIHeadIcomMc::URL),
            },
        .effects =
            {
                effect<GoldEffect>(EffectType::PlayGold),
                effect<GoldFlyEffect>(EffectType::GoldFly),
                effect<GoldAddEffect>(EffectType::GoldAdd),
                effect<CollectGoldEffect>(EffectType::CollectGold),
                effect<BuildLevelUpEffect>(EffectType::BuildLevelUp),
                effect<BuildStarUpEffect>(EffectType::BuildStarUp),
                effect<UnlockBuildEffect>(EffectType::UnlockBuild),
                effect<BudileAddGoldEffect>(EffectType::BudilerAddGold),
                effect<HeroTitleLevelUpEffect>(EffectType::HeroTitleLevelUp),
            },
        .hooks =
            [](vell::ui::FeatureHooks& hooks) {
                // This runs when the framework calls the hooks function, not when the table is
                // built, and it fills the AreaHooks object that is current at that moment.
                AreaHooks& areas = AreaHooks::current();
                areas.showLoginAddGold = [](const std::string& money, std::int32_t addTime,
                                            std::function<void()> callback) {
                    // UIMgr is looked up on each call instead of being captured, so the hook holds
                    // no pointer that could go stale. Without a manager no dialog is shown and
                    // callback is not run.
                    if (auto* ui = vell::ui::UIMgr::getInstance())
                        showLoginAddGold(*ui, money, addTime, std::move(callback));
                };
                areas.showPlayerInfo = [](const moraline::UserShowData& info) {
                    if (auto* ui = vell::ui::UIMgr::getInstance()) showPlayerInfoUI(*ui, info);
                };
                hooks.moveToBuilding = [](std::int32_t building, std::function<void()> scrolled) {
                    auto* home = homeWindow();
                    // False tells the caller that no scrolling was started, because the window,
                    // its street or the item for this building is missing; scrolled is then never
                    // handed on.
                    if (!home || !home->mainBudilerView || !home->mainBudilerView->getBuildItem(building))
                        return false;
                    // Passes the callback where openBuilder passes true. The true returned below
                    // means the move was requested, not that it has finished.
                    home->mainBudilerView->movetoBuilde(building, std::move(scrolled));
                    return true;
                };
            },
    };
    return module;
}
