/*
 * Shows the head icons and frames a player can look through, and passes clicks on to a
 * ChangeHeadIconViewCxtData. ShowWindow takes the model and draws it through onDisplayUI, which
 * fills only the list of the current page; the render callbacks fill the items and mark the entry
 * in use. A click on an item moves the mark, describes the entry and stores its id in the model,
 * and the buy and use buttons later send that id. A page switch goes through onTypeChanged to the
 * model's ChangePage.
 */
#include "game/street/ChangeHeadIconView.h"

#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "model/HeadIconLoader.h"
#include "model/MainRolerDataMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using Model = ChangeHeadIconViewCxtData;

namespace {

// Lets callers pass a controller that the layout may lack; null is ignored.
void select(engine::ui::Controller* controller, int index) {
    if (controller) controller->setSelectedIndex(index);
}

}  // namespace

void ChangeHeadIconView::SetWindowId() {
    SCRIPT_HOOK(ChangeHeadIconView, SetWindowId);
    setID(vell::ui::ViewType::ChangeHeadIcon);
}

void ChangeHeadIconView::InitWindowData() {
    SCRIPT_HOOK(ChangeHeadIconView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/game";
    packageName = "game";
    componentName = "ChangeHeadIconView";
}

void ChangeHeadIconView::InitWindow() {
    SCRIPT_HOOK(ChangeHeadIconView, InitWindow);
    BasicMotionUIView::InitWindow();
    auto* ui = view();
    if (!ui) return;
    engine::runtime::Weak<ChangeHeadIconView> self(this);
    if (ui->btn_close)
        bindButton(*ui->btn_close, [self] {
            if (self) self->hide();
        });
    if (ui->btn_unLock) {
        if (contextData) ui->btn_unLock->setTitle(contextData->unlockLabel);
        // The page is read when the button is pressed, not when it is bound, so one button serves
        // both heads and frames.
        bindButton(*ui->btn_unLock, [self] {
            if (!self || !self->contextData) return;
            if (self->contextData->framePage())
                self->contextData->BuyHeadFrameReq();
            else
                self->contextData->BuyHeadIconReq();
        });
    }
    if (ui->btn_use) {
        if (contextData) ui->btn_use->setTitle(contextData->useLabel);
        bindButton(*ui->btn_use, [self] {
            if (!self || !self->contextData) return;
            if (self->contextData->framePage())
                self->contextData->ChangeHeadFrameReq();
            else
                self->contextData->ChangeHeadIconReq();
        });
    }
}

// Null or a context of another type keeps the model already held; with no model at all the window
// is neither drawn nor passed to the base.
void ChangeHeadIconView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(ChangeHeadIconView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<Model>(context)) {
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // Each show allows one scroll to the top of the head list; onDisplayUI uses it up.
    scrollOnce_ = true;
    if (auto* ui = view(); ui && ui->cPage) {
        // On a first show no handler is attached yet, so choosing page 0 here does not run
        // onTypeChanged.
        ui->cPage->setSelectedIndex(0);
        engine::runtime::Weak<ChangeHeadIconView> self(this);
        pageChanged_ = ui->cPage->onChanged().add([self](engine::ui::EventContext&) {
            if (self) self->onTypeChanged();
        });
    }
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ChangeHeadIconView::setStatus(std::int32_t status) {
    if (auto* ui = view()) select(ui->cStatus, status);
}

void ChangeHeadIconView::describe(const std::string& name, const std::string& text) {
    auto* ui = view();
    if (!ui) return;
    if (ui->txt_descValue) GameTool::setTextValue(*ui->txt_descValue, text);
    GameTool::setOptionalLabel(ui->txt_headName, name);
}

// Redraws the whole window from the model and can run again at any time while a model is held.
// Fixed labels and the preview come first, then the list of one page; rendering the entry in use
// afterwards overwrites the name, description and status set here.
void ChangeHeadIconView::onDisplayUI() {
    SCRIPT_HOOK(ChangeHeadIconView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    Model& d = *contextData;
    setStatus(d.curStatus);
    auto* current = Bnd::as<HeadIconLoader>(ui->CurrentIcon);
    if (current) current->setHeadAllData(d.curIcon, d.curFrame);
    GameTool::setOptionalLabel(ui->txt_headName, d.headIconName);
    // This is the cost of the frame in use; a click on another frame replaces it in onFrameClick.
    // Without a cost both icon and count are empty.
    const auto cost = d.GetUnlockItemData(d.curFrameId);
    if (ui->loader_item) loadImge(*ui->loader_item, cost.icon);
    if (ui->txt_itemNum) ui->txt_itemNum->setText(cost.costNum);
    GameTool::setOptionalLabel(ui->txt_title, d.title);
    GameTool::setOptionalLabel(ui->txt_head1, d.headIconLabel);
    GameTool::setOptionalLabel(ui->txt_head2, d.headIconLabel);
    GameTool::setOptionalLabel(ui->txt_headFrame1, d.headFrameLabel);
    GameTool::setOptionalLabel(ui->txt_headFrame2, d.headFrameLabel);
    GameTool::setOptionalLabel(ui->txt_desc, d.descLabel);
    if (ui->txt_descValue) GameTool::setTextValue(*ui->txt_descValue, d.detail);
    engine::runtime::Weak<ChangeHeadIconView> self(this);
    if (d.framePage()) {
        if (ui->list_frameList)
            GameTool::setList<Model::HeadFrameItemData, Bnd::game::UIHeadFrameItem>(
                *ui->list_frameList, d.frameList,
                [self](int32_t, Bnd::game::UIHeadFrameItem* item, auto entry) {
                    if (self) self->renderFrame(item, entry);
                });
        // The head list is left untouched on the frame page, and so is scrollOnce_.
        return;
    }
    if (!ui->list_headList) return;
    GameTool::setList<Model::HeadTypeCxtData, Bnd::game::UIHeadListItem>(
        *ui->list_headList, d.typeItemList, [self](int32_t, Bnd::game::UIHeadListItem* item, auto group) {
            if (self) self->renderGroup(item, group);
        });
    // An empty list does not use up the scroll, and later redraws leave the player's scroll
    // position alone.
    if (!d.typeItemList->empty() && scrollOnce_) {
        scrollOnce_ = false;
        ui->list_headList->scrollToView(0);
    }
}

// Fills one group: its name and a nested list of its icons, each drawn by renderHead.
void ChangeHeadIconView::renderGroup(Bnd::game::UIHeadListItem* item, const Model::HeadTypeCxtData& group) {
    SCRIPT_HOOK(ChangeHeadIconView, renderGroup, item, group);
    if (!item) return;
    GameTool::setOptionalLabel(item->txt_name, group.typeName);
    if (!item->list_head) return;
    engine::runtime::Weak<ChangeHeadIconView> self(this);
    GameTool::setList<Model::HeadIconItemCxtData, Bnd::common::UIHeadIconItem>(
        *item->list_head, group.headIcons, [self](int32_t, Bnd::common::UIHeadIconItem* head, auto entry) {
            if (self) self->renderHead(head, entry);
        });
    // Must follow setList, since the height depends on the icons just added.
    item->list_head->resizeToFit();
}

// Fills one head item and, if it is the head in use, also updates the preview, description and
// status. A redraw therefore brings the mark back to the head in use.
void ChangeHeadIconView::renderHead(Bnd::common::UIHeadIconItem* item,
                                    const Model::HeadIconItemCxtData& entry) {
    SCRIPT_HOOK(ChangeHeadIconView, renderHead, item, entry);
    if (!item || !contextData) return;
    if (item->potoItem && item->potoItem->load_head) loadImge(*item->potoItem->load_head, entry.icon);
    select(item->cStatus, entry.status);
    // onHeadClick reads this entry back with any_cast, so the stored type must stay exactly
    // HeadIconItemCxtData; with another type the click is ignored.
    item->setData(entry);
    engine::runtime::Weak<ChangeHeadIconView> self(this);
    // The item is held weakly as well as the view, because the list may drop it before the click
    // arrives.
    engine::runtime::Weak<Bnd::common::UIHeadIconItem> weakItem(item);
    item->onClick().set([self, weakItem](engine::ui::EventContext&) {
        if (self && weakItem) self->onHeadClick(*weakItem);
    });
    if (entry.id != contextData->curHeadId) {
        // Cleared explicitly, because an item drawn earlier may still carry the mark from a
        // previous selection.
        select(item->cSelect, 0);
        return;
    }
    describe(entry.name, entry.unlock_text);
    if (auto* current = Bnd::as<HeadIconLoader>(view()->CurrentIcon)) current->setHeadData(entry.icon);
    setStatus(contextData->GetCurStatus(0, entry.id));
    selecteHead(item);
}

// The frame counterpart of renderHead: it also shows the red point, compares with curFrameId and
// asks for the status with type 1.
void ChangeHeadIconView::renderFrame(Bnd::game::UIHeadFrameItem* item,
                                     const Model::HeadFrameItemData& entry) {
    SCRIPT_HOOK(ChangeHeadIconView, renderFrame, item, entry);
    if (!item || !contextData) return;
    if (item->loader_frame) loadImge(*item->loader_frame, entry.icon);
    select(item->cStatus, entry.status);
    item->setData(entry);
    if (item->redPointMc) item->redPointMc->setVisible(entry.unlockRedPoint);
    engine::runtime::Weak<ChangeHeadIconView> self(this);
    engine::runtime::Weak<Bnd::game::UIHeadFrameItem> weakItem(item);
    item->onClick().set([self, weakItem](engine::ui::EventContext&) {
        if (self && weakItem) self->onFrameClick(*weakItem);
    });
    if (entry.id != contextData->curFrameId) {
        select(item->cSelect, 0);
        return;
    }
    describe(entry.name, entry.unlock_text);
    if (auto* current = Bnd::as<HeadIconLoader>(view()->CurrentIcon)) current->setFrameData(entry.icon);
    setStatus(contextData->GetCurStatus(1, entry.id));
    selecteFrame(item);
}

// The old mark is cleared before the new one is set. In the other order, selecting the same item
// twice would end with it unmarked.
void ChangeHeadIconView::selecteHead(Bnd::common::UIHeadIconItem* item) {
    SCRIPT_HOOK(ChangeHeadIconView, selecteHead, item);
    // The reference is weak, so a marked item that has since been destroyed is simply skipped.
    if (auto* before = curHead.get()) select(before->cSelect, 0);
    select(item->cSelect, 1);
    curHead = engine::runtime::Weak<Bnd::common::UIHeadIconItem>(item);
}

void ChangeHeadIconView::selecteFrame(Bnd::game::UIHeadFrameItem* item) {
    SCRIPT_HOOK(ChangeHeadIconView, selecteFrame, item);
    if (auto* before = curFrame.get()) select(before->cSelect, 0);
    select(item->cSelect, 1);
    curFrame = engine::runtime::Weak<Bnd::game::UIHeadFrameItem>(item);
}

// Previews a head without changing the one in use; storing selIconId is what lets the buy and use
// requests name it.
void ChangeHeadIconView::onHeadClick(Bnd::common::UIHeadIconItem& item) {
    SCRIPT_HOOK(ChangeHeadIconView, onHeadClick, item);
    const auto* entry = std::any_cast<Model::HeadIconItemCxtData>(&item.data());
    if (!entry || !contextData) return;
    selecteHead(&item);
    describe(entry->name, entry->unlock_text);
    if (auto* current = Bnd::as<HeadIconLoader>(view()->CurrentIcon)) current->setHeadData(entry->icon);
    setStatus(contextData->GetCurStatus(0, entry->id));
    contextData->selIconId = entry->id;
}

// Does for frames what onHeadClick does for heads, and also shows the price, which differs from
// frame to frame.
void ChangeHeadIconView::onFrameClick(Bnd::game::UIHeadFrameItem& item) {
    SCRIPT_HOOK(ChangeHeadIconView, onFrameClick, item);
    const auto* entry = std::any_cast<Model::HeadFrameItemData>(&item.data());
    auto* ui = view();
    if (!entry || !contextData || !ui) return;
    selecteFrame(&item);
    describe(entry->name, entry->unlock_text);
    const auto* row = MainRolerDataMgr::getFramePortraitConfig(entry->id);
    // An unlock2 of "-1" means the frame has no price: "101,50" shows the cost, while "-1" or a
    // missing row hides it.
    const bool forSale = row && row->unlock2() != "-1";
    if (forSale) {
        const auto cost = contextData->GetUnlockItemData(entry->id);
        if (ui->loader_item) {
            // A click on a frame without a price may have hidden these controls, so they are made
            // visible again.
            ui->loader_item->setVisible(true);
            loadImge(*ui->loader_item, cost.icon);
        }
        if (ui->txt_itemNum) {
            ui->txt_itemNum->setVisible(true);
            ui->txt_itemNum->setText(cost.costNum);
        }
    } else {
        if (ui->loader_item) {
            loadImge(*ui->loader_item, "");
            ui->loader_item->setVisible(false);
        }
        if (ui->txt_itemNum) ui->txt_itemNum->setVisible(false);
    }
    if (auto* current = Bnd::as<HeadIconLoader>(ui->CurrentIcon)) current->setFrameData(entry->icon);
    setStatus(contextData->GetCurStatus(1, entry->id));
    contextData->selFrameId = entry->id;
}

// Unmarks the selection on both pages before the model switches, so no mark from the page being
// left remains.
void ChangeHeadIconView::onTypeChanged() {
    SCRIPT_HOOK(ChangeHeadIconView, onTypeChanged);
    if (auto* head = curHead.get()) select(head->cSelect, 0);
    if (auto* frame = curFrame.get()) select(frame->cSelect, 0);
    auto* ui = view();
    if (contextData && ui && ui->cPage) contextData->ChangePage(ui->cPage->selectedIndex());
}

void ChangeHeadIconView::DestroyWindow() {
    SCRIPT_HOOK(ChangeHeadIconView, DestroyWindow);
    if (auto* ui = view(); ui && ui->btn_close) unBindButton(*ui->btn_close);
    // Dropped before the base teardown and the disposal of the model, so a page change during them
    // cannot call onTypeChanged.
    pageChanged_.reset();
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
