/*
 * Pits the player's gold against the current enemy of a normal stage. update() joins the stage
 * row, the blood already removed and the user's fashion and gold into a price, a loss rating and
 * two bars. DungeonFightReq() sends the fight, and DungeonFightResp() sets the values the bars
 * should move to, while gameStatus keeps requests from overlapping. sceneOf() and reportWin() are
 * static because the boss view-model uses them as well.
 */
#include "game/arena/dungeon/DungeonFightCxtData.h"

#include <algorithm>
#include <cmath>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ITEM_FROM.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "login/GameLoggerSys.h"
#include "model/Data.h"
#include "model/DungeonDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/UserData.h"
#include "net/messages/ProtoColID.h"

using vell::content::parseInt64;
using vell::core::Language;
using vell::core::StringFormat;

namespace {

// Rows of TC_ITEM_FROM carrying this item_id supply the advice entries in failDataList.
constexpr std::int32_t kAdviceItem = 10000000;

}  // namespace

DungeonFightCxtData::~DungeonFightCxtData() {
    vell::core::DebugTool::Log("~DungeonFightCxtData==================");
}

const vell::core::MethodTable& DungeonFightCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("DungeonFightResp", &DungeonFightCxtData::DungeonFightResp)});
    return table;
}

DungeonFightScene DungeonFightCxtData::sceneOf(const vellGameData::TC_DUNGEON& row) {
    SCRIPT_HOOK_STATIC(DungeonFightCxtData, sceneOf, row);
    using vell::content::ResIconType;
    using vell::content::ResMgr;
    DungeonFightScene s;
    s.imgUrl1 = ResMgr::getAssetsPath(ResIconType::DungeonBg, row.battle_img());
    s.imgUrl2 = ResMgr::getAssetsPath(ResIconType::DungeonBg, row.battle_furniture_img());
    const auto side = vell::content::toIntList(row.furniture_side());
    // Both coordinates are needed: 120 and -40 place the picture at (120, -40), while a missing
    // list or a single number leaves img2Pos at its default.
    if (side && side->size() >= 2)
        s.img2Pos = {static_cast<float>((*side)[0]), static_cast<float>((*side)[1])};
    return s;
}

void DungeonFightCxtData::reportWin() {
    SCRIPT_HOOK_STATIC(DungeonFightCxtData, reportWin);
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_113, "0",
                            nlohmann::json{{"dungeonId", std::to_string(DungeonDataMgr::curDungeonId())}});
}

void DungeonFightCxtData::initData() {
    SCRIPT_HOOK(DungeonFightCxtData, initData);
    txt_Label1 = Language::getText("dungeon_txt_sh");
    txt_Label2 = Language::getText("dungeon_txt_shjb");
    buttonLabel = Language::getText("dungeon_btn_tp");
    autoButtonLabel = Language::getText("dungeon_btn_zdzd");
    fashionLabel = Language::getText("txt_shishangli");
    // Emptied first, so that running initData() again does not double the entries.
    failDataList.clear();
    if (const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM_FROM>())
        for (const auto& row : *rows) {
            if (row.item_id() != kAdviceItem) continue;
            auto command = vell::ui::GotoCommand::parse(std::to_string(row.system()));
            // A row whose system yields no jump is dropped whole, as its button would have nowhere
            // to lead.
            if (!command) continue;
            failDataList.push_back(
                {Language::getText(row.key_guidance_des()), Language::getText("btn_qianwan"), {}, *command});
        }
    gameStatus = GameStatus::WaiteForEnterAni;
    update();
}

