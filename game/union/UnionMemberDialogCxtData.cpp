/*
 * Sends the requests of four dialogs and reacts to their answers. Kick-out and post change go to
 * UnionDataMgr straight from the request method, while hand-over and disbanding first pass through
 * askPassword and send from onPassWordSure. Answers are handled by the Resp methods listed in each
 * eventMethods table. The post-change and hand-over models also watch the member list property,
 * rebuild their rows from it and then call reDrawUI.
 */
#include "game/union/UnionMemberDialogCxtData.h"

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionConfig.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionWidgets.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

using MemberList = std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>;

void closeDialog(ViewType type) {
    if (auto* w = UIMgr::getInstance()) w->closeWindow(type);
}

// Opens the masked prompt; the typed password reaches `onSure` of a live view-model only.
template <class Model>
void askPassword(Model& model) {
    // A weak pointer keeps the open prompt from holding the model alive. Getting it needs a model
    // already owned by a shared_ptr, so askPassword cannot be called from a constructor.
    std::weak_ptr<vell::ui::BaseWindowContextData> weak = model.shared_from_this();
    if (auto* w = UIMgr::getInstance())
        vell::ui::UnionPassWordSureView(*w, [weak](std::string passWord) {
            auto self = std::static_pointer_cast<Model>(weak.lock());
            // A model can outlive its dialog while someone still holds it, so disposed() is tested
            // besides the lock. When either test fails nothing is moved out, and the erase below
            // still finds the typed text.
            if (self && !self->disposed()) self->onPassWordSure(std::move(passWord));
            secureErase(passWord);
        });
}

}  // namespace

UnionKickOutSureCxtData::UnionKickOutSureCxtData(const UnionMemberCxtData& info,
                                                 std::function<void()> callback) {
    // The callback is kept for the answer: KickOutResp runs it through callBack() after closing
    // the dialog.
    closeCallBack = std::move(callback);
    initData(info);
}

const vell::core::MethodTable& UnionKickOutSureCxtData::eventMethods() const {
    // Built once on first use and shared by all instances; it adds this class's handler to those
    // of the base class.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("KickOutResp", &UnionKickOutSureCxtData::KickOutResp)});
    return table;
}

void UnionKickOutSureCxtData::initData(const UnionMemberCxtData& info) {
    SCRIPT_HOOK(UnionKickOutSureCxtData, initData, info);
    // Copies the row, so the dialog keeps its name and id even when the member list is rebuilt
    // while it is open.
    memberInfo = info;
    label1 = unionText("union_txt_sfqdjcytclm", {memberInfo.userName});
}

void UnionKickOutSureCxtData::KickOutReq() {
    SCRIPT_HOOK(UnionKickOutSureCxtData, KickOutReq);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->KickOutReq(memberInfo.userId, this);
}

void UnionKickOutSureCxtData::KickOutResp(const moraline::KickOutResp& info) {
    SCRIPT_HOOK(UnionKickOutSureCxtData, KickOutResp, info);
    // Closing may make the window drop its reference to this model. The local shared pointer keeps
    // it alive until callBack() has run.
    auto self = shared_from_this();
    closeDialog(ViewType::UnionKickOutSure);
    callBack();
}

UnionChangePostCxtData::UnionChangePostCxtData(const UnionMemberCxtData& info,
                                               std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData(info);
}

const vell::core::MethodTable& UnionChangePostCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ChangeUnionPositionResp", &UnionChangePostCxtData::ChangeUnionPositionResp)});
    return table;
}

void UnionChangePostCxtData::initData(const UnionMemberCxtData& info) {
    SCRIPT_HOOK(UnionChangePostCxtData, initData, info);
    memberInfo = info;
    // The callback captures a plain this, so the subscription must not outlive the model.
    addPropertyChange<MemberList>(
        std::string(UnionDataMgr::kMemberList),
        [this](const auto&, const auto& current, bool) { onMemberListChanged(current); });
}

void UnionChangePostCxtData::onMemberListChanged(const MemberList& members) {
    SCRIPT_HOOK(UnionChangePostCxtData, onMemberListChanged, members);
    // Stands in for a missing list, so the posts still get rows, each with 0 holders. The rows are
    // assigned into the existing vector, not a new one, so whoever holds postDataList sees the new
    // content.
    const std::vector<moraline::UnionMemberDataMsg> none;
    auto* mgr = UnionDataMgr::getInstance();
    *postDataList = unionPostRows(memberInfo, members ? *members : none, mgr ? mgr->unionLevel() : 0);
    reDrawUI();
}

void UnionChangePostCxtData::ChangeUnionPositionReq(UnionPostType post) {
    SCRIPT_HOOK(UnionChangePostCxtData, ChangeUnionPositionReq, post);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionPositionReq(memberInfo.userId, post, this);
}

