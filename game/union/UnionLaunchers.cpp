// The launchers of the union's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/union/UnionCreateCxtData.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionDetailInfoCxtData.h"
#include "game/union/UnionHomeCxtData.h"
#include "game/union/UnionManagementCxtData.h"
#include "game/union/UnionMemberDialogCxtData.h"
#include "game/union/UnionMessageCxtData.h"
#include "game/union/UnionMessageView.h"
#include "game/union/UnionModifyCxtData.h"
#include "game/union/UnionPassWordCxtData.h"
#include "game/union/UnionSearchCxtData.h"
#include "game/union/UnionSelectedBannerCxtData.h"
#include "game/union/UnionWidgets.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showUnionSearch() {
    SCRIPT_HOOK(UIMgr, showUnionSearch);
    ShowWindow(ViewType::UnionSearch, withModel(std::make_shared<UnionSearchCxtData>()));
}

void UIMgr::showUnionCreate() {
    SCRIPT_HOOK(UIMgr, showUnionCreate);
    ShowWindow(ViewType::UnionCreate, withModel(std::make_shared<UnionCreateCxtData>()));
}

void UIMgr::showUnionCreateSuccess(const std::string& unionName, const std::string& passWord) {
    SCRIPT_HOOK(UIMgr, showUnionCreateSuccess, unionName, passWord);
    // The dialog shows the name the server pushed, not the one typed.
    ShowWindow(ViewType::UnionCreateSuccess, withModel(std::make_shared<UnionCreateSucessCxtData>(passWord)));
}

void UIMgr::showUnionHome() {
    SCRIPT_HOOK(UIMgr, showUnionHome);
    DestroyUnionWithOutHome();
    if (!checkUnLockSys(GameSystem::Union, true)) return;
    ShowWindow(ViewType::UnionHome, withModel(std::make_shared<UnionHomeCxtData>()));
}

void UIMgr::showUnionMessageView(const moraline::NoticePositionChangeMsg& msg,
                                 std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionMessageView, msg, callback);
    const auto param = [&msg](int i) { return i < msg.param_size() ? msg.param(i) : std::string(); };
    switch (static_cast<UnionMsgType>(msg.type())) {
        case UnionMsgType::Demote:
            showTipBox(unionText("union_txt_zwjjsm", {UnionDataMgr::postName(param(1))}),
                       std::move(callback));
            return;
        case UnionMsgType::KickOut:
            showMessageBox(unionText("union_txt_btclmts", {UBBParser::escapePlayerText(param(0)),
                                                           UnionDataMgr::postName(param(1))}),
                           std::move(callback), false);
            return;
        default:
            break;
    }
    auto model = std::make_shared<UnionMessageCxtData>(msg, std::move(callback));
    // A notice window on screen keeps its place and takes the new notice.
    if (auto* shown = GetGameWindow<UnionMessageView>(ViewType::UnionMessage); shown && shown->isShown) {
        shown->ShowWindow(model);
        return;
    }
    ShowWindow(ViewType::UnionMessage, withModel(std::move(model)));
}

void UIMgr::showUnionDetailInfoView() {
    SCRIPT_HOOK(UIMgr, showUnionDetailInfoView);
    ShowWindow(ViewType::UnionDetailInfo, withModel(std::make_shared<UnionDetailInfoCxtData>()));
}

void UIMgr::showUnionSelecteBanner(std::int32_t curId, std::function<void(std::string)> callback) {
    SCRIPT_HOOK(UIMgr, showUnionSelecteBanner, curId, callback);
    ShowWindow(ViewType::UnionSelecteBanner,
               withModel(std::make_shared<UnionSelectedBannerCxtData>(curId, std::move(callback))));
}

void UIMgr::showUnionChangePassWordView() {
    SCRIPT_HOOK(UIMgr, showUnionChangePassWordView);
    ShowWindow(ViewType::UnionChangePassWord, withModel(std::make_shared<UnionChangePassWordCxtData>()));
}

void UIMgr::showUnionSetPassWordView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionSetPassWordView, callback);
    ShowWindow(ViewType::UnionSetPassWord,
               withModel(std::make_shared<UnionSetPassWordCxtData>(std::move(callback))));
}

void UIMgr::UnionPassWordSureView(std::function<void(std::string)> callback) {
    SCRIPT_HOOK(UIMgr, UnionPassWordSureView, callback);
    ShowWindow(ViewType::UnionPassWordSure,
               withModel(std::make_shared<UnionPassWordSureCxtData>(std::move(callback))));
}

void UIMgr::UnionManagementView() {
    SCRIPT_HOOK(UIMgr, UnionManagementView);
    ShowWindow(ViewType::UnionManagement,
               withModel(std::make_shared<UnionManagementCxtData>(UnionManagementCxtData::UIType1::MemberInfo,
                                                                  UnionManagementCxtData::UIType2::None)));
}

void UIMgr::showUnionKickOutSureView(const UnionMemberCxtData& memberinfo, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionKickOutSureView, memberinfo, callback);
    ShowWindow(ViewType::UnionKickOutSure,
               withModel(std::make_shared<UnionKickOutSureCxtData>(memberinfo, std::move(callback))));
}

void UIMgr::showUnionChangePostView(const UnionMemberCxtData& memberinfo, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionChangePostView, memberinfo, callback);
    ShowWindow(ViewType::UnionChangePost,
               withModel(std::make_shared<UnionChangePostCxtData>(memberinfo, std::move(callback))));
}

void UIMgr::showUnionDemiseView() {
    SCRIPT_HOOK(UIMgr, showUnionDemiseView);
    ShowWindow(ViewType::UnionDemise, withModel(std::make_shared<UnionDemiseCxtData>()));
}

void UIMgr::showUnionDisbandView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showUnionDisbandView, callback);
    auto model = std::make_shared<UnionDisbandCxtData>();
    ShowWindow(ViewType::UnionDisband, withModel(model));
    model->closeCallBack = std::move(callback);
}

void UIMgr::showUnionModifyNameView() {
    SCRIPT_HOOK(UIMgr, showUnionModifyNameView);
    ShowWindow(ViewType::UnionModifyName, withModel(std::make_shared<UnionModifyNameCxtData>()));
}

void UIMgr::showUnionModifyBannerView() {
    SCRIPT_HOOK(UIMgr, showUnionModifyBannerView);
    ShowWindow(ViewType::UnionModifyBanner, withModel(std::make_shared<UnionModifyBannerCxtData>()));
}

}  // namespace vell::ui
