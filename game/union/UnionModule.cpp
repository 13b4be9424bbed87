/*
 * Describes the whole union feature to the UI framework in one static record. Its tables tie
 * window classes to their ViewType, launcher names to functions, and a few window types to
 * launchers that can be run directly; the manager, the bullet effect and two hooks complete it.
 * Launchers that need arguments go through the small adapters at the top, which take each argument
 * from WindowArgs by position and in the type the launcher expects. The hooks ask UnionDataMgr at
 * each call and fall back to a neutral answer when it does not exist.
 */
#include "game/union/UnionModule.h"

#include "game/union/UnionCreateView.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionDetailInfoView.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionManagementView.h"
#include "game/union/UnionMemberDialogViews.h"
#include "game/union/UnionMessageView.h"
#include "game/union/UnionModifyViews.h"
#include "game/union/UnionPassWordViews.h"
#include "game/union/UnionSearchView.h"
#include "game/union/UnionSelecteBannerView.h"
#include "game/union/boss/UnionDungeonFightBossView.h"
#include "game/union/boss/UnionDungeonFightResultViews.h"
#include "game/union/boss/UnionDungeonOpenViews.h"
#include "game/union/boss/UnionDungeonView.h"
#include "game/union/construct/UnionConstructView.h"
#include "game/union/rank/UnionRankView.h"
#include "game/union/shop/UnionShopView.h"
#include "model/AreaHooks.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

using vell::ui::argRef;
using vell::ui::argValue;
using Done = std::function<void()>;

// By name: the launchers' own arguments; a script leaves messages, lists and records nil.
void createSuccess(UIMgr& ui, const WindowArgs& args) {
    // Positions 0 and 1 are both strings, so swapping them would compile and only show up on
    // screen.
    showUnionCreateSuccess(ui, argRef<std::string>(args, 0), argRef<std::string>(args, 1));
}

void message(UIMgr& ui, const WindowArgs& args) {
    // The message at position 0 is read through argMessage and the callback at 1 through argRef,
    // so a caller has to keep this order.
    showUnionMessageView(ui, vell::ui::argMessage<moraline::NoticePositionChangeMsg>(args, 0),
                         argRef<Done>(args, 1));
}

void selecteBanner(UIMgr& ui, const WindowArgs& args) {
    // Position 0 is read by value as a 32-bit integer; position 1 is a callback that takes a
    // string, unlike the argument-free Done.
    showUnionSelecteBanner(ui, argValue<std::int32_t>(args, 0),
                           argRef<std::function<void(std::string)>>(args, 1));
}

void setPassWord(UIMgr& ui, const WindowArgs& args) {
    showUnionSetPassWordView(ui, argRef<Done>(args, 0));
}

void passWordSure(UIMgr& ui, const WindowArgs& args) {
    // The qualification is needed: without it the name would mean the window class of the same
    // name, and the line would construct a view instead of calling the launcher.
    vell::ui::UnionPassWordSureView(ui, argRef<std::function<void(std::string)>>(args, 0));
}

void kickOutSure(UIMgr& ui, const WindowArgs& args) {
    // The member comes first and the callback second, so a call passes {member, done}; changePost
    // uses the same layout.
    showUnionKickOutSureView(ui, vell::ui::argRecord<UnionMemberCxtData>(args, 0), argRef<Done>(args, 1));
}

void changePost(UIMgr& ui, const WindowArgs& args) {
    showUnionChangePostView(ui, vell::ui::argRecord<UnionMemberCxtData>(args, 0), argRef<Done>(args, 1));
}

void disband(UIMgr& ui, const WindowArgs& args) {
    // There is no member here, so the callback moves up to position 0.
    showUnionDisbandView(ui, argRef<Done>(args, 0));
}

// Makes one adapter for each launcher that takes a single integer. The launcher is a template
// argument, so every instance is a plain function without captures:
// boss<&vell::ui::showUnionDungeonOpenView> called with {7} runs showUnionDungeonOpenView(ui, 7).
template <void (*Launch)(UIMgr&, std::int32_t)>
void boss(UIMgr& ui, const WindowArgs& args) {
    Launch(ui, argValue<std::int32_t>(args, 0));
}

