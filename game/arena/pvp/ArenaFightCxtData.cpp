/*
 * Prepares one arena fight for playback: it fills both fighters from the stored round and
 * opponent, sends the attack, and keeps the server's answer to be shown blow by blow. The outcome
 * is already decided when the answer arrives; setNextStepData merely walks through its detail
 * list, one entry a call, and updates both fighters from it. ArenaDataMgr supplies the starting
 * data and takes back the hero used and the result of a finished round. leaveFight is static and
 * picks the next screen from the stored status, so it works without a view-model.
 */
#include "game/arena/pvp/ArenaFightCxtData.h"

#include <cstdint>
#include <limits>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/ArenaLaunchers.h"
#include "model/ArenaText.h"
#include "model/Data.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/UserData.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::core::StringFormat;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// A hero without a table row does not count as the main role.
bool isMainRole(std::int32_t heroId) {
    const auto* row = HeroDataMgr::getHeroDataT(heroId);
    return row && row->hero_type() == 1;
}

std::vector<std::string> skinsOf(const google::protobuf::RepeatedField<std::int32_t>& apparel) {
    return MainRolerDataMgr::getFullSkin(std::vector<std::int32_t>(apparel.begin(), apparel.end()));
}

}  // namespace

// AttackResp is the one handler this screen adds to those of the base class.
const vell::core::MethodTable& ArenaFightCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("AttackResp", &ArenaFightCxtData::AttackResp)});
    return table;
}

// heroId is the defender's hero. Without a stored round the player's own fighter keeps its default
// health and hero, but the attack is still sent.
void ArenaFightCxtData::initData(std::int32_t heroId) {
    SCRIPT_HOOK(ArenaFightCxtData, initData, heroId);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ArenaBg, "arenaBg");
    enemyHeroId = heroId;
    buttonLabel = Language::getText("street_txt_tg");
    talentLabel = Language::getText("street_txt_zhzz");
    fightText = "VS";
    auto* mgr = ArenaDataMgr::getInstance();
    const auto opponent = mgr ? mgr->matchPlayerData->Value() : nullptr;
    const auto round = mgr ? mgr->enterRoundData->Value() : nullptr;
    if (round) {
        const auto& attacker = round->attackerherodata();
        myHeroData.talentValue = StringFormat::getFashionFormat(
            vell::core::server::countText("ArenaHeroDataMsg.talent", attacker.talent()));
        const auto health = arena::health("ArenaHeroDataMsg", attacker.curblood(), attacker.totalblood());
        myHeroData.curHpValue = static_cast<double>(health.left);
        myHeroData.maxHpValue = static_cast<double>(health.total);
        myHeroData.progress = arena::fraction(health.left, health.total);
        myHeroData.heroId = attacker.heroid();
        // Only the main role wears apparel, so other heroes get no skin list.
        if (isMainRole(attacker.heroid())) myHeroData.skinList = skinsOf(attacker.apparel());
    }
    if (const Data* data = Data::getInstance(); data && data->userData().nickName)
        myHeroData.name = data->userData().nickName->Value();
    // Just the id, the name and the looks of the enemy are known here; its talent and health come
    // with the first blow, through setHeroStatusData.
    enemyHeroData.heroId = heroId;
    if (opponent) {
        enemyHeroData.name = vell::ui::UBBParser::escapePlayerText(opponent->defendername());
        if (isMainRole(heroId)) enemyHeroData.skinList = skinsOf(opponent->apparel());
    }
    myHeroId = myHeroData.heroId;
    // Sent after myHeroId is set, because AttackResp passes that id on to the manager.
    AttackReq(heroId);
    // Keeps gameStatus in step with the stored arena state. The callback holds a bare this, so the
    // subscription must not outlive the view-model.
    addPropertyChange<std::shared_ptr<moraline::ArenaDataMsg>>(
        std::string(ArenaDataMgr::ARENA_DATA), [this](const auto& last, const auto& current, bool first) {
            onArenaDataChange(last, current, first);
        });
}

void ArenaFightCxtData::AttackReq(std::int32_t heroId) {
    SCRIPT_HOOK(ArenaFightCxtData, AttackReq, heroId);
    moraline::AttackReq req;
    req.set_heroid(heroId);
    sendMsg(ProtoColID::S_ARENA_ATTACK, &req, true);
}

void ArenaFightCxtData::onArenaDataChange(const std::shared_ptr<moraline::ArenaDataMsg>& lastValue,
                                          const std::shared_ptr<moraline::ArenaDataMsg>& currentValue,
                                          bool isFirst) {
    SCRIPT_HOOK(ArenaFightCxtData, onArenaDataChange, lastValue, currentValue, isFirst);
    // A missing state counts as Ready.
    gameStatus = currentValue ? static_cast<ArenaStatus>(currentValue->status()) : ArenaStatus::Ready;
}

