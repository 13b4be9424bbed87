/*
 * Lets a chosen hero wear down a boss whose earlier losses are subtracted on each rebuild.
 * update() derives the boss and the hero list from DungeonDataMgr and selects a hero, then
 * onFightButton() sends a fight or offers a purchase by that hero's standing. Answers arrive
 * through the names in eventMethods() and fill in target values next to the current ones.
 * gameStatus gates the flow: a fight request leaves only from WaiteForPlay and holds RequestFight
 * until an answer comes.
 */
#include "game/arena/dungeon/DungeonFightBossCxtData.h"

#include <algorithm>

#include "content/tables/DungeonRows.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "model/ArenaText.h"
#include "model/DungeonDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::core::StringFormat;

DungeonFightBossCxtData::~DungeonFightBossCxtData() {
    vell::core::DebugTool::Log("~DungeonFightCxtData==================");
}

const vell::core::MethodTable& DungeonFightBossCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("DungeonFightResp", &DungeonFightBossCxtData::DungeonFightResp),
                        method("BuyFightTimesResp", &DungeonFightBossCxtData::BuyFightTimesResp)});
    return table;
}

void DungeonFightBossCxtData::initData() {
    SCRIPT_HOOK(DungeonFightBossCxtData, initData);
    // Must come before update(), because setFightHero() writes through myHeroData without a null
    // check.
    myHeroData = HeroEntry::getProperty(kHeroKey);
    buttonLabel = Language::getText("dungeon_btn_tp");
    fashionLabel = Language::getText("txt_shishangli");
    tipText = Language::getText("dungeon_tip_grcypq");
    buyFightTimesTips = Language::getText("dungeon_txt_czq");
    buyFightTimesTitle = Language::getText("txt_huifu");
    // In this state DungeonFightReq() returns at once, so the fight button sends no fight until
    // the status becomes WaiteForPlay.
    gameStatus = GameStatus::WaiteForEnterAni;
    update();
}

// Callers check the result for null and use it at once, since update() replaces and re-sorts the
// list.
DungeonHeroData* DungeonFightBossCxtData::hero(int heroId) {
    return dungeon::findHero(fightHeroList, heroId);
}

void DungeonFightBossCxtData::update() {
    SCRIPT_HOOK(DungeonFightBossCxtData, update);
    auto* mgr = DungeonDataMgr::getInstance();
    const auto* row = DungeonDataMgr::getDungeonDataT(DungeonDataMgr::curDungeonId());
    // On this exit the previous boss and heroes stay as they were and no redraw is requested.
    if (!mgr || !row) {
        vell::core::DebugTool::LogError("DungeonFightBossCxtData: no stage row for " +
                                        std::to_string(DungeonDataMgr::curDungeonId()));
        return;
    }
    const int k = mgr->curStageIdx();
    extendReward = dungeon::extendRewards(*row);
    bubbleMsg = DungeonDataMgr::getOneLines(vellGameData::getEnemyLine(*row, k));
    const double removed = dungeon::number(mgr->removeBlood());
    const double b = dungeon::number(vellGameData::getEnemyFashion(*row, k));
    // With b 1000 and 300 removed, 700 is left; with 1200 removed the result is 0 instead of -200.
    const double left = std::max(0.0, b - removed);  // a blow past the last of its blood leaves none
    needBoold = left;
    // Resetting the whole record also drops the taretHp and targetProgress of the last fight.
    enemtyData = {};
    enemtyData.name = vellGameData::getEnemyName(*row, k);
    enemtyData.heroId = vellGameData::getEnemyNpcId(*row, k);
    enemtyData.FaishValue = StringFormat::getMoneyFormat(left);
    enemtyData.maxHp = StringFormat::getMoneyFormat(b);
    enemtyData.curHpValue = left;
    enemtyData.maxHpValue = b;
    enemtyData.progress = dungeon::percentOf(left, b);
    scene = DungeonFightCxtData::sceneOf(*row);

    fightHeroList = dungeon::ownFightHeroes();
    // The order matters: standings are applied before the sort, and defaultHero() reads the sorted
    // list. A hero named by the standings wins over the default, and 0 means there is nobody to
    // select, so the selection stays as it is.
    const auto picked = dungeon::applyStandings(fightHeroList, mgr->curHeroList());
    dungeon::sortFightHeroes(fightHeroList);
    const int first = picked.value_or(dungeon::defaultHero(fightHeroList));
    if (first != 0) setFightHero(first);
    reDrawUI();
}

void DungeonFightBossCxtData::setFightHero(int heroId) {
    SCRIPT_HOOK(DungeonFightBossCxtData, setFightHero, heroId);
    const auto* h = hero(heroId);
    // An unknown id changes neither curHeroId nor the store entry, so the two keep describing the
    // same hero.
    if (!h) return;
    curHeroId = heroId;
    myHeroData->Value(dungeon::heroSide(*h));
}

FightStatus DungeonFightBossCxtData::getHeroStatus() const {
    SCRIPT_HOOK(DungeonFightBossCxtData, getHeroStatus);
    return dungeon::usableStatus(fightHeroList, curHeroId);
}

