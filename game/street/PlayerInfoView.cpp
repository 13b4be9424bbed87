/*
 * Fills the player card window from a PlayerInfoViewCxtData whose strings are already formatted.
 * InitWindow() binds the buttons, ShowWindow() takes over the view-model and draws it, and
 * DestroyWindow() lets both the avatar and the view-model go. The three share contextData, which
 * the button handlers read at click time, so they follow whichever player is shown.
 */
#include "game/street/PlayerInfoView.h"

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/List.h"
#include "login/GameSDKImp.h"
#include "model/FigureLoaders.h"
#include "model/HeadIconLoader.h"
#include "ui/bindings/Lookup.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// A honour list taller than this is cut to it; a shorter one is fitted to its rows.
constexpr float kHonorListMaxHeight = 665;

}  // namespace

PlayerInfoView::~PlayerInfoView() {
    vell::core::DebugTool::Log("~MainRolerUIView===================");
}

void PlayerInfoView::SetWindowId() {
    SCRIPT_HOOK(PlayerInfoView, SetWindowId);
    setID(ViewType::PlayerInfoView);
}

// view() reads the UI as the common package's PlayerInfoViewUI binding, so these package and
// component names and that type have to change together.
void PlayerInfoView::InitWindowData() {
    SCRIPT_HOOK(PlayerInfoView, InitWindowData);
    resURL = "bnd/common";
    packageName = "common";
    componentName = "PlayerInfoViewUI";
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid1;
    windowData.windowType = vell::ui::UIWindowType::Normal;
    windowData.showMode = vell::ui::UIWindowShowMode::HideOtherWindow;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::NormalNavigation;
}

void PlayerInfoView::InitWindow() {
    SCRIPT_HOOK(PlayerInfoView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = view();
    if (!ui) return;
    // The handlers hold the window weakly, so a click that arrives after it is gone does nothing.
    engine::runtime::Weak<PlayerInfoView> self(this);
    if (ui->btn_back)
        bindButton(*ui->btn_back, [self] {
            if (self) self->back();
        });
    if (ui->btn_copyNum)
        bindButton(*ui->btn_copyNum, [self] {
            if (!self || !self->contextData) return;
            GameSDKImp::CopyToClipboard(std::to_string(self->contextData->id));
            if (auto* mgr = vell::ui::UIMgr::getInstance())
                mgr->showTipBox(self->contextData->copySuccess, nullptr);
        });
}

// A null context, or one of another type, leaves the present view-model in place, and the card is
// drawn again from it. The base receives that kept view-model too, not the argument.
void PlayerInfoView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) {
    SCRIPT_HOOK(PlayerInfoView, ShowWindow, context);
    if (auto typed = std::dynamic_pointer_cast<PlayerInfoViewCxtData>(context)) {
        // The view-model being replaced is disposed, but not when the same object is shown again:
        // dispose() empties titleList, and the card would lose its honour titles.
        if (contextData && contextData != typed) contextData->dispose();
        contextData = std::move(typed);
    }
    UIWindowBase::ShowWindow(contextData);
    if (contextData) onDisplayUI();
}

