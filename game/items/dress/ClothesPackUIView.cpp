/*
 * Runs the wardrobe window with its page of single pieces and its page of suits. InitWindow
 * installs the list click handlers, ShowWindow adopts the model and builds the tabs, and selectTab
 * fills the piece list for the chosen tab. The suit list is built on demand by onTypeChange, with
 * initSuit recording that it is current. Cells carry their own data object, which the click
 * handlers read back to open the right detail dialog. An expiry message received while the window
 * is enabled refreshes both pages from the model.
 */
#include "game/items/dress/ClothesPackUIView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "net/Event.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using Piece = ClothesPackViewCxtData::AppareUIData;
using Suit = ClothesPackViewCxtData::SuitUIData;
using Tab = ClothesPackViewCxtData::AppareTabMenuData;

const vell::core::MethodTable& ClothesPackUIView::eventMethods() const {
    // The table is built once, on the first call. Its handler name is the same string that
    // onEnable and onDisable pass, so a rename has to cover all three places.
    static const vell::core::MethodTable table(
        {vell::core::method("SyncExpireApparelMsg", &ClothesPackUIView::SyncExpireApparelMsg)});
    return table;
}

void ClothesPackUIView::SetWindowId() {
    SCRIPT_HOOK(ClothesPackUIView, SetWindowId);
    setID(vell::ui::ViewType::ClothesPack);
}

void ClothesPackUIView::InitWindowData() {
    SCRIPT_HOOK(ClothesPackUIView, InitWindowData);
    resURL = "bnd/clothes";
    packageName = "clothes";
    componentName = "ClothesPackViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void ClothesPackUIView::InitWindow() {
    SCRIPT_HOOK(ClothesPackUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // Handlers hold a weak reference to the window and do nothing once it is gone.
    engine::runtime::Weak<ClothesPackUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->list_unit)
        ui->list_unit->onClickItem().set([](engine::ui::EventContext& context) {
            auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
            // The pointer form of any_cast yields null for an empty or differently typed value, so
            // a cell that selectTab has not given a Piece opens nothing. Changing the type stored
            // there would silently disable this click.
            const auto* piece = item && *item ? std::any_cast<Piece>(&(*item)->data()) : nullptr;
            if (auto* windows = vell::ui::UIMgr::getInstance(); piece && windows)
                windows->ShowWindow(vell::ui::ViewType::ClothesItemDetail, std::vector<std::any>{piece->id});
        });
    if (ui->list_suit)
        ui->list_suit->onClickItem().set([](engine::ui::EventContext& context) {
            auto* item = std::any_cast<engine::ui::UiObject*>(&context.data);
            // Works like the piece handler, but relies on onTypeChange having stored a Suit in the
            // cell.
            const auto* suit = item && *item ? std::any_cast<Suit>(&(*item)->data()) : nullptr;
            if (auto* windows = vell::ui::UIMgr::getInstance(); suit && windows)
                windows->ShowWindow(vell::ui::ViewType::ClothesSuit, std::vector<std::any>{suit->id});
        });
}

void ClothesPackUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ClothesPackUIView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ClothesPackViewCxtData>(data)) {
        // The old model is disposed only when a different one arrives; disposing the same one
        // would clear the tab entries about to be shown.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = view();
    if (ui && contextData) {
        engine::runtime::Weak<ClothesPackUIView> self(this);
        if (ui->cType) {
            typeChanged_ = ui->cType->onChanged().add([self](engine::ui::EventContext&) {
                if (self) self->onTypeChange();
            });
            // The window opens on the piece page, so the suit list is not built until the player
            // switches. The onDisplayUI call further down writes the page labels whether or not
            // setting the index raises a change event.
            ui->cType->setSelectedIndex(0);
        }
        if (ui->txt_title) GameTool::setTextLabel(*ui->txt_title, contextData->title);
        if (ui->list_menu) {
            // With no current tab, the selectTab call made for the first row has no earlier tab to
            // unmark.
            currentTab = {};
            GameTool::setList<Tab, Bnd::clothes::UIClothesTabItem>(
                *ui->list_menu, contextData->menuDataList,
                [self](int32_t index, Bnd::clothes::UIClothesTabItem* tab, Tab entry) {
                    if (!self || !tab) return;
                    if (tab->txt_name) GameTool::setTextLabel(*tab->txt_name, entry.name);
                    if (tab->selected) tab->selected->setSelectedIndex(0);
                    engine::runtime::Weak<Bnd::clothes::UIClothesTabItem> ref(tab);
                    const ApparelMenuType type = entry.type;
                    self->bindButton(*tab, [self, ref, type] {
                        // A tap on the tab already selected is ignored, which spares a rebuild of
                        // the piece list. The tab is held weakly because its row may be gone by
                        // then.
                        if (self && ref && self->currentTab.get() != ref.get()) self->selectTab(*ref, type);
                    });
                    // The model puts the entry for all pieces at index 0, so the window starts
                    // with the full collection.
                    if (index == 0) self->selectTab(*tab, type);
                });
        }
        onDisplayUI();
    }
    UIWindowBase::ShowWindow(contextData);
}

