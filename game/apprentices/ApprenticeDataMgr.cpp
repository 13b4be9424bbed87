/*
 * Keeps the player's apprentice seats and cooperation entries, each wrapped in a property entry
 * whose value is replaced when a newer record arrives. The request methods only send a message and
 * change nothing here; state changes when the server's messages reach the handlers named in
 * eventMethods. Seat and cooperation records both go through updateData, which finds the matching
 * entry or adds one. Lists of finished and failed cooperations are held apart and handed out once.
 * clear returns the manager to its empty state.
 */
#include "game/apprentices/ApprenticeDataMgr.h"

#include <limits>

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"

namespace {

// Does nothing while the red point system does not exist, so it can be called from onCreate and
// clear at any time.
void redDot(RedPointType type, RedPointStatus status) {
    if (auto* red = RedPointSys::getInstance()) red->updata(type, status);
}

// The message carries the status as a plain integer, so the enum value is converted once for the
// comparisons below.
constexpr auto kSuccess = static_cast<std::int32_t>(CooperationStatusEnum::SUCCESS);

// Moves the list out and leaves an empty one behind, so the same records are not handed out twice.
// A list that was never received also yields an empty vector.
template <class T>
std::vector<T> takeAll(std::optional<std::vector<T>>& list) {
    std::vector<T> taken;
    if (list) taken.swap(*list);
    return taken;
}

}  // namespace

void ApprenticeDataMgr::onCreate() {
    SCRIPT_HOOK(ApprenticeDataMgr, onCreate);
    BaseNetSingleton<ApprenticeDataMgr>::onCreate();
    redDot(RedPointType::Apprentice, RedPointStatus::Hide);
}

void ApprenticeDataMgr::initEvent() {
    SCRIPT_HOOK(ApprenticeDataMgr, initEvent);
    // The last argument names the handler, which has to be present under the same name in the
    // table of eventMethods.
    vell::core::Event::registerIn("SyncApprenticeData", *this, "SyncApprenticeData");
    vell::core::Event::registerIn("GetUnCooperationDataResp", *this, "GetUnCooperationDataResp");
}

const vell::core::MethodTable& ApprenticeDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(),
        {method("SyncApprenticeData", &ApprenticeDataMgr::SyncApprenticeData),
         method("GetUnCooperationDataResp", &ApprenticeDataMgr::GetUnCooperationDataResp),
         method("GetCooperationSuccessResp", &ApprenticeDataMgr::GetCooperationSuccessResp),
         method("GetCooperationFailedResp", &ApprenticeDataMgr::GetCooperationFailedResp)});
    return table;
}

// The returned pointers are the stored ones, yet updateData puts a new record into the entry
// instead of editing the old; a caller that keeps a pointer goes on seeing the values from before
// the next push.
std::vector<std::shared_ptr<ApprenticeData>> ApprenticeDataMgr::getApprenticeList() const {
    SCRIPT_HOOK(ApprenticeDataMgr, getApprenticeList);
    std::vector<std::shared_ptr<ApprenticeData>> list;
    for (const auto& entry : apprenticeDataList) list.push_back(entry->Value());
    return list;
}

std::shared_ptr<ApprenticeData> ApprenticeDataMgr::getApprenticeData(std::int64_t id) const {
    SCRIPT_HOOK(ApprenticeDataMgr, getApprenticeData, id);
    // An empty seat has id 0, so asking for 0 returns the first empty seat if there is one, not
    // null.
    for (const auto& entry : apprenticeDataList)
        if (entry->Value() && entry->Value()->data.apprenticeid() == id) return entry->Value();
    return nullptr;
}

// Counts apprentices still in training: empty seats and those at the top level of their star grade
// are left out, while one whose grade has no row is counted. For an empty seat, one at level 5 of
// 5, one at level 3 of 5 and one without a grade row, the result is 2.
int ApprenticeDataMgr::getApprenticeCurCount() const {
    SCRIPT_HOOK(ApprenticeDataMgr, getApprenticeCurCount);
    int count = 0;
    for (const auto& entry : apprenticeDataList) {
        const auto& seat = entry->Value();
        if (!seat || seat->data.apprenticeid() == 0) continue;
        const auto* star = seat->starData();
        if (!star || seat->data.lv() != star->max_level()) ++count;
    }
    return count;
}