void UnionChangePostCxtData::ChangeUnionPositionResp(const moraline::ChangeUnionPositionResp& info) {
    SCRIPT_HOOK(UnionChangePostCxtData, ChangeUnionPositionResp, info);
    // Holds the model across the close, as in KickOutResp, because callBack() still needs it.
    auto self = shared_from_this();
    closeDialog(ViewType::UnionChangePost);
    callBack();
}

std::string unionDemiseWealthText(std::int64_t wealth, std::int64_t cost) {
    // Only a wealth strictly below the cost is coloured: 500 against 800 gives "[clr=22][i]500",
    // and 800 against 800 gives "[i]800".
    const std::string shown = (wealth < cost ? "[clr=22][i]" : "[i]") + std::to_string(wealth);
    return unionText("union_txt_lmcfz", {shown});
}

const vell::core::MethodTable& UnionDemiseCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("UnionDemiseResp", &UnionDemiseCxtData::UnionDemiseResp)});
    return table;
}

// The constructor calls this virtual method, and during construction the call resolves to this
// class's version; an override in a derived class would not run then.
void UnionDemiseCxtData::initData() {
    SCRIPT_HOOK(UnionDemiseCxtData, initData);
    label3 = Language::getText("union_txt_lmzrts");
    addPropertyChange<MemberList>(
        std::string(UnionDataMgr::kMemberList),
        [this](const auto&, const auto& current, bool) { onMemberListChanged(current); });
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionMsgChange(current); });
}

void UnionDemiseCxtData::onMemberListChanged(const MemberList& members) {
    SCRIPT_HOOK(UnionDemiseCxtData, onMemberListChanged, members);
    // A null list is treated as empty, which leaves no candidates and makes the view show label3.
    const std::vector<moraline::UnionMemberDataMsg> none;
    *memberList = unionDeputies(members ? *members : none, vell::core::TimeCounter::now());
    reDrawUI();
}

void UnionDemiseCxtData::onUnionMsgChange(const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionDemiseCxtData, onUnionMsgChange, current);
    std::int64_t cost = 0;
    // Reading the cost may throw. It then stays 0, the error is logged, and the labels are still
    // built, with no colour on a wealth of 0 or more.
    try {
        cost = UnionConfig::UniontransferCostNum();
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("union hand-over cost: ") + e.what());
    }
    // Without union data the wealth counts as 0, so any positive cost shows it coloured.
    const std::int64_t wealth = current && current->has_data() ? current->data().wealth() : 0;
    label2 = unionText("union_txt_zrxyxhcfz", {std::to_string(cost)});
    label1 = unionDemiseWealthText(wealth, cost);
    reDrawUI();
}

void UnionDemiseCxtData::UnionDemiseReq(std::int64_t userId) {
    SCRIPT_HOOK(UnionDemiseCxtData, UnionDemiseReq, userId);
    // Stored before the prompt opens, since the prompt hands back the password alone and
    // onPassWordSure takes the target from here. Choosing another candidate replaces it.
    currentUserId = userId;
    askPassword(*this);
}

void UnionDemiseCxtData::onPassWordSure(std::string passWord) {
    SCRIPT_HOOK(UnionDemiseCxtData, onPassWordSure, passWord);
    moraline::UnionDemiseReq req;
    req.set_userid(currentUserId);
    req.set_password(passWord);
    sendMsg(ProtoColID::S_UNION_DEMISE, &req, true);
    // set_password made a second copy inside the request, so both that copy and the parameter are
    // erased. This has to follow sendMsg, which reads the request.
    secureErase(*req.mutable_password());
    secureErase(passWord);
}

void UnionDemiseCxtData::UnionDemiseResp(const moraline::UnionDemiseResp& info) {
    SCRIPT_HOOK(UnionDemiseCxtData, UnionDemiseResp, info);
    if (info.ret() != 0) return;
    // From here on no field of this model is used, so unlike KickOutResp it needs no shared
    // pointer to itself.
    closeDialog(ViewType::UnionDemise);
    if (auto* w = UIMgr::getInstance()) w->showTipBox(Language::getText("union_txt_lmzrcg"), nullptr);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->LookUnionMemberInfoReq();
}

const vell::core::MethodTable& UnionDisbandCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("DisbandUnionResp", &UnionDisbandCxtData::DisbandUnionResp)});
    return table;
}

void UnionDisbandCxtData::DisbandUnionReq() {
    SCRIPT_HOOK(UnionDisbandCxtData, DisbandUnionReq);
    askPassword(*this);
}

void UnionDisbandCxtData::onPassWordSure(std::string passWord) {
    SCRIPT_HOOK(UnionDisbandCxtData, onPassWordSure, passWord);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->DisbandUnionReq(passWord, this);
    // Runs after the request call, which takes the password from this string.
    secureErase(passWord);
}

void UnionDisbandCxtData::DisbandUnionResp(const moraline::DisbandUnionResp& info) {
    SCRIPT_HOOK(UnionDisbandCxtData, DisbandUnionResp, info);
    // A refusal's text is already shown; the dialog hides either way.
    if (auto* w = UIMgr::getInstance()) w->HideWindow(ViewType::UnionDisband);
}
