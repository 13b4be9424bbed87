/*
 * Turns the bag's contents and the recipe table into the rows of the two tabs, and the selected
 * item into the data of its detail panel. The selection fields must be set first, because
 * BagUseItem and the getItemDataInfo methods read them instead of taking an item. Both server
 * answers, and the callback of a sent use, end in oUpdateData, which reads the selected item's
 * count again and redraws. The constructor registers for the answers through initData and dispose
 * undoes it, so a model that is replaced has to be disposed.
 */
#include "game/items/BagPackCxtData.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ITEM_COMPOSE_CFG.pb.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/Event.h"
#include "ui/framework/GameTool.h"

using vell::core::Language;

namespace {

std::string iconOf(std::int64_t id) {
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon, std::to_string(id));
}

// Replaces the first "{0}" of the text with arg; the 3 is the length of that mark. "Gives {0}"
// with "5 gold" becomes "Gives 5 gold", and a text without the mark comes back unchanged, with arg
// dropped.
std::string withArg(std::string_view key, const std::string& arg) {
    std::string text = Language::getText(key);
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, arg);
    return text;
}

BagPackCxtData::BagLineItemData line(BagPackCxtData::TabSubType type, std::size_t idx) {
    BagPackCxtData::BagLineItemData row;
    row.type = type;
    row.idx = static_cast<std::int32_t>(idx);
    return row;
}

}  // namespace

const std::vector<std::string> BagPackCxtData::tabNames = {"资源道具,1", "人才道具,2", "其他道具,3",
                                                           "其它道具,4", "升星道具,5"};

const vell::core::MethodTable& BagPackCxtData::eventMethods() const {
    using vell::core::method;
    // Built once and shared by all instances, on top of the base class's methods. The names must
    // match the method names that initData passes to registerIn.
    static const vell::core::MethodTable table(baseMethods(),
                                               {method("ComposeResp", &BagPackCxtData::ComposeResp),
                                                method("UseItemResp", &BagPackCxtData::UseItemResp)});
    return table;
}

BagPackCxtData::BagPackCxtData() {
    initData();
}

void BagPackCxtData::initData() {
    SCRIPT_HOOK(BagPackCxtData, initData);
    title = Language::getText("item_txt_bxx");
    tabLabel1 = Language::getText("item_txt_dj");
    tabLabel2 = Language::getText("item_txt_hc");
    btn_sy = Language::getText("item_btn_sy");
    btn_hc = Language::getText("item_btn_hc");
    vell::core::Event::registerIn("ComposeResp", *this, "ComposeResp");
    vell::core::Event::registerIn("UseItemResp", *this, "UseItemResp");
}

// Decides which kind of detail panel an item gets from its tab, its target and its use rule. On
// tab 2, rule Batch gives Batch for the targets None and RandomHero, but Batch_Hero for other
// targets, since there a hero has to be picked.
BagPackCxtData::ItemFuncType BagPackCxtData::getFuncType(std::int32_t tabId, std::int32_t object_of_use,
                                                         std::int32_t ruleType) {
    SCRIPT_HOOK_STATIC(BagPackCxtData, getFuncType, tabId, object_of_use, ruleType);
    // Tested before the rule, so an entry of these tabs is Compose even when its item row has no
    // use rule.
    if (tabId == 4 || tabId == 5) return ItemFuncType::Compose;
    const bool single = ruleType == static_cast<std::int32_t>(RuleType::Single);
    const bool batch = ruleType == static_cast<std::int32_t>(RuleType::Batch);
    // A rule that is neither Single nor Batch means the item has no use action, whatever its
    // target.
    if (!single && !batch) return ItemFuncType::Normal;
    if (tabId == 1) return single ? ItemFuncType::Single : ItemFuncType::Batch;
    if (tabId == 2) {
        const bool anyHero = object_of_use == static_cast<std::int32_t>(ItemObjectOfType::None) ||
                             object_of_use == static_cast<std::int32_t>(ItemObjectOfType::RandomHero);
        if (anyHero) return single ? ItemFuncType::Single : ItemFuncType::Batch;
        return single ? ItemFuncType::Single_Hero : ItemFuncType::Batch_Hero;
    }
    return ItemFuncType::Normal;
}

