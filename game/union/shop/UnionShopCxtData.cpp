/*
 * Combines the shop table, the union's level and the server's purchase counts into one row per
 * good, and sends purchases. initData sets the labels and then subscribes two handlers: shop data
 * rebuilds the rows and redraws the window, while user data changes just the two contribution
 * texts. A purchase answer opens the reward display and leaves the rows alone; they change when
 * shop data is next delivered.
 */
#include "game/union/shop/UnionShopCxtData.h"

#include <algorithm>

#include "content/ProtoDatabase.h"
#include "content/tables/ItemRows.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionWidgets.h"
#include "model/BagDataMgr.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

const vell::core::MethodTable& UnionShopCxtData::eventMethods() const {
    static const vell::core::MethodTable table(
        baseMethods(),
        {vell::core::method("ExchangeUnionItemResp", &UnionShopCxtData::ExchangeUnionItemResp)});
    return table;
}

// Runs from the constructor, so an override in a derived class would not be reached from there.
// The labels come first so that a redraw started by a subscription finds them.
void UnionShopCxtData::initData() {
    SCRIPT_HOOK(UnionShopCxtData, initData);
    title = Language::getText("union_txt_lmsd");
    label1 = Language::getText("union_txt_lsgx");
    label2 = Language::getText("union_txt_xg");
    OnUIEnable();
}

void UnionShopCxtData::OnUIEnable() {
    SCRIPT_HOOK(UnionShopCxtData, OnUIEnable);
    BaseWindowContextData::OnUIEnable();
    // Both callbacks use a bare `this`, so they must not be called once the model is gone.
    addPropertyChange<std::shared_ptr<std::vector<moraline::UnionShopMsg>>>(
        std::string(UnionDataMgr::kShopInfo),
        [this](const auto&, const auto& current, bool) { onShopChanged(current); });
    addPropertyChange<std::shared_ptr<moraline::SyncUnionUserDataMsg>>(
        std::string(UnionDataMgr::kUserInfo),
        [this](const auto&, const auto& current, bool) { onUnionUserMsgChange(current); });
}

// A null list is accepted here: the goods are still shown, each with nothing bought.
void UnionShopCxtData::onShopChanged(const std::shared_ptr<std::vector<moraline::UnionShopMsg>>& current) {
    SCRIPT_HOOK(UnionShopCxtData, onShopChanged, current);
    auto* mgr = UnionDataMgr::getInstance();
    // Without the manager the level counts as 0, which leaves each good locked, as no lock level
    // lies below 1 without being 0 or malformed.
    const std::int32_t level = mgr ? mgr->unionLevel() : 0;
    shopItemList->clear();
    const auto* table = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_UNION_SHOP>();
    if (!table) {
        vell::core::DebugTool::LogError("UnionShopCxtData: TC_UNION_SHOP is not loaded");
        // The list was emptied above, so this redraw clears the goods from the window instead of
        // leaving old ones.
        reDrawUI();
        return;
    }
    for (const auto& row : *table) {
        UnionShopItemCxtData item;
        item.id = row.id();
        item.itemId = row.item_id();
        item.need_contribution = row.need_contribution();
        // A good whose item is not in the configuration keeps its row, with empty name and image.
        if (const auto* good = BagDataMgr::getConfig(row.item_id())) {
            item.itemName = vellGameData::realName(*good);
            item.itemImg = vellGameData::itemIcon(*good);
        }
        const std::int32_t lockLevel = vellGameData::getLockLevel(row);
        const std::int32_t limit = vellGameData::getCanBuyNum(row, level);
        std::int32_t bought = 0;
        if (current) {
            // Server entries are matched by shop row id, not by position. A good without an entry
            // counts as not bought.
            const auto it =
                std::find_if(current->begin(), current->end(),
                             [&row](const moraline::UnionShopMsg& s) { return s.id() == row.id(); });
            // The bought count is the server's: one outside 0..limit is refused and counts none.
            if (it != current->end())
                bought = vell::core::server::inRange("UnionShopMsg.num", it->num(), 0, std::max(limit, 0))
                             .value_or(0);
        }
        // A good sold at no level (a malformed row) stays locked.
        const bool locked = lockLevel == 0 || level < lockLevel;
        item.lockDes = locked ? unionText("union_txt_lvjs", {std::to_string(lockLevel)}) : std::string();
        // The limit is tested before the lock, so a good with limit 0 and nothing bought is
        // LimitBuy even while locked. A limit of -1 can't equal bought, which is at least 0, so
        // there the lock decides.
        if (limit == bought)
            item.status = UnionShopItemStatus::LimitBuy;
        else
            item.status = locked ? UnionShopItemStatus::Lock : UnionShopItemStatus::CanBuy;
        // A good not sold at this level (a limit of -1) shows none left of none.
        const std::int32_t shownLimit = std::max(limit, 0);
        item.canBuyNum = shownLimit - bought;
        // Limit 5 with 2 bought gives 3 and "3/5"; limit -1 gives 0 and "0/0".
        item.buyNum = std::to_string(item.canBuyNum) + "/" + std::to_string(shownLimit);
        shopItemList->push_back(std::move(item));
    }
    reDrawUI();
}

// Empty user data is ignored, so the last contributions stay.
void UnionShopCxtData::onUnionUserMsgChange(const std::shared_ptr<moraline::SyncUnionUserDataMsg>& current) {
    SCRIPT_HOOK(UnionShopCxtData, onUnionUserMsgChange, current);
    if (!current || !current->has_data()) return;
    construt = vell::core::server::countText("UnionUserData.contribution", current->data().contribution());
    hisconstrut = vell::core::server::amountText("UnionUserData.historyTotalContribution",
                                                 current->data().historytotalcontribution());
    // Only two texts changed, so the lighter update is asked for and the goods are not rebuilt.
    batchUpdate();
}

void UnionShopCxtData::ExchangeUnionItemReq(std::int32_t id) {
    SCRIPT_HOOK(UnionShopCxtData, ExchangeUnionItemReq, id);
    if (auto* mgr = UnionDataMgr::getInstance()) mgr->ExchangeUnionItemReq(id, this);
}

// A refused purchase, with a nonzero ret, shows nothing. The remaining count is not lowered here.
void UnionShopCxtData::ExchangeUnionItemResp(const moraline::ExchangeUnionItemResp& resp) {
    SCRIPT_HOOK(UnionShopCxtData, ExchangeUnionItemResp, resp);
    if (resp.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, resp.reward());
}

// The vector is shared, so emptying it takes the rows from all its holders, not just from this
// model. The base class is disposed last.
void UnionShopCxtData::dispose() {
    SCRIPT_HOOK(UnionShopCxtData, dispose);
    shopItemList->clear();
    BaseWindowContextData::dispose();
}
