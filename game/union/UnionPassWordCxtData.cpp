/*
 * Checks union passwords typed into the dialogs and passes them on. The change and set models run
 * the same local check first, then give the request to UnionDataMgr with themselves as the last
 * argument, and list ChangeUnionPassResp in their method tables as the handler of the reply. The
 * prompt model sends nothing itself: it gives the typed text to the callback it was built with.
 */
#include "game/union/UnionPassWordCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionWidgets.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

// The mismatch test comes first: "abc" confirmed as "abd" gives 235 although it is also too short,
// "abc" confirmed as "abc" gives 252, and "abcdef" twice gives 0. Units are not bytes: a character
// that needs a surrogate pair counts as two.
std::int32_t unionNewPassCheck(const std::string& newPass, const std::string& surePass) {
    if (surePass != newPass) return 235;
    if (utf16Length(newPass) < 6) return 252;
    return 0;
}

const vell::core::MethodTable& UnionChangePassWordCxtData::eventMethods() const {
    // Static, so it is built on the first call and shared by the instances; baseMethods() goes in
    // too, so that the inherited handlers are not lost.
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ChangeUnionPassResp", &UnionChangePassWordCxtData::ChangeUnionPassResp)});
    return table;
}

void UnionChangePassWordCxtData::initData() {
    SCRIPT_HOOK(UnionChangePassWordCxtData, initData);
    inputTips1 = Language::getText("union_txt_jmmts");
    inputTips2 = Language::getText("union_txt_xmmts");
    inputTips3 = Language::getText("union_txt_qrmmts");
}

bool UnionChangePassWordCxtData::ChangeUnionPassReq(const std::string& oldPass, const std::string& newPass,
                                                    const std::string& surePass) {
    SCRIPT_HOOK(UnionChangePassWordCxtData, ChangeUnionPassReq, oldPass, newPass, surePass);
    if (const auto code = unionNewPassCheck(newPass, surePass)) {
        LogError(code);
        return false;
    }
    // The old password is not checked here. True means only that the local check passed; the
    // verdict arrives later in ChangeUnionPassResp.
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionPassReq(oldPass, newPass, this);
    return true;
}

void UnionChangePassWordCxtData::ChangeUnionPassResp(const moraline::ChangeUnionPassResp& resp) {
    SCRIPT_HOOK(UnionChangePassWordCxtData, ChangeUnionPassResp, resp);
    // A refusal's text is already shown; the dialog closes either way.
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::UnionChangePassWord);
}

// The callback waits in closeCallBack until a reply with ret 0 arrives.
UnionSetPassWordCxtData::UnionSetPassWordCxtData(std::function<void()> callback) {
    closeCallBack = std::move(callback);
    initData();
}

const vell::core::MethodTable& UnionSetPassWordCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ChangeUnionPassResp", &UnionSetPassWordCxtData::ChangeUnionPassResp)});
    return table;
}

void UnionSetPassWordCxtData::initData() {
    SCRIPT_HOOK(UnionSetPassWordCxtData, initData);
    inputTips = Language::getText("union_txt_xmmts");
}

bool UnionSetPassWordCxtData::ChangeUnionPassReq(const std::string& newPass, const std::string& surePass) {
    SCRIPT_HOOK(UnionSetPassWordCxtData, ChangeUnionPassReq, newPass, surePass);
    if (const auto code = unionNewPassCheck(newPass, surePass)) {
        LogError(code);
        return false;
    }
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionPassReq("", newPass, this);
    return true;
}

void UnionSetPassWordCxtData::ChangeUnionPassResp(const moraline::ChangeUnionPassResp& resp) {
    SCRIPT_HOOK(UnionSetPassWordCxtData, ChangeUnionPassResp, resp);
    if (resp.ret() != 0) return;
    // Kept alive: closing the window disposes this view-model.
    auto self = shared_from_this();
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::UnionSetPassWord);
    // Last on purpose, so that the caller's code runs after the close has been asked for.
    callBack();
}

UnionPassWordSureCxtData::UnionPassWordSureCxtData(std::function<void(std::string)> callback) {
    closeCallBackString = std::move(callback);
    initData();
}

void UnionPassWordSureCxtData::initData() {
    SCRIPT_HOOK(UnionPassWordSureCxtData, initData);
    label2 = Language::getText("union_txt_lmmmts");
}

// Takes the text as typed, even when empty: unionNewPassCheck is for new passwords only. Closing
// the dialog is left to the view.
void UnionPassWordSureCxtData::sureClick(const std::string& passWord) {
    SCRIPT_HOOK(UnionPassWordSureCxtData, sureClick, passWord);
    if (closeCallBackString) closeCallBackString(passWord);
}
