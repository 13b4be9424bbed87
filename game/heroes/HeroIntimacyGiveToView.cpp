/*
 * Fills and runs a gift dialog: the model turns the hero's record, the item table and the bag into
 * texts and rows, and the window draws them. A click on a row's button stores the item's id in the
 * model, and the count held then decides whether the window manager steps in, one item is given at
 * once or a number is asked for. The reply callback rebuilds the model before asking for a redraw,
 * so the new counts are what gets drawn. Callbacks hold the window and the model weakly, because
 * either can be gone when they run.
 */
#include "game/heroes/HeroIntimacyGiveToView.h"

#include "content/ProtoDatabase.h"
#include "content/tables/HeroRows.h"
#include "content/tables/ItemRows.h"
#include "core/Callback.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/heroes/HeroGrowthText.h"
#include "game/items/ItemsLaunchers.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;
using Model = HeroIntimacyGiveToCxtData;

HeroIntimacyGiveToCxtData::HeroIntimacyGiveToCxtData(std::int32_t heroId) {
    // Runs before a shared_ptr owns the object, so `initData` must not call `shared_from_this()`;
    // that would throw here.
    initData(heroId);
}

void HeroIntimacyGiveToCxtData::initData(std::int32_t heroId) {
    SCRIPT_HOOK(HeroIntimacyGiveToCxtData, initData, heroId);
    heroID = heroId;
    title = Language::getText("hero_txt_zy1");
    title2 = Language::getText("hero_txt_qmdj");
    buttonLabel = Language::getText("hero_btn_zy");
    label1 = Language::getText("hero_txt_qmd1");
    label2 = Language::getText("hero_txt_qmdjy");
    auto* heroes = HeroDataMgr::getInstance();
    if (const auto hero = heroes ? heroes->getHeroById(heroId) : nullptr) {
        intimacyValue = hero->intimacyText();
        progress = hero->intimacyProgress();
        progressExp = hero->intimacyProgressLabel();
    } else {
        // Building goes on for a hero that is not owned. The intimacy fields keep what they held,
        // which on a new model is empty text and 0, and the gift rows are still listed.
        vell::core::DebugTool::LogError("gift window: hero " + std::to_string(heroId) + " is not owned");
    }
    if (const auto* row = HeroDataMgr::getHeroDataT(heroId)) heroIcon = vellGameData::heroIcon(*row);
    // Cleared before the early return below: a rebuild can't double the rows, and a missing table
    // or bag leaves an empty list instead of old counts.
    listData.clear();
    auto* bag = BagDataMgr::getInstance();
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
    if (!rows || !bag) return;
    using vellGameData::ItemObjectOfType;
    for (const auto& row : *rows) {
        const auto use = static_cast<ItemObjectOfType>(row.object_of_use());
        // Both tests must hold: a Skill item used on Hero or HeroOutMainRoler gets a row, while a
        // Skill item with another use is skipped.
        if (row.item_type() != static_cast<std::int32_t>(vellGameData::ItemType::Skill) ||
            (use != ItemObjectOfType::Hero && use != ItemObjectOfType::HeroOutMainRoler))
            continue;
        // An item without a bag record still gets a row, with the count "0". `onGiveClick`
        // compares against that exact text, so decorating the number here would break its
        // branches.
        const auto held = bag->getItemData(row.id());
        listData.push_back({vellGameData::realName(row), vellGameData::Effect_desc(row),
                            vellGameData::itemIcon(row), std::to_string(held ? held->itemNums() : 0),
                            row.quality(), row.id()});
    }
}

// Needs the model to be owned by a shared_ptr, and `currentItemId` to be set first, as
// `onGiveClick` does; a new model holds 0 there.
bool HeroIntimacyGiveToCxtData::HeroIntimacyUseItem(std::int64_t itemNum) {
    SCRIPT_HOOK(HeroIntimacyGiveToCxtData, HeroIntimacyUseItem, itemNum);
    auto* bag = BagDataMgr::getInstance();
    if (!bag) return false;
    std::weak_ptr<BaseWindowContextData> weak = shared_from_this();
    return bag->UseItemReq(currentItemId, itemNum, heroID, UseItemType::HeroIntimacyGive, [weak] {
        auto self = std::static_pointer_cast<HeroIntimacyGiveToCxtData>(weak.lock());
        // A live pointer is not enough: something else may still own the model after it was
        // disposed, and rebuilding would refill the cleared list.
        if (!self || self->disposed()) return;
        self->initData(self->heroID);
        self->reDrawUI();
    });
}

void HeroIntimacyGiveToCxtData::dispose() {
    SCRIPT_HOOK(HeroIntimacyGiveToCxtData, dispose);
    listData.clear();
    BaseWindowContextData::dispose();
}

void HeroIntimacyGiveToView::SetWindowId() {
    SCRIPT_HOOK(HeroIntimacyGiveToView, SetWindowId);
    setID(ViewType::HeroIntimacyGiveTo);
}

