/*
 * Fills the dialog models with finished display texts, so that a view has only to copy them to its
 * widgets. Constructors pass their arguments to initData or init, which look up the item's config
 * row and the bag singleton BagDataMgr and build the texts through Language. A config row
 * describes an item, while a bag record tells how many the player owns; either can be missing, and
 * the models then keep defaults or leave the item out. Caller callbacks are moved in last or right
 * after the script hook, since the hook is passed them too.
 */
#include "game/items/ItemDialogsCxtData.h"

#include <initializer_list>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"

using vell::core::Language;
using vell::core::StringFormat;

namespace {

// The item id whose amounts go through getMoneyFormat; other items show their plain number.
constexpr std::int64_t kGold = 2;

// Needs only the id, not a config row, so an item without a row still gets a path.
std::string iconPath(std::int64_t itemId) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(itemId));
}

// `format` with every {i} replaced by args[i].
std::string formatText(std::string format, std::initializer_list<std::string> args) {
    // i numbers the marks in argument order: "{0} x{1}, {0}" with {"Ink", "3"} becomes "Ink x{1},
    // Ink" after the first pass and "Ink x3, Ink" after the second. A mark with no matching
    // argument stays in the text.
    std::size_t i = 0;
    for (const auto& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        // The search resumes behind the inserted text; otherwise an argument that contains its own
        // mark would be replaced again without end.
        for (auto at = format.find(mark); at != std::string::npos; at = format.find(mark, at + arg.size()))
            format.replace(at, mark.size(), arg);
    }
    return format;
}

}  // namespace

SureUseItemCxtData::SureUseItemCxtData(std::int32_t itemID, const std::string& needNum,
                                       const std::string& title, const std::string& tips,
                                       vell::core::Callback<> clickok) {
    // nullopt, unlike an empty string, means that there is no {2} to fill.
    initData(itemID, needNum, title, tips, std::nullopt, std::move(clickok));
}

SureUseItemCxtData::SureUseItemCxtData(std::int32_t itemID, const std::string& needNum,
                                       const std::string& title, const std::string& tips,
                                       const std::string& target, vell::core::Callback<> clickok) {
    initData(itemID, needNum, title, tips, target, std::move(clickok));
}

void SureUseItemCxtData::initData(std::int32_t itemID, const std::string& needNum, const std::string& title_,
                                  const std::string& tips, const std::optional<std::string>& target,
                                  vell::core::Callback<> clickok_) {
    // Has to come before the last line, which moves clickok_ away, because the hook is passed it
    // as well.
    SCRIPT_HOOK(SureUseItemCxtData, initData, itemID, needNum, title_, tips, target, clickok_);
    const auto* row = BagDataMgr::getConfig(itemID);
    // Without a config row the name is empty and the dialog still opens, with {0} replaced by
    // nothing.
    const std::string name = row ? Language::getText(row->key_name()) : std::string();
    const bool gold = itemID == kGold;
    const std::string need = gold ? StringFormat::getMoneyFormat(needNum) : needNum;
    // Without a target only {0} and {1} are replaced, so a {2} in tips would be shown as it
    // stands.
    txt_tips = target ? formatText(tips, {name, need, *target}) : formatText(tips, {name, need});
    title = title_;
    // num is what the player owns; the needed amount appears only inside txt_tips.
    const std::string owned = std::to_string(BagDataMgr::getItemNums(std::int64_t{itemID}));
    num = gold ? StringFormat::getMoneyFormat(owned) : owned;
    icon = iconPath(itemID);
    clickok = std::move(clickok_);
}

UseItemCxtData::UseItemCxtData(std::int32_t itemID, vell::core::Callback<long> callback) {
    initData(itemID, std::move(callback));
}

void UseItemCxtData::initData(std::int32_t itemID, vell::core::Callback<long> callback) {
    SCRIPT_HOOK(UseItemCxtData, initData, itemID, callback);
    selecteItemNumCallBack = std::move(callback);
    // Without a row the item's texts and image stay empty and quality stays 0; the labels and the
    // owned count below are still filled in.
    if (const auto* row = BagDataMgr::getConfig(itemID)) {
        name = vellGameData::realName(*row);
        effectDes = vellGameData::Effect_desc(*row);
        // The language text is the frame and the item's source text goes into its {0}.
        form_Des = formatText(Language::getText("item_txt_cc"), {vellGameData::From_desc(*row)});
        quality = row->quality();
        image = vellGameData::itemIcon(*row);
    } else {
        vell::core::DebugTool::LogError("UseItemCxtData: item " + std::to_string(itemID) +
                                        " has no item row");
    }
    Label1 = Language::getText("txt_miaoshu") + ":";
    const auto* bag = BagDataMgr::getInstance();
    // itemData is null when there is no bag, and the count then falls to 0 instead of being read
    // through a null pointer.
    itemData = bag ? bag->getItemData(itemID) : nullptr;
    itemNums = itemData ? itemData->itemNums() : 0;
    buttonLabel = Language::getText("btn_shiyong");
    currentNum = 1;
    // The two settings are independent. Owning 0 gives Single and Close, owning 1 gives Single and
    // Can, owning 5 gives Batch and Can.
    useType = itemNums > 1 ? UseType::Batch : UseType::Single;
    useState = itemNums < 1 ? UseStatus::Close : UseStatus::Can;
}

void UseItemCxtData::updateCurrentNums(long num) {
    SCRIPT_HOOK(UseItemCxtData, updateCurrentNums, num);
    // Stored as passed; itemNums, useType and useState keep the values set by initData.
    currentNum = num;
}

