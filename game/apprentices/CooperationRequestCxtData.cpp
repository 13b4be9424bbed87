/*
 * Turns server messages into display-ready rows for two windows: one model asks for the open
 * applications and follows them, the other copies a list that ApprenticeDataMgr already holds.
 * Both constructors run initData, so the labels are set as soon as the object exists. In the first
 * model the rows arrive later through GetCooperationApplyResp, and DealCooperationResp takes out
 * the one that was dealt with; both end in reDrawUI. That model is registered for the
 * DealCooperationResp event from initData until dispose, so its owner has to call dispose before
 * dropping it.
 */
#include "game/apprentices/CooperationRequestCxtData.h"

#include <algorithm>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

namespace {

// Status of a failed request that the other player turned down; the failed list treats every other
// status as timed out.
constexpr int kReject = 2;

}  // namespace

// initData runs before the callback is stored, so the request for the applications is sent while
// closeCallBack is not yet set; initData must not rely on it.
EntrepreneurshipRequestCxtData::EntrepreneurshipRequestCxtData(std::function<void()> callback) {
    initData();
    closeCallBack = std::move(callback);
}

// initData registers for DealCooperationResp by its string name, so the entry here, registerIn and
// deregisterIn have to change together. The table is built on the first call and shared by all
// instances.
const vell::core::MethodTable& EntrepreneurshipRequestCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("GetCooperationApplyResp", &EntrepreneurshipRequestCxtData::GetCooperationApplyResp),
         method("DealCooperationResp", &EntrepreneurshipRequestCxtData::DealCooperationResp)});
    return table;
}

void EntrepreneurshipRequestCxtData::initData() {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, initData);
    BaseWindowContextData::initData();
    title = Language::getText("apprentice_txt_hzcyqq");
    buttonLabel = Language::getText("apprentice_btn_yjjj");
    descript = Language::getText("apprentice_txt_zsmysdhzqq");
    sourceLabel = Language::getText("apprentice_txt_dx");
    levelLabel = Language::getText("txt_dengji_zw");
    fashionLabel = Language::getText("txt_shishangli");
    GetCooperationApplyReq();
    vell::core::Event::registerIn("DealCooperationResp", *this, "DealCooperationResp");
}

void EntrepreneurshipRequestCxtData::GetCooperationApplyReq() {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, GetCooperationApplyReq);
    moraline::GetCooperationApplyReq msg;
    sendMsg(ProtoColID::S_GET_COOPERATION_APPLY_DATA, &msg, true);
}

void EntrepreneurshipRequestCxtData::GetCooperationApplyResp(const moraline::GetCooperationApplyResp& info) {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, GetCooperationApplyResp, info);
    // Each answer carries the whole list, so the old rows are replaced, not added to.
    cooperateList.clear();
    for (const auto& apply : info.data()) {
        ApprentPlayerInfoCxtData row;
        // The nickname is text typed by a player; escaping keeps markup in it from being
        // interpreted by the label.
        row.name = vell::ui::UBBParser::escapePlayerText(apply.nickname());
        row.apprenticeName = apply.apprenticename();
        // A fashion value that count cannot deliver is shown as 0 and the row is kept.
        row.fathionValue = vell::core::StringFormat::getFashionFormat(
            vell::core::server::count("ApplyDataMsg.fashion", apply.fashion()).value_or(0));
        row.levelName = JourneyDataMgr::getApprenticeTitle(
            apply.title(), JourneyDataMgr::getApprenticeGender(apply.apprenticeno()));
        // The numeric title is kept beside its display name because the panel matches the player's
        // own apprentices against it.
        row.level = apply.title();
        row.image = apprentices::grownIcon(apply.apprenticeno());
        row.cooperationId = apply.id();
        cooperateList.push_back(std::move(row));
    }
    reDrawUI();
}