void HeroIntimacyGiveToView::InitWindowData() {
    SCRIPT_HOOK(HeroIntimacyGiveToView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "GiveItemToHeroView";
    BasicMotionUIView::InitWindowData();
}

void HeroIntimacyGiveToView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(HeroIntimacyGiveToView, ShowWindow, data);
    // Data of another type, or null, fails the cast and leaves the earlier model in place. Showing
    // the same model again must not dispose it, hence the comparison.
    if (auto typed = std::dynamic_pointer_cast<Model>(data)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (auto* ui = view(); ui && ui->btn_close) {
        engine::runtime::Weak<HeroIntimacyGiveToView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->close();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void HeroIntimacyGiveToView::onDisplayUI() {
    SCRIPT_HOOK(HeroIntimacyGiveToView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const auto& m = *contextData;
    if (auto* loader = loaderIn(ui->mc_heroIcon)) loadImge(*loader, m.heroIcon);
    GameTool::setOptionalLabel(ui->txt_title, m.title);
    GameTool::setOptionalLabel(ui->txt_title2, m.title2);
    if (ui->txt_label1) {
        GameTool::setTextLabel(*ui->txt_label1, m.label1);
        GameTool::setTextValue(*ui->txt_label1, m.intimacyValue);
    }
    GameTool::setOptionalLabel(ui->txt_label2, m.label2);
    GameTool::setOptionalLabel(ui->txt_exp, m.progressExp);
    if (ui->img_progress) ui->img_progress->setFillAmount(m.progress);
    if (!ui->list) return;
    engine::runtime::Weak<HeroIntimacyGiveToView> self(this);
    // Copied so that the row callback does not depend on the model still being there when it runs.
    // The rows get their own copy of `listData` as well, since `initData` and `dispose` clear the
    // original.
    const auto caption = m.buttonLabel;
    GameTool::setList<Model::ItemDataCxt, Bnd::game::UIHeroSkillItem>(
        *ui->list, std::make_shared<const std::vector<Model::ItemDataCxt>>(m.listData),
        [self, caption](int32_t index, Bnd::game::UIHeroSkillItem* item, auto entry) {
            if (!item || !self) return;
            if (auto* loader = loaderIn(item->mc_item)) self->loadImge(*loader, entry.image);
            if (item->txt_name) {
                GameTool::setTextLabel(*item->txt_name, entry.name);
                GameTool::setTextValue(*item->txt_name, entry.itemNums);
            }
            GameTool::setOptionalLabel(item->txt_effect, entry.effect);
            if (item->btn_give) {
                item->btn_give->setTitle(caption);
                item->btn_give->setData(entry);
                item->btn_give->onClick().set([self, entry](engine::ui::EventContext&) {
                    if (self) self->onGiveClick(entry);
                });
            }
            // `getButton` finds a row by this name: index 2 becomes child "2".
            item->setName(std::to_string(index));
        });
}

void HeroIntimacyGiveToView::onGiveClick(const HeroIntimacyGiveToCxtData::ItemDataCxt& entry) {
    SCRIPT_HOOK(HeroIntimacyGiveToView, onGiveClick, entry);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!contextData || !windows) return;
    // Set before the branches, since `HeroIntimacyUseItem` takes the item from here and not from
    // an argument. A count of "1" sends one straight away, while "5" goes to the number dialog.
    contextData->currentItemId = entry.id;
    if (entry.itemNums == "0") {
        windows->hasEngoughItem(entry.id, "1", true, {});
        return;
    }
    if (entry.itemNums == "1") {
        contextData->HeroIntimacyUseItem(1);
        return;
    }
    // The number dialog can outlast this window, so its callback must neither keep the model alive
    // nor use a disposed one.
    std::weak_ptr<Model> model = contextData;
    showUseItemView(*windows, entry.id, vell::core::Callback<long>([model](long count) {
        if (auto m = model.lock(); m && !m->disposed()) m->HeroIntimacyUseItem(count);
    }));
}

engine::ui::UiObject* HeroIntimacyGiveToView::getButton(const std::string& name) const {
    SCRIPT_HOOK(HeroIntimacyGiveToView, getButton, name);
    // A name that yields no index goes to the base lookup. A negative index, or a row not present
    // in the list, gives null.
    const auto index = guideItemIndex(name);
    if (!index) return BasicMotionUIView::getButton(name);
    auto* ui = view();
    auto* item = ui && ui->list && *index >= 0 ? ui->list->getChild(std::to_string(*index)) : nullptr;
    auto* component = item ? item->as<engine::ui::Component>() : nullptr;
    return component ? component->getChild("btn_give") : nullptr;
}

void HeroIntimacyGiveToView::DestroyWindow() {
    SCRIPT_HOOK(HeroIntimacyGiveToView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
