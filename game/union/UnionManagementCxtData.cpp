/*
 * Supplies the union management window with its data: one outer model and four panel models for
 * the member list, the union's details, the join applications and member management. The outer
 * model builds a panel the first time its tab is chosen, keeps it for later visits and passes
 * enabling and disabling on to the panels built so far. The panels subscribe to UnionDataMgr
 * properties and turn each message into display fields, then usually redraw. Requests go out
 * through UnionDataMgr as well, and a missing manager turns them into no-ops.
 */
#include "game/union/UnionManagementCxtData.h"

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionConfig.h"
#include "game/union/UnionDetailInfoCxtData.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"

using vell::core::Language;

namespace {

using MemberList = std::shared_ptr<std::vector<moraline::UnionMemberDataMsg>>;

std::int64_t serverNow() {
    return vell::core::TimeCounter::now();
}

// Gives 0 without a manager, so the member total can still be built.
std::int64_t maxMembers() {
    auto* mgr = UnionDataMgr::getInstance();
    return mgr ? mgr->maxMemberNum() : 0;
}

// Only sends the request; the panels take the members from the kMemberList property and not from a
// return value.
void askMembers() {
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->LookUnionMemberInfoReq();
}

}  // namespace

void UnionMemberInfoCxtData::initData() {
    SCRIPT_HOOK(UnionMemberInfoCxtData, initData);
    OnUIEnable();
}

void UnionMemberInfoCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionMemberInfoCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<MemberList>(
        std::string(UnionDataMgr::kMemberList),
        [this](const auto&, const auto& current, bool) { onMemberListChanged(current); });
}

// Rebuilds the total and the rows from the whole list each time. The rows are assigned into the
// existing vector, so whoever holds the memberList pointer sees the new content.
void UnionMemberInfoCxtData::onMemberListChanged(const MemberList& members) {
    SCRIPT_HOOK(UnionMemberInfoCxtData, onMemberListChanged, members);
    // Stands in for a null list, which then counts as 0 members and clears the rows. It must
    // outlive the reference below, which binds to one of the two vectors without copying.
    const std::vector<moraline::UnionMemberDataMsg> none;
    const auto& list = members ? *members : none;
    memberTotalLabel = unionMemberTotal(list.size(), maxMembers());
    *memberList = unionMembersByPost(list, serverNow());
    reDrawUI();
}

void UnionMemberInfoCxtData::LookUnionMemberInfoReq() {
    SCRIPT_HOOK(UnionMemberInfoCxtData, LookUnionMemberInfoReq);
    askMembers();
}

void UnionInfoManagementCxtData::initData() {
    SCRIPT_HOOK(UnionInfoManagementCxtData, initData);
    unionVXTip = Language::getText("union_txt_mzvxts");
    unionQQTip = Language::getText("union_txt_lmqqts");
    unionNoticeTip = Language::getText("union_txt_dwxyts");
    unionManifestoTip = Language::getText("union_txt_dwxyts");
    OnUIEnable();
}

// The two messages fill separate fields, so they may arrive in either order.
void UnionInfoManagementCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionInfoManagementCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::SyncUnionDataMsg>>(
        std::string(UnionDataMgr::kUnionInfo),
        [this](const auto&, const auto& current, bool) { onUnionMsgChange(current); });
    addPropertyChange<std::shared_ptr<moraline::GetUnionDataResp>>(
        std::string(UnionDataMgr::kMoreInfo),
        [this](const auto&, const auto& current, bool) { onUnionMoreMsgChange(current); });
}

void UnionInfoManagementCxtData::onUnionMsgChange(
    const std::shared_ptr<moraline::SyncUnionDataMsg>& current) {
    SCRIPT_HOOK(UnionInfoManagementCxtData, onUnionMsgChange, current);
    // Without data the fields keep their last values and nothing is redrawn.
    if (!current || !current->has_data()) return;
    const auto& d = current->data();
    bannerImage = UnionDataMgr::getBannerIcon(d.banner());
    // The name was typed by a player and is shown as rich text, so its markup characters are
    // escaped.
    unionName = vell::ui::UBBParser::escapePlayerText(d.unionname());
    unionLevel = std::to_string(d.unionlv());
    // The order matters: the first part of the result is the progress and the second the
    // experience text.
    std::tie(expProgress, exp) = unionExpProgress(d.unionlv(), d.exp());
    reDrawUI();
}

