/*
 * Runs the item dialogs: confirming a spend, choosing a use count, picking one item from a list,
 * reporting a returned item and previewing a reward box. They share one pattern: ShowWindow adopts
 * a model of the matching type and draws it, the buttons call back into that model and then hide
 * the window, and DestroyWindow disposes the model and lets it go. Button handlers hold the window
 * weakly and read contextData when clicked, so they work with the model shown at that moment. A
 * null or foreign model passed to ShowWindow keeps the current one.
 */
#include "game/items/ItemDialogViews.h"

#include <algorithm>

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "engine/ui/Widgets.h"
#include "game/items/ItemLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SliderCom.h"

using vell::ui::GameTool;

namespace {

// Loads the icon of an item widget (the `loader_img` of an ItemMc).
void loadIcon(vell::ui::UIWindowBase& window, Bnd::common::UIItemMc* icon, const std::string& url) {
    if (icon && icon->loader_img) window.loadImge(*icon->loader_img, url);
}

// Does nothing for a null button or one that is not a Label, so callers pass optional widgets
// straight in.
void setTitle(engine::ui::UiObject* button, const std::string& text) {
    if (auto* label = button ? button->as<engine::ui::Label>() : nullptr) label->setTitle(text);
}

}  // namespace

// Confirm-spend

void SureUseItemView::SetWindowId() {
    SCRIPT_HOOK(SureUseItemView, SetWindowId);
    setID(vell::ui::ViewType::SureUseItem);
}

