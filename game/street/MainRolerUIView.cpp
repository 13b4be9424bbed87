/*
 * Shows the player's role card and leads on to the windows behind its buttons. InitWindow binds
 * the buttons and sets what is given once, such as the badge key and the background; onDisplayUI
 * copies the view-model's current values to the controls and may run any number of times.
 * ShowWindow brings in the view-model, and DestroyWindow releases the avatar, the bindings and the
 * view-model.
 */
#include "game/street/MainRolerUIView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/items/ItemsLaunchers.h"
#include "game/street/StreetLaunchers.h"
#include "login/GameSDKImp.h"
#include "model/FigureLoaders.h"
#include "model/HeadIconLoader.h"
#include "model/RedPointUI.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/common/UIEffectLoader.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The limit for the honour list's height; a list found taller than this is set back to it.
constexpr float kHonorListMaxHeight = 665;

}  // namespace

MainRolerUIView::~MainRolerUIView() {
    vell::core::DebugTool::Log("~MainRolerUIView===================");
}

void MainRolerUIView::SetWindowId() {
    SCRIPT_HOOK(MainRolerUIView, SetWindowId);
    setID(ViewType::MainRoler);
}

void MainRolerUIView::InitWindowData() {
    SCRIPT_HOOK(MainRolerUIView, InitWindowData);
    resURL = "bnd/game";
    packageName = "game";
    componentName = "MainRolerInfoViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void MainRolerUIView::InitWindow() {
    SCRIPT_HOOK(MainRolerUIView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // Handlers that need the window hold it weakly and test it on each click, because a click can
    // come after the window has gone.
    engine::runtime::Weak<MainRolerUIView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    // These buttons only open another window, so they are bound to its type and need no handler.
    if (ui->CurrentIcon) bindButton(*ui->CurrentIcon, ViewType::ChangeHeadIcon);
    if (ui->btn_set) bindButton(*ui->btn_set, ViewType::GameSetting);
    if (ui->btn_account) bindButton(*ui->btn_account, ViewType::AccountInfo);
    if (ui->btn_mile) bindButton(*ui->btn_mile, ViewType::MainRolerMile);
    if (ui->btn_fixCloches) bindButton(*ui->btn_fixCloches, ViewType::FixClothes);
    if (ui->btn_rename)
        bindButton(*ui->btn_rename, [] {
            if (auto* mgr = UIMgr::getInstance()) showMainRolerReNameView(*mgr);
        });
    if (ui->btn_upGrade)
        bindButton(*ui->btn_upGrade, [] {
            if (auto* mgr = UIMgr::getInstance()) showMainRolerUpGradeView(*mgr, nullptr);
        });
    if (ui->btn_copyNum)
        bindButton(*ui->btn_copyNum, [self] {
            // The id and the message are read at click time, so the copy follows the view-model
            // held then, not the one present at binding.
            if (!self || !self->contextData) return;
            GameSDKImp::CopyToClipboard(std::to_string(self->contextData->id));
            if (auto* mgr = UIMgr::getInstance()) mgr->showTipBox(self->contextData->copySuccess, nullptr);
        });
    // Done once per InitWindow and not on redraws, so a later change of these fields does not
    // reach the badge or the background through onDisplayUI.
    if (contextData) {
        if (auto* badge = RedPointUI::of(ui->redPointMc)) badge->setName(contextData->headIconRed);
        // Starts the avatar from the hero id; onDisplayUI then hands it the skin list through the
        // other form of setData.
        if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero))
            avatar->setData(contextData->heroId, contextData->petId);
        if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg))
            bg->loadImg(contextData->heroImageBg);
    }
    // Both this method and ShowWindow end in onDisplayUI, which returns while the view or the
    // view-model is missing. Whichever of the two comes second fills the card.
    onDisplayUI();
}