// Builds the rows of the chosen tab. The props come sorted by tab, priority, quality and id, four
// to a row, without items whose count is 0.
std::vector<BagPackCxtData::BagLineItemData> BagPackCxtData::getItemList(BagPackTabType type) const {
    SCRIPT_HOOK(BagPackCxtData, getItemList, type);
    if (type == BagPackTabType::Compose) return getComposeItemList();
    // Starts with one empty row so that rows.back() is valid below. An empty or absent bag
    // therefore still yields one row with no entries.
    std::vector<BagLineItemData> rows(1);
    const auto* bag = BagDataMgr::getInstance();
    if (!bag) return rows;
    auto items = bag->getItemList(BagPackTabType::Prop);
    // The comparison reads config() of both items directly, so it relies on the bag listing items
    // that have a config row. The id comes last to give equal items a fixed order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        const auto& x = *a->config();
        const auto& y = *b->config();
        return std::make_tuple(x.show_tab_id(), x.priority(), x.quality(), a->itemId()) <
               std::make_tuple(y.show_tab_id(), y.priority(), y.quality(), b->itemId());
    });
    for (const auto& item : items) {
        if (item->itemNums() == 0) continue;
        // A full row is closed only when another entry arrives, so four items make one row and not
        // a trailing empty one. The fifth item opens the row with idx 1 and gets pos 0 there.
        if (rows.back().list.size() >= 4) rows.push_back(line(TabSubType::Normal, rows.size()));
        const auto& row = *item->config();
        BagItemCxtData entry;
        entry.itemId = item->itemId();
        entry.quality = row.quality();
        entry.icon = iconOf(item->itemId());
        entry.numLabel = std::to_string(item->itemNums());
        entry.itemNums = item->itemNums();
        entry.ruleType = static_cast<RuleType>(row.rules_of_use());
        entry.funcType = getFuncType(row.show_tab_id(), row.object_of_use(), row.rules_of_use());
        entry.objectofType = static_cast<ItemObjectOfType>(row.object_of_use());
        entry.itemType = row.item_type();
        entry.pos = static_cast<std::int32_t>(rows.back().list.size());
        rows.back().list.push_back(std::move(entry));
    }
    return rows;
}

// Lists the recipes three to a row, whether or not they can be made now. A recipe's id is also the
// id of the item it makes, so the same id finds the icon, the item row and the count held.
std::vector<BagPackCxtData::BagLineItemData> BagPackCxtData::getComposeItemList() const {
    SCRIPT_HOOK(BagPackCxtData, getComposeItemList);
    std::vector<BagLineItemData> rows(1);
    rows.front().type = TabSubType::Compose_Star;
    const auto* table =
        vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM_COMPOSE_CFG>();
    if (!table) return rows;
    // Pointers into the table are sorted, which leaves the table's own order untouched and copies
    // no recipe.
    std::vector<const vellGameData::TC_ITEM_COMPOSE_CFG*> recipes;
    for (const auto& recipe : *table) recipes.push_back(&recipe);
    std::stable_sort(recipes.begin(), recipes.end(), [](const auto* a, const auto* b) {
        return std::make_tuple(a->show_tab_id(), a->composite_group(), a->priority(), a->id()) <
               std::make_tuple(b->show_tab_id(), b->composite_group(), b->priority(), b->id());
    });
    const auto* bag = BagDataMgr::getInstance();
    for (const auto* recipe : recipes) {
        if (rows.back().list.size() >= 3) rows.push_back(line(TabSubType::Compose_Star, rows.size()));
        BagItemCxtData entry;
        entry.itemId = recipe->id();
        entry.icon = iconOf(recipe->id());
        if (const auto* row = BagDataMgr::getConfig(recipe->id())) {
            entry.quality = row->quality();
            entry.itemName = vellGameData::realName(*row);
            entry.ruleType = static_cast<RuleType>(row->rules_of_use());
            // The tab comes from the recipe but the target and rule from the item row, so a recipe
            // on tab 4 or 5 becomes Compose.
            entry.funcType = getFuncType(recipe->show_tab_id(), row->object_of_use(), row->rules_of_use());
            entry.objectofType = static_cast<ItemObjectOfType>(row->object_of_use());
        } else {
            // The entry is still listed, with an empty name and default quality, so one missing
            // item row does not hide the recipe.
            vell::core::DebugTool::LogError("bag: recipe " + std::to_string(recipe->id()) +
                                            " has no item row");
        }
        entry.itemNums = bag ? bag->getItemData(recipe->id())->itemNums() : 0;
        entry.numLabel = std::to_string(entry.itemNums);
        const auto needs = vell::ui::GameTool::parseItemList(recipe->need_list());
        // Only the first needed item decides the flag: with 10 needed, 12 held gives 1 and 9 held
        // gives 0. A need list that is empty or cannot be parsed also gives 0.
        entry.canCompose =
            needs && !needs->empty() &&
                    BagDataMgr::getItemNums(std::int64_t{needs->front().itemId}) >= needs->front().itemNums
                ? 1
                : 0;
        entry.pos = static_cast<std::int32_t>(rows.back().list.size());
        rows.back().list.push_back(std::move(entry));
    }
    return rows;
}

