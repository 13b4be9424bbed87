/*
 * Keeps the client's copy of the player's union and is the place where union requests are sent and
 * server pushes are stored. Handlers write into shared properties, so windows follow the data by
 * subscribing to them instead of asking this class. onCreate must run first, since it fetches
 * those properties and most methods use them unchecked. Some pushes replace a whole value, others
 * merge into a stored list by key, and numbers out of range give way to the last good ones. The
 * red dots for applications and dungeon bosses are updated along with the data.
 */
#include "game/union/UnionDataMgr.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "content/ProtoDatabase.h"
#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionWidgets.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/BaseWindowContextData.h"

using vell::content::ProtoDatabase;

namespace {

// Gives an empty but real list, so readers can loop over it without a null test.
template <class T>
std::shared_ptr<std::vector<T>> emptyList() {
    return std::make_shared<std::vector<T>>();
}

// Each pushed element replaces the stored one with the same key, or is appended; then one refresh.
template <class T, class Key>
void upsert(Property<std::shared_ptr<std::vector<T>>>& entry,
            const google::protobuf::RepeatedPtrField<T>& pushed, Key key) {
    auto list = entry.Value();
    if (!list) list = emptyList<T>();
    for (const auto& item : pushed) {
        // The search is linear for each pushed element. With keys 1 and 2 stored, a push of 2 and
        // 3 replaces 2 in its place and appends 3. If one push repeats a key, the last element
        // wins.
        auto it = std::find_if(list->begin(), list->end(), [&](const T& s) { return key(s) == key(item); });
        if (it != list->end())
            *it = item;
        else
            list->push_back(item);
    }
    // The list was edited in place, so its pointer is usually unchanged and freshData must
    // announce the change. Only a list created above is stored as a new value.
    if (list != entry.Value())
        entry.Value(list);
    else
        entry.freshData();
}

// Empties the vector but keeps the object, so anyone sharing the pointer sees it empty too. It
// announces nothing itself.
template <class T>
void emptyInPlace(Property<std::shared_ptr<std::vector<T>>>& entry) {
    if (entry.Value()) entry.Value()->clear();
}

void setDot(RedPointType type, bool show) {
    // Without the red dot system the call does nothing, so the data handlers need not test for it.
    if (auto* dots = RedPointSys::getInstance()) dots->updata(type, toStatus(show));
}

}  // namespace

const vell::core::MethodTable& UnionDataMgr::eventMethods() const {
    using vell::core::method;
    // Maps message names to handlers, once for the class. Each name that onCreate and initEvent
    // register must also be listed here.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("SyncUnionUserDataMsg", &UnionDataMgr::SyncUnionUserDataMsg),
                                 method("SyncUnionDataMsg", &UnionDataMgr::SyncUnionDataMsg),
                                 method("SyncUnionBossMsg", &UnionDataMgr::SyncUnionBossMsg),
                                 method("SyncAttackBossHero", &UnionDataMgr::SyncAttackBossHero),
                                 method("SyncUnionShopMsg", &UnionDataMgr::SyncUnionShopMsg),
                                 method("NoticePositionChangeMsg", &UnionDataMgr::NoticePositionChangeMsg),
                                 method("GetUnionDataResp", &UnionDataMgr::GetUnionDataResp),
                                 method("GetUnionApplyListResp", &UnionDataMgr::GetUnionApplyListResp),
                                 method("ChangeRandomJoinResp", &UnionDataMgr::ChangeRandomJoinResp),
                                 method("LookUnionMemberInfoResp", &UnionDataMgr::LookUnionMemberInfoResp),
                                 method("ChangeUnionOtherInfoResp", &UnionDataMgr::ChangeUnionOtherInfoResp),
                                 method("ConstructUnionResp", &UnionDataMgr::ConstructUnionResp),
                                 method("UnionRankInfoResp", &UnionDataMgr::UnionRankInfoResp)});
    return table;
}