void MainRolerUIView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(MainRolerUIView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<MainRolerInfoViewCxtData>(context)) {
        // Releases the old view-model, and with it its title timers, but not when the same one is
        // shown again, since it is still in use.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    if (!contextData) return;
    // The view-model is stored before this call, so window setup run by the base already finds it.
    UIWindowBase::ShowWindow(contextData);
    onDisplayUI();
}

// Copies the whole view-model each time instead of tracking changes. Every control is tested
// because the loaded component may lack it, so one missing control does not stop the rest.
void MainRolerUIView::onDisplayUI() {
    SCRIPT_HOOK(MainRolerUIView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const MainRolerInfoViewCxtData& d = *contextData;
    if (auto* head = Bnd::as<HeadIconLoader>(ui->CurrentIcon)) head->setHeadAllData(d.headIcon, d.headFrame);
    if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero)) avatar->setData(d.spineSkins, d.petId);
    // Visibility is set on every redraw, so the upgrade effect also disappears once the experience
    // no longer suffices. Its animation is loaded only while it is to be seen.
    if (ui->mc_effect) ui->mc_effect->setVisible(d.canUpLevel);
    if (auto* effect = Bnd::as<Bnd::common::UIEffectLoader>(ui->mc_effect); effect && d.canUpLevel)
        effect->setURL("role_btn_tips_up", 0, false);
    if (ui->btn_set) ui->btn_set->setTitle(d.setLabel);
    if (ui->btn_account) ui->btn_account->setTitle(d.accountLabel);
    if (ui->btn_mile) ui->btn_mile->setTitle(d.mileLabel);
    if (ui->btn_fixCloches) ui->btn_fixCloches->setTitle(d.fixClothesLabel);
    if (ui->btn_upGrade) ui->btn_upGrade->setTitle(d.buttonLabel);
    if (ui->btn_copyNum) {
        // One text field carries both the caption and the value, written by separate calls, here
        // and for several fields below. Changing one does not replace the other.
        GameTool::setOptionalLabel(ui->btn_copyNum->txt_number, d.IDLabel);
        GameTool::setOptionalValue(ui->btn_copyNum->txt_number, std::to_string(d.id));
    }
    GameTool::setOptionalLabel(ui->txt_title, d.titleLabel);
    GameTool::setOptionalValue(ui->txt_name, d.name);
    GameTool::setOptionalLabel(ui->txt_union, d.unionLabel);
    GameTool::setOptionalValue(ui->txt_union, d.unionName);
    GameTool::setOptionalValue(ui->txt_rank, d.levelName);
    // The title name and the level number share this field, so the number is written in a call of
    // its own after the name.
    if (ui->txt_rank) GameTool::setTextLevel(*ui->txt_rank, std::to_string(d.level));
    GameTool::setOptionalValue(ui->txt_titleEXPValue, d.titleEXPValue);
    if (ui->progress_exp) ui->progress_exp->setValue(d.progress);
    GameTool::setOptionalLabel(ui->txt_totalfashion, d.totalFashionLabel);
    GameTool::setOptionalValue(ui->txt_totalfashion, d.totalFashionValue);
    GameTool::setOptionalLabel(ui->txt_label1, d.heroFashionLabel);
    GameTool::setOptionalValue(ui->txt_value1, d.heroFashionValue);
    GameTool::setOptionalLabel(ui->txt_label2, d.apprenticeFashionLabel);
    GameTool::setOptionalValue(ui->txt_value2, d.apprenticeFashionValue);
    GameTool::setOptionalLabel(ui->txt_label3, d.profitSpeedLabel);
    GameTool::setOptionalValue(ui->txt_value3, d.profitSpeedValue);
    GameTool::setOptionalLabel(ui->txt_label4, d.maxFashionLabel);
    GameTool::setOptionalValue(ui->txt_value4, d.maxFashionValue);
    GameTool::setOptionalValue(ui->txt_vip, std::to_string(d.vipLevel));
    // A two-state switch: level 0 selects page 0, any level above it page 1, whatever its height.
    if (ui->vipLevel) ui->vipLevel->setSelectedIndex(d.vipLevel > 0 ? 1 : 0);
    if (ui->honorStatus) ui->honorStatus->setSelectedIndex(d.titleList->empty() ? 0 : 1);
    // Everything below concerns the honour list only; keep steps for other controls above this
    // return.
    if (!ui->list_honor) return;
    engine::runtime::Weak<MainRolerUIView> self(this);
    // Rows are drawn through a callback that tests the window first, as the list may ask for a row
    // after it is gone.
    GameTool::setList<MainRolerInfoViewCxtData::TitleCxtData, Bnd::game::UImainHonorItem>(
        *ui->list_honor, d.titleList, [self](int32_t, Bnd::game::UImainHonorItem* item, auto title) {
            if (self) self->onRenderTitle(item, title);
        });
    // A list 800 high is set to 665; one of 400 is sized to the number of titles instead.
    if (ui->list_honor->height() > kHonorListMaxHeight)
        ui->list_honor->setHeight(kHonorListMaxHeight);
    else
        ui->list_honor->resizeToFit(static_cast<int>(d.titleList->size()));
}

