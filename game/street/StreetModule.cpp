#include "game/street/StreetModule.h"

#include "game/street/BuildeDataMgr.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/HeadIconLoader.h"
#include "game/street/HeroTitleLevelUpEffect.h"
#include "game/street/MainRolerDataMgr.h"
#include "game/street/MainRolerReNameView.h"
#include "game/street/MainRolerUIView.h"
#include "game/street/MainRolerUpGradeUIView.h"
#include "game/street/MainSceneView.h"
#include "game/street/PlayerInfoView.h"
#include "game/street/StreetWindows.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The upgrade window opened by id or by name has no close callback.
void upGrade(UIMgr& ui, const vell::ui::WindowArgs&) {
    ui.showMainRolerUpGradeView(nullptr);
}

}  // namespace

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
                VELL_WINDOW_ROW(HelpView, ViewType::Help),
                VELL_WINDOW_ROW(MainRolerUIView, ViewType::MainRoler),
                VELL_WINDOW_ROW(MainRolerUpGradeUIView, ViewType::MainRolerUpGrade),
                VELL_WINDOW_ROW(MainRolerReNameView, ViewType::MainRolerReName),
                VELL_WINDOW_ROW(PlayerInfoView, ViewType::PlayerInfoView),
                VELL_WINDOW_ROW(MainSceneView, ViewType::MainScene),
                VELL_WINDOW_ROW(ChangeHeadIconView, ViewType::ChangeHeadIcon),
                VELL_WINDOW_ROW(HonorDetailView, ViewType::MainRolerMile),
                VELL_WINDOW_ROW(HonorDetailInfoView, ViewType::HonorDetail),
                VELL_WINDOW_ROW(PlayADView, ViewType::PlayAd),
            },
        .launchers =
            {
                {"showMainRolerView", launch<&UIMgr::showMainRolerView>},
                {"showMainRolerReNameView", launch<&UIMgr::showMainRolerReNameView>},
                {"showChangeHeadIconView", launch<&UIMgr::showChangeHeadIconView>},
                {"showMainRolerUpGradeView", upGrade},
            },
        .dispatch =
            {
                {ViewType::MainRoler, launch<&UIMgr::showMainRolerView>},
                {ViewType::MainRolerReName, launch<&UIMgr::showMainRolerReNameView>},
                {ViewType::ChangeHeadIcon, launch<&UIMgr::showChangeHeadIconView>},
                {ViewType::MainRolerUpGrade, upGrade},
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
                {vell::ui::EffectType::HeroTitleLevelUp,
                 [] { return vell::ui::UIEffectBase::create<HeroTitleLevelUpEffect>(); }},
            },
    };
    return module;
}