void UnionDataMgr::onCreate() {
    SCRIPT_HOOK(UnionDataMgr, onCreate);
    BaseNetSingleton<UnionDataMgr>::onCreate();
    // Properties are fetched by fixed keys, so windows using the same key watch the same entry.
    // All ten must be set before resetEntries, which dereferences each of them.
    unionInfo = Msg<moraline::SyncUnionDataMsg>::getProperty(kUnionInfo);
    unionUserInfo = Msg<moraline::SyncUnionUserDataMsg>::getProperty(kUserInfo);
    unionMoreInfo = Msg<moraline::GetUnionDataResp>::getProperty(kMoreInfo);
    unionRankList = Msg<moraline::UnionRankInfoResp>::getProperty(kRankList);
    unionDungeonInfo = List<moraline::UnionBossData>::getProperty(kDungeonInfo);
    unionDungeonHeroList = List<moraline::UnionBossHeroFightMsg>::getProperty(kDungeonHeroList);
    unionShopItemList = List<moraline::UnionShopMsg>::getProperty(kShopInfo);
    unionNoticeList = List<moraline::NoticePositionChangeMsg>::getProperty(kNoticeInfo);
    unionMemberList = List<moraline::UnionMemberDataMsg>::getProperty(kMemberList);
    unionApplyMemberList = List<moraline::UnionApplyMsg>::getProperty(kApplyList);
    resetEntries();
    // The application list can be requested through another sender, yet list and red dot are kept
    // here, so this class listens for the reply by name.
    vell::core::Event::registerIn("GetUnionApplyListResp", *this, "GetUnionApplyListResp");
}

void UnionDataMgr::initEvent() {
    SCRIPT_HOOK(UnionDataMgr, initEvent);
    // The same text serves as event name and method name, so each must match an entry of
    // eventMethods exactly.
    for (const char* name :
         {"SyncUnionUserDataMsg", "SyncUnionDataMsg", "SyncUnionBossMsg", "SyncAttackBossHero",
          "SyncUnionShopMsg", "NoticePositionChangeMsg", "GetUnionDataResp"})
        vell::core::Event::registerIn(name, *this, name);
}

void UnionDataMgr::resetEntries() {
    SCRIPT_HOOK(UnionDataMgr, resetEntries);
    // These get empty messages, so reading a field gives its default instead of failing on null.
    unionUserInfo->Value(std::make_shared<moraline::SyncUnionUserDataMsg>());
    unionMoreInfo->Value(std::make_shared<moraline::GetUnionDataResp>());
    unionRankList->Value(std::make_shared<moraline::UnionRankInfoResp>());
    // The one entry reset to null: null here means that the player has no union, which is what
    // data() and hasJoinInUnion rely on.
    unionInfo->Value(nullptr);
    unionShopItemList->Value(emptyList<moraline::UnionShopMsg>());
    unionNoticeList->Value(emptyList<moraline::NoticePositionChangeMsg>());
    unionDungeonInfo->Value(emptyList<moraline::UnionBossData>());
    unionDungeonHeroList->Value(emptyList<moraline::UnionBossHeroFightMsg>());
    unionMemberList->Value(emptyList<moraline::UnionMemberDataMsg>());
    unionApplyMemberList->Value(emptyList<moraline::UnionApplyMsg>());
    setDot(RedPointType::UnionApply, false);
    setDot(RedPointType::UnionDungeon, false);
}

void UnionDataMgr::clear() {
    SCRIPT_HOOK(UnionDataMgr, clear);
    // Lists a subscriber may still hold are emptied first; the applications and both red dots go
    // with the account too.
    emptyInPlace(*unionShopItemList);
    emptyInPlace(*unionNoticeList);
    emptyInPlace(*unionDungeonHeroList);
    emptyInPlace(*unionMemberList);
    emptyInPlace(*unionApplyMemberList);
    // Runs after the lists are emptied, because it puts new objects in the properties and the old
    // lists could no longer be reached from here.
    resetEntries();
    BaseNet::clear();
}

const moraline::UnionData* UnionDataMgr::data() const {
    const auto& msg = unionInfo ? unionInfo->Value() : nullptr;
    // Points into the message held by the property, so the result is good only until the next
    // value is stored; callers should not keep it. Null means no union, or a call before onCreate.
    return msg && msg->has_data() ? &msg->data() : nullptr;
}

const moraline::UnionUserData* UnionDataMgr::userData() const {
    const auto& msg = unionUserInfo ? unionUserInfo->Value() : nullptr;
    // Follows the rule of data(): a borrowed pointer, null while no user data has arrived.
    return msg && msg->has_data() ? &msg->data() : nullptr;
}

