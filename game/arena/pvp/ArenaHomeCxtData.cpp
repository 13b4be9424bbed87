/*
 * Works out what the arena home screen shows and what its fight button does. initData fills the
 * fixed texts and then calls OnUIEnable, which subscribes to the arena data, newest notice and
 * headline, and requests the notice list. onArenDataChange turns the arena state into labels, a
 * red dot and uiStatus, and clickFight later acts on that uiStatus and on fightStatus. During a
 * cooldown a timer and a GUI tick rewrite the time label until timeCount finds it has run out.
 * dispose stops the pending round check, the timer and the event registrations.
 */
#include "game/arena/pvp/ArenaHomeCxtData.h"

#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/SystemRows.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_SYSTEM_UNLOCK.pb.h"
#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "game/items/ItemsLaunchers.h"
#include "model/ArenaText.h"
#include "model/BagDataMgr.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "ui/framework/GameSystem.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::UBBParser;
using vell::ui::UIMgr;

namespace {

template <class T>
using Entry = Property<std::shared_ptr<T>>;

// Puts what is left before the quota: 2 left of 5 gives "(2/5)".
std::string counter(std::int32_t left, std::int32_t quota) {
    return "(" + std::to_string(left) + "/" + std::to_string(quota) + ")";
}

void setStatusDot(bool show) {
    if (auto* dots = RedPointSys::getInstance()) dots->updata(RedPointType::Arena, 1, toStatus(show));
}

}  // namespace

// The names are the ones OnUIEnable passes to registerOut, so renaming a handler means changing
// both places. The table is built once and shared by all instances.
const vell::core::MethodTable& ArenaHomeCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetNoticeResp", &ArenaHomeCxtData::GetNoticeResp),
                        method("AreaClearNoticeResp", &ArenaHomeCxtData::AreaClearNoticeResp)});
    return table;
}

void ArenaHomeCxtData::initData() {
    SCRIPT_HOOK(ArenaHomeCxtData, initData);
    title = Language::getText("street_txt_jqjj");
    dialogMsg = Language::getText("street_txt_djzlppds");
    buttonLabel1 = Language::getText("street_btn_lfxx");
    buttonLabel2 = Language::getText("street_btn_phb");
    buttonLabel3 = Language::getText("street_btn_rcjjzy");
    npcName = Language::getText("street_txt_jjxzl");
    lookMoreLabel = Language::getText("street_btn_ckgd");
    firstLabel = Language::getText("street_txt_hw");
    fightButtonLabel = Language::getText("street_btn_tz");
    timeLabel = Language::getText("street_txt_sj");
    rankConfLabel = arena::text("street_txt_sbtjjbdp", {std::to_string(ArenaConfig::ARENA_TV_CONDITION())});
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ArenaBg,
                                                   "dungeon_background_img_30");
    // Without a row for the arena system, npcImage keeps the value it had.
    if (const auto* row =
            vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_UNLOCK>(
                static_cast<std::int32_t>(vell::ui::GameSystem::ArenaSys)))
        npcImage = vellGameData::heroImage(*row);
    // Comes last so that the handlers subscribed here overwrite the default texts above, dialogMsg
    // among them, and not the other way round.
    OnUIEnable();
}

void ArenaHomeCxtData::OnUIEnable() {
    SCRIPT_HOOK(ArenaHomeCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    addPropertyChange<std::shared_ptr<moraline::ArenaDataMsg>>(
        std::string(ArenaDataMgr::ARENA_DATA), [this](const auto& last, const auto& current, bool first) {
            onArenDataChange(last, current, first);
        });
    addPropertyChange<std::shared_ptr<moraline::ArenaNoticeMsg>>(
        std::string(ArenaDataMgr::ARENA_NOTICE_NEWEST),
        [this](const auto& last, const auto& current, bool first) {
            onArenaNoticeDataChange(last, current, first);
        });
    addPropertyChange<std::shared_ptr<moraline::ArenaHeadlineMsg>>(
        std::string(ArenaDataMgr::ARENA_HEADLINE_MSG),
        [this](const auto& last, const auto& current, bool first) {
            onArenaHeadLineDataChange(last, current, first);
        });
    vell::core::Event::registerOut("GetNoticeResp", *this, "GetNoticeResp");
    vell::core::Event::registerOut("AreaClearNoticeResp", *this, "AreaClearNoticeResp");
    // The request goes out after GetNoticeResp is registered, so that the handler is in place when
    // the reply arrives.
    if (auto* mgr = ArenaDataMgr::getInstance()) mgr->GetNoticeReq();
    if (auto* host = vell::core::GameCore::It()) {
        // An earlier check is stopped before a new one starts, so enabling the screen again does
        // not leave two checks pending. The handle is kept so that dispose can stop it too.
        if (roundEndCheck_) host->stopRoutine(roundEndCheck_);
        roundEndCheck_ = host->startRoutine(vell::core::kpUtility::DelayCallBack([this] { checkRoundEnd(); }),
                                            lifeToken());
    }
}

// Takes back only the event registrations. The cooldown timer is left alone here; it ends on
// timeout or in dispose.
void ArenaHomeCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(ArenaHomeCxtData, OnUIDisEnable);
    vell::core::Event::deregisterOut("GetNoticeResp", *this, "GetNoticeResp");
    vell::core::Event::deregisterOut("AreaClearNoticeResp", *this, "AreaClearNoticeResp");
}

