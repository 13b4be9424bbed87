// The launchers of the union's windows.

#include "game/union/UnionLaunchers.h"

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

// Each call builds a new model, so nothing from an earlier search window is carried over through
// it. Most launchers here work this way.
void showUnionSearch(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionSearch, ui);
    ui.ShowWindow(ViewType::UnionSearch, withModel(std::make_shared<UnionSearchCxtData>()));
}

void showUnionCreate(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionCreate, ui);
    ui.ShowWindow(ViewType::UnionCreate, withModel(std::make_shared<UnionCreateCxtData>()));
}

void showUnionCreateSuccess(UIMgr& ui, const std::string& unionName, const std::string& passWord) {
    SCRIPT_HOOK_AS(UIMgr, showUnionCreateSuccess, ui, unionName, passWord);
    // The dialog shows the name the server pushed, not the one typed.
    ui.ShowWindow(ViewType::UnionCreateSuccess,
                  withModel(std::make_shared<UnionCreateSucessCxtData>(passWord)));
}

// Closes the other union windows before the unlock check, so they go even when the check then
// refuses the home.
void showUnionHome(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionHome, ui);
    DestroyUnionWithOutHome(ui);
    // Returning here also avoids building the model, whose constructor can already send a data
    // request.
    if (!ui.checkUnLockSys(GameSystem::Union, true)) return;
    ui.ShowWindow(ViewType::UnionHome, withModel(std::make_shared<UnionHomeCxtData>()));
}

// Shows a notice in one of three ways: a tip box for a demotion, a message box for being kicked
// out, and the UnionMessage window for the other types. The callback is handed on in each case
// because the home's notice chain uses it to move on to the next notice.
void showUnionMessageView(UIMgr& ui, const moraline::NoticePositionChangeMsg& msg,
                          std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionMessageView, ui, msg, callback);
    // Reads a missing parameter as empty text: with one parameter sent, param(0) is that text and
    // param(1) is "". It holds msg by reference, so it must not be kept beyond this call.
    const auto param = [&msg](int i) { return i < msg.param_size() ? msg.param(i) : std::string(); };
    switch (static_cast<UnionMsgType>(msg.type())) {
        case UnionMsgType::Demote:
            // A demotion reads its post from the second parameter, at index 1.
            ui.showTipBox(unionText("union_txt_zwjjsm", {UnionDataMgr::postName(param(1))}),
                          std::move(callback));
            return;
        case UnionMsgType::KickOut:
            // The first parameter is text from a player, so it is escaped to keep markup typed
            // into a name from being read as markup. The second is a post and goes through
            // postName.
            ui.showMessageBox(unionText("union_txt_btclmts", {UBBParser::escapePlayerText(param(0)),
                                                              UnionDataMgr::postName(param(1))}),
                              std::move(callback), false);
            return;
        default:
            break;
    }
    // The callback is still whole here, because the cases above that move it also return.
    auto model = std::make_shared<UnionMessageCxtData>(msg, std::move(callback));
    // A notice window on screen keeps its place and takes the new notice.
    if (auto* shown = ui.GetGameWindow<UnionMessageView>(ViewType::UnionMessage); shown && shown->isShown) {
        // Calls the window directly and so passes the bare model; withModel wraps it only for
        // requests through UIMgr.
        shown->ShowWindow(model);
        return;
    }
    ui.ShowWindow(ViewType::UnionMessage, withModel(std::move(model)));
}

void showUnionDetailInfoView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDetailInfoView, ui);
    ui.ShowWindow(ViewType::UnionDetailInfo, withModel(std::make_shared<UnionDetailInfoCxtData>()));
}

// The choice comes back as a string, although the current banner is passed in as a number.
void showUnionSelecteBanner(UIMgr& ui, std::int32_t curId, std::function<void(std::string)> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionSelecteBanner, ui, curId, callback);
    ui.ShowWindow(ViewType::UnionSelecteBanner,
                  withModel(std::make_shared<UnionSelectedBannerCxtData>(curId, std::move(callback))));
}

void showUnionChangePassWordView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionChangePassWordView, ui);
    ui.ShowWindow(ViewType::UnionChangePassWord, withModel(std::make_shared<UnionChangePassWordCxtData>()));
}