bool UnionDataMgr::hasJoinInUnion() const {
    SCRIPT_HOOK(UnionDataMgr, hasJoinInUnion);
    // A message with union id 0 counts as not being in a union, so both tests are needed.
    return data() && data()->unionid() != 0;
}

std::int64_t UnionDataMgr::unionId() const {
    SCRIPT_HOOK(UnionDataMgr, unionId);
    return data() ? data()->unionid() : 0;
}

std::string UnionDataMgr::unionName() const {
    SCRIPT_HOOK(UnionDataMgr, unionName);
    // Returned as the player typed it, so text shown with markup must be escaped by the caller, as
    // UnionCreateSucessCxtData does.
    return data() ? data()->unionname() : std::string();
}

std::int32_t UnionDataMgr::unionLevel() const {
    SCRIPT_HOOK(UnionDataMgr, unionLevel);
    // SyncUnionDataMsg stores at most one below the 32-bit maximum, so a caller can add 1 to get
    // the next level without overflow.
    return data() ? data()->unionlv() : 0;
}

std::int64_t UnionDataMgr::unionWealth() const {
    SCRIPT_HOOK(UnionDataMgr, unionWealth);
    return data() ? data()->wealth() : 0;
}

std::int64_t UnionDataMgr::maxMemberNum() const {
    SCRIPT_HOOK(UnionDataMgr, maxMemberNum);
    return data() ? data()->maxmembernum() : 0;
}

UnionPostType UnionDataMgr::postType() const {
    SCRIPT_HOOK(UnionDataMgr, postType);
    // The number is cast without a check, so a value outside the enum passes through. Missing user
    // data gives 0.
    return static_cast<UnionPostType>(userData() ? userData()->pos() : 0);
}

const vellGameData::TC_UNION_JOB* UnionDataMgr::postConfig() const {
    SCRIPT_HOOK(UnionDataMgr, postConfig);
    // Can be null when the table has no row for the post.
    return getPostConfig(static_cast<std::int32_t>(postType()));
}

std::int64_t UnionDataMgr::personalContribution() const {
    SCRIPT_HOOK(UnionDataMgr, personalContribution);
    return userData() ? userData()->contribution() : 0;
}

bool UnionDataMgr::canOperateApply() const {
    SCRIPT_HOOK(UnionDataMgr, canOperateApply);
    const auto post = postType();
    // Decides who may handle applications, and GetUnionApplyListResp uses it before lighting the
    // red dot.
    return post == UnionPostType::Leader || post == UnionPostType::DeputyLeader;
}

bool UnionDataMgr::canOpenDungeon() const {
    SCRIPT_HOOK(UnionDataMgr, canOpenDungeon);
    // Shares the rule for applications, so a change to canOperateApply changes this right too.
    return canOperateApply();
}

const vellGameData::TC_UNION* UnionDataMgr::getConfig(std::int32_t level) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getConfig, level);
    // The union table is keyed by level, so the level itself serves as the row id.
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION>(level);
}

const vellGameData::TC_UNION_BOSS* UnionDataMgr::getBossConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getBossConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_BOSS>(id);
}

double UnionDataMgr::getBossBoold(std::int32_t bossId) const {
    SCRIPT_HOOK(UnionDataMgr, getBossBoold, bossId);
    // A synced boss wins over the table, even with 0 blood, so a defeated boss does not appear at
    // full strength again.
    if (const auto& bosses = unionDungeonInfo->Value())
        for (const auto& b : *bosses)
            if (b.bossid() == bossId)  // blood is an amount: a negative one counts as none
                return static_cast<double>(
                    vell::core::server::count("UnionBossData.curBlood", b.curblood()).value_or(0));
    // A boss not yet synced takes its value from the table: a row with fashion 5000 gives 5000,
    // and no row gives 0.
    const auto* row = getBossConfig(bossId);
    return row ? static_cast<double>(row->fashion()) : 0;
}

const vellGameData::TC_UNION_JOB* UnionDataMgr::getPostConfig(std::int32_t post) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getPostConfig, post);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_JOB>(post);
}

const vellGameData::TC_UNION_BANNER* UnionDataMgr::getBannerConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getBannerConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_BANNER>(id);
}

const vellGameData::TC_UNION_SHOP* UnionDataMgr::getShopConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getShopConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_SHOP>(id);
}

