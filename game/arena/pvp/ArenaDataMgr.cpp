/*
 * Holds the client's arena state and talks to the server about it. Requests go out through
 * sendMsg, and incoming messages reach the handlers, which copy them into shared properties or the
 * notice list. Other code reads the state through the properties and the getters, which cope with
 * data that has not arrived. The state message also drives the red dots, and its status decides
 * when the opponent and round are dropped. onCreate has to run before a handler does, because the
 * handlers write to the properties without a null check.
 */
#include "game/arena/pvp/ArenaDataMgr.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "model/HeroDataMgr.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"

using vell::core::GameConfig;

namespace {

// Both dots belong to RedPointType::Arena and are told apart by these ids.
constexpr std::int32_t kStatusDot = 1;
constexpr std::int32_t kRecordDot = 2;

void setDot(std::int32_t id, bool show) {
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::Arena, id, toStatus(show));
}

template <class T>
std::shared_ptr<T> copyOf(const T& message) {
    // Handlers receive a const reference, so a property gets its own copy that can live on after
    // the handler returns.
    return std::make_shared<T>(message);
}

}  // namespace

// With 12 heroes, 10 free fights and 11 fights used, freeQuota is 10, freeLeft is -1, extraQuota
// is 2 and extraLeft is 1. freeLeft is left negative on purpose of the sum: that is how fights
// beyond the free ones use up the extra quota. After 4 fights extraLeft is 8, the 6 free ones
// included.
ArenaAttempts ArenaAttempts::of(const moraline::ArenaDataMsg& data, std::int32_t heroes,
                                std::int32_t freeTime, std::int64_t now) {
    ArenaAttempts a;
    a.heroes = heroes;
    a.freeQuota = std::min(heroes, freeTime);
    a.freeLeft = a.freeQuota - data.fighttimes();
    a.extraQuota = heroes / 5;
    a.extraLeft = a.extraQuota + a.freeLeft;
    // Both times must be in the same unit. A time already past gives 0 instead of a negative wait.
    if (data.nextmatchtime() >= 1) a.cooldownLeft = std::max<std::int64_t>(0, data.nextmatchtime() - now);
    return a;
}

const vell::core::MethodTable& ArenaDataMgr::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and extends the base class's table. Handlers are found by
    // these names, so a renamed entry must also be renamed in initEvent.
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("ArenaDataMsg", &ArenaDataMgr::ArenaDataMsg),
                                 method("SyncNoticeMsg", &ArenaDataMgr::SyncNoticeMsg),
                                 method("GetNoticeResp", &ArenaDataMgr::GetNoticeResp),
                                 method("ArenaHeadlineMsg", &ArenaDataMgr::ArenaHeadlineMsg),
                                 method("MatchResp", &ArenaDataMgr::MatchResp),
                                 method("EnterRoundResp", &ArenaDataMgr::EnterRoundResp),
                                 method("GetDefenseRecordResp", &ArenaDataMgr::GetDefenseRecordResp),
                                 method("GetEnemyDataResp", &ArenaDataMgr::GetEnemyDataResp)});
    return table;
}

void ArenaDataMgr::onCreate() {
    SCRIPT_HOOK(ArenaDataMgr, onCreate);
    firstNoticeMsg = Msg<moraline::ArenaNoticeMsg>::getProperty(ARENA_NOTICE_NEWEST);
    arenaData = Msg<moraline::ArenaDataMsg>::getProperty(ARENA_DATA);
    matchPlayerData = Msg<moraline::FinderPlayerData>::getProperty(ARENA_MATCH_PLAYER_DATA);
    enterRoundData = Msg<moraline::EnterRoundData>::getProperty(ARENA_ROUND_PLAYER_DATA);
    hedlineMsgData = Msg<moraline::ArenaHeadlineMsg>::getProperty(ARENA_HEADLINE_MSG);
    setDot(kStatusDot, false);
    setDot(kRecordDot, false);
    BaseNetSingleton<ArenaDataMgr>::onCreate();
}

void ArenaDataMgr::initEvent() {
    SCRIPT_HOOK(ArenaDataMgr, initEvent);
    // The same name serves as the event and as the key of the method, so each one needs an entry
    // in eventMethods.
    for (const char* name : {"SyncNoticeMsg", "ArenaDataMsg", "EnterRoundResp", "ArenaHeadlineMsg"})
        vell::core::Event::registerIn(name, *this, name);
}

