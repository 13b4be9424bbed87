/*
 * Turns flat reward lists into display groups and draws them in a dialog. RewardDungeonCxtData
 * reads one stage row and hands its merged rewards and special entries to RewardPreViewCxtData,
 * whose constructor sorts them: ordinary items share the first group, while each hero item and
 * each special entry gets its own. The view renders in two levels, an outer list with one entry
 * per group and, for the ordinary group, a nested list with one cell per item. The group type
 * picks both the layout page and the render path.
 */
#include "game/arena/dungeon/RewardPreview.h"

#include "content/resources/ResMgr.h"
#include "content/tables/DungeonRows.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/StreetRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "game/items/ItemLoader.h"
#include "model/ArenaText.h"
#include "model/BagDataMgr.h"
#include "model/BuildeDataMgr.h"
#include "model/DungeonDataMgr.h"
#include "model/FigureLoaders.h"
#include "model/HeroDataMgr.h"
#include "ui/bindings/Lookup.h"

namespace rt = engine::runtime;
using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::RewardItemCxtData;

namespace {

// The first number of a special pair is compared with these two to choose between the hero and the
// building lookups; any other value gives empty text.
constexpr std::int32_t kHeroSys = 100;
constexpr std::int32_t kBuildSys = 200;

}  // namespace

RewardPreViewCxtData::RewardPreViewCxtData(std::string _title, std::string _subTitle,
                                           const std::vector<std::string>& itemList,
                                           const std::optional<std::vector<std::int32_t>>& specialList)
    : title(std::move(_title)), subTitle(std::move(_subTitle)) {
    // Pushed before the loop so that front() below is the ordinary group; hero groups are appended
    // behind it. It reads the member subTitle because the parameter has already been moved from.
    if (!itemList.empty()) rewardList.push_back({{}, RewardType::Normal, {}, subTitle});
    // Entries are read in pairs and a leftover last one is ignored. For {"101", "5", "102", "1"}
    // with 102 a hero item, the result is an ordinary group holding 101 with count 5, then a hero
    // group for 102.
    for (std::size_t i = 0; i + 1 < itemList.size(); i += 2) {
        const auto id = vell::content::parseInt32(itemList[i]);
        // Text that is not a number and an id with no item row are treated alike: logged and
        // skipped, while the remaining pairs are still read.
        const auto* item = id ? BagDataMgr::getConfig(*id) : nullptr;
        if (!item) {
            vell::core::DebugTool::LogError("RewardPreViewCxtData: no item row " + itemList[i]);
            continue;
        }
        // A quality of -1 becomes 0, since the value is later used as a controller page index.
        RewardItemCxtData cell{itemList[i], vellGameData::itemIcon(*item),
                               item->quality() == -1 ? 0 : item->quality(), itemList[i + 1]};
        if (item->item_type() == static_cast<std::int32_t>(vellGameData::ItemType::HERO)) {
            // A hero cell swaps the item icon for the hero picture, and its group carries the name
            // because that layout shows a single entry, not a list.
            cell.icon = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_Image,
                                                             std::to_string(item->id()));
            rewardList.push_back({{cell},
                                  RewardType::Hero,
                                  vellGameData::realName(*item),
                                  Language::getText("dungeon_txt_jsxrc")});
        } else {
            rewardList.front().rewardList.push_back(cell);
        }
    }
    // An absent list counts as empty. {100, 7, 200, 12} gives two groups, for target 7 and target
    // 12. Both are typed Builde, even the one from the hero system, so they are drawn as a plain
    // image and not through HeroLoader.
    const auto special = specialList.value_or(std::vector<std::int32_t>{});
    for (std::size_t i = 0; i + 1 < special.size(); i += 2) {
        const std::int32_t sys = special[i];
        const std::int32_t target = special[i + 1];
        rewardList.push_back(
            {{RewardItemCxtData{std::to_string(target), getSpecialThumb(sys, target), 0, {}}},
             RewardType::Builde,
             getSpecialName(sys, target),
             Language::getText("dungeon_txt_jsxdp")});
    }
}

RewardPreViewCxtData::~RewardPreViewCxtData() {
    vell::core::DebugTool::Log("~RewardPreViewCxtData==================");
}

