/*
 * Shows the bag's two tabs as a list of rows and opens one shared detail panel inside the row of
 * the tapped entry. bindRows fills the list from the view-model, and a tap goes to selectEntry,
 * which stores the selection in the model, moves the panel under the row's entries and makes the
 * row taller. unSelect undoes this, and the two must stay in balance or rows keep a wrong height.
 * When the model redraws, onDisplayUI closes the panel, binds the rows again and reopens the panel
 * at the same item if some are left.
 */
#include "game/items/BagPackUIView.h"

#include <algorithm>

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Ui.h"
#include "game/items/ItemLoader.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/PacksItemDetail.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using Line = BagPackCxtData::BagLineItemData;
using Entry = BagPackCxtData::BagItemCxtData;

namespace {

// The panel overlaps the row it opens under by this much.
constexpr float kPanelOverlap = 25;

// Null when the window's component is not there or mc_itemInfo is not a PacksItemDetail, so
// callers test the result.
PacksItemDetail* panelOf(Bnd::bagpack::UIBagPackViewUI* ui) {
    return ui ? Bnd::as<PacksItemDetail>(ui->mc_itemInfo) : nullptr;
}

}  // namespace

void BagPackUIView::SetWindowId() {
    SCRIPT_HOOK(BagPackUIView, SetWindowId);
    setID(vell::ui::ViewType::Bag);
}

void BagPackUIView::InitWindowData() {
    SCRIPT_HOOK(BagPackUIView, InitWindowData);
    resURL = "bnd/bagpack";
    packageName = "bagpack";
    componentName = "BagPackViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void BagPackUIView::InitWindow() {
    SCRIPT_HOOK(BagPackUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    if (!ui) return;
    if (ui->txt_title && contextData) GameTool::setTextLabel(*ui->txt_title, contextData->title);
    // The callbacks are kept by UI objects, so they hold the window weakly and do nothing once it
    // is gone.
    engine::runtime::Weak<BagPackUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->cType)
        tabChanged_ = ui->cType->onChanged().add([self](engine::ui::EventContext&) {
            if (self) self->onTabChange();
        });
    if (auto* panel = panelOf(ui)) panel->setVisible(false);
}

// Takes over the model, hooks its redraw to this window and starts on the first tab. Data of
// another type is ignored and the model already held stays in use.
void BagPackUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(BagPackUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<BagPackCxtData>(data)) {
        // A replaced model is disposed so that it stops receiving answers. Showing the window
        // again with the same model must not dispose it, hence the comparison.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    engine::runtime::Weak<BagPackUIView> self(this);
    if (contextData)
        contextData->onDisplayUI = [self] {
            if (self) self->onDisplayUI();
        };
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    // The rows are bound in either branch, after contextData is set. With the first tab already
    // chosen there is no change to listen to, so onTabChange is called directly.
    if (ui && ui->cType && ui->cType->selectedIndex() != 0)
        ui->cType->setSelectedIndex(0);  // runs the tab change
    else
        onTabChange();
    UIWindowBase::ShowWindow(contextData);
}

// Only index 1 is the compose tab; a missing component or controller counts as the props tab.
BagPackTabType BagPackUIView::currentTab() const {
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    return ui && ui->cType && ui->cType->selectedIndex() == 1 ? BagPackTabType::Compose
                                                              : BagPackTabType::Prop;
}

void BagPackUIView::onTabChange() {
    SCRIPT_HOOK(BagPackUIView, onTabChange);
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    if (!ui || !contextData) return;
    if (ui->txt_label1) GameTool::setTextLabel(*ui->txt_label1, contextData->tabLabel1);
    if (ui->txt_label2) GameTool::setTextLabel(*ui->txt_label2, contextData->tabLabel2);
    // Closes the panel while its row still exists and has its grown height; bindRows renews the
    // rows right after.
    unSelect(true);
    bindRows();
    if (auto* panel = panelOf(ui); panel && panel->visible()) panel->resetData(contextData);
    if (!ui->list_tab) return;
    // The bag places a tapped row itself, under its detail panel.
    ui->list_tab->setScrollItemToViewOnClick(false);
    if (ui->list_tab->numItems() > 0) ui->list_tab->scrollToView(0);
}

