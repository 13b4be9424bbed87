/*
 * Fetches rank data from the server and serves it from a cache while it is fresh. A getter that
 * finds nothing fresh sends a request and returns null, so the caller has to ask again once the
 * reply handler has stored the answer. Worship state arrives separately and lives in two store
 * properties, which initEvent must bind before it is read, written or cleared.
 */
#include "model/RankDataMgr.h"

#include "core/GameConfig.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "model/AreaHooks.h"
#include "net/Event.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

void RankDataMgr::initEvent() {
    SCRIPT_HOOK(RankDataMgr, initEvent);
    // Both properties are bound before the registrations, because the handlers dereference them
    // directly.
    rankWorshipData = Property<std::int64_t>::getProperty("RankWorshipData");
    hallRankWorshipData = Property<bool>::getProperty("HallRankWorshipData");
    vell::core::Event::registerIn("SyncWorshipData", *this, "SyncWorshipData");
    vell::core::Event::registerIn("SyncHallFameWorshipData", *this, "SyncHallFameWorshipData");
}

const vell::core::MethodTable& RankDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("RankEntryDataMsg", &RankDataMgr::RankEntryDataMsg),
                                 method("GetRankListResp", &RankDataMgr::GetRankListResp),
                                 method("ShowUserDataResp", &RankDataMgr::ShowUserDataResp),
                                 method("SyncWorshipData", &RankDataMgr::SyncWorshipData),
                                 method("SyncHallFameWorshipData", &RankDataMgr::SyncHallFameWorshipData)});
    return table;
}

// A stale menu is not returned, though it stays stored until the next reply. Until that reply
// comes, each call sends another request.
std::shared_ptr<const moraline::RankEntryDataMsg> RankDataMgr::getRankMainMenuData() {
    SCRIPT_HOOK(RankDataMgr, getRankMainMenuData);
    if (rankMenuList &&
        vell::core::TimeCounter::now() - lastReqTime <= vell::core::GameConfig::RANK_FRESH_TIME())
        return rankMenuList;
    reqRankMainMenu();
    return nullptr;
}

void RankDataMgr::reqRankMainMenu() {
    SCRIPT_HOOK(RankDataMgr, reqRankMainMenu);
    sendMsg(ProtoColID::S_RANK_ENTRY_DATA, nullptr, true);
}

// Each board ages on its own. The limit is exclusive here but inclusive for the menu: with a fresh
// time of 60, data aged exactly 60 is requested again here, while the menu would still be served.
std::shared_ptr<const moraline::GetRankListResp> RankDataMgr::getRankData(SubRankType type) {
    SCRIPT_HOOK(RankDataMgr, getRankData, type);
    auto it = localRankList.find(static_cast<std::int32_t>(type));
    if (it != localRankList.end() &&
        vell::core::TimeCounter::now() - it->second.lastReqTime < vell::core::GameConfig::RANK_FRESH_TIME())
        return it->second.data;
    GetRankListReq(type);
    return nullptr;
}

void RankDataMgr::GetRankListReq(SubRankType type) {
    SCRIPT_HOOK(RankDataMgr, GetRankListReq, type);
    moraline::GetRankListReq req;
    req.set_ranktype(static_cast<std::int32_t>(type));
    sendMsg(ProtoColID::S_CR_GET_RANK_DATA, &req, true);
}

// Both ids are 64-bit, so swapped arguments would compile unnoticed; the user id comes first.
void RankDataMgr::ShowUserDataReq(std::int64_t userId, std::int64_t serverId) {
    SCRIPT_HOOK(RankDataMgr, ShowUserDataReq, userId, serverId);
    moraline::ShowUserDataReq req;
    req.set_serverid(serverId);
    req.set_userid(userId);
    sendMsg(ProtoColID::S_SHOW_USER_DATA, &req, true);
}

bool RankDataMgr::hasWorshipped(SubRankType type) const {
    SCRIPT_HOOK(RankDataMgr, hasWorshipped, type);
    const auto bit = static_cast<std::int32_t>(type);
    // The type's value is its bit number: a mask of 10 (binary 1010) means types 1 and 3 are
    // worshipped. The range test keeps the shift defined and off the sign bit, and the 64-bit one
    // is needed for bits past 30.
    return bit >= 0 && bit < 63 && (rankWorshipData->Value() & (std::int64_t{1} << bit)) != 0;
}

void RankDataMgr::RankEntryDataMsg(const moraline::RankEntryDataMsg& msg) {
    SCRIPT_HOOK(RankDataMgr, RankEntryDataMsg, msg);
    // Despite its name, this holds the time the reply arrived, so freshness counts from then.
    lastReqTime = vell::core::TimeCounter::now();
    rankMenuList = std::make_shared<const moraline::RankEntryDataMsg>(msg);
}

void RankDataMgr::GetRankListResp(const moraline::GetRankListResp& msg) {
    SCRIPT_HOOK(RankDataMgr, GetRankListResp, msg);
    // The key comes from the reply itself, and the first reply for a type creates its board.
    auto& board = localRankList[msg.rankmsg().ranktype()];
    board.data = std::make_shared<const moraline::GetRankListResp>(msg);
    board.lastReqTime = vell::core::TimeCounter::now();
}

void RankDataMgr::ShowUserDataResp(const moraline::ShowUserDataResp& msg) {
    SCRIPT_HOOK(RankDataMgr, ShowUserDataResp, msg);
    // Nothing is stored; without a hook set, the reply is dropped.
    if (const auto& show = AreaHooks::current().showPlayerInfo) show(msg.data());
}

void RankDataMgr::SyncWorshipData(const moraline::SyncWorshipData& msg) {
    SCRIPT_HOOK(RankDataMgr, SyncWorshipData, msg);
    // The pushed mask replaces the old one, so bits absent from it are cleared.
    rankWorshipData->Value(msg.worshipdata());
}

void RankDataMgr::SyncHallFameWorshipData(const moraline::SyncHallFameWorshipData& msg) {
    SCRIPT_HOOK(RankDataMgr, SyncHallFameWorshipData, msg);
    hallRankWorshipData->Value(msg.worship());
}

void RankDataMgr::clear() {
    SCRIPT_HOOK(RankDataMgr, clear);
    // The properties are reset by value and stay bound, so whoever holds them reads the cleared
    // state.
    rankWorshipData->Value(0);
    hallRankWorshipData->Value(false);
    localRankList.clear();
    // The menu is the last account's: the next one asks again.
    rankMenuList.reset();
    lastReqTime = 0;
    BaseNet::clear();
}
