/*
 * Turns a recipe row and the bag's counts into the texts, rows and limits of a composition, and
 * sends the request. initData loads the recipe into needs_ and subscribes to the bag entry of its
 * first ingredient; onItemData then rebuilds the rows and passes a starting count to
 * setComposeNums, which bounds it. ComposeReq sends that count and remembers a screen position,
 * which ComposeResp uses for the gain effect. The first entry of needs_ sets the cost text, the
 * upper limit and the check before sending, so the order of the recipe's list matters.
 */
#include "game/items/ComposeItemCxtData.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/TC_ITEM_COMPOSE_CFG.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemAddEffect.h"
#include "model/BagDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

const vell::core::MethodTable& ComposeItemCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and extends the base table with the handler for the
    // composition answer.
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("ComposeResp", &ComposeItemCxtData::ComposeResp)});
    return table;
}

ComposeItemCxtData::ComposeItemCxtData(std::int64_t itemId) {
    composeMaxNums = 1;
    initData(itemId);
}

// Fills the fixed texts and the target's data first, so a target without a recipe still has its
// title, icon and description.
void ComposeItemCxtData::initData(std::int64_t itemId) {
    SCRIPT_HOOK(ComposeItemCxtData, initData, itemId);
    currentId = itemId;
    txt_title = Language::getText("item_txt_sxdjhc");
    txt_xh = Language::getText("txt_xiaohao");
    txt_hc = Language::getText("item_txt_hc");
    buttonLabel = Language::getText("item_btn_hc");
    composeItemLabel = Language::getText("item_txt_hctj");
    const auto* bag = BagDataMgr::getInstance();
    const auto target = bag ? bag->getItemData(itemId) : nullptr;
    numLabel = std::to_string(target ? target->itemNums() : 0);
    icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
    if (const auto* row = BagDataMgr::getConfig(itemId)) {
        quality = row->quality();
        targetName = vellGameData::realName(*row);
        targetDesc = Language::getText(row->key_effect_desc());
    }
    needs_.clear();
    // The recipe table is keyed by a 32-bit id. The range is tested before the cast because a
    // larger id would be cut down to some other number and could find a different item's recipe;
    // out of range counts as having no recipe.
    const auto* recipe =
        itemId >= std::numeric_limits<std::int32_t>::min() &&
                itemId <= std::numeric_limits<std::int32_t>::max()
            ? vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM_COMPOSE_CFG>(
                  static_cast<std::int32_t>(itemId))
            : nullptr;
    if (recipe)
        if (auto list = vell::ui::GameTool::parseItemList(recipe->need_list())) needs_ = std::move(*list);
    // Covers a missing row, an unreadable need_list and an empty one. It must return before the
    // subscription, since needs_.front() is undefined on an empty vector, and the zero counts make
    // the dialog grey its button.
    if (needs_.empty()) {
        DebugTool::LogError("ComposeItemCxtData: item " + std::to_string(itemId) + " has no recipe");
        currentNums = 0;
        composeMaxNums = 0;
        return;
    }
    using Entry = std::shared_ptr<ItemData>;
    addPropertyChange<Entry>(
        std::string(BagDataMgr::kItemKey) + std::to_string(needs_.front().itemId),
        [this](const Entry& last, const Entry& cur, bool first) { onItemData(last, cur, first); });
}

// Runs again on later changes of the watched bag entry, so the rows are cleared and rebuilt from
// needs_ instead of being added to. All ingredients are read afresh from the bag; currentValue
// only decides the form of the cost text.
void ComposeItemCxtData::onItemData(const std::shared_ptr<ItemData>& lastValue,
                                    const std::shared_ptr<ItemData>& currentValue, bool isFirst) {
    SCRIPT_HOOK(ComposeItemCxtData, onItemData, lastValue, currentValue, isFirst);
    composeDataList.clear();
    for (const auto& need : needs_) {
        ComposeNeedItemCxtData row;
        row.itemId = need.itemId;
        row.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                        std::to_string(need.itemId));
        if (const auto* config = BagDataMgr::getConfig(need.itemId)) {
            row.name = vellGameData::realName(*config);
            row.quality = config->quality();
            row.desc = Language::getText(config->key_effect_desc());
        }
        row.itemNums = BagDataMgr::getItemNums(std::int64_t{need.itemId});
        row.numLabel = std::to_string(row.itemNums);
        row.cell = need.itemNums;
        // Owning exactly the needed count is Enough: 5 of 5 passes, 4 of 5 does not.
        row.status = row.itemNums < row.cell ? ItemStatus::NoEnough : ItemStatus::Enough;
        composeDataList.push_back(std::move(row));
    }
    // front() has an element here because initData subscribes only when needs_ is not empty, and
    // each need yields one row.
    const auto& first = composeDataList.front();
    // With 3 owned and 5 needed the text is [color=24]3/5; with no bag entry it is [color=6]0/5.
    if (currentValue)
        costLabel = std::string(first.itemNums > 0 ? "[color=24]" : "[color=6]") +
                    std::to_string(first.itemNums) + "/" + std::to_string(first.cell);
    else
        costLabel = "[color=6]0/" + std::to_string(first.cell);
    // The chosen count starts again at 1 or 0 after each bag change. The rows must be complete by
    // now, because setComposeNums derives the limit from the first one.
    currentNums = CalculationCurNum(needs_);
    setComposeNums(currentNums);
    reDrawUI();
}