// Fetches the current tab's rows and binds them in two levels: the outer callback picks the row's
// layout, and the inner one fills its cells. The rows stay in rows_ because onDisplayUI later
// searches them by the same indexes as the list.
void BagPackUIView::bindRows() {
    SCRIPT_HOOK(BagPackUIView, bindRows);
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    if (!ui || !ui->list_tab || !contextData) return;
    rows_ = std::make_shared<std::vector<Line>>(contextData->getItemList(currentTab()));
    engine::runtime::Weak<BagPackUIView> self(this);
    GameTool::setList<Line, Bnd::bagpack::UIBagItemLineItem>(
        *ui->list_tab, rows_, [self](int32_t, Bnd::bagpack::UIBagItemLineItem* row, Line line) {
            if (!self || !row) return;
            const bool compose = line.type == BagPackCxtData::TabSubType::Compose_Star;
            if (row->type) row->type->setSelectedIndex(compose ? 1 : 0);
            // The row data arrives by value, so the entries are copied into a shared vector that
            // the inner list can hold after this callback returns.
            auto entries = std::make_shared<const std::vector<Entry>>(line.list);
            if (compose && row->list_item4) {
                GameTool::setList<Entry, Bnd::bagpack::UIComposeItem>(
                    *row->list_item4, entries,
                    [self](int32_t, Bnd::bagpack::UIComposeItem* cell, Entry entry) {
                        if (!self || !cell || !self->contextData) return;
                        if (cell->txt_itemName) GameTool::setTextLabel(*cell->txt_itemName, entry.itemName);
                        if (cell->effect) cell->effect->setVisible(entry.canCompose == 1);
                        if (auto* icon = Bnd::as<ItemLoader>(cell->itemMc)) {
                            if (icon->loader_img) self->loadImge(*icon->loader_img, entry.icon);
                            if (icon->quality) icon->quality->setSelectedIndex(entry.quality);
                            icon->setToolTipData(static_cast<std::int32_t>(entry.itemId), ToolTipDir::UP);
                        }
                        if (!cell->btn_buy) return;
                        if (auto* title = cell->btn_buy->as<engine::ui::Label>())
                            title->setTitle(self->contextData->btn_hc);
                        // The button keeps just the id, so a tap opens the compose window without
                        // touching this view's selection.
                        const std::int64_t id = entry.itemId;
                        self->bindButton(*cell->btn_buy, [id] {
                            if (auto* windows = vell::ui::UIMgr::getInstance())
                                showComposeItemView(*windows, id);
                        });
                    });
            } else if (row->list_item3) {
                // The tap handler of a cell needs the row it sits in, to place the panel there. A
                // weak reference lets it notice that the row is gone.
                engine::runtime::Weak<engine::ui::Component> rowRef(row);
                GameTool::setList<Entry, Bnd::bagpack::UIBagItemMc>(
                    *row->list_item3, entries,
                    [self, rowRef](int32_t, Bnd::bagpack::UIBagItemMc* cell, Entry entry) {
                        if (!self || !cell) return;
                        if (cell->cType) cell->cType->setSelectedIndex(2);
                        if (cell->zeroType) cell->zeroType->setSelectedIndex(entry.numLabel == "0" ? 1 : 0);
                        if (cell->selected)
                            cell->selected->setSelectedIndex(entry.itemId == self->currentItemId ? 1 : 0);
                        if (cell->txt_label) GameTool::setTextValue(*cell->txt_label, entry.numLabel);
                        if (auto* icon = Bnd::as<Bnd::common::UIItemMc>(cell->mc_item)) {
                            if (icon->loader_img) self->loadImge(*icon->loader_img, entry.icon);
                            if (icon->quality) icon->quality->setSelectedIndex(entry.quality);
                        }
                        // A cell drawn while its item is selected becomes the current cell, so
                        // that unSelect clears the mark on the cell now showing the item.
                        if (entry.itemId == self->currentItemId) self->currentItem = cell;
                        engine::runtime::Weak<Bnd::bagpack::UIBagItemMc> cellRef(cell);
                        self->bindButton(*cell, [self, cellRef, rowRef, entry] {
                            if (self && cellRef && rowRef) self->selectEntry(*cellRef, entry, *rowRef);
                        });
                    });
            }
        });
}

