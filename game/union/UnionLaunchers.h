#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class RewardMsg;
class NoticePositionChangeMsg;
}  // namespace moraline
struct UnionMemberCxtData;

namespace vell::ui {

// Destroys the union windows, with or without the union home.
void DestroyUnion(UIMgr& ui);
void DestroyUnionWithOutHome(UIMgr& ui);
// Union launchers (game/union/UnionLaunchers.cpp)
void showUnionHome(UIMgr& ui);
void showUnionCreate(UIMgr& ui);
void showUnionCreateSuccess(UIMgr& ui, const std::string& unionName, const std::string& passWord);
void showUnionSearch(UIMgr& ui);
// One position-change notice; callback runs when it is dismissed.
void showUnionMessageView(UIMgr& ui, const moraline::NoticePositionChangeMsg& msg,
                          std::function<void()> callback);
void showUnionDetailInfoView(UIMgr& ui);
void showUnionSelecteBanner(UIMgr& ui, std::int32_t curId, std::function<void(std::string)> callback);
void showUnionChangePassWordView(UIMgr& ui);
void showUnionSetPassWordView(UIMgr& ui, std::function<void()> callback);
void UnionPassWordSureView(UIMgr& ui, std::function<void(std::string)> callback);
// The management window on the member list; its dialogs for a member, the hand-over and
// disbanding, the rename and the banner change.
void UnionManagementView(UIMgr& ui);
void showUnionKickOutSureView(UIMgr& ui, const UnionMemberCxtData& memberinfo,
                              std::function<void()> callback);
void showUnionChangePostView(UIMgr& ui, const UnionMemberCxtData& memberinfo, std::function<void()> callback);
void showUnionDemiseView(UIMgr& ui);
void showUnionDisbandView(UIMgr& ui, std::function<void()> callback);
void showUnionModifyNameView(UIMgr& ui);
void showUnionModifyBannerView(UIMgr& ui);
// Union construction, shop and ranking launchers (game/union/UnionBuildingsLaunchers.cpp)
void UnionConstructView(UIMgr& ui);
void showUnionShop(UIMgr& ui);
void showUnionRank(UIMgr& ui);
// Union boss launchers (game/union/boss/UnionBossLaunchers.cpp)
void showUnionDungeonView(UIMgr& ui);
void showUnionDungeonOpenView(UIMgr& ui, std::int32_t bossId);
void showUnionDungeonDmgRankView(UIMgr& ui, std::int32_t bossId);
void showUnionDungeonFightBossView(UIMgr& ui, std::int32_t bossId);
void showUnionFightWin(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                       const std::string& bossName, const std::string& damage,
                       std::function<void()> callback);
void showUnionFightLose(UIMgr& ui, const std::vector<moraline::RewardMsg>& rewardList,
                        const std::string& bossName, const std::string& damage,
                        std::function<void()> callback);

}  // namespace vell::ui