// Lists what the bag holds of one type. Without a bag the list stays empty, but the callback is
// already in place.
SelecteItemCxtData::SelecteItemCxtData(vellGameData::ItemType type, vell::core::Callback<long> callback) {
    init();
    selecteCallBack = std::move(callback);
    if (const auto* bag = BagDataMgr::getInstance())
        for (const auto& item : bag->getItemListByType(type)) addItem(item);
}

// The config rows only name the items: each is looked up in the bag by id, and the text and count
// shown come from the bag record. Rows for which the lookup gives null are dropped by addItem.
SelecteItemCxtData::SelecteItemCxtData(const std::vector<vellGameData::TC_ITEM>& rows,
                                       vell::core::Callback<long> callback) {
    init();
    selecteCallBack = std::move(callback);
    if (const auto* bag = BagDataMgr::getInstance())
        for (const auto& row : rows) addItem(bag->getItemData(row.id()));
}

// Uses the given records directly, without asking the bag. No callback is set, so select returns
// false until selecteCallBack is assigned.
SelecteItemCxtData::SelecteItemCxtData(const std::vector<std::shared_ptr<ItemData>>& records) {
    init();
    for (const auto& item : records) addItem(item);
}

// Looks the ids up in the bag in the given order, and an id given twice is listed twice. Like the
// record form it leaves selecteCallBack empty.
SelecteItemCxtData::SelecteItemCxtData(const std::vector<std::int32_t>& ids) {
    init();
    if (const auto* bag = BagDataMgr::getInstance())
        for (auto id : ids) addItem(bag->getItemData(id));
}

// Runs first in each constructor, because it clears listData and would otherwise wipe rows already
// added.
void SelecteItemCxtData::init() {
    SCRIPT_HOOK(SelecteItemCxtData, init);
    listData.clear();
    buttonLabel = Language::getText("btn_xuanze");
}

void SelecteItemCxtData::addItem(const std::shared_ptr<ItemData>& item) {
    SCRIPT_HOOK(SelecteItemCxtData, addItem, item);
    if (!item) return;
    const auto* row = item->config();
    // A record without a config row has no name, icon or quality to show, so it is logged and left
    // out.
    if (!row) {
        vell::core::DebugTool::LogError("SelecteItemCxtData: item " + std::to_string(item->itemId()) +
                                        " has no item row; not listed");
        return;
    }
    // The values are matched to ItemDataCxt by position (name, effect, image, itemNums, quality,
    // id), so a change in the field order has to be repeated here.
    listData.push_back({vellGameData::realName(*row), vellGameData::Effect_desc(*row),
                        vellGameData::itemIcon(*row), std::to_string(item->itemNums()), row->quality(),
                        item->itemId()});
}

bool SelecteItemCxtData::select(std::int64_t id) const {
    SCRIPT_HOOK(SelecteItemCxtData, select, id);
    // Tested before the call because two of the constructors set no callback.
    if (!selecteCallBack) return false;
    selecteCallBack(static_cast<long>(id));
    return true;
}

void SelecteItemCxtData::dispose() {
    SCRIPT_HOOK(SelecteItemCxtData, dispose);
    // Drops the rows before the base class does its own clean-up; selecteCallBack is not touched
    // here.
    listData.clear();
    BaseWindowContextData::dispose();
}

ReturnItemCxtData::ReturnItemCxtData(std::int32_t itemID, const std::optional<std::string>& needNum,
                                     const std::string& title, const std::string& tips,
                                     vell::core::Callback<> clickok) {
    initData(itemID, needNum, title, tips, std::move(clickok));
}

void ReturnItemCxtData::initData(std::int32_t itemID, const std::optional<std::string>& needNum,
                                 const std::string& title_, const std::string& tips,
                                 vell::core::Callback<> clickok_) {
    SCRIPT_HOOK(ReturnItemCxtData, initData, itemID, needNum, title_, tips, clickok_);
    title = title_;
    txt_tips = tips;
    // Keeps "no amount" apart from an amount: "3" becomes "+3", while nullopt stays nullopt.
    num = needNum ? std::optional<std::string>("+" + *needNum) : std::nullopt;
    icon = iconPath(itemID);
    clickok = std::move(clickok_);
}

RewardBoxInfoViewCxtData::RewardBoxInfoViewCxtData(const std::vector<ActiveRewardData>* list) {
    initData(list);
}

void RewardBoxInfoViewCxtData::initData(const std::vector<ActiveRewardData>* list) {
    SCRIPT_HOOK(RewardBoxInfoViewCxtData, initData, list);
    txt_title = Language::getText("task_txt_bxxq");
    txt_yjlhd = Language::getText("task_txt_yjlhd");
    btn_queding = Language::getText("task_btn_qd");
    // Comes after the fixed texts, so a null list still gives a dialog with title and button but
    // no items.
    InitItemList(list);
}

void RewardBoxInfoViewCxtData::InitItemList(const std::vector<ActiveRewardData>* list) {
    SCRIPT_HOOK(RewardBoxInfoViewCxtData, InitItemList, list);
    if (!list) return;
    // Copies the entries with their icon paths, so the model doesn't need the caller's vector
    // afterwards. Values follow the field order of RewardItem, and new items go behind existing
    // ones.
    for (const auto& entry : *list)
        rewardItems.push_back({iconPath(entry.itemId), entry.itemId, entry.itemNum});
}