std::string RewardPreViewCxtData::getSpecialThumb(std::int32_t sysId, std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(RewardPreViewCxtData, getSpecialThumb, sysId, itemId);
    if (sysId == kHeroSys) return HeroDataMgr::getHeroThumb(itemId);
    if (sysId == kBuildSys) return BuildeDataMgr::getBuildeIconUrl(itemId);
    return {};
}

std::string RewardPreViewCxtData::getSpecialName(std::int32_t sysId, std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(RewardPreViewCxtData, getSpecialName, sysId, itemId);
    if (sysId == kHeroSys) {
        const auto* row = HeroDataMgr::getHeroDataT(itemId);
        return row ? vellGameData::realName(*row) : std::string();
    }
    if (sysId == kBuildSys) {
        auto* builds = BuildeDataMgr::getInstance();
        // Either the manager or the row may be null; the group then shows with an empty name.
        const auto* row = builds ? builds->getBudilerDataT(itemId) : nullptr;
        return row ? vellGameData::realName(*row) : std::string();
    }
    return {};
}

bool RewardPreViewCxtData::hasInSpecialItem(std::int32_t type) {
    SCRIPT_HOOK_STATIC(RewardPreViewCxtData, hasInSpecialItem, type);
    return type == 2 || type == 3;
}

void RewardPreViewCxtData::dispose() {
    SCRIPT_HOOK(RewardPreViewCxtData, dispose);
    for (auto& group : rewardList) group.rewardList.clear();
    rewardList.clear();
    title.clear();
    subTitle.clear();
    BaseWindowContextData::dispose();
}

RewardDungeonCxtData::~RewardDungeonCxtData() {
    vell::core::DebugTool::Log("~RewardDungeonCxtData==================");
}

std::shared_ptr<RewardPreViewCxtData> RewardDungeonCxtData::initData(std::int32_t id) {
    SCRIPT_HOOK(RewardDungeonCxtData, initData, id);
    const auto* row = DungeonDataMgr::getDungeonDataT(id);
    std::vector<std::string> itemList;
    std::string subtitle;
    std::optional<std::vector<std::int32_t>> special;
    if (row) {
        // Flattens each merged reward into two texts, id then count, which is the order the
        // preview constructor reads in pairs.
        for (const auto& [item, count] : dungeon::mergedRewards(row->reward())) {
            itemList.push_back(std::to_string(item));
            itemList.push_back(count);
        }
        // Chapter 2, stage 5 fills the text with "2-5".
        subtitle = arena::text("dungeon_txt_tgjqhd",
                               {std::to_string(row->chapter_id()) + "-" + std::to_string(row->stage_id())});
        special = vellGameData::specialRewardList(*row);
    } else {
        // An unknown stage still yields a preview, with the heading but no groups, so callers get
        // a non-null result.
        vell::core::DebugTool::LogError("RewardDungeonCxtData: no stage row " + std::to_string(id));
    }
    return std::make_shared<RewardPreViewCxtData>(Language::getText("dungeon_txt_jlyl"), subtitle, itemList,
                                                  special);
}

void RewardPreViewUIView::SetWindowId() {
    SCRIPT_HOOK(RewardPreViewUIView, SetWindowId);
    setID(vell::ui::ViewType::Reward);
}

void RewardPreViewUIView::InitWindowData() {
    SCRIPT_HOOK(RewardPreViewUIView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "RewardViewUI";
    BasicMotionUIView::InitWindowData();
}

void RewardPreViewUIView::InitWindow() {
    SCRIPT_HOOK(RewardPreViewUIView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = getUI<Bnd::common::UIRewardViewUI>();
    if (!ui || !ui->btn_close) return;
    rt::Weak<RewardPreViewUIView> self(this);
    bindButton(*ui->btn_close, [self] {
        if (self) self->hide();
    });
}

void RewardPreViewUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RewardPreViewUIView, ShowWindow, data);
    auto model = std::dynamic_pointer_cast<RewardPreViewCxtData>(data);
    // The old model is disposed only when a different one of the right type replaces it. Data of
    // another type keeps the old model and, through the check on model further down, leaves the
    // drawn content as it was.
    if (model && contextData && contextData != model) contextData->dispose();
    if (model) contextData = model;
    BasicMotionUIView::ShowWindow(contextData);
    auto* ui = getUI<Bnd::common::UIRewardViewUI>();
    if (!ui || !model) return;
    if (ui->mc_title) GameTool::setOptionalLabel(ui->mc_title->txt_title, contextData->title);
    if (!ui->list_items) return;
    rt::Weak<RewardPreViewUIView> self(this);
    GameTool::setList<RewardItemInfo, Bnd::common::UIRewardItemGroup>(
        *ui->list_items, std::make_shared<const std::vector<RewardItemInfo>>(contextData->rewardList),
        [self](int32_t index, Bnd::common::UIRewardItemGroup* item, RewardItemInfo group) {
            if (self) self->onItemRenderGroup(index, item, group);
        });
    ui->list_items->resizeToFit(static_cast<int>(contextData->rewardList.size()));
}