// Handles a tap on a props cell: a tap on the selected entry closes the panel, and another entry
// takes over the selection. The model's fields are set before resetData, since the panel draws
// from the model.
void BagPackUIView::selectEntry(Bnd::bagpack::UIBagItemMc& entry, const Entry& data,
                                engine::ui::Component& row) {
    SCRIPT_HOOK(BagPackUIView, selectEntry, entry, data, row);
    // Taps that arrive while the panel is being moved are dropped, so a row cannot be grown twice.
    if (moveing || !contextData) return;
    // Both the cell and the id are compared, because a cell can be bound to another item after it
    // was selected.
    if (currentItem.get() == &entry && currentItemId == data.itemId) {
        unSelect(true);
        return;
    }
    bool fit = true;
    if (currentItem) {
        // The panel stays where it is if the new entry is in the same row and has the same
        // function; then only its data changes. This is decided before unSelect, which clears
        // panelRow_ when it closes the panel.
        fit = panelRow_.get() != &row || currentFunc_ != data.funcType;
        unSelect(fit);
    }
    currentItem = &entry;
    currentItemId = data.itemId;
    currentFunc_ = data.funcType;
    contextData->currentTargetId = 0;
    contextData->currentItemId = data.itemId;
    if (entry.selected) entry.selected->setSelectedIndex(1);
    contextData->currentItemData = data;
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* panel = panelOf(ui);
    if (!panel) return;
    panel->resetData(contextData);
    if (!fit) return;
    moveing = true;
    // The panel moves into the row, under its entries; the row grows so the rows below make room.
    const float rowHeight = row.height();
    if (auto* owner = panel->parent(); owner != &row) {
        // removeChild hands the panel over, and held keeps it alive until the new row takes it. A
        // panel already in this row is left in place.
        auto held = owner ? owner->removeChild(*panel) : nullptr;
        if (held) row.addChild(std::move(held));
    }
    panel->setPosition(0, rowHeight);
    panel->setVisible(true);
    // A row of 200 with a panel of 300 grows to 475. unSelect computes 475 - 300 + 25 and is back
    // at 200.
    const float grown = rowHeight + panel->height() - kPanelOverlap;
    // Grown first, so that the list's scroll length already holds the panel.
    row.setHeight(grown);
    scrollRowIntoView(row, grown);
    panelRow_ = &row;
    moveing = false;
}

// Scrolls the list just far enough to show the grown row with its panel; a row already in view is
// not moved.
void BagPackUIView::scrollRowIntoView(engine::ui::Component& row, float grownHeight) {
    SCRIPT_HOOK(BagPackUIView, scrollRowIntoView, row, grownHeight);
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    auto* list = ui ? ui->list_tab : nullptr;
    auto* pane = list ? list->scrollPane() : nullptr;
    auto* stage = engine::ui::Ui::current();
    if (!pane || !stage) return;
    // In the list's own coordinates: 0 is the top of what it shows, and it shows down to its own
    // bottom edge or the root's, whichever comes first.
    const float rootBottom = list->globalToLocal({0, stage->root().height()}).y;
    const float shownBottom = std::min(pane->viewSize().y, rootBottom);
    const float bottom = list->globalToLocal(row.localToGlobal({0, grownHeight})).y;
    const float top = list->globalToLocal(row.localToGlobal({0, 0})).y;
    // With the shown bottom at 800 and the row's bottom at 950, the position grows by 150. A row
    // cut off at the top by 60 moves it back by 60. The bottom is tested first, so a row taller
    // than the view shows its lower end with the panel.
    if (bottom > shownBottom)
        pane->setPosY(pane->posY() + bottom - shownBottom, true);
    else if (top < 0)
        pane->setPosY(pane->posY() + top, true);
}