const vellGameData::TC_UNION_CONSTRUCTION* UnionDataMgr::getConstructionConfig(std::int32_t id) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getConstructionConfig, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_CONSTRUCTION>(id);
}

std::string UnionDataMgr::getBannerIcon(std::int32_t id) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, getBannerIcon, id);
    const auto* row = getBannerConfig(id);
    // An unknown banner gives an empty address, so callers need no null test.
    return row ? vellGameData::IconUrl(*row) : std::string();
}

std::string UnionDataMgr::postName(const std::string& post) {
    SCRIPT_HOOK_STATIC(UnionDataMgr, postName, post);
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(post.data(), post.data() + post.size(), id);
    // The whole text must be a number: "3" is looked up, while "3x", " 3" and an empty text give
    // an empty name.
    if (ec != std::errc() || end != post.data() + post.size()) return {};
    const auto* row = getPostConfig(id);
    return row ? vellGameData::realName(*row) : std::string();
}

void UnionDataMgr::request(std::int32_t msgId, const google::protobuf::Message& req, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, request, msgId, req, by);
    // A requester sends the message itself; without one the manager does. The pointer is used only
    // during this call, but the requester must still be alive at that moment.
    if (by)
        by->sendMsg(msgId, &req, true);
    else
        sendMsg(msgId, &req, true);
}

void UnionDataMgr::GetUnionDataReq() {
    SCRIPT_HOOK(UnionDataMgr, GetUnionDataReq);
    moraline::GetUnionDataReq req;
    // Sent by the manager itself and the one request here that passes false as the last argument.
    sendMsg(ProtoColID::S_GET_UNION_DATA, &req, false);
}

void UnionDataMgr::ApplyJoinUnionReq(std::int64_t unionId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ApplyJoinUnionReq, unionId, by);
    moraline::ApplyJoinUnionReq req;
    req.set_unionid(unionId);
    // Nothing stored changes at this point; the membership shown changes when SyncUnionDataMsg
    // brings the union.
    request(ProtoColID::S_APPLY_JOIN_UNION, req, by);
}

void UnionDataMgr::ChangeRandomJoinReq(bool randomJoin) {
    SCRIPT_HOOK(UnionDataMgr, ChangeRandomJoinReq, randomJoin);
    moraline::ChangeRandomJoinReq req;
    req.set_randomjoin(randomJoin);
    // The setting is not changed ahead of the answer; ChangeRandomJoinResp writes the value the
    // server returns.
    sendMsg(ProtoColID::S_CHANGE_RANDOM_JOIN, &req, true);
}

void UnionDataMgr::LookUnionMemberInfoReq() {
    SCRIPT_HOOK(UnionDataMgr, LookUnionMemberInfoReq);
    moraline::LookUnionMemberInfoReq req;
    // The reply replaces the complete member list, so the request needs no page or range.
    sendMsg(ProtoColID::S_LOOK_UNION_MEMBER_INFO, &req, true);
}

void UnionDataMgr::ChangeUnionBannerReq(std::int32_t bannerId) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionBannerReq, bannerId);
    moraline::ChangeUnionBannerReq req;
    req.set_bannerid(bannerId);
    sendMsg(ProtoColID::S_CHANGE_UNION_BANNER, &req, true);
}

void UnionDataMgr::ChangeUnionOtherInfoReq(const moraline::ChangeUnionOtherInfoReq& info) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionOtherInfoReq, info);
    // The caller fills the message, which is sent as it stands. A successful answer makes
    // ChangeUnionOtherInfoResp load the union data again.
    sendMsg(ProtoColID::S_CHANGE_UNION_OTHER_INFO, &info, true);
}

void UnionDataMgr::GetUnionApplyListReq(Requester by) {
    SCRIPT_HOOK(UnionDataMgr, GetUnionApplyListReq, by);
    // The temporary message lives until request returns, which is long enough because sendMsg is
    // called inside it.
    request(ProtoColID::S_GET_UNION_APPLY_LIST, moraline::GetUnionApplyListReq(), by);
}

void UnionDataMgr::CreateUnionReq(const moraline::CreateUnionReq& info, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, CreateUnionReq, info, by);
    // The message is passed on without a copy here, so the password in it stays the caller's to
    // erase; the creation form does so after success and in dispose.
    request(ProtoColID::S_CREATE_UNION, info, by);
}