void UnionInfoManagementCxtData::onUnionMoreMsgChange(
    const std::shared_ptr<moraline::GetUnionDataResp>& current) {
    SCRIPT_HOOK(UnionInfoManagementCxtData, onUnionMoreMsgChange, current);
    if (!current) return;
    // These go into input fields, which show text as it is.
    unionQQ = current->qq();
    unionVX = current->weixin();
    unionNotice = current->notice();
    outerManifesto = current->outermanifesto();
    // Stays empty if the configuration cannot be read. With 3 edits and a limit of 5 the text is
    // "3/5"; after a failed read it is "3/".
    std::string maxEdits;
    try {
        maxEdits = std::to_string(UnionConfig::UnionMaxEditNum());
    } catch (const std::exception& e) {
        // Logged and not passed on, so a bad configuration value does not cost the contacts, the
        // notice and the redraw.
        vell::core::DebugTool::LogError(std::string("union edit count: ") + e.what());
    }
    // A count of edits: one outside 0..int32 max is refused and shows 0.
    editNum =
        vell::core::server::countText("GetUnionDataResp.editTimes", current->edittimes()) + "/" + maxEdits;
    reDrawUI();
}

// Sends the changes without touching this model's fields; they change when kMoreInfo delivers new
// data.
void UnionInfoManagementCxtData::saveData(const moraline::ChangeUnionOtherInfoReq& info) {
    SCRIPT_HOOK(UnionInfoManagementCxtData, saveData, info);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeUnionOtherInfoReq(info);
}

// Lists the three response handlers by name on top of the base class's own. The names have to stay
// in step with the responses they handle. The table is built on the first call and then shared by
// all instances.
const vell::core::MethodTable& UnionApplyManagementCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetUnionApplyListResp", &UnionApplyManagementCxtData::GetUnionApplyListResp),
                        method("IgnoreAllApplyResp", &UnionApplyManagementCxtData::IgnoreAllApplyResp),
                        method("DealUnionApplyResp", &UnionApplyManagementCxtData::DealUnionApplyResp)});
    return table;
}

void UnionApplyManagementCxtData::initData() {
    SCRIPT_HOOK(UnionApplyManagementCxtData, initData);
    buttonLabel1 = Language::getText("union_btn_hl");
    buttonLabel2 = Language::getText("union_btn_tg");
    OnUIEnable();
}

void UnionApplyManagementCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionApplyManagementCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::GetUnionDataResp>>(
        std::string(UnionDataMgr::kMoreInfo),
        [this](const auto&, const auto& current, bool) { onUnionMoreMsgChange(current); });
    addPropertyChange<std::shared_ptr<std::vector<moraline::UnionApplyMsg>>>(
        std::string(UnionDataMgr::kApplyList),
        [this](const auto&, const auto& current, bool) { UnionApplyMemberListChange(current); });
}

void UnionApplyManagementCxtData::onUnionMoreMsgChange(
    const std::shared_ptr<moraline::GetUnionDataResp>& current) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, onUnionMoreMsgChange, current);
    // A null message keeps the last known flag.
    if (current) randomJoin = current->randomjoin();
}

void UnionApplyManagementCxtData::UnionApplyMemberListChange(
    const std::shared_ptr<std::vector<moraline::UnionApplyMsg>>& current) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, UnionApplyMemberListChange, current);
    // Applications arrive as a stored vector here and as a message's repeated field in
    // GetUnionApplyListResp. Both callers use rebuild and pass null for the form they do not have.
    rebuild(nullptr, current.get());
}