void RewardPreViewUIView::onItemRenderGroup(int index, Bnd::common::UIRewardItemGroup* item,
                                            const RewardItemInfo& group) {
    SCRIPT_HOOK(RewardPreViewUIView, onItemRenderGroup, index, item, group);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_title, group.title);
    // The enum number is the page index (Normal 0, Builde 1, Hero 2), so the enum values and the
    // pages of the layout must change together.
    if (item->cType) item->cType->setSelectedIndex(static_cast<int>(group.type));
    if (group.type == RewardType::Normal) {
        if (!item->list_reward) return;
        rt::Weak<RewardPreViewUIView> self(this);
        GameTool::setList<RewardItemCxtData, Bnd::common::UINeedItemMc>(
            *item->list_reward, std::make_shared<const std::vector<RewardItemCxtData>>(group.rewardList),
            [self](int32_t i, Bnd::common::UINeedItemMc* cell, RewardItemCxtData data) {
                if (self) self->onRewardItemRender(i, cell, data);
            });
        item->list_reward->resizeToFit(static_cast<int>(group.rewardList.size()));
        return;
    }
    GameTool::setOptionalLabel(item->txt_name, group.name);
    // The single-entry layouts draw just the first cell; an empty group has no front() and stops
    // here.
    if (group.rewardList.empty()) return;
    const auto& first = group.rewardList.front();
    if (group.type == RewardType::Hero) {
        auto* hero = item->mc_hero ? Bnd::as<HeroLoader>(item->mc_hero->mc_hero) : nullptr;
        if (hero) {
            // The cell keeps its id as text, so it is parsed back here; text that does not parse
            // becomes 0.
            hero->setData(vell::content::parseInt32(first.itemId).value_or(0));
            hero->setMask();
        }
    } else if (item->mc_item && item->mc_item->img_budiler) {
        loadImge(*item->mc_item->img_budiler, first.icon);
    }
}

void RewardPreViewUIView::onRewardItemRender(int index, Bnd::common::UINeedItemMc* item,
                                             const RewardItemCxtData& cell) {
    SCRIPT_HOOK(RewardPreViewUIView, onRewardItemRender, index, item, cell);
    if (!item) return;
    if (item->cType) item->cType->setSelectedIndex(2);
    GameTool::setOptionalValue(item->txt_label, cell.numLabel);
    if (!item->mc_item) return;
    if (item->mc_item->loader_img) loadImge(*item->mc_item->loader_img, cell.icon);
    if (item->mc_item->quality) item->mc_item->quality->setSelectedIndex(cell.quality);
    // The tooltip is set only when the widget really is an ItemLoader; another kind of widget
    // still gets its icon and quality.
    if (auto* loader = Bnd::as<ItemLoader>(item->mc_item))
        loader->setToolTipData(vell::content::parseInt32(cell.itemId).value_or(0), ToolTipDir::UP);
}

void RewardPreViewUIView::HideWindow(std::function<void()> action) {
    SCRIPT_HOOK(RewardPreViewUIView, HideWindow, action);
    BasicMotionUIView::HideWindow(std::move(action));
}

void RewardPreViewUIView::DestroyWindow() {
    SCRIPT_HOOK(RewardPreViewUIView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // The model is emptied after the base has taken the window down, then released, so a later
    // ShowWindow starts without an old model to dispose.
    if (contextData) contextData->dispose();
    contextData.reset();
}