void UnionDataMgr::ChangeUnionNameReq(const std::string& unionName, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionNameReq, unionName, by);
    moraline::ChangeUnionNameReq req;
    req.set_unionname(unionName);
    request(ProtoColID::S_CHANGE_UNION_NAME, req, by);
}

void UnionDataMgr::ChangeUnionPassReq(const std::string& oldPass, const std::string& newPass, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionPassReq, oldPass, newPass, by);
    moraline::ChangeUnionPassReq req;
    req.set_oldpass(oldPass);
    req.set_newpass(newPass);
    request(ProtoColID::S_CHANGE_UNION_PASS, req, by);
    // The wipe must follow the request, since sendMsg reads the message through a pointer and
    // would otherwise send erased fields. It covers only this message; the strings passed in
    // belong to the caller.
    secureErase(*req.mutable_oldpass());
    secureErase(*req.mutable_newpass());
}

void UnionDataMgr::SearchUnionReq(std::int64_t unionId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, SearchUnionReq, unionId, by);
    moraline::SearchUnionReq req;
    req.set_unionid(unionId);
    request(ProtoColID::S_SEARCH_UNION, req, by);
}

void UnionDataMgr::IgnoreAllApplyReq(Requester by) {
    SCRIPT_HOOK(UnionDataMgr, IgnoreAllApplyReq, by);
    // The stored applications and the red dot stay as they are until a new list arrives.
    request(ProtoColID::S_UNION_IGNORE_ALL_APPLY, moraline::IgnoreAllApplyReq(), by);
}

void UnionDataMgr::DealUnionApplyReq(std::int64_t applicantId, bool agree, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, DealUnionApplyReq, applicantId, agree, by);
    moraline::DealUnionApplyReq req;
    req.set_applicantid(applicantId);
    // One message serves both answers, with agree telling acceptance from refusal.
    req.set_agree(agree);
    request(ProtoColID::S_DEAL_UNION_APPLY, req, by);
}

void UnionDataMgr::ChangeUnionPositionReq(std::int64_t userId, UnionPostType pos, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionPositionReq, userId, pos, by);
    moraline::ChangeUnionPositionReq req;
    req.set_userid(userId);
    // The post travels as its plain number, the reverse of the cast in postType.
    req.set_pos(static_cast<std::int32_t>(pos));
    request(ProtoColID::S_CHANGE_UNION_POSITION, req, by);
}

void UnionDataMgr::KickOutReq(std::int64_t userId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, KickOutReq, userId, by);
    moraline::KickOutReq req;
    req.set_userid(userId);
    // The member list is not edited here, so the removed player stays in it until the next member
    // reply.
    request(ProtoColID::S_UNION_KICK_OUT, req, by);
}

void UnionDataMgr::DisbandUnionReq(const std::string& passWord, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, DisbandUnionReq, passWord, by);
    moraline::DisbandUnionReq req;
    req.set_password(passWord);
    request(ProtoColID::S_DISBAND_UNION, req, by);
    // As with the password change, the local copy is erased only after it has been sent.
    secureErase(*req.mutable_password());
}

void UnionDataMgr::ConstructUnionReq(std::int32_t itemId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ConstructUnionReq, itemId, by);
    moraline::ConstructUnionReq req;
    req.set_itemid(itemId);
    // The answer's handler in this class only logs the result, so new totals have to come with
    // later union data.
    request(ProtoColID::S_CONSTRUCT_UNION, req, by);
}

void UnionDataMgr::ExchangeUnionItemReq(std::int32_t itemId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, ExchangeUnionItemReq, itemId, by);
    moraline::ExchangeUnionItemReq req;
    req.set_itemid(itemId);
    request(ProtoColID::S_UNION_EXCHANGE, req, by);
}

void UnionDataMgr::UnionRankInfoReq(Requester by) {
    SCRIPT_HOOK(UnionDataMgr, UnionRankInfoReq, by);
    request(ProtoColID::S_UNION_RANK_INFO, moraline::UnionRankInfoReq(), by);
}

void UnionDataMgr::AttackUnionBossReq(std::int32_t bossId, std::int32_t heroId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, AttackUnionBossReq, bossId, heroId, by);
    moraline::AttackUnionBossReq req;
    req.set_bossid(bossId);
    req.set_heroid(heroId);
    // Boss and hero results are not predicted here; they come back through SyncUnionBossMsg and
    // SyncAttackBossHero.
    request(ProtoColID::S_ATTACK_UNION_BOSS, req, by);
}

