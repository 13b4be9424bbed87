/*
 * Holds the data and network side of two union boss dialogs: paying to open a boss, and reading
 * its damage ranking. The opening model takes a snapshot of costs and balances when it is
 * constructed, then sends the chosen payment type if the player has the right to open. The ranking
 * model fills in what is known locally, requests the record during construction, and rebuilds its
 * rows when the reply arrives. Both add their reply handler to the method table inherited from the
 * base model, and both depend on UnionDataMgr for the boss row.
 */
#include "game/union/boss/UnionDungeonOpenCxtData.h"

#include "content/tables/ItemRows.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionWidgets.h"
#include "model/BagDataMgr.h"
#include "model/Data.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

namespace {

// The wealth item serves only for its icon, as the balance itself comes from UnionDataMgr. The
// diamond id is used twice: for the icon and as the key of the player's balance.
constexpr std::int32_t kWealthItem = 7002;
constexpr std::int32_t kDiamondItem = 1;
constexpr std::int32_t kNoRightWealth = 268;
constexpr std::int32_t kNoRightDiamonds = 269;

// An item without a config row gives an empty icon path instead of failing.
std::string iconOf(std::int32_t itemId) {
    const auto* row = BagDataMgr::getConfig(itemId);
    return row ? vellGameData::itemIcon(*row) : std::string();
}

}  // namespace

const vell::core::MethodTable& UnionDungeonOpenCxtData::eventMethods() const {
    // Built on the first call and then shared by all instances, so it may hold only member
    // pointers and no per-object state. Starting from baseMethods() keeps the inherited handlers.
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("OpenUnionBossResp", &UnionDungeonOpenCxtData::OpenUnionBossResp)});
    return table;
}

void UnionDungeonOpenCxtData::initData(std::int32_t bossId) {
    SCRIPT_HOOK(UnionDungeonOpenCxtData, initData, bossId);
    bossID = bossId;
    // Created before the row lookup, so an unknown boss leaves an empty list, not a null pointer,
    // for the dialog to draw.
    buyItemList = std::make_shared<std::vector<UnionDungeonBuyItemCxtData>>();
    const auto* row = UnionDataMgr::getBossConfig(bossId);
    if (!row) {
        vell::core::DebugTool::LogError("union boss: no row for boss " + std::to_string(bossId));
        return;
    }
    name = vellGameData::realName(*row);
    auto* mgr = UnionDataMgr::getInstance();
    // A missing manager or missing player data counts as a balance of 0, which marks any positive
    // cost as not affordable.
    const std::int64_t wealth = mgr ? mgr->unionWealth() : 0;
    const Data* data = Data::getInstance();
    const std::int64_t diamonds = data ? data->userData().getUserValue(kDiamondItem) : 0;
    // Having exactly the cost is enough: with a need of 500, a balance of 500 gives Enough and 499
    // gives NoEnough.
    const auto status = [](std::int64_t cur, std::int64_t need) {
        return cur < need ? ItemStatus::NoEnough : ItemStatus::Enough;
    };
    // The values are matched to the struct's fields by position. Most of them are strings, so
    // reordering the fields would swap texts without a compile error.
    buyItemList->push_back({iconOf(kWealthItem), std::to_string(row->need_wealth()), std::to_string(wealth),
                            Language::getText("union_txt_sxcf"), Language::getText("union_txt_dqcf"),
                            Language::getText("union_txt_lmcfkq"), BuyDungeonType::Wealth,
                            status(wealth, row->need_wealth())});
    buyItemList->push_back({iconOf(kDiamondItem), std::to_string(row->need_diamond()),
                            std::to_string(diamonds), Language::getText("union_txt_sxlz"),
                            Language::getText("union_txt_dqlz"), Language::getText("union_txt_lzkq"),
                            BuyDungeonType::Diamonds, status(diamonds, row->need_diamond())});
}

void UnionDungeonOpenCxtData::OpenUnionBossReq(BuyDungeonType type) {
    SCRIPT_HOOK(UnionDungeonOpenCxtData, OpenUnionBossReq, type);
    auto* mgr = UnionDataMgr::getInstance();
    // The right is checked before anything is sent, and a missing manager is treated like a
    // missing right. The row's Enough or NoEnough status plays no part here.
    if (!mgr || !mgr->canOpenDungeon()) {
        LogError(type == BuyDungeonType::Wealth ? kNoRightWealth : kNoRightDiamonds);
        return;
    }
    sendOpenUnionBossReq(bossID, type);
}

