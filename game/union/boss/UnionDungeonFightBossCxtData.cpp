/*
 * Holds the state of one union boss fight and turns button presses and server answers into changes
 * of it. Construction loads the texts and runs update, which fills the boss, the hero list and the
 * chosen hero. From then on gameStatus decides what is allowed: attacks and purchases are sent
 * only in WaiteForPlay, and an accepted attack answer moves it to RequestFinish with the figures
 * for the playback ready. The chosen hero's bar lives in a store entry, so writing it also informs
 * whoever watches that entry.
 */
#include "game/union/boss/UnionDungeonFightBossCxtData.h"

#include <algorithm>
#include <optional>

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/dungeon/DungeonFightBossCxtData.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "game/union/UnionDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::core::StringFormat;

UnionDungeonFightBossCxtData::UnionDungeonFightBossCxtData(std::int32_t bossId) : BossId(bossId) {
    initData();
}

const vell::core::MethodTable& UnionDungeonFightBossCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, on top of the base class's methods. The names are plain text,
    // so renaming a handler in C++ does not rename its entry here.
    static const vell::core::MethodTable table(
        baseMethods(),
        {method("AttackUnionBossResp", &UnionDungeonFightBossCxtData::AttackUnionBossResp),
         method("BuyUnionBossAttackTimesResp", &UnionDungeonFightBossCxtData::BuyUnionBossAttackTimesResp)});
    return table;
}

void UnionDungeonFightBossCxtData::initData() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, initData);
    tipText = Language::getText("dungeon_txt_wfcz");
    buyFightTimesTips = Language::getText("dungeon_txt_czq");
    buyFightTimesTitle = Language::getText("txt_huifu");
    fashionLabel = Language::getText("txt_shishangli");
    buttonLabel = Language::getText("dungeon_btn_tp");
    update();
}

void UnionDungeonFightBossCxtData::update() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, update);
    // Fetched before the early return below, because setFightHero, the attack answer and the
    // window use this pointer without testing it, even when the boss has no row.
    myHeroData = HeroEntry::getProperty(DungeonFightBossCxtData::kHeroKey);
    const auto* row = UnionDataMgr::getBossConfig(BossId);
    auto* mgr = UnionDataMgr::getInstance();
    if (!row || !mgr) {
        vell::core::DebugTool::LogError("union boss fight: no row for boss " + std::to_string(BossId));
        return;
    }
    bossName = vellGameData::realName(*row);
    const double fashion = static_cast<double>(row->fashion());
    // Starts from an empty record, so the target health and target progress of an earlier attack
    // do not survive a rebuild.
    enemtyData = {};
    enemtyData.name = bossName;
    // An image text that is not a number gives hero id 0.
    enemtyData.heroId = static_cast<int>(vell::content::parseInt64(row->img()).value_or(0));
    enemtyData.petId = row->pet_id();
    enemtyData.maxHpValue = fashion;
    enemtyData.curHpValue = mgr->getBossBoold(BossId);
    enemtyData.FaishValue = StringFormat::getMoneyFormat(enemtyData.curHpValue);
    enemtyData.maxHp = StringFormat::getMoneyFormat(fashion);
    // Needs the current health set above: 250 left of 1000 is a quarter of the bar.
    enemtyData.progress = dungeon::percentOf(enemtyData.curHpValue, fashion);
    using vell::content::ResIconType;
    using vell::content::ResMgr;
    imgUrl1 = ResMgr::getAssetsPath(ResIconType::DungeonBg, row->battle_img());
    imgUrl2 = ResMgr::getAssetsPath(ResIconType::DungeonBg, row->battle_furniture_img());

    // The order matters here: the standings are laid over the player's own heroes first, then the
    // list is sorted, and the default hero is taken from the sorted list. A hero picked by the
    // standings goes before that default.
    fightHeroList = dungeon::ownFightHeroes();
    std::optional<int> picked;
    if (const auto& standings = mgr->unionDungeonHeroList->Value())
        picked = dungeon::applyStandings(fightHeroList, *standings);
    dungeon::sortFightHeroes(fightHeroList);
    const int first = picked.value_or(dungeon::defaultHero(fightHeroList));
    // 0 stands for no hero to choose; curHeroId and the store entry then stay as they were.
    if (first != 0) setFightHero(first);
    reDrawUI();
}

void UnionDungeonFightBossCxtData::setFightHero(int heroId) {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, setFightHero, heroId);
    const auto* h = dungeon::findHero(fightHeroList, heroId);
    // An id that is not in the list changes nothing, so the earlier choice stays.
    if (!h) return;
    curHeroId = heroId;
    // Written after curHeroId, so a watcher of the entry already finds the new id.
    myHeroData->Value(dungeon::heroSide(*h));
}

void UnionDungeonFightBossCxtData::setFightHeroNextStatus(int heroId) {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, setFightHeroNextStatus, heroId);
    if (auto* h = dungeon::findHero(fightHeroList, heroId)) h->status = nextFightStatus(h->status);
}