void UnionDataMgr::LookUnionBossRecordReq(std::int32_t bossId, Requester by) {
    SCRIPT_HOOK(UnionDataMgr, LookUnionBossRecordReq, bossId, by);
    moraline::LookUnionBossRecordReq req;
    req.set_bossid(bossId);
    request(ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD, req, by);
}

void UnionDataMgr::SyncUnionUserDataMsg(const moraline::SyncUnionUserDataMsg& msg) {
    SCRIPT_HOOK(UnionDataMgr, SyncUnionUserDataMsg, msg);
    // The message is copied into a new object because the reference belongs to the caller, while
    // the property keeps its value beyond this call.
    unionUserInfo->Value(std::make_shared<moraline::SyncUnionUserDataMsg>(msg));
}

void UnionDataMgr::SyncUnionDataMsg(const moraline::SyncUnionDataMsg& msg) {
    SCRIPT_HOOK(UnionDataMgr, SyncUnionDataMsg, msg);
    if (!msg.has_data()) {
        // A message without data means there is no union any more, and null makes hasJoinInUnion
        // false.
        unionInfo->Value(nullptr);
        return;
    }
    // The level has a next one, the counts are counts and the wealth an amount (0..2^53-1): a value
    // outside its range is refused and the union keeps what it had.
    namespace server = vell::core::server;
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const auto held = unionInfo->Value();
    // The fallback for refused values. On the first message nothing is held, so it is a default
    // message and refused numbers become 0.
    const moraline::UnionData last = held ? held->data() : moraline::UnionData();
    // Checks work on a copy that is published only at the end, so subscribers do not see a
    // half-checked state.
    auto checked = std::make_shared<moraline::SyncUnionDataMsg>(msg);
    auto& d = *checked->mutable_data();
    // The upper bound is one below the maximum because a next level must fit. With level 5 held, a
    // pushed -1 leaves 5.
    d.set_unionlv(server::inRange("UnionData.unionLv", d.unionlv(), 0, kMax - 1).value_or(last.unionlv()));
    d.set_membernum(
        server::inRange("UnionData.memberNum", d.membernum(), 0, kMax).value_or(last.membernum()));
    d.set_maxmembernum(
        server::inRange("UnionData.maxMemberNum", d.maxmembernum(), 0, kMax).value_or(last.maxmembernum()));
    d.set_unionconstructtimes(
        server::inRange("UnionData.unionConstructTimes", d.unionconstructtimes(), 0, kMax)
            .value_or(last.unionconstructtimes()));
    // Wealth is limited to what a double holds exactly, so converting it for display or scripts
    // loses no digits.
    d.set_wealth(
        server::count("UnionData.wealth", d.wealth(), server::kLargestExactInDouble).value_or(last.wealth()));
    unionInfo->Value(std::move(checked));
}

void UnionDataMgr::SyncUnionBossMsg(const moraline::SyncUnionBossMsg& msg) {
    SCRIPT_HOOK(UnionDataMgr, SyncUnionBossMsg, msg);
    // Merges by boss id. upsert leaves a real list in the property, so the reference taken below
    // needs no null test.
    upsert(*unionDungeonInfo, msg.data(), [](const moraline::UnionBossData& b) { return b.bossid(); });
    // The dot follows every stored boss, not only the ones this push names.
    const auto& bosses = *unionDungeonInfo->Value();
    setDot(RedPointType::UnionDungeon,
           std::any_of(bosses.begin(), bosses.end(), [](const auto& b) { return b.status() == 1; }));
}

void UnionDataMgr::SyncAttackBossHero(const moraline::SyncAttackBossHero& msg) {
    SCRIPT_HOOK(UnionDataMgr, SyncAttackBossHero, msg);
    // Keyed by hero, so a new push for a hero replaces its earlier state instead of adding a
    // second entry.
    upsert(*unionDungeonHeroList, msg.herolist(),
           [](const moraline::UnionBossHeroFightMsg& h) { return h.heroid(); });
}

void UnionDataMgr::SyncUnionShopMsg(const moraline::SyncUnionShopMsg& msg) {
    SCRIPT_HOOK(UnionDataMgr, SyncUnionShopMsg, msg);
    // Items not named in the push keep their stored state, as this is a merge and not a
    // replacement.
    upsert(*unionShopItemList, msg.data(), [](const moraline::UnionShopMsg& s) { return s.id(); });
}