// Serves the win and the lose launcher, which share one signature; a launcher with different
// parameters would not compile here. The arguments are the reward list, two strings and the
// callback, at positions 0 to 3.
template <void (*Launch)(UIMgr&, const std::vector<moraline::RewardMsg>&, const std::string&,
                         const std::string&, Done)>
void fightResult(UIMgr& ui, const WindowArgs& args) {
    Launch(ui, vell::ui::argList<moraline::RewardMsg>(args, 0), argRef<std::string>(args, 1),
           argRef<std::string>(args, 2), argRef<Done>(args, 3));
}

}  // namespace

// Gives the same record to every caller. It is built on the first call and not at program start,
// so it does not depend on the order in which globals in different files are initialised.
const vell::ui::FeatureModule& unionModule() {
    // The named fields must keep the order in which FeatureModule declares them, or the
    // initialiser does not compile. A new window needs a row in windows, and a launcher row if it
    // is to be opened by name. The dispatch table lists only home, construct and shop, whose
    // launchers need no arguments. Some window types are shorter than their classes, such as
    // UnionFightWin for UnionDungeonFightWinView.
    static const vell::ui::FeatureModule module{
        .name = "union",
        .windows =
            {
                VELL_WINDOW_ROW(UnionHomeView, ViewType::UnionHome),
                VELL_WINDOW_ROW(UnionCreateView, ViewType::UnionCreate),
                VELL_WINDOW_ROW(UnionCreateSucessView, ViewType::UnionCreateSuccess),
                VELL_WINDOW_ROW(UnionSearchView, ViewType::UnionSearch),
                VELL_WINDOW_ROW(UnionRankView, ViewType::UnionRank),
                VELL_WINDOW_ROW(UnionShopView, ViewType::UnionShop),
                VELL_WINDOW_ROW(UnionMessageView, ViewType::UnionMessage),
                VELL_WINDOW_ROW(UnionDetailInfoView, ViewType::UnionDetailInfo),
                VELL_WINDOW_ROW(UnionDungeonView, ViewType::UnionDungeon),
                VELL_WINDOW_ROW(UnionPassWordSureView, ViewType::UnionPassWordSure),
                VELL_WINDOW_ROW(UnionModifyNameView, ViewType::UnionModifyName),
                VELL_WINDOW_ROW(UnionModifyBannerView, ViewType::UnionModifyBanner),
                VELL_WINDOW_ROW(UnionSelecteBannerView, ViewType::UnionSelecteBanner),
                VELL_WINDOW_ROW(UnionManagementView, ViewType::UnionManagement),
                VELL_WINDOW_ROW(UnionKickOutSureView, ViewType::UnionKickOutSure),
                VELL_WINDOW_ROW(UnionDungeonOpenView, ViewType::UnionDungeonOpen),
                VELL_WINDOW_ROW(UnionDungeonFightBossView, ViewType::UnionDungeonFightBoss),
                VELL_WINDOW_ROW(UnionDungeonDmgRankView, ViewType::UnionDungeonDmgRank),
                VELL_WINDOW_ROW(UnionDemiseView, ViewType::UnionDemise),
                VELL_WINDOW_ROW(UnionConstructView, ViewType::UnionConstruct),
                VELL_WINDOW_ROW(UnionChangePostView, ViewType::UnionChangePost),
                VELL_WINDOW_ROW(UnionChangePassWordView, ViewType::UnionChangePassWord),
                VELL_WINDOW_ROW(UnionSetPassWordView, ViewType::UnionSetPassWord),
                VELL_WINDOW_ROW(UnionDungeonFightWinView, ViewType::UnionFightWin),
                VELL_WINDOW_ROW(UnionDungeonFightLoseView, ViewType::UnionFightLose),
                VELL_WINDOW_ROW(UnionDisbandView, ViewType::UnionDisband),
            },
        .launchers =
            {
                VELL_LAUNCHER(showUnionHome, launch<&vell::ui::showUnionHome>),
                VELL_LAUNCHER(showUnionSearch, launch<&vell::ui::showUnionSearch>),
                VELL_LAUNCHER(showUnionCreate, launch<&vell::ui::showUnionCreate>),
                VELL_LAUNCHER(showUnionDetailInfoView, launch<&vell::ui::showUnionDetailInfoView>),
                VELL_LAUNCHER(showUnionChangePassWordView, launch<&vell::ui::showUnionChangePassWordView>),
                VELL_LAUNCHER(UnionManagementView, launch<&vell::ui::UnionManagementView>),
                VELL_LAUNCHER(showUnionDemiseView, launch<&vell::ui::showUnionDemiseView>),
                VELL_LAUNCHER(showUnionModifyNameView, launch<&vell::ui::showUnionModifyNameView>),
                VELL_LAUNCHER(showUnionModifyBannerView, launch<&vell::ui::showUnionModifyBannerView>),
                VELL_LAUNCHER(UnionConstructView, launch<&vell::ui::UnionConstructView>),
                VELL_LAUNCHER(showUnionShop, launch<&vell::ui::showUnionShop>),
                VELL_LAUNCHER(showUnionRank, launch<&vell::ui::showUnionRank>),
                VELL_LAUNCHER(showUnionDungeonView, launch<&vell::ui::showUnionDungeonView>),
                VELL_LAUNCHER(showUnionCreateSuccess, createSuccess),
                VELL_LAUNCHER(showUnionMessageView, message),
                VELL_LAUNCHER(showUnionSelecteBanner, selecteBanner),
                VELL_LAUNCHER(showUnionSetPassWordView, setPassWord),
                VELL_LAUNCHER(UnionPassWordSureView, passWordSure),
                VELL_LAUNCHER(showUnionKickOutSureView, kickOutSure),
                VELL_LAUNCHER(showUnionChangePostView, changePost),
                VELL_LAUNCHER(showUnionDisbandView, disband),
                VELL_LAUNCHER(showUnionDungeonOpenView, boss<&vell::ui::showUnionDungeonOpenView>),
                VELL_LAUNCHER(showUnionDungeonDmgRankView, boss<&vell::ui::showUnionDungeonDmgRankView>),
                VELL_LAUNCHER(showUnionDungeonFightBossView, boss<&vell::ui::showUnionDungeonFightBossView>),
                VELL_LAUNCHER(showUnionFightWin, fightResult<&vell::ui::showUnionFightWin>),
                VELL_LAUNCHER(showUnionFightLose, fightResult<&vell::ui::showUnionFightLose>),
            },
        .dispatch =
            {
                {ViewType::UnionHome, launch<&vell::ui::showUnionHome>},
                {ViewType::UnionConstruct, launch<&vell::ui::UnionConstructView>},
                {ViewType::UnionShop, launch<&vell::ui::showUnionShop>},
            },
        .managers =
            {
                VELL_MANAGER_ROW(UnionDataMgr),
            },
        .effects =
            {
                vell::ui::effectRow<UnionDungeonFightBulletEffect>(vell::ui::EffectType::UnionFightBullet),
            },
        .hooks =
            [](vell::ui::FeatureHooks& hooks) {
                // The manager is fetched inside the hook and not captured, so the hook may be
                // installed before the manager exists; until then the answer is false.
                hooks.hasJoinInUnion = [] {
                    auto* mgr = UnionDataMgr::getInstance();
                    return mgr && mgr->hasJoinInUnion();
                };
                // Set on the current AreaHooks and not on the hooks passed in, so that object has
                // to be available when this function runs. Installing it again overwrites the
                // earlier function.
                AreaHooks::current().unionName = [] {
                    auto* mgr = UnionDataMgr::getInstance();
                    // Without a manager the name is an empty string, so a caller gets a usable
                    // value and needs no null check.
                    return mgr ? mgr->unionName() : std::string();
                };
            },
    };
    // The reference stays valid until static objects are destroyed at exit, so callers may keep it
    // without copying the tables.
    return module;
}
