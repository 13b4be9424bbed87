/*
 * Loads the screen's texts, asks the server for cooperation results and turns the replies into
 * windows and view updates. The success reply copies the unread records into cooprationList, and
 * showOneCooperationSuccess walks them with curIdx, one window after another, before it turns to
 * the failures. The records entry is a separate request whose reply fills recordList and ends in
 * batchUpdate, where the view decides what to do. News arrives through a property subscription and
 * is trimmed into msgList, which the view empties once it has shown the lines.
 */
#include "game/apprentices/EntrepreneurshipMainCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::core::Language;

// initData runs before any shared_ptr owns the object, so nothing it calls directly may reach
// showOneCooperationSuccess, which needs shared_from_this.
EntrepreneurshipMainCxtData::EntrepreneurshipMainCxtData() {
    initData();
}

// Maps method names to handlers for event dispatch. The handler name given to registerIn in
// initData has to match an entry here. The table is static, so it is built once and shared by all
// instances.
const vell::core::MethodTable& EntrepreneurshipMainCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("CooperationRecordResp", &EntrepreneurshipMainCxtData::CooperationRecordResp),
         method("GetCooperationSuccessResp", &EntrepreneurshipMainCxtData::GetCooperationSuccessResp)});
    return table;
}

void EntrepreneurshipMainCxtData::initData() {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, initData);
    BaseWindowContextData::initData();
    txt_title = Language::getText("apprentice_txt_xtcy");
    btn_ycy = Language::getText("apprentice_btn_ycy");
    btn_wcy = Language::getText("apprentice_btn_wcy");
    dialog = Language::getText("apprentice_txt_xtcyts");
    // Without an unlock row for this system heroImage stays empty.
    if (const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(
                static_cast<std::int32_t>(vell::ui::GameSystem::ApprenticeSys)))
        heroImage = vellGameData::heroImage(*row);
    bgImage = ResMgr::getAssetsPath(ResIconType::ApprenticeBg, "apprentice_background_img_30");
    // The listener is in place before the requests go out, so the reply finds it. Failures are
    // requested ahead of successes, because the success reply starts the chain that ends by asking
    // the manager whether there are failures.
    vell::core::Event::registerIn("GetCooperationSuccessResp", *this, "GetCooperationSuccessResp");
    if (auto* mgr = ApprenticeDataMgr::getInstance()) {
        mgr->GetCooperationFailedReq();
        mgr->GetCooperationSuccessReq();
    }
    addPropertyChange<TalkList>(TalkDataMgr::listKey(TalkType::Apprentice),
                                [this](const TalkList& last, const TalkList& current, bool first) {
                                    SyncTalkDataMsg(last, current, first);
                                });
}

void EntrepreneurshipMainCxtData::CooperationRecordReq() {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, CooperationRecordReq);
    moraline::CooperationRecordReq msg;
    sendMsg(ProtoColID::S_GET_COOPERATION_RECORD, &msg, true);
}

void EntrepreneurshipMainCxtData::CooperationRecordResp(const moraline::CooperationRecordResp& reply) {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, CooperationRecordResp, reply);
    // assign replaces the earlier records, so asking twice does not double the list.
    recordList.assign(reply.record().begin(), reply.record().end());
    // With records, their window is opened first and the batch update then lets the main view hide
    // itself. Without any, the update alone runs and the view switches to its empty state.
    if (!recordList.empty())
        if (auto* ui = vell::ui::UIMgr::getInstance()) showEntrepreneurshipAlready(*ui);
    batchUpdate();
}

void EntrepreneurshipMainCxtData::GetCooperationSuccessResp(
    const moraline::GetCooperationSuccessResp& reply) {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, GetCooperationSuccessResp, reply);
    auto* mgr = ApprenticeDataMgr::getInstance();
    cooprationList =
        mgr ? mgr->getUnReadCooperationSuccessList() : std::vector<moraline::CooperationRecordData>{};
    showOneCooperationSuccess();
}

void EntrepreneurshipMainCxtData::showOneCooperationSuccess() {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, showOneCooperationSuccess);
    // With two records, curIdx goes 0, 1, 2: the first two calls each open a window, and the third
    // finds 2 < 2 false and falls through to the failures. An empty list goes there at once.
    if (curIdx < cooprationList.size()) {
        auto* core = vell::core::GameCore::It();
        if (!core) return;
        // The chain goes on after this screen is gone: the success window's callback holds this model.
        auto self = std::static_pointer_cast<EntrepreneurshipMainCxtData>(shared_from_this());
        core->startRoutine(vell::core::kpUtility::DelayCallBack([self] {
            // Checked again because this runs later, when the list may have been replaced by a new
            // reply.
            if (self->curIdx >= self->cooprationList.size()) return;
            // The record is copied and curIdx advanced before the window opens, so its callback
            // already sees the next position.
            const auto record = self->cooprationList[self->curIdx++];
            if (auto* ui = vell::ui::UIMgr::getInstance())
                showEntrepreneurshipSuccess(*ui, record, [self] { self->showOneCooperationSuccess(); });
        }));
        return;
    }
    auto* mgr = ApprenticeDataMgr::getInstance();
    if (mgr && mgr->hasCooperationFaileList())
        if (auto* ui = vell::ui::UIMgr::getInstance()) showEntrepreneurshipRequestFaileView(*ui);
}

void EntrepreneurshipMainCxtData::SyncTalkDataMsg(const TalkList& last, const TalkList& current, bool first) {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, SyncTalkDataMsg, last, current, first);
    if (!current) return;
    // Keeps the newest kNewsLines lines. With 13 messages, indexes 10, 11 and 12 each push out the
    // oldest line, which leaves messages 3 to 12. The queue is cleared afterwards, so the next
    // call starts empty and the index test holds.
    for (std::size_t i = 0; i < current->size(); ++i) {
        if (i >= kNewsLines && !msgQue.empty()) msgQue.pop_front();
        msgQue.push_back(TalkDataMgr::getScrollText((*current)[i]));
    }
    msgList.assign(msgQue.begin(), msgQue.end());
    msgQue.clear();
    reDrawUI();
}

void EntrepreneurshipMainCxtData::dispose() {
    SCRIPT_HOOK(EntrepreneurshipMainCxtData, dispose);
    // Undoes the registration made in initData, with the same event and method names.
    vell::core::Event::deregisterIn("GetCooperationSuccessResp", *this, "GetCooperationSuccessResp");
    BaseWindowContextData::dispose();
}