// Clears the selection in the view and the model's currentItemData. With fit the panel is also
// hidden and its row shrunk; without it the panel stays open for the next entry of the same row.
void BagPackUIView::unSelect(bool fit) {
    SCRIPT_HOOK(BagPackUIView, unSelect, fit);
    if (auto* entry = currentItem.get(); entry && entry->selected) entry->selected->setSelectedIndex(0);
    // No entry has the id -1, so cells drawn from now on are unmarked, and onDisplayUI reads a
    // negative id as nothing selected.
    currentItemId = -1;
    currentItem = {};
    if (contextData) contextData->currentItemData = {};
    if (!fit) return;
    auto* panel = panelOf(getUI<Bnd::bagpack::UIBagPackViewUI>());
    // A hidden panel has added no height, so shrinking a row for it would leave the row too small.
    if (!panel || !panel->visible()) return;
    panel->setVisible(false);
    // The panel must still have the height it had when the row grew, so this runs before the panel
    // gets new data.
    if (auto* row = panelRow_.get()) row->setHeight(row->height() - panel->height() + kPanelOverlap);
    panelRow_ = {};
}

// Redraws after the model changed. If 2 of 5 items are used, the panel reopens at the same item
// showing 3; if all 5 are used, it stays closed.
void BagPackUIView::onDisplayUI() {
    SCRIPT_HOOK(BagPackUIView, onDisplayUI);
    auto* ui = getUI<Bnd::bagpack::UIBagPackViewUI>();
    if (!ui || !contextData) return;
    // A rebind renews the rows: the panel's row goes with them.
    const bool wasOpen = panelOf(ui) && panelOf(ui)->visible();
    // Read together with the copies below before unSelect, which empties currentItemData and sets
    // currentItemId to -1.
    const bool ranOut = contextData->currentItemData.itemId == 0;
    const auto kept = contextData->currentItemData;
    const std::int64_t keptId = currentItemId;
    unSelect(true);
    bindRows();
    if (ranOut || !wasOpen || keptId < 0 || !ui->list_tab) return;
    // Reopen the panel under the entry's row, now with its new count.
    for (int i = 0; i < ui->list_tab->numItems(); ++i) {
        auto* row = Bnd::as<Bnd::bagpack::UIBagItemLineItem>(ui->list_tab->itemObject(i));
        if (!row || !row->list_item3) continue;
        for (int k = 0; k < row->list_item3->numItems(); ++k) {
            auto* cell = Bnd::as<Bnd::bagpack::UIBagItemMc>(row->list_item3->itemObject(k));
            // The item is found by id, not by its old place, because entries move up when an
            // earlier item runs out. The size test keeps k within the row's data.
            if (cell && k < static_cast<int>((*rows_)[i].list.size()) &&
                (*rows_)[i].list[k].itemId == keptId) {
                auto entry = (*rows_)[i].list[k];
                entry.pos = kept.pos;
                // unSelect has cleared currentItem, so this counts as a first selection and moves
                // the panel into the new row.
                selectEntry(*cell, entry, *row);
                return;
            }
        }
    }
}

// Stops the tab listener before the base class tears the window down, and disposes the model last,
// which ends its registrations for answers.
void BagPackUIView::DestroyWindow() {
    SCRIPT_HOOK(BagPackUIView, DestroyWindow);
    if (auto* effects = vell::ui::EffectMgr::getInstance())
        effects->removeEffect(vell::ui::EffectType::PlayGold);
    tabChanged_ = {};
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