FightStatus UnionDungeonFightBossCxtData::getHeroStatus() const {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, getHeroStatus);
    return dungeon::usableStatus(fightHeroList, curHeroId);
}

void UnionDungeonFightBossCxtData::onFightButton() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, onFightButton);
    // While the entrance, the playback or the result runs, the button does nothing.
    if (gameStatus != GameStatus::WaiteForPlay) return;
    // A free hero attacks at once and one whose attack can be bought gets the purchase offer; with
    // another status the press has no effect.
    switch (getHeroStatus()) {
        case FightStatus::Free:
            DungeonFightReq();
            break;
        case FightStatus::CanBuy:
            dungeon::offerFightPurchase(*this, &UnionDungeonFightBossCxtData::BuyFightTimesReq);
            break;
        default:
            break;
    }
}

void UnionDungeonFightBossCxtData::DungeonFightReq() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, DungeonFightReq);
    if (gameStatus != GameStatus::WaiteForPlay) return;
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->AttackUnionBossReq(BossId, curHeroId, this);
}

void UnionDungeonFightBossCxtData::BuyFightTimesReq() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, BuyFightTimesReq);
    // Tested again here because this is also reached from the purchase offer and from the window's
    // SureToBuyFightTimes, by which time the fight may have moved on.
    if (gameStatus != GameStatus::WaiteForPlay) return;
    moraline::BuyUnionBossAttackTimesReq req;
    req.set_heroid(curHeroId);
    sendMsg(ProtoColID::S_BUY_UNION_BOSS_ATTACK_TIMES, &req, true);
}

void UnionDungeonFightBossCxtData::AttackUnionBossResp(const moraline::AttackUnionBossResp& reply) {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, AttackUnionBossResp, reply);
    // A refused attack leaves the state untouched, so the fight still waits for the player.
    if (reply.ret() != 0) return;
    // An answer that comes while no attack waits (the window left its turn) is not played.
    if (gameStatus != GameStatus::WaiteForPlay) {
        vell::core::DebugTool::LogError("union boss fight: an attack answer out of turn");
        return;
    }
    const double myPre = dungeon::number(reply.mypreblood());
    // Works on a copy and writes it back once at the end, so watchers do not see a half-filled
    // bar.
    auto side = myHeroData->Value();
    side.curHpValue = myPre;
    enemtyData.curHpValue = dungeon::number(reply.enemypreblood());
    if (reply.win()) {
        fightResult = FightResult::FightWin;
        // A win empties the boss's bar whatever enemycurblood says, so the damage below equals all
        // the health the boss had before the blow.
        enemtyData.taretHp = 0;
        enemtyData.targetProgress = 0;
        side.taretHp = dungeon::number(reply.mycurblood());
        side.targetProgress = dungeon::percentOf(side.taretHp, side.maxHpValue);
    } else {
        fightResult = FightResult::FightLose;
        // A blow never raises the boss's blood: one left above the blood before takes none.
        enemtyData.taretHp = std::min(dungeon::number(reply.enemycurblood()), enemtyData.curHpValue);
        enemtyData.targetProgress = dungeon::percentOf(enemtyData.taretHp, enemtyData.maxHpValue);
        side.taretHp = 0;
        side.targetProgress = 0;
    }
    // The boss falling from 1000 to 700 gives a damage of 300; an answer of 1200 was cut to 1000
    // above and gives 0.
    currentDamageText = StringFormat::getDamageFormat(enemtyData.curHpValue - enemtyData.taretHp);
    // Each attack shows its own rewards: none when the answer carries none.
    rewardList.clear();
    if (reply.has_reward()) rewardList.assign(reply.reward().reward().begin(), reply.reward().reward().end());
    // Set before the hero's bar is written, so a watcher woken by that write already finds the
    // result, the damage and the new status in place.
    gameStatus = GameStatus::RequestFinish;
    myHeroData->Value(std::move(side));
    // Only a lost attack moves the hero on to the next status; after a win the window closes the
    // fight.
    if (fightResult == FightResult::FightLose) setFightHeroNextStatus(curHeroId);
}

void UnionDungeonFightBossCxtData::BuyUnionBossAttackTimesResp(
    const moraline::BuyUnionBossAttackTimesResp& reply) {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, BuyUnionBossAttackTimesResp, reply);
    if (reply.ret() != 0) return;
    gameStatus = GameStatus::WaiteForEnterAni;
    setFightHeroNextStatus(curHeroId);
    // Publishes the hero's side anew from the list, because the lost attack left the entry with a
    // target health of 0. The status was set back to WaiteForEnterAni first, so the bought attack
    // starts again from the entrance.
    setFightHero(curHeroId);
    reDrawUI();
}

void UnionDungeonFightBossCxtData::dispose() {
    SCRIPT_HOOK(UnionDungeonFightBossCxtData, dispose);
    BaseWindowContextData::dispose();
}