void UnionApplyManagementCxtData::GetUnionApplyListResp(const moraline::GetUnionApplyListResp& info) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, GetUnionApplyListResp, info);
    rebuild(&info.applydata(), nullptr);
}

// Replaces the rows from whichever source is given. If both are null, as with an empty property,
// the list ends up empty, applyNum becomes "0" and the panel is redrawn.
void UnionApplyManagementCxtData::rebuild(
    const google::protobuf::RepeatedPtrField<moraline::UnionApplyMsg>* applies,
    const std::vector<moraline::UnionApplyMsg>* stored) {
    aplyMemberList->clear();
    // Read once, so all rows are worked out against the same moment.
    const auto now = serverNow();
    if (applies)
        for (const auto& a : *applies) aplyMemberList->push_back(UnioApplynMemberCxtData::from(a, now));
    if (stored)
        for (const auto& a : *stored) aplyMemberList->push_back(UnioApplynMemberCxtData::from(a, now));
    applyNum = std::to_string(aplyMemberList->size());
    if (aplyMemberList->empty()) {
        reDrawUI();
        return;
    }
    // Puts the new rows into the order chosen last. The call also redraws, so no second redraw is
    // needed here.
    setSortByFashion(sortType == SortType::Fashion);
}

void UnionApplyManagementCxtData::setSortByFashion(bool isfashion) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, setSortByFashion, isfashion);
    // With no rows the sort type is left as it was: asking for Fashion on an empty list that is
    // set to Time keeps Time.
    if (!aplyMemberList->empty()) {
        sortType = isfashion ? SortType::Fashion : SortType::Time;
        sortUnionApplies(*aplyMemberList, isfashion);
    }
    reDrawUI();
}

// Passes this model along as the requester; the answer is handled in GetUnionApplyListResp, which
// puts it through rebuild.
void UnionApplyManagementCxtData::GetUnionApplyListReq() {
    SCRIPT_HOOK(UnionApplyManagementCxtData, GetUnionApplyListReq);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->GetUnionApplyListReq(this);
}

void UnionApplyManagementCxtData::IgnoreAllApplyReq() {
    SCRIPT_HOOK(UnionApplyManagementCxtData, IgnoreAllApplyReq);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->IgnoreAllApplyReq(this);
}

// Changes no rows itself: they are refilled in rebuild, reached from the kApplyList property or a
// new list response.
void UnionApplyManagementCxtData::IgnoreAllApplyResp(const moraline::IgnoreAllApplyResp& info) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, IgnoreAllApplyResp, info);
}

void UnionApplyManagementCxtData::DealUnionApplyReq(std::int64_t applicantId, bool agree) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, DealUnionApplyReq, applicantId, agree);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->DealUnionApplyReq(applicantId, agree, this);
}

void UnionApplyManagementCxtData::DealUnionApplyResp(const moraline::DealUnionApplyResp& info) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, DealUnionApplyResp, info);
}

void UnionApplyManagementCxtData::ChangeRandomJoinReq(bool selected) {
    SCRIPT_HOOK(UnionApplyManagementCxtData, ChangeRandomJoinReq, selected);
    // Set at once, without waiting for an answer; the next kMoreInfo message replaces it with the
    // value it carries.
    randomJoin = selected;
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ChangeRandomJoinReq(selected);
}

void UnionMemberManagementCxtData::initData() {
    SCRIPT_HOOK(UnionMemberManagementCxtData, initData);
    buttonLabel1 = Language::getText("union_btn_tc");
    buttonLabel2 = Language::getText("union_btn_bg");
    OnUIEnable();
}

void UnionMemberManagementCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionMemberManagementCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<MemberList>(
        std::string(UnionDataMgr::kMemberList),
        [this](const auto&, const auto& current, bool) { onMemberListChanged(current); });
}