// The branches are tried in order of weight: a fight under way, no attempts left, cooldown, only
// extra attempts left, free attempts left. A null value is treated as a default message, so its
// status is 0 and the first branch is skipped.
void ArenaHomeCxtData::onArenDataChange(const std::shared_ptr<moraline::ArenaDataMsg>& lastValue,
                                        const std::shared_ptr<moraline::ArenaDataMsg>& currentValue,
                                        bool isFirst) {
    SCRIPT_HOOK(ArenaHomeCxtData, onArenDataChange, lastValue, currentValue, isFirst);
    auto* mgr = ArenaDataMgr::getInstance();
    const moraline::ArenaDataMsg state = currentValue ? *currentValue : moraline::ArenaDataMsg();
    const auto a = ArenaAttempts::of(state, mgr ? mgr->getArenaHeroNum() : 0, ArenaConfig::ARENA_FREE_TIME(),
                                     vell::core::TimeCounter::now());
    fightStatus = static_cast<ArenaStatus>(state.status());
    bool dot = true;
    // A fight under way comes before the attempt and cooldown checks, so a player who used the
    // last attempt to start it can still return to it.
    if (state.status() >= 1 && state.status() <= 3) {
        const auto name = mgr ? mgr->getFightPlayerName() : std::nullopt;
        dialogMsg = arena::text("street_txt_yppdjqwjj", {UBBParser::escapePlayerText(name.value_or(""))});
        // The free counter is shown while a free attempt is left or when there is no extra quota
        // at all. With 0 of 5 free and an extra quota of 0 it reads "(0/5)"; with 2 of 3 extra
        // attempts left it reads "(2/3)" instead.
        if (a.freeLeft >= 1 || a.extraQuota == 0) {
            joinTimeLabel = Language::getText("street_txt_cjcs");
            fightTimeLabel = counter(a.freeLeft, a.freeQuota);
        } else {
            joinTimeLabel = Language::getText("street_txt_ewcs");
            fightTimeLabel = counter(a.extraLeft, a.extraQuota);
        }
        uiStatus = ArenaUIStatus::IntoFight;
        // Without a known opponent the message above has an empty name, so a match is requested.
        // onArenPlayerDataChange writes the message again when the opponent's data arrives.
        if ((!name || name->empty()) && mgr) mgr->MatchReq();
    } else if (a.freeLeft < 1 && a.extraLeft < 1) {
        // Checked before the cooldown, so no countdown is shown when no attempt would follow it.
        // The dot goes out because there is nothing to do.
        dialogMsg = Language::getText("street_txt_jrywcjcs");
        joinTimeLabel.clear();
        fightTimeLabel.clear();
        uiStatus = ArenaUIStatus::None;
        dot = false;
    } else if (a.cooldownLeft > 0) {
        dialogMsg = Language::getText("street_txt_jjzcxx");
        joinTimeLabel = Language::getText("street_txt_lq");
        // An existing timer is reused and set to the newly computed time left, so a second change
        // during the same cooldown corrects the countdown.
        if (!timer) timer = vell::core::TimeCounter::CreateTimer(a.cooldownLeft);
        timer->resetTime(a.cooldownLeft);
        fightTimeLabel = timer->toEndTimer();
        // The tick is added only when none is held, or the handler would be registered again on
        // each change.
        if (!timeTick_) timeTick_ = vell::core::GameCore::addGUI([this] { timeCount(); });
        uiStatus = ArenaUIStatus::FightCD;
        dot = false;
    } else if (a.freeLeft < 1) {
        // Reached with no free attempt but at least one extra and no cooldown. The dot stays lit,
        // as the player can still use a ticket to fight.
        dialogMsg = Language::getText("street_txt_jjcsydsx");
        joinTimeLabel = Language::getText("street_txt_ewcs");
        fightTimeLabel = counter(a.extraLeft, a.extraQuota);
        uiStatus = ArenaUIStatus::ReqBuy;
    } else {
        dialogMsg = Language::getText("street_txt_djzlppds");
        joinTimeLabel = Language::getText("street_txt_cjcs");
        fightTimeLabel = counter(a.freeLeft, a.freeQuota);
        uiStatus = ArenaUIStatus::IntoFight;
    }
    setStatusDot(dot);
    // In the Ready state there is no opponent to follow, so the screen is redrawn right away. In
    // the other states the redraw is left to onArenPlayerDataChange, which does it when handed
    // data.
    if (fightStatus == ArenaStatus::Ready) {
        reDrawUI();
        return;
    }
    const std::string key(ArenaDataMgr::ARENA_MATCH_PLAYER_DATA);
    // This handler runs on each arena change, so the old subscription is removed first. Three
    // changes thus leave one subscription, not three.
    removePropertyChange(key);
    addPropertyChange<std::shared_ptr<moraline::FinderPlayerData>>(
        key, [this](const auto& last, const auto& current, bool first) {
            onArenPlayerDataChange(last, current, first);
        });
}