// Fills one row of the honour list and gives it a click that opens the title's detail tip.
void MainRolerUIView::onRenderTitle(Bnd::game::UImainHonorItem* item,
                                    const MainRolerInfoViewCxtData::TitleCxtData& title) {
    SCRIPT_HOOK(MainRolerUIView, onRenderTitle, item, title);
    if (!item || !item->itemMc) return;
    if (item->itemMc->loader_img) loadImge(*item->itemMc->loader_img, title.icon);
    // The row is held weakly, since its own click handler would otherwise refer to an item that
    // may be destroyed. The title is copied, so the handler does not depend on the list entry,
    // which a resync removes.
    engine::runtime::Weak<Bnd::game::UImainHonorItem> row(item);
    // Uses set so that drawing the same row again replaces its handler instead of adding a second
    // one.
    item->onClick().set([row, title](engine::ui::EventContext&) {
        auto* r = row.get();
        auto* windows = UIMgr::getInstance();
        if (!r || !windows) return;
        // The tip points at the item's bottom centre, its arrow drawn the other way.
        const auto point = r->localToGlobal({r->width() / 2, r->height()});
        // For a row 200 wide and 80 high the point is local (100, 80), turned into global
        // coordinates at click time so that scrolling is accounted for. The tip shares the row's
        // timer and does not start its own.
        showHonorDetailInfoView(*windows, title.id, 0, point, title.leftTime, 1);
    });
}

// Lets the base go back first and then calls DestroyClothes, which needs the window manager and is
// skipped without it.
void MainRolerUIView::back() {
    SCRIPT_HOOK(MainRolerUIView, back);
    UIWindowBase::back();
    if (auto* mgr = UIMgr::getInstance()) DestroyClothes(*mgr);
}

void MainRolerUIView::DestroyWindow() {
    SCRIPT_HOOK(MainRolerUIView, DestroyWindow);
    if (auto* ui = view()) {
        // The avatar is released while the view can still be reached, before the base destroys the
        // window.
        if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero)) avatar->release();
        // The buttons have different types, so they are cast to their common base to fit in one
        // list; missing ones are skipped.
        for (engine::ui::UiObject* button : {static_cast<engine::ui::UiObject*>(ui->btn_back),
                                             static_cast<engine::ui::UiObject*>(ui->CurrentIcon),
                                             static_cast<engine::ui::UiObject*>(ui->btn_rename),
                                             static_cast<engine::ui::UiObject*>(ui->btn_upGrade),
                                             static_cast<engine::ui::UiObject*>(ui->btn_copyNum)})
            if (button) unBindButton(*button);
    }
    UIWindowBase::DestroyWindow();
    // Comes after the base call, so the view-model is still there during the base's teardown. The
    // reset leaves a later ShowWindow to start with a new context.
    if (contextData) contextData->dispose();
    contextData.reset();
}
