/*
 * Turns the stored arena round into the texts, numbers and cards of the round screen, and sends
 * what is chosen there: the attack on a shop without defenders, a fight with a picked defender, or
 * the quick fight. Opening the screen asks the server for the round; the answer comes back as the
 * EnterRoundResp event and leads to updata, which reads the opponent and the status from
 * ArenaDataMgr. The status and the defender list then decide between the reward box, the player's
 * own choice and a delayed automatic attack. The flags isShowReward and isReqAttackReq keep that
 * attack from being started or sent twice, and the dialogs that close each step clear them.
 */
#include "game/arena/pvp/ArenaEnterRoundCxtData.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "content/tables/HeroRows.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/StreetRows.h"
#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/commerce/VipDataMgr.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/WindowRecord.h"
#include "model/ArenaText.h"
#include "model/BuildeDataMgr.h"
#include "model/Data.h"
#include "model/HeroDataMgr.h"
#include "model/MainRolerDataMgr.h"
#include "model/UserData.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Closes and destroys the round screen, then opens the fight against the defender.
void startFight(std::int32_t heroId) {
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    ui->closeWindow(ViewType::ArenaEnterRound);
    if (auto* windows = vell::ui::UICenterMasterManager::Instance())
        windows->DestroyWindow(static_cast<int>(ViewType::ArenaEnterRound), false);
    // heroId was passed by value, so it still holds after the round window and its view-model are
    // gone.
    showArenaFight(*ui, heroId);
}

}  // namespace

// The handler names given to registerOut in OnUIEnable are entries of this table, so a renamed
// handler has to be changed in both places. The table is a function-local static: it is built on
// the first call and shared by all instances, which works because it holds member pointers and no
// object.
const vell::core::MethodTable& ArenaEnterRoundCxtData::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        baseMethods(), {method("MatchResp", &ArenaEnterRoundCxtData::MatchResp),
                        method("EnterRoundResp", &ArenaEnterRoundCxtData::EnterRoundResp),
                        method("AttackResp", &ArenaEnterRoundCxtData::AttackResp),
                        method("AreaQuickFightResp", &ArenaEnterRoundCxtData::AreaQuickFightResp)});
    return table;
}

// Runs from the constructor, so virtual calls made here resolve to this class and not to a further
// derived one. The labels are set once; enabling right away sends the first request without
// waiting for the window.
void ArenaEnterRoundCxtData::initData() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, initData);
    talentLabel = Language::getText("street_txt_zhzz");
    attackLabel = Language::getText("street_txt_gjjc");
    criptLabel = Language::getText("street_txt_bjshjc");
    VipDescript = Language::getText("street_txt_vipjsyj");
    fightButtonLabel = Language::getText("street_btn_yjtz");
    OnUIEnable();
}

// With an opponent already stored, the round is requested at once. Without one a match has to come
// first, and MatchResp then asks for the round.
void ArenaEnterRoundCxtData::OnUIEnable() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // Registered ahead of the round request below, so that its answer finds a listener.
    vell::core::Event::registerOut("EnterRoundResp", *this, "EnterRoundResp");
    auto* mgr = ArenaDataMgr::getInstance();
    if (mgr && mgr->matchPlayerData->Value()) {
        mgr->EnterRoundReq(0);
    } else if (mgr) {
        mgr->MatchReq();
        vell::core::Event::registerOut("MatchResp", *this, "MatchResp");
    }
    // A round kept from earlier gives the hero now, so the first drawing can already show the
    // portrait; the other fields wait for updata. Without a round heroID stays 0, which the view
    // takes as no portrait.
    if (mgr && mgr->enterRoundData->Value())
        heroID = mgr->enterRoundData->Value()->attackerherodata().heroid();
    // Without the VIP manager the quick fight stays locked. The view shows either the quick fight
    // button or the VIP hint, depending on this flag.
    auto* vip = VipDataMgr::getInstance();
    unLockFastFight =
        vip && vip->hasPrivilege(static_cast<int>(vellGameData::PrivilegeType::QuickFightArena));
    reDrawUI();
}

// Drops the round listener only. A MatchResp listener stays until its answer comes or dispose
// removes it.
void ArenaEnterRoundCxtData::OnUIDisEnable() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, OnUIDisEnable);
    vell::core::Event::deregisterOut("EnterRoundResp", *this, "EnterRoundResp");
}