// Unlike the change dialog above, this one takes a callback, which moves into the model so the
// caller can continue from there.
void showUnionSetPassWordView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionSetPassWordView, ui, callback);
    ui.ShowWindow(ViewType::UnionSetPassWord,
                  withModel(std::make_shared<UnionSetPassWordCxtData>(std::move(callback))));
}

// Its callback takes a string, so a caller cannot share one callback between this dialog and
// showUnionSetPassWordView.
void UnionPassWordSureView(UIMgr& ui, std::function<void(std::string)> callback) {
    SCRIPT_HOOK_AS(UIMgr, UnionPassWordSureView, ui, callback);
    ui.ShowWindow(ViewType::UnionPassWordSure,
                  withModel(std::make_shared<UnionPassWordSureCxtData>(std::move(callback))));
}

// A launcher function, although it is named like a view class. It opens on the member list; the
// second type can be None because UnionManagementCxtData looks at it only when the first is not
// MemberInfo.
void UnionManagementView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, UnionManagementView, ui);
    ui.ShowWindow(ViewType::UnionManagement,
                  withModel(std::make_shared<UnionManagementCxtData>(
                      UnionManagementCxtData::UIType1::MemberInfo, UnionManagementCxtData::UIType2::None)));
}

// The member's data and the follow-up action travel together in the model, so the dialog needs no
// lookup of its own to know whom it concerns.
void showUnionKickOutSureView(UIMgr& ui, const UnionMemberCxtData& memberinfo,
                              std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionKickOutSureView, ui, memberinfo, callback);
    ui.ShowWindow(ViewType::UnionKickOutSure,
                  withModel(std::make_shared<UnionKickOutSureCxtData>(memberinfo, std::move(callback))));
}

void showUnionChangePostView(UIMgr& ui, const UnionMemberCxtData& memberinfo,
                             std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionChangePostView, ui, memberinfo, callback);
    ui.ShowWindow(ViewType::UnionChangePost,
                  withModel(std::make_shared<UnionChangePostCxtData>(memberinfo, std::move(callback))));
}

// Takes no member, unlike the kick-out and post dialogs, so the caller has nobody to choose
// beforehand.
void showUnionDemiseView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDemiseView, ui);
    ui.ShowWindow(ViewType::UnionDemise, withModel(std::make_shared<UnionDemiseCxtData>()));
}

void showUnionDisbandView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showUnionDisbandView, ui, callback);
    auto model = std::make_shared<UnionDisbandCxtData>();
    // The model is copied into the request, not moved, because closeCallBack is still set through
    // this pointer afterwards. Code that runs inside ShowWindow does not see the callback yet.
    ui.ShowWindow(ViewType::UnionDisband, withModel(model));
    model->closeCallBack = std::move(callback);
}

void showUnionModifyNameView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionModifyNameView, ui);
    ui.ShowWindow(ViewType::UnionModifyName, withModel(std::make_shared<UnionModifyNameCxtData>()));
}

void showUnionModifyBannerView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showUnionModifyBannerView, ui);
    ui.ShowWindow(ViewType::UnionModifyBanner, withModel(std::make_shared<UnionModifyBannerCxtData>()));
}

// Closes the home as well as the windows in the list below; the home's back button ends here.
void DestroyUnion(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyUnion, ui);
    ui.DestroyWindow({ViewType::UnionHome});
    DestroyUnionWithOutHome(ui);
}
// Leaves UnionHome out, so showUnionHome can clear the windows around it without destroying a home
// that is already open. A new union window that should close together with the home has to be
// added to this list.
void DestroyUnionWithOutHome(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyUnionWithOutHome, ui);
    ui.DestroyWindow(
        {ViewType::UnionShop,          ViewType::UnionDungeonFightBoss, ViewType::UnionManagement,
         ViewType::UnionConstruct,     ViewType::UnionDisband,          ViewType::UnionCreate,
         ViewType::UnionCreateSuccess, ViewType::UnionKickOutSure,      ViewType::UnionMessage,
         ViewType::UnionModifyBanner,  ViewType::UnionSelecteBanner,    ViewType::UnionModifyName,
         ViewType::UnionPassWordSure,  ViewType::UnionDungeonOpen,      ViewType::UnionDemise,
         ViewType::UnionChangePost,    ViewType::UnionChangePassWord,   ViewType::UnionSetPassWord,
         ViewType::UnionDetailInfo,    ViewType::UnionDungeonDmgRank,   ViewType::UnionRank});
}

}  // namespace vell::ui
