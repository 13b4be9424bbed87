#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class UserShowData;
}  // namespace moraline
struct ExtendRewardData;

namespace vell::ui {

// The street's top bar and its city scene.
void showMainTopBar(UIMgr& ui);
void showMainSceneView(UIMgr& ui);
// Launchers that do nothing, for scripts to replace.
void showMyHome(UIMgr& ui);
void showShopDetailInfo(UIMgr& ui, int32_t shopId);
void showBuildeInfo(UIMgr& ui, int32_t id);
// Street launchers (game/street/StreetLaunchers.cpp)
// A shop's detail window, its star-up window, the offline-earnings dialog.
void showBuildeCreate(UIMgr& ui, int32_t id);
void showBuildeUpStar(UIMgr& ui, int32_t buildId);
void showLoginAddGold(UIMgr& ui, const std::string& money, int32_t addTime, std::function<void()> callback);
// The new-shop pop-up of a dungeon reward; callback runs when it is confirmed.
void showUnLockNewFeaterVeiw(UIMgr& ui, const ExtendRewardData& reward, std::function<void()> callback);
// Street role launchers (game/street/StreetRoleLaunchers.cpp)
void showMainRolerView(UIMgr& ui);
void showMainRolerReNameView(UIMgr& ui);
void showMainRolerUpGradeView(UIMgr& ui, std::function<void()> callback);
void showChangeHeadIconView(UIMgr& ui);
void showPlayerInfoUI(UIMgr& ui, const moraline::UserShowData& info);

}  // namespace vell::ui
