#include "game/street/StreetModule.h"

#include "game/street/BuildeDataMgr.h"
#include "game/street/ChangeHeadIconView.h"
#include "game/street/HeadIcomDataMgr.h"
#include "game/street/HeadIconLoader.h"
#include "game/street/MainRolerDataMgr.h"
#include "game/street/StreetWindows.h"
#include "ui/framework/UIMgr.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;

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
                {"showChangeHeadIconView", launch<&UIMgr::showChangeHeadIconView>},
            },
        .dispatch =
            {
                {ViewType::ChangeHeadIcon, launch<&UIMgr::showChangeHeadIconView>},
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
    };
    return module;
}