void DungeonFightBossCxtData::onFightButton() {
    SCRIPT_HOOK(DungeonFightBossCxtData, onFightButton);
    switch (getHeroStatus()) {
        case FightStatus::Free:
            DungeonFightReq();
            break;
        case FightStatus::CanBuy: {
            auto* ui = vell::ui::UIMgr::getInstance();
            // The item is checked before the dialog opens, so a failed check ends here without an
            // offer.
            if (!ui ||
                !ui->hasEngoughItem(vell::core::GameConfig::ItemID_BuyFightTime(), "1", true, std::nullopt))
                break;
            dungeon::offerFightPurchase(*this, &DungeonFightBossCxtData::BuyFightTimesReq);
            break;
        }
        default:
            break;
    }
}

void DungeonFightBossCxtData::DungeonFightReq() {
    SCRIPT_HOOK(DungeonFightBossCxtData, DungeonFightReq);
    // Both conditions are tested here too, as the method is public and can be called without the
    // button. Setting RequestFight before sending makes a second press return here.
    if (gameStatus != GameStatus::WaiteForPlay || getHeroStatus() != FightStatus::Free) return;
    gameStatus = GameStatus::RequestFight;
    moraline::DungeonFightReq req;
    req.set_heroid(curHeroId);
    sendMsg(ProtoColID::U_DUNGEON_FIGHT, &req, true);
}

void DungeonFightBossCxtData::DungeonFightResp(const moraline::DungeonFightResp& info) {
    SCRIPT_HOOK(DungeonFightBossCxtData, DungeonFightResp, info);
    if (info.ret() != 0) {
        // Only a pending request is released; a refusal arriving in another step leaves that step
        // alone.
        if (gameStatus == GameStatus::RequestFight) gameStatus = GameStatus::WaiteForPlay;
        batchUpdate();
        return;
    }
    // This is a copy, so changes to it reach the store entry only through the Value() call near
    // the end.
    auto side = myHeroData->Value();
    if (info.win()) {
        fightResult = FightResult::FightWin;
        enemtyData.taretHp = 0;
        enemtyData.targetProgress = 0;
        // The hero pays the blood the boss had left: 500 against a needBoold of 300 ends at 200.
        // curHpValue keeps the starting amount, so both ends of the bar's movement are known.
        side.taretHp = side.curHpValue - needBoold;
        side.targetProgress = dungeon::percentOf(side.taretHp, side.maxHpValue);
        DungeonFightCxtData::reportWin();
    } else {
        fightResult = FightResult::FightLose;
        const double enemyBlood = dungeon::number(info.enemyblood());
        enemtyData.taretHp = enemyBlood;
        enemtyData.targetProgress = dungeon::percentOf(enemyBlood, enemtyData.maxHpValue);
        side.taretHp = dungeon::number(info.myblood());
        side.targetProgress = 0;
        // The damage is the boss's blood before the fight minus what the answer leaves: 700 down
        // to 450 reads as 250.
        currentDamageText = arena::text(
            "dungeon_txt_dzcdsh",
            {enemtyData.name, StringFormat::getDamageFormat(enemtyData.curHpValue - enemtyData.taretHp)});
        // The list is advanced locally, so getHeroStatus() sees the used attempt without another
        // update().
        if (auto* h = hero(curHeroId)) h->status = nextFightStatus(h->status);
    }
    myHeroData->Value(std::move(side));
    dungeon::finishAnswer(info, rewardList, extendReward, gameStatus);
}

void DungeonFightBossCxtData::BuyFightTimesReq() {
    SCRIPT_HOOK(DungeonFightBossCxtData, BuyFightTimesReq);
    moraline::BuyFightTimesReq req;
    // The hero is read when the purchase is confirmed, not when the dialog was opened.
    req.set_heroid(curHeroId);
    sendMsg(ProtoColID::U_DUNGEON_BUY_FIGHT_TIME, &req, true);
}

void DungeonFightBossCxtData::BuyFightTimesResp(const moraline::BuyFightTimesResp& info) {
    SCRIPT_HOOK(DungeonFightBossCxtData, BuyFightTimesResp, info);
    if (info.ret() != 0) return;
    gameStatus = GameStatus::WaiteForEnterAni;
    // ReLife counts as Free in getHeroStatus(), which reopens the fight. Testing for CanBuy first
    // keeps a repeated answer from altering another standing.
    if (auto* h = hero(curHeroId); h && h->status == FightStatus::CanBuy) h->status = FightStatus::ReLife;
    // Selecting the same hero again rebuilds its side through heroSide(), replacing the emptied
    // bar of the lost fight.
    setFightHero(curHeroId);
    reDrawUI();
}

void DungeonFightBossCxtData::dispose() {
    SCRIPT_HOOK(DungeonFightBossCxtData, dispose);
    // The lists are emptied before the base teardown; the store entry behind myHeroData is not
    // reset here.
    rewardList.clear();
    extendReward.clear();
    fightHeroList.clear();
    BaseWindowContextData::dispose();
}
