/*
 * Shows one achievement chain in a dialog. ShowWindow adopts a view-model, hides the dialog again
 * when the chain is not held, and otherwise binds the buttons and draws. onDisplayUI copies the
 * view-model's prepared texts, numbers and controller pages into the controls, skipping controls
 * that are null. The button handlers read contextData at the moment of the click, so a replaced
 * view-model needs no new binding. The window disposes its view-model when another one replaces it
 * and when the window is destroyed.
 */
#include "game/tasks/AchievementInfoView.h"

#include <any>
#include <vector>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TaskText.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

Bnd::enter::UIAchievementInfoView* viewOf(const AchievementInfoView& window) {
    return window.getUI<Bnd::enter::UIAchievementInfoView>();
}

// Arguments travel as std::any, so the receiving window must any_cast to the exact types put in by
// the callers below. Without a UIMgr the click does nothing.
void showItem(ViewType type, std::vector<std::any> args) {
    if (auto* ui = vell::ui::UIMgr::getInstance()) ui->ShowWindow(type, args);
}

}  // namespace

AchievementInfoView::~AchievementInfoView() {
    vell::core::DebugTool::Log("~AchievementInfoView===================");
}

void AchievementInfoView::SetWindowId() {
    SCRIPT_HOOK(AchievementInfoView, SetWindowId);
    setID(ViewType::AchievementInfo);
}

void AchievementInfoView::InitWindowData() {
    SCRIPT_HOOK(AchievementInfoView, InitWindowData);
    resURL = "bnd/enter";
    packageName = "enter";
    componentName = "AchievementInfoView";
    BasicMotionUIView::InitWindowData();
    // Set after the base call, so that a group written by the base cannot replace Top.
    windowData.windowGroup = vell::ui::UIWindowGroup::Top;
}

void AchievementInfoView::initButtons() {
    SCRIPT_HOOK(AchievementInfoView, initButtons);
    auto* ui = viewOf(*this);
    // ShowWindow runs this on each successful opening, and the flag keeps the handlers from being
    // set again. While the view is still null the flag stays false, so a later opening can try
    // once more.
    if (!ui || buttonsReady_) return;
    buttonsReady_ = true;
    // The handlers are stored in the buttons, so they hold the window weakly: they neither keep it
    // alive nor touch it once it is gone.
    engine::runtime::Weak<AchievementInfoView> self(this);
    if (ui->btn_goto)
        ui->btn_goto->onClick().set([self](engine::ui::EventContext&) {
            if (!self || !self->contextData) return;
            const auto& d = *self->contextData;
            tasks::jump(d.gotoCommand, d.weakGuideId, d.task_completion_condition);
        });
    if (ui->btn_get)
        ui->btn_get->onClick().set([self](engine::ui::EventContext&) {
            auto* view = self ? viewOf(*self) : nullptr;
            // The claim gets the centre of the view as its position: a view of 600 by 400 passes
            // (300, 200).
            if (view && self->contextData)
                self->contextData->GetTaskRewardReq({view->width() / 2, view->height() / 2});
        });
    if (ui->btn_info)
        ui->btn_info->onClick().set([self](engine::ui::EventContext&) {
            if (self && self->contextData) showItem(ViewType::Clothing, {self->contextData->curItemId});
        });
    // One handler serves both the item frame and the clothing unit, since both stand for the same
    // curItemId.
    const auto detail = [self](engine::ui::EventContext&) {
        if (self && self->contextData)
            showItem(ViewType::ClothesItemDetail, {self->contextData->curItemId, true});
    };
    if (ui->itemMc) ui->itemMc->onClick().set(detail);
    if (ui->clotheItem) ui->clotheItem->onClick().set(detail);
    if (ui->btn_close)
        ui->btn_close->onClick().set([self](engine::ui::EventContext&) {
            if (self) self->hide();
        });
}

void AchievementInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(AchievementInfoView, ShowWindow, data);
    // A null model goes straight to the base and leaves contextData, the buttons and the drawn
    // content as they were.
    if (!data) {
        BasicMotionUIView::ShowWindow(nullptr);
        return;
    }
    // A model of another type fails the cast and the current one stays. Showing the same model
    // again must not dispose it, because dispose empties its step list.
    if (auto model = std::dynamic_pointer_cast<AchievementInfoViewCxtData>(data);
        model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    BasicMotionUIView::ShowWindow(contextData);
    if (!contextData || !contextData->held) {
        // The dialog shows only a chain the task model holds.
        vell::core::DebugTool::LogError("AchievementInfoView: chain " +
                                        std::to_string(contextData ? contextData->curType : 0) +
                                        " is not held; the dialog closes");
        // The base has already shown the window at this point, so it has to be hidden again, and
        // the return keeps buttons and content untouched.
        hide();
        return;
    }
    initButtons();
    onDisplayUI();
}