void ClothesPackUIView::selectTab(Bnd::clothes::UIClothesTabItem& tab, ApparelMenuType type) {
    SCRIPT_HOOK(ClothesPackUIView, selectTab, tab, type);
    auto* ui = view();
    if (!ui || !contextData) return;
    // Unmarking comes before marking, because a refresh can pass the tab that is already current;
    // in the other order it would end up unmarked.
    if (auto* previous = currentTab.get(); previous && previous->selected)
        previous->selected->setSelectedIndex(0);
    if (tab.selected) tab.selected->setSelectedIndex(1);
    currentTab = &tab;
    // This call must come before the two progress widgets are written: besides returning the
    // cells, it recalculates progress and progressLabel in the model for this tab.
    auto pieces = std::make_shared<std::vector<Piece>>(contextData->getApparePanelData(type));
    if (ui->progress_bar) ui->progress_bar->setValue(contextData->progress);
    if (ui->txt_progress) GameTool::setTextValue(*ui->txt_progress, contextData->progressLabel);
    if (ui->list_unit) {
        engine::runtime::Weak<ClothesPackUIView> self(this);
        // A virtual list reuses its cells for other pieces while scrolling, so the callback
        // rewrites the cell's contents and its data object together. Skipping setData would let a
        // tap open the piece shown there earlier.
        GameTool::setVirtualList<Piece, Bnd::common::UIClothesUnitItem>(
            *ui->list_unit, pieces, [self](int32_t, Bnd::common::UIClothesUnitItem* cell, Piece piece) {
                if (!self || !cell) return;
                if (cell->mc_apparel && cell->mc_apparel->loader_img)
                    self->loadImge(*cell->mc_apparel->loader_img, piece.icon);
                if (cell->txt_level) GameTool::setTextLabel(*cell->txt_level, piece.levelName);
                if (cell->txt_name) GameTool::setTextLabel(*cell->txt_name, piece.name);
                if (cell->Lock) cell->Lock->setSelectedIndex(piece.unlock ? 0 : 1);
                cell->setData(piece);
            });
    }
    // Remembered so that an expiry message can rebuild the same tab.
    curSeltype = type;
}

void ClothesPackUIView::onTypeChange() {
    SCRIPT_HOOK(ClothesPackUIView, onTypeChange);
    auto* ui = view();
    if (!ui || !contextData) return;
    // The suits are built only while page 1 is showing and initSuit is false. Later switches reuse
    // the filled list until SyncExpireApparelMsg clears the flag.
    if (!initSuit && ui->cType && ui->cType->selectedIndex() == 1 && ui->list_suit) {
        engine::runtime::Weak<ClothesPackUIView> self(this);
        GameTool::setList<Suit, Bnd::clothes::UILoadSuitItem>(
            *ui->list_suit, std::make_shared<std::vector<Suit>>(contextData->getSuitPanelData()),
            [self](int32_t, Bnd::clothes::UILoadSuitItem* cell, Suit suit) {
                if (!self || !cell) return;
                if (cell->mc_bg && cell->mc_bg->loader_img) self->loadImge(*cell->mc_bg->loader_img, suit.bg);
                if (cell->mc_suit && cell->mc_suit->mc_suit && cell->mc_suit->mc_suit->loader_img)
                    self->loadImge(*cell->mc_suit->mc_suit->loader_img, suit.icon);
                if (cell->unlock) cell->unlock->setSelectedIndex(suit.unlock ? 0 : 1);
                if (cell->txt_level) GameTool::setTextLabel(*cell->txt_level, suit.levelName);
                if (cell->txt_num) GameTool::setTextLabel(*cell->txt_num, suit.numLabel);
                if (cell->txt_name) GameTool::setTextLabel(*cell->txt_name, suit.name);
                cell->setData(suit);
            });
        initSuit = true;
    }
    if (ui->txt_label1) GameTool::setTextValue(*ui->txt_label1, contextData->buttonLabel1);
    if (ui->txt_label2) GameTool::setTextValue(*ui->txt_label2, contextData->buttonLabel2);
}

void ClothesPackUIView::onDisplayUI() {
    SCRIPT_HOOK(ClothesPackUIView, onDisplayUI);
    onTypeChange();
}

void ClothesPackUIView::onEnable() {
    SCRIPT_HOOK(ClothesPackUIView, onEnable);
    UIWindowBase::onEnable();
    vell::core::Event::registerOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
}

void ClothesPackUIView::onDisable() {
    SCRIPT_HOOK(ClothesPackUIView, onDisable);
    vell::core::Event::deregisterOut("SyncExpireApparelMsg", *this, "SyncExpireApparelMsg");
    UIWindowBase::onDisable();
}

void ClothesPackUIView::SyncExpireApparelMsg(const moraline::SyncExpireApparelMsg& message) {
    SCRIPT_HOOK(ClothesPackUIView, SyncExpireApparelMsg, message);
    // The message contents are not read; it only triggers a rebuild from the model. If no tab is
    // current, the piece list is left alone.
    if (auto* tab = currentTab.get()) selectTab(*tab, curSeltype);
    // Clearing the flag first lets onTypeChange rebuild the suits at once if their page is open,
    // or at the next switch to it otherwise.
    initSuit = false;
    onTypeChange();
}

void ClothesPackUIView::DestroyWindow() {
    SCRIPT_HOOK(ClothesPackUIView, DestroyWindow);
    // Event and page-change handlers are dropped before the base teardown, and the model is
    // disposed last, so neither handler can reach an emptied model.
    vell::core::Event::deregisterOut(*this);
    typeChanged_.reset();
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
