#pragma once
// The launcher interface scripts see as vell.ui.IGameView: 68 forms of 67 launchers of the window
// manager, which implements it, in the interface's order. Each is the launcher of that name, called
// with its arguments in one list (vell.ui.IGameView.showHeroInfoView({1001, 0})) and replaced, with the
// manager's, as "UIMgr.<name>". Seven of them open nothing: they are there for scripts to replace.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/DebugTool.h"
#include "engine/script/ScriptClass.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgrScript.h"

namespace vell::ui {

struct IGameView {
    // A name with two forms (showHeroInfoView) stands once.
    static constexpr std::array<std::string_view, 67> operations{
        "showEnter",
        "showLogin",
        "showMain",
        "showMyHome",
        "showShopDetailInfo",
        "showHeroList",
        "showHeroDetailInfo",
        "showUpLevelIntimacy",
        "showDriverSeat",
        "showItemPack",
        "showMainHero",
        "showSkinPeeler",
        "showTravel",
        "showDungeon",
        "showDungeonFight",
        "showBuildeInfo",
        "showNotEnoughRes",
        "showMessageBox",
        "showBuildeCreate",
        "showBuildeUpStar",
        "showMainTopBar",
        "showHeroStarUpGrade",
        "showHeroStarUpGradeSuccess",
        "showHeroInfoView",
        "showHeroHaloView",
        "showHeroDispatchView",
        "showHeroTalentView",
        "showHistoryReplayView",
        "showRewardView",
        "showHelp",
        "showPlotPlayer",
        "showFightResultWin",
        "showFightResultLose",
        "showUnLockNewFeaterVeiw",
        "showSureUseItemVeiw",
        "showTipBox",
        "showRewardsItemView",
        "showGiftPackPopupView",
        "showComposeItemView",
        "showMainRolerView",
        "showMainRolerUpGradeView",
        "showClothesItemDetailView",
        "showClothesSuitView",
        "showJourneyView",
        "showPetCottage",
        "showRarePetCottage",
        "showGetNewPet",
        "showPetAdot",
        "showPetIllustrated",
        "showPetDetail",
        "showSelecteItem",
        "showUseItemView",
        "showGameRankMain",
        "showGameRankUI",
        "showWorshipUI",
        "showPlayerInfoUI",
        "showRecruitPartnersView",
        "showPusherEntrepreneurship",
        "showEntrepreneurshipRequestView",
        "showEntrepreneurshipRequestFaileView",
        "showArenaHome",
        "showArenaFindPlayer",
        "showArenaEnterRound",
        "showArenaFight",
        "showGetNewHeroView",
        "showTalkSys",
        "showRechargeSuccess",
    };
};

}  // namespace vell::ui

template <>
struct engine::script::ScriptClass<vell::ui::IGameView> {
    static constexpr const char* name = "vell.ui.IGameView";
    template <class D>
    static void members(D& d) {
        // A host that installs no areas has no launchers at all; one that does must have each.
        if (vell::ui::FeatureModules::all().empty()) return;
        for (std::string_view op : vell::ui::IGameView::operations) {
            const vell::ui::LauncherRow* row = vell::ui::FeatureModules::launcher(op);
            if (row == nullptr) {
                vell::core::DebugTool::LogError("IGameView: no launcher " + std::string(op));
                continue;
            }
            d.packed(row->name.c_str(), vell::ui::script::launcher(row->name), "UIMgr." + row->name,
                     row->forms ? row->forms() : std::vector<DeclaredForm>{});
        }
    }
};