void AchievementInfoView::onDisplayUI() {
    SCRIPT_HOOK(AchievementInfoView, onDisplayUI);
    auto* ui = viewOf(*this);
    // Without a held chain the view-model's step and reward fields are not filled from a task, so
    // nothing is drawn.
    if (!ui || !contextData || !contextData->held) return;
    const auto& d = *contextData;
    if (ui->cItemType) ui->cItemType->setSelectedIndex(d.curItemType);
    if (ui->cStatus) ui->cStatus->setSelectedIndex(d.curStatus);
    auto* frame = Bnd::as<Bnd::common::UINeedItemMc>(ui->itemMc);
    if (frame) {
        if (frame->mc_item && frame->mc_item->quality)
            frame->mc_item->quality->setSelectedIndex(d.itemQuality);
        if (frame->txt_label) frame->txt_label->setText(std::to_string(d.itemNum));
    }
    auto* cloth = Bnd::as<Bnd::common::UIClothesUnitItem>(ui->clotheItem);
    // The picture goes into one loader only: item type 1 (clothing) uses the clothing unit, type 0
    // the plain item frame.
    if (d.curItemType != 0) {
        if (cloth && cloth->mc_apparel && cloth->mc_apparel->loader_img)
            loadImge(*cloth->mc_apparel->loader_img, d.itemImg);
    } else if (frame && frame->mc_item && frame->mc_item->loader_img) {
        loadImge(*frame->mc_item->loader_img, d.itemImg);
    }
    if (cloth) {
        if (cloth->txt_level) cloth->txt_level->setText(d.clothLv);
        if (cloth->txt_name) cloth->txt_name->setText(d.clothName);
    }
    if (ui->btn_goto) ui->btn_goto->setTitle(d.btn_goto);
    if (ui->list_loginInfoList) {
        // The list gets its own copy of the steps, because init() and dispose() clear achievInfos
        // in the view-model while rows may still be drawn from the data. The row renderer captures
        // nothing and depends only on the step handed to it.
        GameTool::setList<AchievementInfoItemData, Bnd::enter::UIAchievDetailItem>(
            *ui->list_loginInfoList,
            std::make_shared<const std::vector<AchievementInfoItemData>>(d.achievInfos),
            [](std::int32_t, Bnd::enter::UIAchievDetailItem* item, AchievementInfoItemData step) {
                if (!item) return;
                if (item->cStatus) item->cStatus->setSelectedIndex(static_cast<int>(step.status));
                if (item->txt_TaskName) item->txt_TaskName->setText(step.achieveName);
                if (item->txt_taskProgress) item->txt_taskProgress->setText(step.achieveValue);
                if (item->txt_Activity) item->txt_Activity->setText(step.achieveReward);
                if (item->txt_ActivityNum) item->txt_ActivityNum->setText(step.rewardValue);
                if (item->txt_weiwancheng) item->txt_weiwancheng->setText(step.notFinish);
                if (item->idx) item->idx->setText(std::to_string(step.idx));
            });
        // Row 0 exists only in a list that is not empty. Scrolling there puts the next steps first
        // in view, as init() sorts them ahead of the finished ones.
        if (!d.achievInfos.empty()) ui->list_loginInfoList->scrollToView(0);
    }
    if (ui->txt_curName) ui->txt_curName->setText(d.txt_curName);
    if (ui->txt_curValue) ui->txt_curValue->setText(d.txt_curValue);
    if (ui->txt_title) ui->txt_title->setText(d.txt_title);
}

// The view-model is disposed before the reference is dropped. The null checks matter because a
// window can be destroyed without ever having been given a model.
void AchievementInfoView::DestroyWindow() {
    SCRIPT_HOOK(AchievementInfoView, DestroyWindow);
    auto* ui = viewOf(*this);
    BasicMotionUIView::DestroyWindow();
    if (contextData) contextData->dispose();
    if (ui) {
        if (ui->list_loginInfoList) ui->list_loginInfoList->removeChildrenToPool();
        if (ui->btn_goto) ui->btn_goto->onClick().clear();
        if (ui->btn_close) ui->btn_close->onClick().clear();
    }
    contextData.reset();
}