// Works once: the listener is removed on the first answer. The answer is not read here and only
// serves as the signal to ask for the round.
void ArenaEnterRoundCxtData::MatchResp(const moraline::MatchResp& info) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, MatchResp, info);
    vell::core::Event::deregisterOut("MatchResp", *this, "MatchResp");
    if (auto* mgr = ArenaDataMgr::getInstance()) mgr->EnterRoundReq(0);
}

// Draws from the round held by ArenaDataMgr, not from the answer passed in, so nothing changes
// while the manager holds none.
void ArenaEnterRoundCxtData::EnterRoundResp(const moraline::EnterRoundResp& info) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, EnterRoundResp, info);
    DebugTool::Log("ArenaEnterRoundCxtData EnterRoundResp================");
    auto* mgr = ArenaDataMgr::getInstance();
    if (mgr && mgr->enterRoundData->Value()) updata(*mgr->enterRoundData->Value());
}

// Fills the fields in three stages: the opponent and the shop, then the branch chosen by status
// and defenders, then the cards, the player's hero and the street, with the redraw at the end.
// Without a stored opponent it returns before touching any field.
void ArenaEnterRoundCxtData::updata(const moraline::EnterRoundData& currentValue) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, updata, currentValue);
    DebugTool::Log("ArenaEnterRoundCxtData updata==================0");
    auto* mgr = ArenaDataMgr::getInstance();
    const auto opponent = mgr ? mgr->matchPlayerData->Value() : nullptr;
    if (!opponent) return;
    const auto total = currentValue.buildingdata_size();
    const auto beaten = std::count_if(currentValue.buildingdata().begin(), currentValue.buildingdata().end(),
                                      [](const auto& shop) { return shop.isbeat(); });
    const auto& attacker = currentValue.attackerherodata();
    heroID = attacker.heroid();
    mgr->curFightHeroID = heroID;
    // An opponent with id 0 gets a localized name. It is also written into the stored opponent,
    // because the fight screen reads the name from that same object.
    if (opponent->defenderid() == 0) {
        enemyName = Language::getText("street_txt_csdsnc");
        opponent->set_defendername(enemyName);
    } else {
        // Screen texts may carry markup such as the [clr=4] used for the score below, so a
        // player's name is escaped to keep its brackets from being read as tags.
        enemyName = vell::ui::UBBParser::escapePlayerText(opponent->defendername());
    }
    // A score outside the range is shown as 0, so -5 reads the same as no score.
    enemyScore = vell::core::StringFormat::getArenaScoreFormat(
        vell::core::server::inRange("FinderPlayerData.score", opponent->score(), 0,
                                    std::numeric_limits<std::int32_t>::max())
            .value_or(0));
    title = Language::getText("street_txt_dpsl");
    // Beaten shops over all shops of the street: two beaten out of five gives 2/5.
    enemyBuidleNums = std::to_string(beaten) + "/" + std::to_string(total);
    const std::int32_t shopId = currentValue.defenderdata().curbuildingid();
    // An id without a table row leaves the title with its leading text alone.
    const auto* shopRow =
        BuildeDataMgr::getInstance() ? BuildeDataMgr::getInstance()->getBudilerDataT(shopId) : nullptr;
    enemyBuidleName = Language::getText("street_btn_tz") + (shopRow ? vellGameData::realName(*shopRow) : "");
    descriptLabel = Language::getText("street_txt_xzywrctz");
    enemyBuidleId = shopId;
    currentHeroId = heroID;

    const auto& defenders = currentValue.defenderdata().hero();
    // The status comes from the manager, not from the round passed in. A waiting reward box takes
    // precedence, so neither the buff question nor the automatic attack is considered while it is
    // there.
    if (mgr->fightStatus() == ArenaStatus::GetRewardBox) {
        DebugTool::Log("ArenaEnterRoundCxtData updata======ArenaStatus.GetRewardBox============1");
        // The award may stay open longer than this screen. The callback therefore holds the
        // view-model weakly and uses it only to clear the flag, while the step that follows needs
        // just the singletons.
        std::weak_ptr<BaseWindowContextData> self = weak_from_this();
        if (auto* ui = UIMgr::getInstance())
            showArenaTreasureBoxAward(*ui, currentHeroId, [self] {
                // With the flag cleared, the next shop without defenders can again be taken
                // automatically.
                if (auto model = std::static_pointer_cast<ArenaEnterRoundCxtData>(self.lock()))
                    model->isShowReward = false;
                auto* arena = ArenaDataMgr::getInstance();
                auto* windows = UIMgr::getInstance();
                if (!arena || !windows) return;
                // The status is read afresh when the award closes, as it can have changed since it
                // was opened: Ready leads home, EnterRound asks for the round again, and the other
                // two do nothing.
                if (arena->fightStatus() == ArenaStatus::Ready)
                    showArenaHome(*windows, true);
                else if (arena->fightStatus() == ArenaStatus::EnterRound)
                    arena->EnterRoundReq(0);
            });
    } else if (!defenders.empty()) {
        // One bought buff is enough to drop the question, and so is a value in the window record.
        // reqFight reads the result when a defender is picked.
        const auto& buffs = currentValue.buffstore().data();
        const bool bought = std::any_of(buffs.begin(), buffs.end(), [](const auto& b) { return b.buy(); });
        needAskBuyBuff = !bought && !WindowRecord::getValue(WindowRecord::WindowType::ArenaBuyBuff);
    } else {
        DebugTool::Log("ArenaEnterRoundCxtData updata======AttackReq.(0)============1");
        // An automatic attack is already under way, so a repeated answer must not start a second
        // one. This return also skips the cards, the hero texts and the redraw below.
        if (isShowReward) return;
        isShowReward = true;
        descriptLabel = Language::getText("street_btn_wfsrctzcg");
        if (auto* host = vell::core::GameCore::It()) {
            auto attack = [this] {
                // Hero id 0 names no defender, since this shop has none.
                AttackReq(0);
                DebugTool::Log("ArenaEnterRoundCxtData updata======AttackReq.(0)============2");
            };
            // The callback holds a bare this. The routine is therefore given the life token, and
            // its handle is kept so that dispose can stop it before the delay has run out.
            autoAttack_ = host->startRoutine(vell::core::kpUtility::DelayCallBack(1.0, attack), lifeToken());
        }
    }

    // There are always four cards. With two defenders the first two are filled and the other two
    // keep heroId 0, which the view draws as empty seats; a fifth defender would not be shown.
    enemyDataList.assign(kCards, ArenaEnemyHeroCxtData{});
    const auto shown = std::min<std::size_t>(kCards, static_cast<std::size_t>(defenders.size()));
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& defender = defenders[static_cast<int>(i)];
        auto& card = enemyDataList[i];
        card.heroId = defender.heroid();
        // The message's fight flag marks the card as dead, and the view then ignores clicks on it.
        card.death = defender.fight();
        // A hero without a table row keeps its id and flag but gets no icon, and its quality stays
        // 0.
        if (const auto* row = HeroDataMgr::getHeroDataT(defender.heroid())) {
            card.icon = vellGameData::heroIcon(*row);
            card.quality = row->quality();
            // Hero type 1 is the main role, whose skins are built from the opponent's apparel.
            if (row->hero_type() == 1)
                card.skins = MainRolerDataMgr::getFullSkin(
                    std::vector<std::int32_t>(opponent->apparel().begin(), opponent->apparel().end()));
        }
    }
    myHeroName = arena::heroName(attacker.heroid());
    talentValue = vell::core::server::countText("ArenaHeroDataMsg.talent", attacker.talent());
    std::tie(attackValue, criptValue) = arena::bonusTexts(attacker);
    // The text and the bar are built from the same checked pair, so they cannot disagree.
    const auto health = arena::health("ArenaHeroDataMsg", attacker.curblood(), attacker.totalblood());
    hpTxt = std::to_string(health.left) + "/" + std::to_string(health.total);
    hpProgress = arena::fraction(health.left, health.total);
    const Data* data = Data::getInstance();
    myScore = Language::getText("street_txt_fs") + " [clr=4]" +
              std::to_string(data ? data->userData().getUserValue(kArenaScoreItem) : 0);
    // The list is replaced as a whole; the view creates or refreshes its street from it on the
    // redraw.
    buildeDatas = ArenaMatchPlayerCxtData::parseBudileDatas(currentValue.buildingdata());
    reDrawUI();
}