// Takes the list by value, so sorting leaves the caller's order, and with it the first ingredient,
// untouched. The sort is stable: among equal needed counts the earlier entry is the one tested.
// For needs of 5 and 2 the entry needing 2 is looked up.
std::int64_t ComposeItemCxtData::CalculationCurNum(std::vector<vell::content::NeedItemData> itemList) {
    SCRIPT_HOOK_STATIC(ComposeItemCxtData, CalculationCurNum, itemList);
    if (itemList.empty()) return 0;
    std::stable_sort(itemList.begin(), itemList.end(),
                     [](const auto& a, const auto& b) { return a.itemNums < b.itemNums; });
    const auto& least = itemList.front();
    return BagDataMgr::getItemNums(std::int64_t{least.itemId}) >= least.itemNums ? 1 : 0;
}

void ComposeItemCxtData::setComposeNums(std::int64_t num) {
    SCRIPT_HOOK(ComposeItemCxtData, setComposeNums, num);
    // Whole division gives the limit: 7 owned at 2 each allows 3, so a request for 5 becomes 3. A
    // needed count of 0 skips the division and leaves the limit at 0.
    std::int64_t most = 0;
    if (!composeDataList.empty() && composeDataList.front().cell > 0)
        most = composeDataList.front().itemNums / composeDataList.front().cell;
    // Owned counts are 64-bit, so the quotient is bounded before it is narrowed. This also keeps
    // the limit from going below 0, which the next clamp needs for its bounds to be in order.
    composeMaxNums = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(most, 0, std::numeric_limits<std::int32_t>::max()));
    currentNums = std::clamp<std::int64_t>(num, 0, composeMaxNums);
    composeLabel = std::to_string(currentNums);
    reDrawUI();
}

// True means that the request was sent, not that it succeeded; the outcome arrives in ComposeResp.
// pos is stored before the checks and is kept until the next call.
bool ComposeItemCxtData::ComposeReq(engine::ui::Vec2 pos) {
    SCRIPT_HOOK(ComposeItemCxtData, ComposeReq, pos);
    m_pos = pos;
    if (composeDataList.empty() || composeDataList.front().itemNums < composeDataList.front().cell) {
        if (auto* ui = vell::ui::UIMgr::getInstance())
            ui->showTipBox(Language::getText("txt_daojubuzu"), nullptr);
        return false;
    }
    // The message fields are 32-bit while both members are 64-bit and public, so they are checked
    // again here before the casts.
    if (currentNums <= 0 || currentNums > std::numeric_limits<std::int32_t>::max() ||
        currentId < std::numeric_limits<std::int32_t>::min() ||
        currentId > std::numeric_limits<std::int32_t>::max()) {
        DebugTool::LogError("ComposeReq: item " + std::to_string(currentId) + " count " +
                            std::to_string(currentNums) + " cannot be sent");
        return false;
    }
    moraline::ComposeReq req;
    req.set_id(static_cast<std::int32_t>(currentId));
    req.set_num(static_cast<std::int32_t>(currentNums));
    sendMsg(ProtoColID::S_COMPOSE_ITEM, &req, true);
    return true;
}

// Shows the gain only. The owned counts are not touched here; they change through the bag
// subscription that calls onItemData.
void ComposeItemCxtData::ComposeResp(const moraline::ComposeResp& info) {
    SCRIPT_HOOK(ComposeItemCxtData, ComposeResp, info);
    if (info.ret() != 0) return;
    if (!info.has_reward() || info.reward().reward_size() == 0) {
        DebugTool::LogError("ComposeResp: no reward entry; no gain shown");
        return;
    }
    const auto& first = info.reward().reward(0);
    ItemAddEffect::showItemAddEffect(first.value(), first.itemid(), m_pos);
}

// With the rows gone, a later ComposeReq shows the shortage tip and sends nothing.
void ComposeItemCxtData::dispose() {
    SCRIPT_HOOK(ComposeItemCxtData, dispose);
    composeDataList.clear();
    BaseWindowContextData::dispose();
}