void ArenaDataMgr::clear() {
    SCRIPT_HOOK(ArenaDataMgr, clear);
    noticeList.clear();
    // Null means "no data" to readers such as getFightPlayerName, so these properties are emptied
    // rather than filled with blank messages.
    enterRoundData->Value(nullptr);
    hedlineMsgData->Value(nullptr);
    matchPlayerData->Value(nullptr);
    BaseNet::clear();
    setDot(kStatusDot, false);
    setDot(kRecordDot, false);
}

// Answers Ready until the first state message arrives.
ArenaStatus ArenaDataMgr::fightStatus() const {
    SCRIPT_HOOK(ArenaDataMgr, fightStatus);
    const auto& data = arenaData ? arenaData->Value() : nullptr;
    return data ? static_cast<ArenaStatus>(data->status()) : ArenaStatus::Ready;
}

std::shared_ptr<moraline::ArenaDataMsg> ArenaDataMgr::GetArenaData() const {
    SCRIPT_HOOK(ArenaDataMgr, GetArenaData);
    return arenaData ? arenaData->Value() : nullptr;
}

// Counts the heroes at or above the configured level, which is the base of both attempt quotas.
// The limit is read once, before the loop.
std::int32_t ArenaDataMgr::getArenaHeroNum() const {
    SCRIPT_HOOK(ArenaDataMgr, getArenaHeroNum);
    auto* heroes = HeroDataMgr::getInstance();
    if (!heroes) return 0;
    const std::int32_t level = ArenaConfig::ARENA_BATTLE_HERO_LEVEL();
    std::int32_t n = 0;
    for (const auto& hero : heroes->getHeroList())
        if (hero && hero->data.level() >= level) ++n;
    return n;
}

ArenaAttempts ArenaDataMgr::attempts() const {
    SCRIPT_HOOK(ArenaDataMgr, attempts);
    const auto data = GetArenaData();
    if (!data) return {};
    return ArenaAttempts::of(*data, getArenaHeroNum(), ArenaConfig::ARENA_FREE_TIME(),
                             vell::core::TimeCounter::now());
}

// An empty optional means there is no opponent, which differs from an opponent whose name is
// empty.
std::optional<std::string> ArenaDataMgr::getFightPlayerName() const {
    SCRIPT_HOOK(ArenaDataMgr, getFightPlayerName);
    const auto& data = matchPlayerData ? matchPlayerData->Value() : nullptr;
    if (!data) return std::nullopt;
    return data->defendername();
}

void ArenaDataMgr::GetNoticeReq() {
    SCRIPT_HOOK(ArenaDataMgr, GetNoticeReq);
    // A full list needs no request: at the built-in limit of 50, the server is asked only while
    // fewer than 50 notices are held.
    if (static_cast<std::int32_t>(noticeList.size()) >= ArenaConfig::MAX_ARENA_FIGHT_RECORD_NUMS()) return;
    moraline::GetNoticeReq req;
    sendMsg(ProtoColID::S_GET_ARENA_NOTICE, &req, true);
}

void ArenaDataMgr::MatchReq() {
    SCRIPT_HOOK(ArenaDataMgr, MatchReq);
    moraline::MatchReq req;
    sendMsg(ProtoColID::S_ARENA_MATCH, &req, true);
}

void ArenaDataMgr::EnterRoundReq(std::int32_t heroId) {
    SCRIPT_HOOK(ArenaDataMgr, EnterRoundReq, heroId);
    moraline::EnterRoundReq req;
    req.set_heroid(heroId);
    sendMsg(ProtoColID::S_ARENA_ENTER_ROUND, &req, false);
}

void ArenaDataMgr::GetDefenseRecordReq() {
    SCRIPT_HOOK(ArenaDataMgr, GetDefenseRecordReq);
    moraline::GetDefenseRecordReq req;
    sendMsg(ProtoColID::S_GET_ARENA_DEFENSE_RECORD, &req, true);
}

void ArenaDataMgr::GetEnemyDataReq() {
    SCRIPT_HOOK(ArenaDataMgr, GetEnemyDataReq);
    moraline::GetEnemyDataReq req;
    sendMsg(ProtoColID::S_GET_ARENA_ENEMY_DATA, &req, true);
}