int ApprenticeDataMgr::getStudentNums() const {
    SCRIPT_HOOK(ApprenticeDataMgr, getStudentNums);
    return getApprenticeCurCount();
}

// A level without a row gives 0, which a caller cannot tell from a row that asks for no
// experience.
std::int64_t ApprenticeDataMgr::getApprenticeUpGradeNeedExp(int level) {
    SCRIPT_HOOK_STATIC(ApprenticeDataMgr, getApprenticeUpGradeNeedExp, level);
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPRENTICE_UPGRADE>(level);
    return row ? row->need_apprentice_exp() : 0;
}

// Null also for a cooperation that has succeeded, as updateData removes its entry.
std::shared_ptr<CooperationData> ApprenticeDataMgr::getCooperationDataData(std::int64_t id) const {
    SCRIPT_HOOK(ApprenticeDataMgr, getCooperationDataData, id);
    for (const auto& entry : CooperationDataList)
        if (entry->Value() && entry->Value()->data.id() == id) return entry->Value();
    return nullptr;
}

std::vector<std::shared_ptr<CooperationData>> ApprenticeDataMgr::getCooperationDataList() const {
    SCRIPT_HOOK(ApprenticeDataMgr, getCooperationDataList);
    std::vector<std::shared_ptr<CooperationData>> list;
    for (const auto& entry : CooperationDataList)
        if (entry->Value() && entry->Value()->data.status() != kSuccess) list.push_back(entry->Value());
    return list;
}

// Reading empties the list: a second call returns nothing until GetCooperationSuccessResp fills it
// again.
std::vector<moraline::CooperationRecordData> ApprenticeDataMgr::getUnReadCooperationSuccessList() {
    SCRIPT_HOOK(ApprenticeDataMgr, getUnReadCooperationSuccessList);
    return takeAll(CooperationRecordList);
}

// Looks without taking, unlike getCooperationFaileList, after which this returns false until the
// next reply with records.
bool ApprenticeDataMgr::hasCooperationFaileList() const {
    SCRIPT_HOOK(ApprenticeDataMgr, hasCooperationFaileList);
    return CooperationFaileList && !CooperationFaileList->empty();
}

std::vector<moraline::CooperationFailedData> ApprenticeDataMgr::getCooperationFaileList() {
    SCRIPT_HOOK(ApprenticeDataMgr, getCooperationFaileList);
    return takeAll(CooperationFaileList);
}

void ApprenticeDataMgr::GetUnCooperationDataReq() {
    SCRIPT_HOOK(ApprenticeDataMgr, GetUnCooperationDataReq);
    moraline::GetUnCooperationDataReq msg;
    sendMsg(ProtoColID::S_GET_UN_COOPERATION_DATA, &msg, true);
}

void ApprenticeDataMgr::GetCooperationSuccessReq() {
    SCRIPT_HOOK(ApprenticeDataMgr, GetCooperationSuccessReq);
    moraline::GetCooperationSuccessReq msg;
    sendMsg(ProtoColID::S_GET_COOPERATION_SUCCESS, &msg, true);
}

void ApprenticeDataMgr::GetCooperationFailedReq() {
    SCRIPT_HOOK(ApprenticeDataMgr, GetCooperationFailedReq);
    moraline::GetCooperationFailedReq msg;
    sendMsg(ProtoColID::S_GET_COOPERATION_FAILED, &msg, true);
}

void ApprenticeDataMgr::CooperationRecordReq() {
    SCRIPT_HOOK(ApprenticeDataMgr, CooperationRecordReq);
    moraline::CooperationRecordReq msg;
    msg.set_lastcooperationtime(0);
    sendMsg(ProtoColID::S_GET_COOPERATION_RECORD, &msg, true);
}

void ApprenticeDataMgr::ResetWaitStatusReq(std::int64_t cooperationId) {
    SCRIPT_HOOK(ApprenticeDataMgr, ResetWaitStatusReq, cooperationId);
    moraline::ResetWaitStatusReq msg;
    msg.set_cooperationid(cooperationId);
    sendMsg(ProtoColID::S_RESET_COOPERATION_WAIT, &msg, true);
}

