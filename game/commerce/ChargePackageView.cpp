/*
 * Runs the two recharge pack dialogs on one shared base. ShowWindow takes over a view-model, hooks
 * its batch update to the button title and draws through the concrete view's onDisplayUI;
 * InitWindow binds the clicks. The base reaches the widgets only through parts(), which each
 * dialog fills from its own generated binding, and any part may be null. A click on the button
 * either claims the reward, leaving the dialog to be closed by the answer, or swaps the dialog for
 * the recharge window. DestroyWindow lets go of the widgets first and the view-model last.
 */
#include "game/commerce/ChargePackageView.h"

#include "engine/script/MethodHooks.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/CommerceWidgets.h"
#include "model/FigureLoaders.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

// Both dialogs

void ChargePackageView::InitWindowData() {
    SCRIPT_HOOK(ChargePackageView, InitWindowData);
    resURL = "bnd/activity";
    packageName = "activity";
    BasicMotionUIView::InitWindowData();
    // Set after the base call, so Top stands whatever group the base has chosen.
    windowData.windowGroup = vell::ui::UIWindowGroup::Top;
}

void ChargePackageView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(ChargePackageView, ShowWindow, data);
    // Showing the same view-model again keeps it undisposed; a different one replaces the old
    // after disposing it. Null or data of another kind leaves the held one in use. The cast
    // accepts the model of either pack, and onDisplayUI narrows it to its own.
    if (auto model = std::dynamic_pointer_cast<ChargePackageCxtData>(data); model && model != contextData) {
        if (contextData) contextData->dispose();
        contextData = std::move(model);
    }
    if (!contextData) return;
    engine::runtime::Weak<ChargePackageView> self(this);
    // The view-model is shared and may outlive the view, so the callback holds the view weakly and
    // does nothing once it is gone.
    contextData->onBatchUpdate = [self] {
        if (self) self->onBatchUpdate();
    };
    // Draws from contextData, so it has to come after the exchange above.
    onDisplayUI();
    BasicMotionUIView::ShowWindow(contextData);
}

void ChargePackageView::InitWindow() {
    SCRIPT_HOOK(ChargePackageView, InitWindow);
    // Without a UI all parts are null and nothing is bound. The click handlers hold the view
    // weakly, like the batch update callback.
    const Parts p = parts();
    engine::runtime::Weak<ChargePackageView> self(this);
    if (p.backdrop)
        bindButton(*p.backdrop, [self] {
            if (self) self->hide();
        });
    if (p.charge)
        bindButton(*p.charge, [self] {
            if (self) self->onClickCharge();
        });
    if (p.detail)
        bindButton(*p.detail, [self] {
            if (self) self->onClickDetail();
        });
    BasicMotionUIView::InitWindow();
}

void ChargePackageView::onBatchUpdate() {
    SCRIPT_HOOK(ChargePackageView, onBatchUpdate);
    // Any status but kWaiting shows the recharge label, the same test onClickCharge makes, so
    // title and action agree. onDisplayUI also calls this, which sets the title on a draw without
    // a status change.
    if (auto* charge = parts().charge; charge && contextData)
        charge->setTitle(contextData->curStatus == ChargePackageCxtData::kWaiting
                             ? contextData->getRewardLabel
                             : contextData->chargeLabel);
}

void ChargePackageView::onRenderRewardList(engine::ui::List& list) {
    SCRIPT_HOOK(ChargePackageView, onRenderRewardList, list);
    if (!contextData) return;
    engine::runtime::Weak<ChargePackageView> self(this);
    // The list gets its own copy of the cells, so rendering does not depend on the view-model's
    // vector staying unchanged or alive.
    auto items =
        std::make_shared<const std::vector<vell::ui::RewardItemCxtData>>(contextData->rewardItemCxts);
    GameTool::setList<vell::ui::RewardItemCxtData, Bnd::activity::UIfirstChargeItem>(
        list, items,
        [self](int32_t, Bnd::activity::UIfirstChargeItem* cell, vell::ui::RewardItemCxtData reward) {
            if (!self || !cell) return;
            commerce::drawRewardCell(*self, cell->needitem, reward);
            if (auto* frame = cell->needitem ? cell->needitem->as<Bnd::common::UINeedItemMc>() : nullptr;
                frame && frame->cTouch)
                frame->cTouch->setSelectedIndex(0);
        });
    // Sized from the same vector the copy was made from, after the list has received its items.
    list.resizeToFit(static_cast<int>(contextData->rewardItemCxts.size()));
}