void UnionDataMgr::NoticePositionChangeMsg(const moraline::NoticePositionChangeMsg& msg) {
    SCRIPT_HOOK(UnionDataMgr, NoticePositionChangeMsg, msg);
    const auto type = static_cast<UnionMsgType>(msg.type());
    // The detailed data goes when the union is dissolved or the player is removed. It is null from
    // then on, which is why the handlers below test it before use.
    if (type == UnionMsgType::Dissolved || type == UnionMsgType::KickOut) unionMoreInfo->Value(nullptr);
    auto list = unionNoticeList->Value();
    if (!list) list = emptyList<moraline::NoticePositionChangeMsg>();
    // Only the latest notice is kept, so the list holds one element after each push.
    list->clear();
    list->push_back(msg);
    // Same rule as in upsert: an unchanged pointer needs freshData to tell the subscribers.
    if (list != unionNoticeList->Value())
        unionNoticeList->Value(list);
    else
        unionNoticeList->freshData();
}

void UnionDataMgr::GetUnionDataResp(const moraline::GetUnionDataResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, GetUnionDataResp, msg);
    auto checked = std::make_shared<moraline::GetUnionDataResp>(msg);
    // The fashion is an amount: one that is none is refused and the union keeps what it had.
    if (!vell::core::server::amount("GetUnionDataResp.totalFashion", msg.totalfashion())) {
        const auto held = unionMoreInfo->Value();
        // With "500" held, an invalid text leaves "500". After a dissolved union nothing is held
        // and the field becomes empty.
        checked->set_totalfashion(held ? held->totalfashion() : std::string());
    }
    unionMoreInfo->Value(std::move(checked));
}

void UnionDataMgr::GetUnionApplyListResp(const moraline::GetUnionApplyListResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, GetUnionApplyListResp, msg);
    // The reply is a full list, so it replaces the old one; an empty reply stores an empty list,
    // not null.
    unionApplyMemberList->Value(std::make_shared<std::vector<moraline::UnionApplyMsg>>(
        msg.applydata().begin(), msg.applydata().end()));
    // Three waiting applications light the dot for a leader or deputy, but not for a member who
    // cannot answer them.
    setDot(RedPointType::UnionApply, canOperateApply() && msg.applydata_size() > 0);
}

void UnionDataMgr::ChangeRandomJoinResp(const moraline::ChangeRandomJoinResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, ChangeRandomJoinResp, msg);
    // Changes the held message in place and announces nothing here. Without held data the reply is
    // dropped.
    if (const auto& info = unionMoreInfo->Value()) info->set_randomjoin(msg.randomjoin());
}

void UnionDataMgr::LookUnionMemberInfoResp(const moraline::LookUnionMemberInfoResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, LookUnionMemberInfoResp, msg);
    // Members absent from the reply disappear, unlike the merged lists of bosses and shop items.
    unionMemberList->Value(std::make_shared<std::vector<moraline::UnionMemberDataMsg>>(msg.member().begin(),
                                                                                       msg.member().end()));
}

void UnionDataMgr::ChangeUnionOtherInfoResp(const moraline::ChangeUnionOtherInfoResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, ChangeUnionOtherInfoResp, msg);
    // A refused change alters nothing and loads nothing.
    if (msg.ret() != 0) return;
    if (const auto& info = unionMoreInfo->Value()) info->set_edittimes(msg.edittimes());
    // The reply carries only the edit count, so the changed texts are fetched with a new request.
    GetUnionDataReq();
}

void UnionDataMgr::ConstructUnionResp(const moraline::ConstructUnionResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, ConstructUnionResp, msg);
    vell::core::DebugTool::Log("ConstructUnionResp=" + std::to_string(msg.ret()));
}

void UnionDataMgr::UnionRankInfoResp(const moraline::UnionRankInfoResp& msg) {
    SCRIPT_HOOK(UnionDataMgr, UnionRankInfoResp, msg);
    // The whole ranking is replaced by a copy, so windows holding the former message keep it
    // unchanged.
    unionRankList->Value(std::make_shared<moraline::UnionRankInfoResp>(msg));
}