void ApprenticeDataMgr::CancelPublishReq(std::int64_t cooperationId) {
    SCRIPT_HOOK(ApprenticeDataMgr, CancelPublishReq, cooperationId);
    moraline::CancelPublishReq msg;
    msg.set_cooperationid(cooperationId);
    sendMsg(ProtoColID::S_COOPERATION_CANCEL, &msg, true);
}

// Takes the player's own cooperation id first, whereas DealCooperationReq takes the other side's
// first. Both are 64-bit integers, so the compiler does not notice a swap.
void ApprenticeDataMgr::AgreeServerCooperationReq(std::int64_t selfCooperationId,
                                                  std::int64_t otherCooperationId, std::int32_t itemId) {
    SCRIPT_HOOK(ApprenticeDataMgr, AgreeServerCooperationReq, selfCooperationId, otherCooperationId, itemId);
    moraline::AgreeServerCooperationReq msg;
    msg.set_selfcooperationid(selfCooperationId);
    msg.set_othercooperationid(otherCooperationId);
    msg.set_itemid(itemId);
    sendMsg(ProtoColID::S_COOPERATION_AGREE_SERVER, &msg, true);
}

void ApprenticeDataMgr::DealCooperationReq(std::int64_t otherCooperationId, bool agree,
                                           std::int64_t selfCooperationId, std::int32_t itemId) {
    SCRIPT_HOOK(ApprenticeDataMgr, DealCooperationReq, otherCooperationId, agree, selfCooperationId, itemId);
    moraline::DealCooperationReq msg;
    msg.set_othercooperationid(otherCooperationId);
    msg.set_agree(agree);
    msg.set_selfcooperationid(selfCooperationId);
    msg.set_itemid(itemId);
    sendMsg(ProtoColID::S_COOPERATION_DEAL_PLAYER, &msg, true);
}

void ApprenticeDataMgr::ApprenticeTrainReq(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeDataMgr, ApprenticeTrainReq, id);
    moraline::ApprenticeTrainReq msg;
    msg.set_apprenticeid(id);
    sendMsg(ProtoColID::S_APPRENTICE_TRAIN, &msg, true);
}

void ApprenticeDataMgr::ApprenticeGraduationReq(std::int64_t id) {
    SCRIPT_HOOK(ApprenticeDataMgr, ApprenticeGraduationReq, id);
    moraline::ApprenticeGraduationReq msg;
    msg.set_apprenticeid(id);
    sendMsg(ProtoColID::S_APPRENTICE_GRADUATE, &msg, true);
}

// ApprentNamingCxtData sends the same message for its dialog, so a change to the fields filled in
// here concerns that class too.
void ApprenticeDataMgr::ApprenticeChangeNameReq(std::int64_t id, const std::string& name) {
    SCRIPT_HOOK(ApprenticeDataMgr, ApprenticeChangeNameReq, id, name);
    moraline::ApprenticeChangeNameReq msg;
    msg.set_apprenticeid(id);
    msg.set_name(name);
    sendMsg(ProtoColID::S_APPRENTICE_CHANGE_NAME, &msg, true);
}

void ApprenticeDataMgr::AddApprenticeSiteReq() {
    SCRIPT_HOOK(ApprenticeDataMgr, AddApprenticeSiteReq);
    moraline::AddApprenticeSiteReq msg;
    sendMsg(ProtoColID::S_APPRENTICE_ADD_SITE, &msg, true);
}

void ApprenticeDataMgr::SyncApprenticeData(const moraline::SyncApprenticeData& msg) {
    SCRIPT_HOOK(ApprenticeDataMgr, SyncApprenticeData, msg);
    for (const auto& record : msg.apprenticedatamsg()) updateData(record);
}

// Merges the records into the list; an entry the reply does not mention stays as it is.
void ApprenticeDataMgr::GetUnCooperationDataResp(const moraline::GetUnCooperationDataResp& msg) {
    SCRIPT_HOOK(ApprenticeDataMgr, GetUnCooperationDataResp, msg);
    for (const auto& record : msg.data()) updateData(record);
}

void ApprenticeDataMgr::GetCooperationSuccessResp(const moraline::GetCooperationSuccessResp& msg) {
    SCRIPT_HOOK(ApprenticeDataMgr, GetCooperationSuccessResp, msg);
    // Replaces the earlier list, including records nobody has read yet. An empty reply leaves a
    // present but empty list.
    CooperationRecordList.emplace(msg.record().begin(), msg.record().end());
}