void DungeonFightCxtData::update() {
    SCRIPT_HOOK(DungeonFightCxtData, update);
    auto* mgr = DungeonDataMgr::getInstance();
    const auto* row = DungeonDataMgr::getDungeonDataT(DungeonDataMgr::curDungeonId());
    // Nothing has been changed up to this point, so a missing row leaves the data of the previous
    // enemy in place.
    if (!mgr || !row) {
        vell::core::DebugTool::LogError("DungeonFightCxtData: no stage row for " +
                                        std::to_string(DungeonDataMgr::curDungeonId()));
        return;
    }
    const int k = mgr->curStageIdx();
    // The number of enemies is the number of comma-separated fashion values, and k counts from 1:
    // "100,200,300" gives n = 3, the label "3/3" and the last stage at k = 3. Extra rewards are
    // filled in only there.
    const int n = static_cast<int>(vell::content::splitText(row->fashion(), ',').size());
    extendReward = k == n ? dungeon::extendRewards(*row) : std::vector<ExtendRewardData>{};
    bubbleMsg = DungeonDataMgr::getOneLines(vellGameData::getEnemyLine(*row, k));
    taskIdxLabel = std::to_string(k) + "/" + std::to_string(n);

    const Data* data = Data::getInstance();
    const auto* user = data ? &data->userData() : nullptr;
    // Missing user data counts as fashion 0 and gold "0", so the stage can still be prepared
    // without a loaded user.
    const std::int64_t myFashion = user && user->fashion ? user->fashion->Value() : 0;
    const std::string myGoldText = user && user->gold ? user->gold->Value() : std::string("0");
    const auto enemyFashion = parseInt64(vellGameData::getEnemyFashion(*row, k)).value_or(0);
    const auto goldText = vellGameData::getEnemyGold(*row, k);
    // A float keeps about seven significant digits, which serves the bars and the rating; the
    // displayed maximum is formatted from goldText instead.
    const float gold = static_cast<float>(dungeon::number(goldText));
    const float removed = static_cast<float>(dungeon::number(mgr->removeBlood()));
    // The rating receives the full gold and the removed amount separately, and returns the price,
    // the scale and the band used below.
    const auto rating = dungeon::lossRating(enemyFashion, myFashion, gold, removed);
    const float health = std::max(0.f, gold - removed);  // a blow past the last of its blood leaves none
    needBoold = rating.needGold;
    // Rounded down before formatting: a health of 301 at scale 0.5 makes 150.5, and 150 goes to
    // the formatter.
    txt_value2 = StringFormat::getMoneyFormat(std::floor(static_cast<double>(health * rating.scale)));
    // A failing text lookup costs only this label; without the catch, the bars, the scene and the
    // redraw below would be skipped.
    try {
        txt_value1 = vell::core::GameConfig::getDungeonScaleText(rating.band);
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("DungeonFightCxtData: ") + e.what());
        txt_value1.clear();
    }
    // The band number is cast directly, so the order of FightLossLevel has to match the bands of
    // lossRating().
    lossLevel = static_cast<FightLossLevel>(rating.band);

    myHeroeroData = {};
    myHeroeroData.name = user && user->nickName ? user->nickName->Value() : std::string();
    myHeroeroData.FaishValue = StringFormat::getMoneyFormat(static_cast<double>(myFashion));
    // The player's whole gold is the bar's maximum, so it starts full, in line with the progress
    // of 100 below.
    myHeroeroData.curHpValue = myHeroeroData.maxHpValue = dungeon::number(myGoldText);
    myHeroeroData.maxHp = StringFormat::getMoneyFormat(myGoldText);
    myHeroeroData.progress = 100;
    // Without the manager, heroId and skinList keep the defaults from the reset above.
    if (auto* role = MainRolerDataMgr::getInstance()) {
        myHeroeroData.heroId = role->mainRolerId();
        myHeroeroData.skinList = role->getMainRolerSkinList();
    }

    // Starting from an empty record clears the target values a previous fight left behind.
    enemtyData = {};
    enemtyData.name = vellGameData::getEnemyName(*row, k);
    enemtyData.heroId = vellGameData::getEnemyNpcId(*row, k);
    enemtyData.FaishValue = StringFormat::getMoneyFormat(static_cast<double>(enemyFashion));
    enemtyData.maxHp = StringFormat::getMoneyFormat(goldText);
    enemtyData.curHpValue = health;
    enemtyData.maxHpValue = gold;
    enemtyData.progress = dungeon::percentOf(health, gold);

    scene = sceneOf(*row);
    isLastStage = k == n;
    reDrawUI();
}

void DungeonFightCxtData::DungeonFightReq() {
    SCRIPT_HOOK(DungeonFightCxtData, DungeonFightReq);
    // One press makes one request: the status leaves WaiteForPlay before the message goes out, and
    // any further call returns here until the status is WaiteForPlay again.
    if (gameStatus != GameStatus::WaiteForPlay) return;
    gameStatus = GameStatus::RequestFight;
    moraline::DungeonFightReq req;
    req.set_heroid(kStageHeroId);
    sendMsg(ProtoColID::U_DUNGEON_FIGHT, &req, true);
}

void DungeonFightCxtData::DungeonFightResp(const moraline::DungeonFightResp& info) {
    SCRIPT_HOOK(DungeonFightCxtData, DungeonFightResp, info);
    if (info.ret() != 0) {
        // A refusal gives the button back and stops auto fight from waiting for good.
        if (gameStatus == GameStatus::RequestFight) gameStatus = GameStatus::WaiteForPlay;
        autoFight = false;
        batchUpdate();
        return;
    }
    const double myBlood = dungeon::number(info.myblood());
    if (info.win()) {
        fightResult = FightResult::FightWin;
        enemtyData.taretHp = 0;
        enemtyData.targetProgress = 0;
        // The answer holds the gold left after the fight, so adding the price gives the starting
        // point: 700 left with a needBoold of 300 moves the bar from 1000 to 700.
        myHeroeroData.curHpValue = myBlood + needBoold;
        myHeroeroData.taretHp = myBlood;
        myHeroeroData.targetProgress = dungeon::percentOf(myBlood, myHeroeroData.maxHpValue);
        reportWin();
    } else {
        fightResult = FightResult::FightLose;
        const double enemyBlood = dungeon::number(info.enemyblood());
        enemtyData.taretHp = enemyBlood;
        // The share is taken of the enemy's full gold, not of what it had before this fight, so
        // the bar continues on the same scale as in update().
        enemtyData.targetProgress = dungeon::percentOf(enemyBlood, enemtyData.maxHpValue);
        myHeroeroData.taretHp = myBlood;
        // A lost fight always empties the player's bar, whatever amount taretHp carries.
        myHeroeroData.targetProgress = 0;
    }
    // Win and loss share this ending, which receives the rewards and the status. A refused answer
    // has returned earlier and leaves both reward lists untouched.
    dungeon::finishAnswer(info, rewardList, extendReward, gameStatus);
}

void DungeonFightCxtData::dispose() {
    SCRIPT_HOOK(DungeonFightCxtData, dispose);
    // The collected lists are released before the base class finishes its own teardown.
    rewardList.clear();
    extendReward.clear();
    failDataList.clear();
    BaseWindowContextData::dispose();
}