// Takes over the outcome and prepares the first blow. The fields are all filled before
// batchUpdate, so the view is told once, with a complete fight.
void ArenaFightCxtData::AttackResp(const moraline::AttackResp& info) {
    SCRIPT_HOOK(ArenaFightCxtData, AttackResp, info);
    // An answer with nothing to play back leaves the fight for the screen of the stored status.
    if (info.ret() != 0 || !info.has_fightresult() || info.fightresult().detail_size() == 0) {
        vell::core::DebugTool::LogError("ArenaFightCxtData: the attack answer has no fight to play (ret " +
                                        std::to_string(info.ret()) + ")");
        // After this answer's handling: leaving destroys the window that owns this view-model.
        if (auto* host = vell::core::GameCore::It())
            host->startRoutine(vell::core::kpUtility::DelayCallBack([] { leaveFight(true); }));
        return;
    }
    auto* mgr = ArenaDataMgr::getInstance();
    // Written before the playback starts, so the result is in place however the screen is left. An
    // answer without finish data clears an older record.
    if (mgr) {
        mgr->curFightHeroID = myHeroId;
        mgr->gameRecord = info.has_finishdata() ? std::optional(info.finishdata()) : std::nullopt;
    }
    // A copy is kept because info is only a reference, while the blows are read from the answer
    // long after this call.
    fightRespInfo = std::make_shared<const moraline::AttackResp>(info);
    const auto& result = info.fightresult();
    isWin = result.winid() == arena::selfId();
    // The score gained and the experience the won dialog shows: a negative one shows none. A lost
    // fight's score is shown as sent.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    score = isWin ? vell::core::server::inRange("FightResultMsg.score", result.score(), 0, kMax).value_or(0)
                  : result.score();
    heroTalentExp =
        vell::core::server::inRange("FightResult.heroTalentExp", result.herotalentexp(), 0, kMax).value_or(0);
    rewardList.clear();
    // A reward's count is an amount: an entry whose count is none is refused.
    for (const auto& reward : result.reward().reward())
        if (vell::core::server::amount("FightResultMsg.reward.value", reward.value()))
            rewardList.push_back({reward.itemid(), reward.value()});
    canFight = true;
    // Loads the first blow. The empty list was turned away above, so there is one, and both
    // fighters have their health from the server before the view is updated.
    setNextStepData();
    batchUpdate();
}

// Advances the playback by one blow, and does nothing before an answer has come or after the last
// entry. With three entries and curStep at 0, three calls raise it to 1, 2 and 3, and a fourth
// changes nothing.
void ArenaFightCxtData::setNextStepData() {
    SCRIPT_HOOK(ArenaFightCxtData, setNextStepData);
    if (!fightRespInfo) return;
    const auto& detail = fightRespInfo->fightresult().detail();
    if (curStep < 0 || curStep >= detail.size()) return;
    curStepInfo = detail[curStep];
    ++curStep;
    // The two sides may swap from blow to blow; setHeroStatusData tells the fighters apart by user
    // id, so the order of these calls does not matter.
    setHeroStatusData(curStepInfo.attackhero());
    setHeroStatusData(curStepInfo.defensehero());
    // A blow's damage is a count: a negative one is refused and takes none.
    const std::int64_t damage =
        vell::core::server::count("FightDetailMsg.damage", curStepInfo.damage()).value_or(0);
    // The last value marks the final blow. curStep was already raised above, so with three entries
    // it becomes true on the third, where 3 >= 3.
    fightRoundData = {curStepInfo.attackhero().userid(), curStepInfo.defensehero().userid(),
                      curStepInfo.criticalstrike(), damage, curStep >= detail.size()};
}

// A status with the player's own id updates the player's fighter, and one with another id updates
// the enemy, whichever of them is attacking.
void ArenaFightCxtData::setHeroStatusData(const moraline::HeroStatus& data) {
    SCRIPT_HOOK(ArenaFightCxtData, setHeroStatusData, data);
    auto& fighter = data.userid() == arena::selfId() ? myHeroData : enemyHeroData;
    fighter.talentValue =
        StringFormat::getFashionFormat(vell::core::server::countText("HeroStatus.talent", data.talent()));
    const auto health = arena::health("HeroStatus", data.curblood(), data.totalblood());
    fighter.maxHpValue = static_cast<double>(health.total);
    fighter.curHpValue = static_cast<double>(health.left);
    fighter.progress = arena::fraction(health.left, health.total);
    // A status without a pet leaves the one set earlier in place.
    if (data.has_pet()) {
        fighter.petId = data.pet().petno();
        fighter.petStar = data.pet().star();
    }
}

// toRound is only a wish: the round screen opens if the stored status is still EnterRound, and in
// other cases the player goes to the arena home.
void ArenaFightCxtData::leaveFight(bool toRound) {
    SCRIPT_HOOK_STATIC(ArenaFightCxtData, leaveFight, toRound);
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    auto* mgr = ArenaDataMgr::getInstance();
    // Decided before the window is hidden and captured by value, so a status change during the
    // hiding does not alter the destination.
    const bool round = toRound && mgr && mgr->fightStatus() == ArenaStatus::EnterRound;
    // The fight window is destroyed in the callback, once hiding is done, and the next screen
    // opens after that. The UI manager is fetched again because the callback may run later.
    ui->HideWindow(ViewType::ArenaFight, [round] {
        auto* windows = UIMgr::getInstance();
        if (!windows) return;
        windows->DestroyWindow({ViewType::ArenaFight});
        if (round)
            showArenaEnterRound(*windows);
        else
            showArenaHome(*windows, true);
    });
}

// With the answer released, a late call to setNextStepData returns at once.
void ArenaFightCxtData::dispose() {
    SCRIPT_HOOK(ArenaFightCxtData, dispose);
    fightRespInfo.reset();
    rewardList.clear();
    BaseWindowContextData::dispose();
}