// Copies the view-model into the widgets. Widgets are checked one by one, so a layout that lacks
// some of them still shows the rest. Several fields take two texts, a label and a value, as
// txt_union does with the union's caption and name.
void PlayerInfoView::onDisplayUI() {
    SCRIPT_HOOK(PlayerInfoView, onDisplayUI);
    auto* ui = view();
    if (!ui || !contextData) return;
    const PlayerInfoViewCxtData& d = *contextData;
    GameTool::setOptionalLabel(ui->txt_title, d.titleLabel);
    GameTool::setOptionalLabel(ui->txt_union, d.unionLabel);
    GameTool::setOptionalValue(ui->txt_union, d.unionName);
    GameTool::setOptionalValue(ui->txt_name, d.name);
    if (auto* copy = ui->btn_copyNum) {
        auto* number = Bnd::child<engine::ui::TextField>(copy, "txt_number");
        GameTool::setOptionalLabel(number, d.IDLabel);
        GameTool::setOptionalValue(number, std::to_string(d.id));
    }
    GameTool::setOptionalValue(ui->txt_rank, d.levelName);
    // setTextLevel() takes a reference, so the field is tested here before it is dereferenced.
    if (ui->txt_rank) GameTool::setTextLevel(*ui->txt_rank, std::to_string(d.level));
    GameTool::setOptionalLabel(ui->txt_totalfashion, d.totalFashionLabel);
    GameTool::setOptionalValue(ui->txt_totalfashion, d.totalFashionValue);
    GameTool::setOptionalValue(ui->txt_value1, d.heroFashionValue);
    GameTool::setOptionalLabel(ui->txt_label2, d.apprenticeFashionLabel);
    GameTool::setOptionalValue(ui->txt_value2, d.apprenticeFashionValue);
    GameTool::setOptionalLabel(ui->txt_label3, d.profitSpeedLabel);
    GameTool::setOptionalValue(ui->txt_value3, d.profitSpeedValue);
    GameTool::setOptionalLabel(ui->txt_label5, d.intimacyLabel);
    GameTool::setOptionalValue(ui->txt_value5, d.intimacyValue);
    GameTool::setOptionalLabel(ui->txt_label6, d.dungeonLabel);
    GameTool::setOptionalValue(ui->txt_value6, d.dungeonValue);
    if (ui->vipLevel) ui->vipLevel->setSelectedIndex(d.vipLevel > 0 ? 1 : 0);
    if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero)) avatar->setSkins(d.spineSkins);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(d.heroImageBg);
    if (auto* head = Bnd::as<HeadIconLoader>(ui->CurrentIcon)) head->setHeadAllData(d.headId, d.headFrameId);
    if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero)) avatar->setPet(d.petNo);
    if (ui->loader_vip) {
        // At VIP level 0 the loader is hidden and loads nothing, since initData() builds vipIcon
        // only for a level above 0.
        ui->loader_vip->setVisible(d.vipLevel != 0);
        if (d.vipLevel != 0) loadImge(*ui->loader_vip, d.vipIcon);
    }
    if (ui->honorStatus) ui->honorStatus->setSelectedIndex(d.titleList->empty() ? 0 : 1);
    if (!ui->list_honor) return;
    engine::runtime::Weak<PlayerInfoView> self(this);
    // Each row receives its title by value and keeps it as its data, so a row does not depend on
    // titleList after it is drawn. The window is held weakly because loadImge() is called through
    // it from the callback.
    GameTool::setList<PlayerInfoViewCxtData::TitleCxtData>(
        *ui->list_honor, d.titleList, [self](int32_t, engine::ui::UiObject* item, auto title) {
            auto* component = dynamic_cast<engine::ui::Component*>(item);
            if (!self || !component) return;
            if (auto* loader = Bnd::child<engine::ui::Loader>(component, "loader_img"))
                self->loadImge(*loader, title.icon);
            component->setData(title);
        });
    // A height of 700 becomes 665, while a list 400 high with three titles is fitted to three
    // rows.
    if (ui->list_honor->height() > kHonorListMaxHeight)
        ui->list_honor->setHeight(kHonorListMaxHeight);
    else
        ui->list_honor->resizeToFit(static_cast<int>(d.titleList->size()));
}

// The avatar is released and the back button unbound before the base tears the window down, while
// the widgets can still be reached through view(). The view-model goes last; resetting the pointer
// makes a later copy click or redraw stop at its null check.
void PlayerInfoView::DestroyWindow() {
    SCRIPT_HOOK(PlayerInfoView, DestroyWindow);
    if (auto* ui = view()) {
        if (auto* avatar = Bnd::as<HeroPetLoader>(ui->mc_hero)) avatar->release();
        if (ui->btn_back) unBindButton(*ui->btn_back);
    }
    UIWindowBase::DestroyWindow();
    if (contextData) contextData->dispose();
    contextData.reset();
}