void SureUseItemView::InitWindowData() {
    SCRIPT_HOOK(SureUseItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "SureUseItemWindow";
}

void SureUseItemView::InitWindow() {
    SCRIPT_HOOK(SureUseItemView, InitWindow);
    if (auto* ui = getUI<Bnd::common::UISureUseItemWindow>()) {
        engine::runtime::Weak<SureUseItemView> self(this);
        // One handler serves both cancel and close; neither tells the model, so clickok runs only
        // from the use button.
        auto close = [self] {
            if (self) self->hide();
        };
        if (ui->btn_cancel) bindButton(*ui->btn_cancel, close);
        if (ui->btn_close) bindButton(*ui->btn_close, close);
        if (ui->btn_use)
            bindButton(*ui->btn_use, [self] {
                if (!self) return;
                // The callback may close windows; the dialog hides after it.
                if (auto model = self->contextData; model && model->clickok) model->clickok();
                // Checked again because the callback may have destroyed the window, which turns
                // the weak handle null.
                if (self) self->hide();
            });
    }
    BasicMotionUIView::InitWindow();
}

void SureUseItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(SureUseItemView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<SureUseItemCxtData>(data)) {
        // The replaced model is disposed here, since DestroyWindow only sees the last one. The
        // comparison spares a model that is shown a second time.
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void SureUseItemView::onDisplayUI() {
    SCRIPT_HOOK(SureUseItemView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UISureUseItemWindow>();
    // Without a model the layout keeps its texts, so a first show with null draws nothing.
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_tips, contextData->txt_tips);
    GameTool::setOptionalLabel(ui->txt_title, contextData->title);
    // The icon sits one level down: com_itemMc is the cell with the count label, and its mc_item
    // holds the image loader.
    if (auto* item = ui->com_itemMc) {
        GameTool::setOptionalValue(item->txt_label, contextData->num);
        loadIcon(*this, item->mc_item, contextData->icon);
    }
}

void SureUseItemView::DestroyWindow() {
    SCRIPT_HOOK(SureUseItemView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // Disposed after the base teardown, so contextData is still set while that runs; reset then
    // drops the window's share of the model.
    if (contextData) contextData->dispose();
    contextData.reset();
}

// Use-count

void UseItemView::SetWindowId() {
    SCRIPT_HOOK(UseItemView, SetWindowId);
    setID(vell::ui::ViewType::UseItem);
}

void UseItemView::InitWindowData() {
    SCRIPT_HOOK(UseItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "UseItemView";
}

void UseItemView::InitWindow() {
    SCRIPT_HOOK(UseItemView, InitWindow);
    if (auto* ui = getUI<Bnd::common::UIUseItemView>()) {
        engine::runtime::Weak<UseItemView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
        if (ui->btn_use)
            bindButton(*ui->btn_use, [self] {
                if (!self) return;
                // The count is read at the click, so it is whatever currentNum holds by then. The
                // local copy of the pointer keeps the model alive even if the callback destroys
                // this window.
                if (auto model = self->contextData; model && model->selecteItemNumCallBack)
                    model->selecteItemNumCallBack(static_cast<long>(model->currentNum));
                // The callback may have closed the window already, in which case there is nothing
                // left to hide.
                if (self) self->hide();
            });
    }
    BasicMotionUIView::InitWindow();
}

void UseItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UseItemView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<UseItemCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void UseItemView::onDisplayUI() {
    SCRIPT_HOOK(UseItemView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIUseItemView>();
    if (!ui || !contextData) return;
    // The reference is good for this call only, as contextData holds the model meanwhile; the
    // slider callback below lasts longer and takes a weak pointer instead.
    const auto& m = *contextData;
    GameTool::setOptionalLabel(ui->txt_name, m.name);
    if (ui->txt_effect) {
        GameTool::setTextLabel(*ui->txt_effect, m.Label1);
        GameTool::setTextValue(*ui->txt_effect, m.effectDes);
    }
    GameTool::setOptionalValue(ui->txt_from, m.form_Des);
    setTitle(ui->btn_use, m.buttonLabel);
    if (auto* item = ui->mc_item) {
        // Shows the full number of items held, not the count chosen for use.
        GameTool::setOptionalValue(item->txt_label, std::to_string(m.itemNums));
        loadIcon(*this, item->mc_item, m.image);
    }
    // The enum values serve directly as controller page indices, so their order in UseItemCxtData
    // has to match the pages of the layout.
    if (ui->cType) ui->cType->setSelectedIndex(static_cast<int>(m.useType));
    if (ui->cStatus) ui->cStatus->setSelectedIndex(static_cast<int>(m.useState));
    auto* slider = Bnd::as<vell::ui::SliderCom>(ui->slider);
    // Only batch use has a slider. For the other use types the model keeps the currentNum it came
    // with, and the use button sends that.
    if (m.useType != UseItemCxtData::UseType::Batch || !slider) return;
    // Weak, so the slider does not keep the model alive after the window has let it go; a late
    // change is then ignored.
    std::weak_ptr<UseItemCxtData> model = contextData;
    // Set up again on each draw, so the slider follows the new model's item count. With 20 items
    // it gets 20 and 1, and each number it reports goes to updateCurrentNums.
    slider->init(static_cast<double>(m.itemNums), 1, vell::core::Callback<long>([model](long num) {
                     if (auto cxt = model.lock()) cxt->updateCurrentNums(num);
                 }));
}

void UseItemView::DestroyWindow() {
    SCRIPT_HOOK(UseItemView, DestroyWindow);
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}

// Item-select

void SelectedItemView::SetWindowId() {
    SCRIPT_HOOK(SelectedItemView, SetWindowId);
    setID(vell::ui::ViewType::SelecteItem);
}

void SelectedItemView::InitWindowData() {
    SCRIPT_HOOK(SelectedItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "SelectedItemWindow";
}

void SelectedItemView::InitWindow() {
    SCRIPT_HOOK(SelectedItemView, InitWindow);
    // Only the close button is bound here; the select buttons belong to the list cells and are
    // bound as those are drawn.
    if (auto* ui = getUI<Bnd::common::UISelectedItemWindow>(); ui && ui->btn_close) {
        engine::runtime::Weak<SelectedItemView> self(this);
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    }
    BasicMotionUIView::InitWindow();
}

void SelectedItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(SelectedItemView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<SelecteItemCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void SelectedItemView::onDisplayUI() {
    SCRIPT_HOOK(SelectedItemView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UISelectedItemWindow>();
    // The list is required, as everything this dialog draws from the model lives in its cells.
    if (!ui || !ui->list || !contextData) return;
    using Row = SelecteItemCxtData::ItemDataCxt;
    // Copied out of the model because a virtual list draws cells later, while scrolling, when
    // contextData may already be another model or empty.
    const std::string label = contextData->buttonLabel;
    engine::runtime::Weak<SelectedItemView> self(this);
    // The rows are copied into a vector of their own, so disposing the model cannot pull them away
    // from cells still to be drawn. In turn, a change to listData shows only after another
    // onDisplayUI.
    GameTool::setVirtualList<Row, Bnd::common::UISelectedItemMC>(
        *ui->list, std::make_shared<const std::vector<Row>>(contextData->listData),
        [self, label](int32_t, Bnd::common::UISelectedItemMC* cell, Row row) {
            if (!self || !cell) return;
            GameTool::setOptionalValue(cell->txt_name, row.name);
            GameTool::setOptionalLabel(cell->txt_effect, row.effect);
            if (auto* item = cell->mc_item) {
                GameTool::setOptionalValue(item->txt_label, row.itemNums);
                loadIcon(*self, item->mc_item, row.image);
                // A virtual list reuses its cells, so the quality has to be set for each row, or
                // the frame of the previous row would remain.
                if (item->mc_item && item->mc_item->quality)
                    item->mc_item->quality->setSelectedIndex(row.quality);
            }
            if (!cell->btn_sel) return;
            setTitle(cell->btn_sel, label);
            // Taken by value, since `row` exists only during this call while the click comes
            // later.
            const std::int64_t id = row.id;
            // Bound whenever the cell is drawn, because a reused cell must report the id of the
            // row it shows now.
            self->bindButton(*cell->btn_sel, [self, id] {
                if (self) self->onClickItem(id);
            });
        });
    const int rows = static_cast<int>(contextData->listData.size());
    // The height follows the rows up to a limit, and the rest is reached by scrolling. If
    // kVisibleRows were 4, two rows would give a height of 2 and nine rows a height of 4.
    ui->list->resizeToFit(std::min(rows, kVisibleRows));
}

void SelectedItemView::onClickItem(std::int64_t id) {
    SCRIPT_HOOK(SelectedItemView, onClickItem, id);
    // The local pointer keeps the model alive through select, even if its handler makes the window
    // drop contextData.
    if (auto model = contextData) model->select(id);
    hide();
}

void SelectedItemView::DestroyWindow() {
    SCRIPT_HOOK(SelectedItemView, DestroyWindow);
    // After this the window holds no model, so a select click arriving late finds contextData
    // empty and only hides.
    if (contextData) contextData->dispose();
    contextData.reset();
    BasicMotionUIView::DestroyWindow();
}

// Returned item

void ReturnItemView::SetWindowId() {
    SCRIPT_HOOK(ReturnItemView, SetWindowId);
    setID(vell::ui::ViewType::ReturnItem);
}

void ReturnItemView::InitWindowData() {
    SCRIPT_HOOK(ReturnItemView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "common";
    componentName = "ReturnItemWindow";
}

void ReturnItemView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ReturnItemView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<ReturnItemCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    // This dialog binds its buttons on each show and not in InitWindow. The handlers still look up
    // contextData at the click, so they do not depend on which show bound them.
    if (auto* ui = getUI<Bnd::common::UIReturnItemWindow>()) {
        engine::runtime::Weak<ReturnItemView> self(this);
        if (ui->btn_close)
            bindButton(*ui->btn_close, [self] {
                if (self) self->hide();
            });
        if (ui->btn_ok)
            bindButton(*ui->btn_ok, [self] {
                if (!self) return;
                // An unset clickok is allowed: the button then just closes the dialog. The model
                // is held locally while the callback runs.
                if (auto model = self->contextData; model && model->clickok) model->clickok();
                // The callback may have destroyed the window, so the handle is tested a second
                // time.
                if (self) self->hide();
            });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ReturnItemView::onDisplayUI() {
    SCRIPT_HOOK(ReturnItemView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIReturnItemWindow>();
    if (!ui || !contextData) return;
    GameTool::setOptionalValue(ui->txt_tips, contextData->txt_tips);
    GameTool::setOptionalLabel(ui->txt_title, contextData->title);
    // A model without a count gives an empty text, so the number of an earlier item does not stay
    // on screen.
    GameTool::setOptionalLabel(ui->txt_returnNum, contextData->num.value_or(std::string()));
    // Here itemMc is the icon widget itself, with no surrounding cell as in the confirm dialog.
    loadIcon(*this, ui->itemMc, contextData->icon);
}

void ReturnItemView::DestroyWindow() {
    SCRIPT_HOOK(ReturnItemView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}

// Reward-box preview

void RewardBoxInfoView::SetWindowId() {
    SCRIPT_HOOK(RewardBoxInfoView, SetWindowId);
    setID(vell::ui::ViewType::RewardBoxInfo);
}

void RewardBoxInfoView::InitWindowData() {
    SCRIPT_HOOK(RewardBoxInfoView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/common";
    packageName = "common";
    componentName = "RewardBoxInfoView";
}

void RewardBoxInfoView::InitWindow() {
    SCRIPT_HOOK(RewardBoxInfoView, InitWindow);
    if (auto* ui = getUI<Bnd::common::UIRewardBoxInfoView>()) {
        engine::runtime::Weak<RewardBoxInfoView> self(this);
        // The preview has nothing to confirm, so both buttons only hide the window and no model
        // callback is involved.
        auto close = [self] {
            if (self) self->hide();
        };
        if (ui->btn_close) bindButton(*ui->btn_close, close);
        if (ui->btn_ok) bindButton(*ui->btn_ok, close);
    }
    BasicMotionUIView::InitWindow();
}

void RewardBoxInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(RewardBoxInfoView, ShowWindow, data);
    if (auto model = std::dynamic_pointer_cast<RewardBoxInfoViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void RewardBoxInfoView::onDisplayUI() {
    SCRIPT_HOOK(RewardBoxInfoView, onDisplayUI);
    auto* ui = getUI<Bnd::common::UIRewardBoxInfoView>();
    if (!ui || !contextData) return;
    GameTool::setOptionalLabel(ui->txt_title, contextData->txt_title);
    GameTool::setOptionalLabel(ui->txt_taskName, contextData->txt_yjlhd);
    // The titles are already set at this point, so a layout without the list still shows them.
    if (!ui->list_rewards) return;
    using Row = RewardBoxInfoViewCxtData::RewardItem;
    engine::runtime::Weak<RewardBoxInfoView> self(this);
    // The cells read a copy of the rewards, so the list does not depend on how long the model
    // lives.
    GameTool::setList<Row, Bnd::common::UINeedItemMc>(
        *ui->list_rewards, std::make_shared<const std::vector<Row>>(contextData->rewardItems),
        [self](int32_t, Bnd::common::UINeedItemMc* cell, Row row) {
            if (!self || !cell) return;
            loadIcon(*self, cell->mc_item, row.itemImg);
            // Set for each cell so that it starts on the controller's first page, whatever it
            // showed before.
            if (cell->cTouch) cell->cTouch->setSelectedIndex(0);
            GameTool::setOptionalValue(cell->txt_label, std::to_string(row.itemNum));
            // The cast gives null when the widget is not an ItemLoader; that cell then keeps its
            // icon and count but gets no tooltip.
            if (auto* icon = Bnd::as<ItemLoader>(cell->mc_item))
                icon->setToolTipData(row.itemId, ToolTipDir::UP);
        });
}

void RewardBoxInfoView::DestroyWindow() {
    SCRIPT_HOOK(RewardBoxInfoView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