void ArenaDataMgr::ArenaDataMsg(const moraline::ArenaDataMsg& info) {
    SCRIPT_HOOK(ArenaDataMgr, ArenaDataMsg, info);
    auto state = copyOf(info);
    // The attempts used meet the attempt arithmetic: a negative count is refused and the last one stays.
    if (!vell::core::server::inRange("ArenaDataMsg.fightTimes", info.fighttimes(), 0,
                                     std::numeric_limits<std::int32_t>::max())) {
        const auto& last = arenaData->Value();
        state->set_fighttimes(last ? last->fighttimes() : 0);
    }
    // Stored before the dots are worked out, because attempts() reads the state back from this
    // property; later, it would count with the previous message.
    arenaData->Value(state);
    setDot(kRecordDot, info.recoderedpoint());
    // Ready ends any match, so the opponent and round of the last one must not stay visible.
    if (static_cast<ArenaStatus>(info.status()) == ArenaStatus::Ready) {
        matchPlayerData->Value(nullptr);
        enterRoundData->Value(nullptr);
    }
    try {
        bool show = true;
        // Statuses 1 to 3 show the dot regardless of attempts. Otherwise it needs a free or extra
        // attempt and no cooldown: freeLeft -1 with extraLeft 1 shows it, but not while
        // cooldownLeft is above 0.
        if (info.status() < 1 || info.status() > 3) {
            const auto a = attempts();
            show = !(a.freeLeft <= 0 && a.extraLeft <= 0) && a.cooldownLeft <= 0;
        }
        setDot(kStatusDot, show);
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("ArenaDataMgr=") + e.what());
    }
}

void ArenaDataMgr::SyncNoticeMsg(const moraline::SyncNoticeMsg& info) {
    SCRIPT_HOOK(ArenaDataMgr, SyncNoticeMsg, info);
    // The newest notice goes to the front. One is added per call, so removing one is enough to
    // return to the limit: 50 become 51 and the entry at index 50, the oldest, goes.
    noticeList.insert(noticeList.begin(), info.msg());
    firstNoticeMsg->Value(copyOf(info.msg()));
    const auto max = static_cast<std::size_t>(ArenaConfig::MAX_ARENA_FIGHT_RECORD_NUMS());
    if (noticeList.size() > max) noticeList.erase(noticeList.begin() + static_cast<std::ptrdiff_t>(max));
}

void ArenaDataMgr::GetNoticeResp(const moraline::GetNoticeResp& info) {
    SCRIPT_HOOK(ArenaDataMgr, GetNoticeResp, info);
    // Replaces the whole list, with the front entry taken as the newest. An empty reply clears the
    // list but leaves firstNoticeMsg unchanged.
    noticeList.assign(info.msg().begin(), info.msg().end());
    if (!noticeList.empty()) firstNoticeMsg->Value(copyOf(noticeList.front()));
}

void ArenaDataMgr::ArenaHeadlineMsg(const moraline::ArenaHeadlineMsg& info) {
    SCRIPT_HOOK(ArenaDataMgr, ArenaHeadlineMsg, info);
    hedlineMsgData->Value(copyOf(info));
}

void ArenaDataMgr::MatchResp(const moraline::MatchResp& info) {
    SCRIPT_HOOK(ArenaDataMgr, MatchResp, info);
    // A reply without data keeps the previous opponent, whereas EnterRoundResp sets its property
    // to null in that case.
    if (!info.has_data()) return;
    auto data = copyOf(info.data());
    // An opponent with id 0 gets a name from the language table, set before the property changes
    // so that readers never see the name that was sent.
    if (data->defenderid() == 0) data->set_defendername(vell::core::Language::getText("street_txt_csdsnc"));
    matchPlayerData->Value(std::move(data));
}

void ArenaDataMgr::EnterRoundResp(const moraline::EnterRoundResp& info) {
    SCRIPT_HOOK(ArenaDataMgr, EnterRoundResp, info);
    enterRoundData->Value(info.has_enterrounddata() ? copyOf(info.enterrounddata()) : nullptr);
}

void ArenaDataMgr::GetDefenseRecordResp(const moraline::GetDefenseRecordResp& info) {
    SCRIPT_HOOK(ArenaDataMgr, GetDefenseRecordResp, info);
}

void ArenaDataMgr::GetEnemyDataResp(const moraline::GetEnemyDataResp& info) {
    SCRIPT_HOOK(ArenaDataMgr, GetEnemyDataResp, info);
}