void ArenaHomeCxtData::onArenPlayerDataChange(const std::shared_ptr<moraline::FinderPlayerData>& lastValue,
                                              const std::shared_ptr<moraline::FinderPlayerData>& currentValue,
                                              bool isFirst) {
    SCRIPT_HOOK(ArenaHomeCxtData, onArenPlayerDataChange, lastValue, currentValue, isFirst);
    if (!currentValue) return;
    // Player names are escaped before they go into the text, so that markup characters typed in a
    // name are not read as UBB tags. The same holds for the headline and the notices.
    dialogMsg =
        arena::text("street_txt_yppdjqwjj", {UBBParser::escapePlayerText(currentValue->defendername())});
    reDrawUI();
}

void ArenaHomeCxtData::onArenaHeadLineDataChange(
    const std::shared_ptr<moraline::ArenaHeadlineMsg>& lastValue,
    const std::shared_ptr<moraline::ArenaHeadlineMsg>& currentValue, bool isFirst) {
    SCRIPT_HOOK(ArenaHomeCxtData, onArenaHeadLineDataChange, lastValue, currentValue, isFirst);
    // An empty headline leaves the last text standing; only AreaClearNoticeResp clears it.
    if (!currentValue) return;
    firstContentLabel =
        arena::text("street_txt_lxjbjj", {UBBParser::escapePlayerText(currentValue->attackername()),
                                          UBBParser::escapePlayerText(currentValue->defendername()),
                                          std::to_string(currentValue->combo())});
    batchUpdate();
}

void ArenaHomeCxtData::onArenaNoticeDataChange(const std::shared_ptr<moraline::ArenaNoticeMsg>& lastValue,
                                               const std::shared_ptr<moraline::ArenaNoticeMsg>& currentValue,
                                               bool isFirst) {
    SCRIPT_HOOK(ArenaHomeCxtData, onArenaNoticeDataChange, lastValue, currentValue, isFirst);
    batchUpdate();
}

// Answers one request: the handler takes itself off first, and OnUIEnable registers it again. The
// list is rebuilt from scratch, and refused notices are skipped one by one without losing the
// rest. Empty rows then fill it up to kMinRows, so a row in recordList need not stand for a
// notice.
void ArenaHomeCxtData::GetNoticeResp(const moraline::GetNoticeResp& info) {
    SCRIPT_HOOK(ArenaHomeCxtData, GetNoticeResp, info);
    vell::core::Event::deregisterOut("GetNoticeResp", *this, "GetNoticeResp");
    recordList.clear();
    const std::int64_t self = arena::selfId();
    for (const auto& notice : info.msg()) {
        // A count of shops: a notice with a negative one is refused, the others show.
        if (!vell::core::server::inRange("ArenaNoticeMsg.buildingNum", notice.buildingnum(), 0,
                                         std::numeric_limits<std::int32_t>::max()))
            continue;
        // The attacker's id is shown and fought: a notice with one that is no player id is left out.
        if (!arena::shownPlayerId("ArenaNoticeMsg.attackerId", notice.attackerid())) continue;
        ArenaFightRecordInfo row;
        const std::string attacker = UBBParser::escapePlayerText(notice.attackername());
        row.attackName = attacker;
        row.attkerID = notice.attackerid();
        row.msgLabel = arena::text(
            notice.perfect() ? "street_txt_qxrcws" : "street_txt_qxrcjb",
            {arena::heroName(notice.attackheroid()), UBBParser::escapePlayerText(notice.defendername()),
             std::to_string(notice.buildingnum())});
        row.title = arena::text("street_txt_wjbh", {attacker, std::to_string(notice.attackerid())});
        // A combo of 1 is just a single win and gets no label; the label starts at 2.
        if (notice.combo() > 1)
            row.comboLabel = arena::text("street_txt_wcjlj", {std::to_string(notice.combo())});
        row.timeLabel = arena::dateTime(notice.fighttime());
        // The player's own notices are listed but cannot be challenged.
        row.canFight = notice.attackerid() != self;
        recordList.push_back(std::move(row));
    }
    while (recordList.size() < kMinRows) recordList.emplace_back();
    batchUpdate();
}