// Sends one attack at a time. The flag is cleared only when the win dialog of an answered attack
// closes, so calls made before then send nothing.
void ArenaEnterRoundCxtData::AttackReq(std::int32_t heroId) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, AttackReq, heroId);
    if (isReqAttackReq) return;
    isReqAttackReq = true;
    moraline::AttackReq req;
    req.set_heroid(heroId);
    sendMsg(ProtoColID::S_ARENA_ATTACK, &req, true);
}

// Shows the score won and, once the dialog is closed, asks for the round again. That answer brings
// updata the next state, be it a reward box, new defenders or another empty shop.
void ArenaEnterRoundCxtData::AttackResp(const moraline::AttackResp& info) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, AttackResp, info);
    // A refused attack shows nothing; both flags stay set, so this screen sends no further
    // automatic attack until it is built again.
    if (info.ret() != 0 || !info.has_fightresult()) return;
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    std::weak_ptr<BaseWindowContextData> self = weak_from_this();
    // The arena score gained: a negative one shows none.
    const auto score = vell::core::server::inRange("FightResultMsg.score", info.fightresult().score(), 0,
                                                   std::numeric_limits<std::int32_t>::max());
    showArenaBattleWin(*ui, 0, score.value_or(0), 0, 0, [self] {
        if (auto model = std::static_pointer_cast<ArenaEnterRoundCxtData>(self.lock()))
            model->isReqAttackReq = false;
        if (auto* mgr = ArenaDataMgr::getInstance()) mgr->EnterRoundReq(0);
    });
}