// Sends the use of the selected item on currentTargetId and returns what UseItemReq reports.
// Nothing is sent without a bag, a positive item id and a positive count.
bool BagPackCxtData::BagUseItem() {
    SCRIPT_HOOK(BagPackCxtData, BagUseItem);
    auto* bag = BagDataMgr::getInstance();
    const std::int64_t held = BagDataMgr::getItemNums(currentItemId);
    // The bag may have shrunk since the count was chosen, so the smaller number wins: 8 chosen
    // with 5 held sends 5.
    const std::int64_t count = std::min(currentNums, held);
    if (!bag || currentItemId <= 0 || count <= 0) {
        vell::core::DebugTool::LogError("bag: nothing to use of item " + std::to_string(currentItemId));
        return false;
    }
    // The answer can come after the window has closed. The weak pointer keeps the callback from
    // prolonging the model's life, and the disposed test covers a model that something else still
    // holds.
    std::weak_ptr<BaseWindowContextData> self = weak_from_this();
    return bag->UseItemReq(currentItemId, count, currentTargetId, UseItemType::BagPack, [self] {
        if (auto model = std::static_pointer_cast<BagPackCxtData>(self.lock()); model && !model->disposed())
            model->oUpdateData();
    });
}

// Brings the selected entry up to date with the bag and redraws. It reads the count afresh rather
// than subtracting, so running more than once for the same answer does no harm.
void BagPackCxtData::oUpdateData() {
    SCRIPT_HOOK(BagPackCxtData, oUpdateData);
    currentItemData.itemNums = BagDataMgr::getItemNums(currentItemId);
    currentItemData.numLabel = std::to_string(currentItemData.itemNums);
    // An itemId of 0 tells BagPackUIView::onDisplayUI that the item has run out, so that it leaves
    // the panel closed. currentItemId keeps its value.
    if (currentItemData.itemNums == 0) currentItemData.itemId = 0;
    reDrawUI();
}

// Texts come from the selected item's config row and stay empty without one; the rule and function
// are taken from currentItemData, as the list computed them.
BagPackCxtData::BagItemMoreCxtData BagPackCxtData::getItemDataInfo_More() const {
    SCRIPT_HOOK(BagPackCxtData, getItemDataInfo_More);
    BagItemMoreCxtData info;
    if (const auto* row = BagDataMgr::getConfig(currentItemId)) {
        info.name = vellGameData::realName(*row);
        info.effectLabel = withArg("item_txt_xg", Language::getText(row->key_effect_desc()));
        info.fromLabel = withArg("item_txt_cc", Language::getText(row->key_from_desc()));
    }
    info.ruleType = currentItemData.ruleType;
    info.funcType = currentItemData.funcType;
    return info;
}

// Describes the selected recipe with one line for each needed item. Without a recipe or a readable
// need list the texts are still returned and needList stays empty.
BagPackCxtData::BagItemComposeCxtData BagPackCxtData::getItemDataInfo_Compose() const {
    SCRIPT_HOOK(BagPackCxtData, getItemDataInfo_Compose);
    BagItemComposeCxtData info;
    if (const auto* row = BagDataMgr::getConfig(currentItemId)) {
        info.name = vellGameData::realName(*row);
        info.effectLabel = withArg("item_txt_xg", Language::getText(row->key_effect_desc()));
    }
    info.label = Language::getText("item_txt_hctj");
    // The recipe table is looked up by a 32-bit id while currentItemId has 64 bits. Without this
    // test the cast could turn a large id into that of another recipe, such as 4294967297 into 1.
    const bool fits = currentItemId >= std::numeric_limits<std::int32_t>::min() &&
                      currentItemId <= std::numeric_limits<std::int32_t>::max();
    const auto* recipe =
        fits ? vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_ITEM_COMPOSE_CFG>(
                   static_cast<std::int32_t>(currentItemId))
             : nullptr;
    const auto needs = recipe ? vell::ui::GameTool::parseItemList(recipe->need_list()) : std::nullopt;
    if (!needs) return info;
    for (const auto& need : *needs) {
        NeedItemCxtData line;
        line.icon = iconOf(need.itemId);
        const std::int64_t owned = BagDataMgr::getItemNums(std::int64_t{need.itemId});
        // The label reads held/needed: with 3 held and 5 needed it is "3/5" and NoEnough, while
        // "5/5" already counts as Enough.
        line.numLabel = std::to_string(owned) + "/" + std::to_string(need.itemNums);
        line.status = owned < need.itemNums ? ItemStatus::NoEnough : ItemStatus::Enough;
        if (const auto* row = BagDataMgr::getConfig(need.itemId)) line.quality = row->quality();
        info.needList.push_back(std::move(line));
    }
    return info;
}