void UnionDungeonOpenCxtData::sendOpenUnionBossReq(std::int32_t bossId, BuyDungeonType type) {
    SCRIPT_HOOK(UnionDungeonOpenCxtData, sendOpenUnionBossReq, bossId, type);
    moraline::OpenUnionBossReq req;
    req.set_bossid(bossId);
    // The enum's number goes into the message, 1 for wealth and 2 for diamonds, so renumbering
    // BuyDungeonType would change the request.
    req.set_type(static_cast<std::int32_t>(type));
    sendMsg(ProtoColID::S_OPEN_UNION_BOSS, &req, true);
}

void UnionDungeonOpenCxtData::OpenUnionBossResp(const moraline::OpenUnionBossResp& reply) {
    SCRIPT_HOOK(UnionDungeonOpenCxtData, OpenUnionBossResp, reply);
    // A refused opening's text is already shown; the dialog closes either way.
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->closeWindow(vell::ui::ViewType::UnionDungeonOpen);
}

const vell::core::MethodTable& UnionDungeonDmgRankCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("LookUnionBossRecordResp",
                                           &UnionDungeonDmgRankCxtData::LookUnionBossRecordResp)});
    return table;
}

void UnionDungeonDmgRankCxtData::initData(std::int32_t bossId) {
    SCRIPT_HOOK(UnionDungeonDmgRankCxtData, initData, bossId);
    bossID = bossId;
    if (const Data* data = Data::getInstance(); data && data->userData().nickName)
        myName = vell::ui::UBBParser::escapePlayerText(data->userData().nickName->Value());
    // Placeholder rank, shown until a reply contains an entry for this player.
    myRank = Language::getText("txt_zanwu");
    if (const auto* row = UnionDataMgr::getBossConfig(bossId)) {
        unionExp = std::to_string(row->union_exp());
        bossName = Language::getText(row->key_name());
    }
    // Runs last because the request needs bossID and the reply handler needs bossName and
    // unionExp. Constructing the model therefore already sends one request; a later enable sends
    // another.
    OnUIEnable();
}

void UnionDungeonDmgRankCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionDungeonDmgRankCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    LookUnionBossRecordReq(bossID);
}

void UnionDungeonDmgRankCxtData::LookUnionBossRecordReq(std::int32_t bossId) {
    SCRIPT_HOOK(UnionDungeonDmgRankCxtData, LookUnionBossRecordReq, bossId);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->LookUnionBossRecordReq(bossId, this);
}

void UnionDungeonDmgRankCxtData::LookUnionBossRecordResp(const moraline::LookUnionBossRecordResp& reply) {
    SCRIPT_HOOK(UnionDungeonDmgRankCxtData, LookUnionBossRecordResp, reply);
    // Without a killer's name the description keeps its earlier value, which is empty at first.
    // Player names are escaped so that markup typed into a name is not interpreted as formatting.
    if (!reply.killusername().empty())
        descript = unionText("union_txt_shsm", {vell::ui::UBBParser::escapePlayerText(reply.killusername()),
                                                bossName, unionExp});
    const Data* data = Data::getInstance();
    const std::int64_t me = data ? data->userData().userId : 0;
    // Cleared in place, so a repeated reply replaces the rows instead of adding to them, and
    // holders of the shared pointer see the new content.
    ranknList->clear();
    namespace server = vell::core::server;
    for (const auto& entry : reply.data()) {
        // Damage, contribution and the own rank are counts: a negative one (a contribution or rank past
        // int32 max too) is refused and shows 0.
        const std::string damage =
            std::to_string(server::count("UnionBossDmgDataMsg.damage", entry.damage()).value_or(0));
        const std::string contribution =
            server::countText("UnionBossDmgDataMsg.contribution", entry.contribution());
        // The player's own entry also fills the separate summary fields and still gets its normal
        // row. If no entry matches, those fields keep what they held.
        if (entry.userid() == me) {
            myRank = server::countText("UnionBossDmgDataMsg.rank", entry.rank());
            myDmg = damage;
            myConstrut = contribution;
        }
        // Rows stay in the order of the reply; nothing is sorted here. The two trailing empty
        // values are headIcon and headFrame.
        ranknList->push_back({vell::ui::UBBParser::escapePlayerText(entry.username()),
                              damage,
                              contribution,
                              entry.rank(),
                              {},
                              {}});
    }
    reDrawUI();
}