// Opens the fight against the picked defender, asking about buffs first if needAskBuyBuff is set.
// One answer goes through the buff shop and starts the fight from there, the other starts it
// directly. The callbacks carry only the hero id, so they do not depend on this view-model.
void ArenaEnterRoundCxtData::reqFight(std::int32_t heroId) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, reqFight, heroId);
    auto* ui = UIMgr::getInstance();
    if (!ui) return;
    if (needAskBuyBuff) {
        ui->showMessageBox(
            Language::getText("street_txt_wgmlszyjcts"), Language::getText("btn_quxiao"),
            [heroId] {
                if (auto* windows = UIMgr::getInstance())
                    showArenBuyView(*windows, [heroId] { startFight(heroId); });
            },
            Language::getText("btn_queding"), [heroId] { startFight(heroId); });
        return;
    }
    showArenaFight(*ui, heroId);
    // Closing comes last, so nothing of this view-model is used after its window has closed.
    ui->closeWindow(ViewType::ArenaEnterRound);
}

// The request carries no hero: the quick fight is not aimed at a single defender. Its answer
// arrives in AreaQuickFightResp.
void ArenaEnterRoundCxtData::reqFastFight() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, reqFastFight);
    moraline::AreaQuickFightReq req;
    sendMsg(ProtoColID::S_AREA_QUICK_FIGHT, &req, true);
}

void ArenaEnterRoundCxtData::AreaQuickFightResp(const moraline::AreaQuickFightResp& info) {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, AreaQuickFightResp, info);
    // A refused quick fight (its error already shown) keeps the player on the round.
    if (info.ret() != 0) return;
    // Stored before any window opens, so the home finds the result when it is shown. An answer
    // without finish data clears an older record, which would otherwise be shown again.
    if (auto* mgr = ArenaDataMgr::getInstance())
        mgr->gameRecord = info.has_finishdata() ? std::optional(info.finishdata()) : std::nullopt;
    auto* ui = UIMgr::getInstance();
    if (ui && info.has_reward() && info.reward().reward_size() > 0) {
        // Whether or not this screen still exists when the rewards are closed, the player ends up
        // at the arena home.
        std::weak_ptr<BaseWindowContextData> self = weak_from_this();
        showRewardsItemView(*ui, info.reward(), [self] {
            if (auto model = std::static_pointer_cast<ArenaEnterRoundCxtData>(self.lock()))
                model->showQuickFightResult();
            else if (auto* windows = UIMgr::getInstance())
                showArenaHome(*windows, true);
        });
        return;
    }
    showQuickFightResult();
}

void ArenaEnterRoundCxtData::showQuickFightResult() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, showQuickFightResult);
    if (auto* ui = UIMgr::getInstance()) showArenaHome(*ui, true);
}

// The delayed attack is stopped first because its callback uses this object. The listeners go
// next, then the data, and the base class is disposed last.
void ArenaEnterRoundCxtData::dispose() {
    SCRIPT_HOOK(ArenaEnterRoundCxtData, dispose);
    if (autoAttack_ && vell::core::GameCore::It()) vell::core::GameCore::It()->stopRoutine(autoAttack_);
    autoAttack_ = {};
    vell::core::Event::deregisterOut("EnterRoundResp", *this, "EnterRoundResp");
    vell::core::Event::deregisterOut("MatchResp", *this, "MatchResp");
    buildeDatas.reset();
    enemyDataList.clear();
    BaseWindowContextData::dispose();
}