// Empties the headline along with the list, including the filler rows, which are not added back
// here.
void ArenaHomeCxtData::AreaClearNoticeResp(const moraline::AreaClearNoticeResp& info) {
    SCRIPT_HOOK(ArenaHomeCxtData, AreaClearNoticeResp, info);
    firstContentLabel.clear();
    recordList.clear();
    batchUpdate();
}

void ArenaHomeCxtData::timeCount() {
    SCRIPT_HOOK(ArenaHomeCxtData, timeCount);
    if (!timer) return;
    if (timer->checkTimeOut()) {
        // The tick and timer are dropped before the data is refreshed. If the refresh leads to
        // onArenDataChange with time still left, that method then finds no timer and sets up a new
        // pair.
        timeTick_.reset();
        fightTimeLabel.clear();
        dropTimer();
        if (auto* mgr = ArenaDataMgr::getInstance()) mgr->arenaData->freshData();
        return;
    }
    fightTimeLabel = timer->toEndTimer();
    reDrawUI();
}

void ArenaHomeCxtData::clickFight() {
    SCRIPT_HOOK(ArenaHomeCxtData, clickFight);
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    switch (uiStatus) {
        case ArenaUIStatus::ReqBuy: {
            // The ticket's name is left blank in the question when its config is not found.
            const auto* item = BagDataMgr::getConfig(kTicketItem);
            const std::string name = item ? vellGameData::realName(*item) : std::string();
            showSureUseItemVeiw(*ui, kTicketItem, "1", Language::getText("txt_tishi"),
                                arena::text("street_txt_sfxhtzk", {name}), [] {
                                    // The callback captures nothing from this object and fetches
                                    // UIMgr anew, so it does not depend on the home screen still
                                    // being open.
                                    if (auto* w = UIMgr::getInstance()) showArenaFindPlayer(*w);
                                });
            break;
        }
        case ArenaUIStatus::IntoFight:
            // A player already in the round, or with a reward box waiting, goes back to the round
            // screen. The other states, Ready and FindPlayer, go to the opponent search.
            if (fightStatus == ArenaStatus::EnterRound || fightStatus == ArenaStatus::GetRewardBox)
                showArenaEnterRound(*ui);
            else
                showArenaFindPlayer(*ui);
            break;
        case ArenaUIStatus::FightCD:
        case ArenaUIStatus::None:
            break;
    }
}

// Shows the report of a finished round once. A record with score 0 counts as nothing to report and
// stays where it is.
void ArenaHomeCxtData::checkRoundEnd() {
    SCRIPT_HOOK(ArenaHomeCxtData, checkRoundEnd);
    auto* mgr = ArenaDataMgr::getInstance();
    auto* ui = UIMgr::getInstance();
    if (!mgr || !ui || !mgr->gameRecord || mgr->gameRecord->score() == 0) return;
    // Copied before the reset, which removes the record from the manager so that the next opening
    // of the screen does not report it again.
    const auto record = *mgr->gameRecord;
    mgr->gameRecord.reset();
    // The round-won report shows the score gained: a negative one is refused with the record.
    if (record.beatbuildingnum() < 1)
        showArenaEndOfBattleFailed(*ui, mgr->curFightHeroID);
    else if (vell::core::server::inRange("FinishData.score", record.score(), 0,
                                         std::numeric_limits<std::int32_t>::max()))
        showArenaEndOfBattleWin(*ui, record.beatbuildingnum(), record.score(), mgr->curFightHeroID);
}

void ArenaHomeCxtData::dropTimer() {
    // The tick goes first so that timeCount is no longer called for a timer that has been
    // disposed. Both steps allow for there being no timer, so timeout and dispose can each call
    // this.
    timeTick_.reset();
    if (timer) timer->dispose();
    timer = nullptr;
}

void ArenaHomeCxtData::dispose() {
    SCRIPT_HOOK(ArenaHomeCxtData, dispose);
    // The pending check captures this object, so it is stopped before anything else is torn down.
    if (roundEndCheck_ && vell::core::GameCore::It()) vell::core::GameCore::It()->stopRoutine(roundEndCheck_);
    roundEndCheck_ = {};
    BaseWindowContextData::dispose();
    recordList.clear();
    dropTimer();
    vell::core::Event::deregisterOut("AreaClearNoticeResp", *this, "AreaClearNoticeResp");
    vell::core::Event::deregisterOut("GetNoticeResp", *this, "GetNoticeResp");
}