// Builds one line for each hero, with the figure that fits the item's type. type decides whether
// the first hero is left out, and itemType which figure is shown; neither is read from the
// selection.
BagPackCxtData::BagItemHeroCxtData BagPackCxtData::getItemDataInfo_Hero(ItemObjectOfType type,
                                                                        std::int32_t itemType) const {
    SCRIPT_HOOK(BagPackCxtData, getItemDataInfo_Hero, type, itemType);
    BagItemHeroCxtData info;
    const auto* row = BagDataMgr::getConfig(currentItemId);
    if (row) {
        info.name = vellGameData::realName(*row);
        info.effectLabel = withArg("item_txt_xg", Language::getText(row->key_effect_desc()));
        info.id = row->id();
    }
    info.ruleType = currentItemData.ruleType;
    const auto* heroes = HeroDataMgr::getInstance();
    if (!heroes) return info;
    auto list = heroes->getHeroList();
    // Relies on the main role being the first hero of the list. The list is a local copy as far as
    // the indexes go: idx below is counted after this removal, so the next hero gets 0.
    if (type == ItemObjectOfType::HeroOutMainRoler && !list.empty()) list.erase(list.begin());
    // The source item: the first entry of the used item's open_get.
    const vellGameData::TC_ITEM* source = nullptr;
    if (row) {
        const std::string& openGet = row->open_get();
        // Takes the text before the first comma: "1005,10" gives 1005. Without a comma find
        // returns npos and substr yields the whole text; if that is no number, source stays null.
        if (const auto id = vell::content::parseInt64(openGet.substr(0, openGet.find(','))))
            source = BagDataMgr::getConfig(*id);
    }
    const bool skill = itemType == static_cast<std::int32_t>(vellGameData::ItemType::Skill);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& hero = *list[i];
        BagHeroData line;
        line.idx = static_cast<std::int32_t>(i);
        line.heroId = hero.data.heroid();
        if (const auto* config = hero.config()) {
            line.heroName = vellGameData::realName(*config);
            line.icon = vellGameData::heroIcon(*config);
        }
        line.property = skill ? Language::getText("hero_txt_qmd1") + ":" + hero.intimacyText()
                              : Language::getText("vip_txt_zzz") + ":" + std::to_string(hero.talenValue());
        // Without a source item the line carries no propertyExp at all, instead of a figure
        // without a name.
        if (source)
            line.propertyExp =
                vellGameData::realName(*source) + std::to_string(GetCurrentOpenGetItem(source->id(), hero));
        info.heroList.push_back(std::move(line));
    }
    return info;
}

// Maps the source item's id to the hero's matching figure. Any other id gives 0, so the hero line
// then shows the source's name followed by 0.
std::int64_t BagPackCxtData::GetCurrentOpenGetItem(std::int32_t itemId, const HeroData& heroData) {
    SCRIPT_HOOK_STATIC(BagPackCxtData, GetCurrentOpenGetItem, itemId, heroData);
    switch (itemId) {
        case 1001:
            return heroData.data.talentexp();
        case 1005:
            return heroData.data.intimacyexp();
        case 1006:
            return heroData.data.fashionvalue();
        default:
            return 0;
    }
}

// The answer's content is not read; the counts are taken from the bag, which therefore has to hold
// the new ones by the time this runs.
void BagPackCxtData::ComposeResp(const moraline::ComposeResp& info) {
    SCRIPT_HOOK(BagPackCxtData, ComposeResp, info);
    oUpdateData();
}

void BagPackCxtData::UseItemResp(const moraline::UseItemResp& info) {
    SCRIPT_HOOK(BagPackCxtData, UseItemResp, info);
    oUpdateData();
}

// Takes back both registrations made in initData, using the same event and method names.
void BagPackCxtData::dispose() {
    SCRIPT_HOOK(BagPackCxtData, dispose);
    BaseWindowContextData::dispose();
    vell::core::Event::deregisterIn("ComposeResp", *this, "ComposeResp");
    vell::core::Event::deregisterIn("UseItemResp", *this, "UseItemResp");
}
