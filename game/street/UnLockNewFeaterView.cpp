/*
 * Fills and runs the pop-up for a newly unlocked shop. The view-model turns a dungeon reward into
 * texts, a picture and a destination, and ShowWindow puts these on the widgets and binds the two
 * buttons. Confirm hides the window and then calls the model's callback; "go" clears the open
 * windows, shows the main view and afterwards opens the destination. The view holds the model
 * until another replaces it or the window is destroyed.
 */
#include "game/street/UnLockNewFeaterView.h"

#include "content/tables/StreetRows.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "model/BuildeDataMgr.h"
#include "ui/bindings/fight/fightBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;
using vell::ui::GameTool;
using vell::ui::ViewType;

UnLockBuildingViewCxtData::UnLockBuildingViewCxtData(const ExtendRewardData& reward) {
    // For a reward of another system the texts stay empty, targetID stays 0 and gotoPlace has no
    // value, so "go" ends at the main view.
    if (reward.sysID != vell::ui::GameSystem::BuildeSys) return;
    targetID = reward.targetID;
    const auto* mgr = BuildeDataMgr::getInstance();
    const auto* row = mgr ? mgr->getBudilerDataT(targetID) : nullptr;
    // Without a table row only name and thumb stay empty; the labels and the destination are still
    // set below.
    if (row) {
        name = vellGameData::realName(*row);
        thumb = vellGameData::thumb(*row);
    }
    title = Language::getText("dungeon_txt_jsxdp");
    leftButtonLabel = Language::getText("btn_queding");
    rihgtButtonLabel = Language::getText("dungeon_btn_qwjz");
    gotoPlace = ViewType::Builder;
    // The id becomes item 0 of the arguments for Builder. For targetID 1003 the list is [1003],
    // and the street's openBuilder then opens that shop's detail window or scrolls to it.
    gotoParam = {targetID};
}

void UnLockNewFeaterView::SetWindowId() {
    SCRIPT_HOOK(UnLockNewFeaterView, SetWindowId);
    setID(ViewType::UnLockNewFeater);
}

void UnLockNewFeaterView::InitWindowData() {
    SCRIPT_HOOK(UnLockNewFeaterView, InitWindowData);
    BasicMotionUIView::InitWindowData();
    resURL = "bnd/fight";
    packageName = "fight";
    componentName = "UnLockNewFeaterViewUI";
}

void UnLockNewFeaterView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(UnLockNewFeaterView, ShowWindow, data);
    // Data that is null or of another type leaves the current model in place. A different model
    // replaces the old one, which is disposed first; showing the same model again must not dispose
    // it.
    if (auto model = std::dynamic_pointer_cast<UnLockBuildingViewCxtData>(data)) {
        if (contextData && contextData != model) contextData->dispose();
        contextData = std::move(model);
    }
    auto* ui = getUI<Bnd::fight::UIUnLockNewFeaterViewUI>();
    if (ui && contextData) {
        if (ui->img_build) loadImge(*ui->img_build, contextData->thumb);
        if (ui->txt_lock) GameTool::setTextLabel(*ui->txt_lock, contextData->title);
        if (ui->txt_name) GameTool::setTextLabel(*ui->txt_name, contextData->name);
        // The button handlers hold a weak handle, so a click that arrives after the view is gone
        // does nothing.
        engine::runtime::Weak<UnLockNewFeaterView> self(this);
        if (ui->btn_confirm) {
            if (auto* label = ui->btn_confirm->as<engine::ui::Label>())
                label->setTitle(contextData->leftButtonLabel);
            bindButton(*ui->btn_confirm, [self] {
                if (self) self->onConfirmClick();
            });
        }
        if (ui->btn_goto) {
            if (auto* label = ui->btn_goto->as<engine::ui::Label>())
                label->setTitle(contextData->rihgtButtonLabel);
            bindButton(*ui->btn_goto, [self] {
                if (self) self->onGotoClick();
            });
        }
    }
    BasicMotionUIView::ShowWindow(contextData);
}

void UnLockNewFeaterView::onConfirmClick() {
    SCRIPT_HOOK(UnLockNewFeaterView, onConfirmClick);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!windows) return;
    // The hide callback holds the model weakly and does not extend its life: callBack runs only if
    // the model still exists at that point.
    std::weak_ptr<UnLockBuildingViewCxtData> model = contextData;
    windows->HideWindow(ViewType::UnLockNewFeater, [model] {
        if (auto m = model.lock()) m->callBack();
    });
}

void UnLockNewFeaterView::onGotoClick() {
    SCRIPT_HOOK(UnLockNewFeaterView, onGotoClick);
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!windows || !contextData) return;
    // Both values are copied before hide(), so the steps below do not depend on contextData, which
    // DestroyWindow releases.
    const auto place = contextData->gotoPlace;
    const auto param = contextData->gotoParam;
    hide();
    if (auto* manager = vell::ui::UICenterMasterManager::Instance()) {
        manager->HideAllShownWindow(false);
        manager->ClearBackSequence();
    }
    windows->showMain();
    if (!place) return;
    // The destination is opened from a delayed routine, after showMain has been called. The view
    // may be gone by then, so the lambda captures only the copies and looks UIMgr up again.
    windows->startRoutine(vell::core::kpUtility::DelayCallBack([place, param] {
        if (auto* w = vell::ui::UIMgr::getInstance()) w->ShowWindow(*place, param);
    }));
}

void UnLockNewFeaterView::DestroyWindow() {
    SCRIPT_HOOK(UnLockNewFeaterView, DestroyWindow);
    BasicMotionUIView::DestroyWindow();
    // The model is released after the base teardown, so it is still there while that runs.
    if (contextData) contextData->dispose();
    contextData.reset();
}