void ChargePackageView::onClickCharge() {
    SCRIPT_HOOK(ChargePackageView, onClickCharge);
    if (!contextData) return;
    // The claim leaves the dialog open and the status as it is; GetFirstRechargeRewardResp closes
    // the window when the answer comes.
    if (contextData->curStatus == ChargePackageCxtData::kWaiting) {
        contextData->GetFirstRechargeRewardReq();
        return;
    }
    // Fetched before the window closes, so that afterwards only local values are needed. The first
    // pack leads to page 2, the second to page 0.
    const std::int32_t page = rechargePage();
    auto* windows = vell::ui::UIMgr::getInstance();
    if (!windows) return;
    windows->closeWindow(static_cast<ViewType>(ID()));
    // Found through the namespace of its UIMgr argument, since the launcher lives in vell::ui and
    // has no using line here.
    showRechargeVIPView(*windows, page);
}

void ChargePackageView::DestroyWindow() {
    SCRIPT_HOOK(ChargePackageView, DestroyWindow);
    // The parts are read and released before the base destroys the window; the hero loader and the
    // list may each be missing.
    const Parts p = parts();
    if (auto* hero = commerce::heroLoaderIn(p.hero)) hero->release();
    if (p.rewards) p.rewards->setItemRenderer({});
    BasicMotionUIView::DestroyWindow();
    if (contextData) {
        // The callback is cleared before dispose, so an update raised while disposing cannot reach
        // this view. The reset comes last because both steps need the model.
        contextData->onBatchUpdate = nullptr;
        contextData->dispose();
    }
    contextData.reset();
}

// First pack

void FirstChargePackageView::SetWindowId() {
    SCRIPT_HOOK(FirstChargePackageView, SetWindowId);
    // Must stay the id that GetFirstRechargeRewardResp closes for type 1; onClickCharge closes the
    // window through ID().
    setID(ViewType::FirstChargePackage);
}

void FirstChargePackageView::InitWindowData() {
    SCRIPT_HOOK(FirstChargePackageView, InitWindowData);
    // Set before the shared InitWindowData, which goes on to the base with the package and
    // component names in place.
    componentName = "FirstChargePackageView";
    ChargePackageView::InitWindowData();
}

ChargePackageView::Parts FirstChargePackageView::parts() const {
    SCRIPT_HOOK(FirstChargePackageView, parts);
    auto* ui = getUI<Bnd::activity::UIFirstChargePackageView>();
    if (!ui) return {};
    // Filled by position in the order of Parts: backdrop, charge, detail, rewards, hero.
    return {ui->Img_png, ui->btn_charge, ui->btn_detail, ui->list_reward, ui->heroMc};
}