void ApprenticeDataMgr::GetCooperationFailedResp(const moraline::GetCooperationFailedResp& msg) {
    SCRIPT_HOOK(ApprenticeDataMgr, GetCooperationFailedResp, msg);
    CooperationFaileList.emplace(msg.data().begin(), msg.data().end());
}

// Matches by seat position and not by apprentice id, so a seat keeps its entry when its apprentice
// changes or leaves. Accepted levels run from 0 to 2147483646, which keeps level + 1 within 32
// bits.
void ApprenticeDataMgr::updateData(const moraline::ApprenticeDataMsg& pushed) {
    SCRIPT_HOOK_FORM(ApprenticeDataMgr, updateData, pushed);
    // A level has a next one: one that has none is refused and the seat keeps its level.
    const auto level = vell::core::server::inRange("ApprenticeDataMsg.lv", pushed.lv(), 0,
                                                   std::numeric_limits<std::int32_t>::max() - 1);
    auto m = pushed;
    for (const auto& entry : apprenticeDataList) {
        if (!entry->Value() || entry->Value()->data.pos() != m.pos()) continue;
        // The entry gets a new object instead of an edit in place, so earlier holders of the
        // record keep a consistent one.
        auto copy = entry->Value()->Clone();
        // For a seat at level 7, a pushed level of 2147483647 is refused: the seat stays at 7
        // while the other fields of the push are taken over.
        if (!level) m.set_lv(entry->Value()->data.lv());
        copy->data = m;
        entry->Value(copy);
        return;
    }
    // A new seat has no earlier level to fall back on, so a refused one becomes 0.
    if (!level) m.set_lv(0);
    // The position is part of the property name, as in "ApprenticeData3" for position 3, which
    // gives each seat its own.
    auto entry = SeatEntry::getProperty("ApprenticeData" + std::to_string(m.pos()));
    entry->Value(ApprenticeData::parse(m));
    apprenticeDataList.push_back(entry);
}

// Matches by cooperation id and keeps only unfinished ones. A first record for id 42 with PUBLISH
// adds an entry; a later SUCCESS updates that entry, disposes it and erases it; a repeated SUCCESS
// finds nothing and is dropped.
void ApprenticeDataMgr::updateData(const moraline::CooperationDataMsg& m) {
    SCRIPT_HOOK_FORM(ApprenticeDataMgr, updateData, m);
    const bool success = m.status() == kSuccess;
    for (auto it = CooperationDataList.begin(); it != CooperationDataList.end(); ++it) {
        auto entry = *it;
        if (!entry->Value() || entry->Value()->data.id() != m.id()) continue;
        auto copy = entry->Value()->Clone();
        copy->data = m;
        // Marks the outgoing record as well, so code still holding the old pointer sees that the
        // cooperation has finished.
        if (success) entry->Value()->data.set_status(kSuccess);
        entry->Value(copy);
        if (success) {
            // The final value is set before the entry is disposed and erased. Erasing invalidates
            // the iterator, so the function returns without continuing the loop.
            entry->dispose();
            CooperationDataList.erase(it);
        }
        return;
    }
    // A cooperation first heard of when already successful gets no entry, as it would have to be
    // removed at once.
    if (success) return;
    auto entry = CooperationEntry::getProperty("CooperationData" + std::to_string(m.id()));
    entry->Value(CooperationData::parse(m));
    CooperationDataList.push_back(entry);
}

// Entries are disposed while the lists still hold them, then dropped. The two reply lists go back
// to absent, so hasCooperationFaileList is false, and the red dot is hidden as in onCreate.
void ApprenticeDataMgr::clear() {
    SCRIPT_HOOK(ApprenticeDataMgr, clear);
    for (const auto& entry : apprenticeDataList) entry->dispose();
    for (const auto& entry : CooperationDataList) entry->dispose();
    apprenticeDataList.clear();
    CooperationDataList.clear();
    CooperationRecordList.reset();
    CooperationFaileList.reset();
    redDot(RedPointType::Apprentice, RedPointStatus::Hide);
    BaseNet::clear();
}