// Only forwards the decision. The row stays in cooperateList until DealCooperationResp confirms
// it, so a failed request loses nothing.
void EntrepreneurshipRequestCxtData::DealCooperationReq(std::int64_t otherCooperationId, bool agree,
                                                        std::int64_t selfCooperationId, std::int32_t itemId) {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, DealCooperationReq, otherCooperationId, agree,
                selfCooperationId, itemId);
    if (auto* mgr = ApprenticeDataMgr::getInstance())
        mgr->DealCooperationReq(otherCooperationId, agree, selfCooperationId, itemId);
}

void EntrepreneurshipRequestCxtData::DealCooperationResp(const moraline::DealCooperationResp& info) {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, DealCooperationResp, info);
    // Any code but 0 leaves the list as it was, and the application can be dealt with again.
    if (info.ret() != 0) return;
    if (info.has_record()) {
        if (auto* ui = vell::ui::UIMgr::getInstance())
            showEntrepreneurshipSuccess(*ui, info.record(), nullptr);
        // An accepted application is identified by the record itself. An answer without a record
        // names none, so the id that the view stored before sending the refusal is used. With rows
        // 11, 12 and 13 and a refusal of 12, the stored 12 removes the middle row.
        cooperateSuccessID = info.record().otherinfo().cooperationid();
    }
    const auto dealt = cooperateSuccessID;
    std::erase_if(cooperateList,
                  [dealt](const ApprentPlayerInfoCxtData& row) { return row.cooperationId == dealt; });
    reDrawUI();
}

// Leaves cooperateList untouched; the window that calls this hides itself right afterwards.
void EntrepreneurshipRequestCxtData::RejectAllCooperationReq() {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, RejectAllCooperationReq);
    moraline::RejectAllCooperationReq msg;
    sendMsg(ProtoColID::S_REJECT_ALL_COOPERATION, &msg, false);
}

void EntrepreneurshipRequestCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipRequestCxtData, dispose);
    // Takes back the registration made in initData, with the same event, object and method name,
    // before the base class is torn down.
    vell::core::Event::deregisterIn("DealCooperationResp", *this, "DealCooperationResp");
    BaseWindowContextData::dispose();
}

EntrepreneurshipReqFaileCxtData::EntrepreneurshipReqFaileCxtData() {
    initData();
}

// Needs no server request: the rows come straight from the manager's list and are complete when
// the constructor returns. Without a manager the labels are still set and msgList stays empty.
void EntrepreneurshipReqFaileCxtData::initData() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileCxtData, initData);
    BaseWindowContextData::initData();
    title = Language::getText("apprentice_txt_qfzhhr");
    apprenticeshipLabel = Language::getText("apprentice_txt_xt");
    ObjectLabel = Language::getText("apprentice_txt_dx");
    backMoneyLabel = Language::getText("apprentice_txt_fh");
    buttonLabel = Language::getText("btn_queding");
    // Both reason texts must be loaded before the loop, which copies one of them into each row.
    timeOutLable = Language::getText("apprentice_txt_cyqqcs");
    reFuseLable = Language::getText("apprentice_txt_cyqqbj");
    auto* mgr = ApprenticeDataMgr::getInstance();
    if (!mgr) return;
    for (const auto& failed : mgr->getCooperationFaileList()) {
        RequestCxtData row;
        row.name = failed.apprenticename();
        row.apprenticeshipName = failed.apprenticename();
        // Only the first reward entry is shown. A request without one is logged but still gets its
        // row, with an empty icon and count.
        if (failed.has_reward() && failed.reward().reward_size() > 0) {
            const auto& first = failed.reward().reward(0);
            row.itemIcon = ResMgr::getAssetsPath(ResIconType::ItemIcon, std::to_string(first.itemid()));
            row.itemNums = first.value();
        } else {
            vell::core::DebugTool::LogError("apprentices: a failed request without its returned item");
        }
        row.apprenticeshipImage = apprentices::grownIcon(failed.apprenticeno());
        row.title = failed.status() == kReject ? reFuseLable : timeOutLable;
        msgList.push_back(std::move(row));
    }
}

void EntrepreneurshipReqFaileCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipReqFaileCxtData, dispose);
    BaseWindowContextData::dispose();
    // initData appends to msgList, so the rows are dropped here together with the model.
    msgList.clear();
}