void FirstChargePackageView::onDisplayUI() {
    SCRIPT_HOOK(FirstChargePackageView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UIFirstChargePackageView>();
    auto* d = dynamic_cast<FirstChargePackageCxtData*>(contextData.get());
    // A missing UI or a view-model of the other pack draws nothing at all, not even the button
    // title.
    if (!ui || !d) return;
    // Pairs each text field with its string; the pointers serve only this call. A field absent
    // from the layout is skipped.
    const std::pair<engine::ui::TextField*, const std::string*> texts[] = {
        {ui->txt_heroName, &d->heroName},
        {ui->txt_talent, &d->talent},
        {ui->txt_packageName, &d->packeageName},
        {ui->txt_prize, &d->prize},
        {ui->txt_desc1, &d->desc1},
        {ui->txt_desc2, &d->desc2},
        {ui->txt_desc3, &d->desc3},
        {ui->txt_desc4, &d->desc4},
        {ui->txt_tips, &d->tips}};
    for (const auto& [field, text] : texts)
        if (field) GameTool::setTextLabel(*field, *text);
    if (ui->list_reward) onRenderRewardList(*ui->list_reward);
    if (auto* hero = commerce::heroLoaderIn(ui->heroMc)) {
        hero->setData(d->heroId);
        hero->setMask();
    }
    onBatchUpdate();
}

void FirstChargePackageView::onClickDetail() {
    SCRIPT_HOOK(FirstChargePackageView, onClickDetail);
    auto* d = dynamic_cast<FirstChargePackageCxtData*>(contextData.get());
    auto* windows = vell::ui::UIMgr::getInstance();
    // The hero's recruit detail with the first-recharge condition.
    if (d && windows)
        windows->ShowWindow(ViewType::LimitedRecruitHeroDetail, std::vector<std::any>{d->heroId, 1});
}

// Second pack

void SecondChargePackageView::SetWindowId() {
    SCRIPT_HOOK(SecondChargePackageView, SetWindowId);
    // Must stay the id that GetFirstRechargeRewardResp closes for any type other than 1.
    setID(ViewType::SecondChargePackage);
}

void SecondChargePackageView::InitWindowData() {
    SCRIPT_HOOK(SecondChargePackageView, InitWindowData);
    // Spelled like the binding type UISecondReChargePackageView, not like this class.
    componentName = "SecondReChargePackageView";
    ChargePackageView::InitWindowData();
}

ChargePackageView::Parts SecondChargePackageView::parts() const {
    SCRIPT_HOOK(SecondChargePackageView, parts);
    auto* ui = getUI<Bnd::activity::UISecondReChargePackageView>();
    if (!ui) return {};
    return {ui->Img_png, ui->btn_charge, ui->btn_detail, ui->list_reward, ui->heroMc};
}

void SecondChargePackageView::onDisplayUI() {
    SCRIPT_HOOK(SecondChargePackageView, onDisplayUI);
    auto* ui = getUI<Bnd::activity::UISecondReChargePackageView>();
    auto* d = dynamic_cast<SecondChargePackageCxtData*>(contextData.get());
    if (!ui || !d) return;
    // The suit's name goes into the field called txt_heroName, as this layout shows a suit in the
    // hero's place.
    const std::pair<engine::ui::TextField*, const std::string*> texts[] = {
        {ui->txt_heroName, &d->suitName},
        {ui->txt_quaitly, &d->qualityLabel},
        {ui->txt_packageName, &d->packeageName},
        {ui->txt_prize, &d->prize},
        {ui->txt_desc1, &d->desc1},
        {ui->txt_desc2, &d->desc2},
        {ui->txt_desc3, &d->desc3}};
    for (const auto& [field, text] : texts)
        if (field) GameTool::setTextLabel(*field, *text);
    if (ui->list_reward) onRenderRewardList(*ui->list_reward);
    if (auto* hero = commerce::heroLoaderIn(ui->heroMc)) {
        // The figure is dressed from the skin list here, where the first pack passes a hero id.
        hero->setSkinList(d->suitSkinList);
        hero->setMask();
    }
    onBatchUpdate();
}

void SecondChargePackageView::onClickDetail() {
    SCRIPT_HOOK(SecondChargePackageView, onClickDetail);
    auto* d = dynamic_cast<SecondChargePackageCxtData*>(contextData.get());
    auto* windows = vell::ui::UIMgr::getInstance();
    // suitId is set from the configuration before the suit's row is looked up, so it is passed on
    // even if that row was not found.
    if (d && windows) windows->ShowWindow(ViewType::ClothesSuit, std::vector<std::any>{d->suitId});
}
