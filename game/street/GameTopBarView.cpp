/*
 * Binds the top bar's texts to the player's money properties and its buttons to the exchange and
 * recharge windows. GameTopBarView is the window: it names the component to load and, in
 * InitWindow, wraps it in a TopBarView, which sets up its bindings in its constructor. From then
 * on property changes reach the texts directly, without passing through the window, until
 * DestroyWindow disposes the controller.
 */
#include "game/street/GameTopBarView.h"

#include "core/Language.h"
#include "core/StringFormat.h"
#include "engine/script/MethodHooks.h"
#include "model/UserData.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/UIMgr.h"

using vell::ui::GameTool;
using vell::ui::ViewType;

namespace {

// A currency's amount in the money format, shown in the text's "value" variable.
void showCurrency(engine::runtime::Weak<engine::ui::TextField> field,
                  const std::shared_ptr<UserValue>& value) {
    if (auto* text = field.get(); text && value)
        GameTool::setTextValue(*text, vell::core::StringFormat::getMoneyFormat(value->toString()));
}

}  // namespace

// Virtual calls made during construction run TopBarView's own versions, so an override in a class
// derived from it would not be reached from here.
TopBarView::TopBarView(Bnd::common::UITopBarMc* bar) : BaiscViewController(bar) {
    initData({});
    initUI();
    initEvent();
}

void TopBarView::initUI() {
    SCRIPT_HOOK(TopBarView, initUI);
    if (!ui) return;
    if (ui->txt_money) bindText<std::string>(*ui->txt_money, "totalMoney");
    using Currency = std::shared_ptr<UserValue>;
    for (auto [text, key] :
         {std::pair{ui->txt_diamond, "UserValue1"}, std::pair{ui->txt_rmb_diamond, "UserValue18"}}) {
        if (!text) continue;
        // The handler keeps a weak reference, and showCurrency looks the field up at each change,
        // so a change that arrives after the field is gone does nothing.
        engine::runtime::Weak<engine::ui::TextField> field(text);
        bindProperty<Currency>(
            key, [field](const Currency&, const Currency& cur, bool) { showCurrency(field, cur); });
    }
    if (ui->btn_add_diamond) bindButton(*ui->btn_add_diamond, ViewType::ExchangeDiamon);
    if (ui->btn_add_rmb_diamond) bindButton(*ui->btn_add_rmb_diamond, ViewType::RechargeVIP);
    if (ui->Diamon_area) bindButton(*ui->Diamon_area, ViewType::ExchangeDiamon);
    if (ui->rmbDiamon_area) bindButton(*ui->rmbDiamon_area, ViewType::RechargeVIP, {0});
    bindProperty<std::string>("totalGoldSpeed",
                              [this](const std::string& last, const std::string& cur, bool first) {
                                  onTotalGoldSpeedChanged(last, cur, first);
                              });
}

void TopBarView::onTotalGoldSpeedChanged(const std::string& last, const std::string& current, bool isFirst) {
    SCRIPT_HOOK(TopBarView, onTotalGoldSpeedChanged, last, current, isFirst);
    if (ui && ui->txt_speed)
        GameTool::setTextValue(*ui->txt_speed, vell::core::StringFormat::getMoneyFormat(current) +
                                                   vell::core::Language::getText("txt_zqsd_dw"));
}

void TopBarView::dispose() {
    SCRIPT_HOOK(TopBarView, dispose);
    // This handler captures the controller itself, unlike the currency handlers with their weak
    // field, so it has to be removed before the controller goes.
    unBindProperty("totalGoldSpeed");
    BaiscViewController::dispose();
}

void GameTopBarView::SetWindowId() {
    SCRIPT_HOOK(GameTopBarView, SetWindowId);
    setID(ViewType::GameTopBar);
}

void GameTopBarView::InitWindowData() {
    SCRIPT_HOOK(GameTopBarView, InitWindowData);
    resURL = "bnd/game";
    packageName = "common";
    componentName = "TopBarMc";
    windowData.colliderMode = vell::ui::UIWindowColliderMode::None;
    windowData.windowGroup = vell::ui::UIWindowGroup::Mid3;
    windowData.windowType = vell::ui::UIWindowType::Fixed;
    windowData.navigationMode = vell::ui::UIWindowNavigationMode::IgnoreNavigation;
}

void GameTopBarView::InitWindow() {
    SCRIPT_HOOK(GameTopBarView, InitWindow);
    UIWindowBase::InitWindow();
    // A null bar is tolerated: initUI then returns before binding anything.
    topBar = std::make_unique<TopBarView>(getUI<Bnd::common::UITopBarMc>());
}

void GameTopBarView::ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) {
    SCRIPT_HOOK(GameTopBarView, ShowWindow, data);
    UIWindowBase::ShowWindow(std::move(data));
}

// Stretches the edge pieces on tall screens only. With a bottom inset of 34 the limit is 1334 + 34
// = 1368: a screen of 1368 pixels or less keeps its layout, while one of 1600 with a top inset of
// 44 gets a top piece of 84 and a bottom piece of 74. The added 40 applies even when an inset is
// 0.
void GameTopBarView::adapterUI() {
    SCRIPT_HOOK(GameTopBarView, adapterUI);
    auto* bar = getUI<Bnd::common::UITopBarMc>();
    const int bottom = GameTool::BottomFilletHeight();
    if (!bar || screen().heightPixels <= 1334 + bottom) return;
    if (bar->mc_topAdapter)
        bar->mc_topAdapter->setHeight(static_cast<float>(GameTool::TopFilletHeight() + 40));
    if (bar->mc_bottomAdapter && bar->mc_bottomAdapter->mc_arean)
        bar->mc_bottomAdapter->mc_arean->setHeight(static_cast<float>(bottom + 40));
}

void GameTopBarView::DestroyWindow() {
    SCRIPT_HOOK(GameTopBarView, DestroyWindow);
    UIWindowBase::DestroyWindow();
    // The controller is disposed but stays in topBar until the window object itself is destroyed
    // or InitWindow replaces it.
    if (topBar) topBar->dispose();
}

void GameTopBarView::close() {
    SCRIPT_HOOK(GameTopBarView, close);
    if (auto* windows = vell::ui::UIMgr::getInstance()) windows->HideWindow(ViewType::GameTopBar);
}