// Works like the member list panel, but takes the leader out of the rows and keeps that entry
// separately in leaderData.
void UnionMemberManagementCxtData::onMemberListChanged(const MemberList& members) {
    SCRIPT_HOOK(UnionMemberManagementCxtData, onMemberListChanged, members);
    const std::vector<moraline::UnionMemberDataMsg> none;
    const auto& list = members ? *members : none;
    memberTotalLabel = unionMemberTotal(list.size(), maxMembers());
    std::optional<UnionMemberCxtData> leader;
    *memberList = unionMembersBesideLeader(list, serverNow(), leader);
    // If the list holds no leader, as when it is empty, the previous leaderData stays.
    if (leader) leaderData = std::move(*leader);
    reDrawUI();
}

void UnionMemberManagementCxtData::LookUnionMemberInfoReq() {
    SCRIPT_HOOK(UnionMemberManagementCxtData, LookUnionMemberInfoReq);
    askMembers();
}

// Subscribing comes first and choosing the tab second, since setUIType builds the first panel and
// asks for a redraw. Virtual calls made from here run this class's own versions.
UnionManagementCxtData::UnionManagementCxtData(UIType1 _uiType1, UIType2 _uiType2) {
    initData();
    setUIType(_uiType1, _uiType2);
}

void UnionManagementCxtData::initData() {
    SCRIPT_HOOK(UnionManagementCxtData, initData);
    OnUIEnable();
}

// Collects the panels built so far: after opening on the member list and visiting no other tab,
// that is one entry. The pointers are borrowed from the shared_ptr members, so use the list at
// once and do not store it.
std::vector<vell::ui::BaseWindowContextData*> UnionManagementCxtData::panels() const {
    std::vector<vell::ui::BaseWindowContextData*> list;
    for (vell::ui::BaseWindowContextData* p : std::initializer_list<vell::ui::BaseWindowContextData*>{
             memberInfoCxtData.get(), unionInfoManagementCxtData.get(), unionApplyManagementCxtData.get(),
             unionMemberManagementCxtData.get()})
        if (p) list.push_back(p);
    return list;
}

void UnionManagementCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionManagementCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    askMembers();
    // Panels not yet built are not in the list; they subscribe when they are created.
    for (auto* p : panels()) p->OnEnable();
}

void UnionManagementCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(UnionManagementCxtData, OnUIDisEnable);
    for (auto* p : panels()) p->OnDisable();
}

// Stores both types before updata, which reads them together to pick the panel.
void UnionManagementCxtData::setUIType(UIType1 _uiType1, UIType2 _uiType2) {
    SCRIPT_HOOK(UnionManagementCxtData, setUIType, _uiType1, _uiType2);
    uiType1 = _uiType1;
    uiType2 = _uiType2;
    updata();
}

// Refreshes the members and makes sure the chosen panel exists. MemberInfo wins over the second
// type: MemberInfo with UnionApply still gives the member list. If the first type is another one
// and the second is None, no panel is built and only the request and the redraw happen.
void UnionManagementCxtData::updata() {
    SCRIPT_HOOK(UnionManagementCxtData, updata);
    askMembers();
    if (uiType1 == UIType1::MemberInfo) {
        if (!memberInfoCxtData) memberInfoCxtData = std::make_shared<UnionMemberInfoCxtData>();
        // Runs for a new panel and a reused one alike, so returning to a tab refreshes the model
        // kept from the earlier visit.
        memberInfoCxtData->fresh();
    } else if (uiType2 == UIType2::UnionInfo) {
        if (!unionInfoManagementCxtData)
            unionInfoManagementCxtData = std::make_shared<UnionInfoManagementCxtData>();
        unionInfoManagementCxtData->fresh();
    } else if (uiType2 == UIType2::UnionApply) {
        if (!unionApplyManagementCxtData)
            unionApplyManagementCxtData = std::make_shared<UnionApplyManagementCxtData>();
        unionApplyManagementCxtData->fresh();
    } else if (uiType2 == UIType2::MemberMgr) {
        if (!unionMemberManagementCxtData)
            unionMemberManagementCxtData = std::make_shared<UnionMemberManagementCxtData>();
        unionMemberManagementCxtData->fresh();
    }
    // Comes after the panel is in place, so the view finds it when it draws.
    reDrawUI();
}
