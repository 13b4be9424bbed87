/*
 * Lets the player type or draw a name and sends it to the server that creates roles. ShowWindow
 * takes the model, binds the two buttons and fills the widgets before the base class shows the
 * window. The name lives only in the input field: RandomName writes it there and Create reads it
 * back.
 */
#include "login/GameCreateRolerView.h"

#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Text.h"
#include "login/ChannelMgr.h"
#include "login/LoginScreens.h"
#include "net/SocketMgr.h"
#include "ui/bindings/Lookup.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/framework/BigImageBgLoader.h"
#include "ui/framework/GameTool.h"
#include "ui/framework/SpineLoader.h"
#include "ui/framework/UIMgr.h"

using namespace vell::ui;

void GameCreateRolerView::SetWindowId() {
    SCRIPT_HOOK(GameCreateRolerView, SetWindowId);
    setID(ViewType::CreateRoler);
}

void GameCreateRolerView::InitWindowData() {
    SCRIPT_HOOK(GameCreateRolerView, InitWindowData);
    resURL = "bnd/game";
    packageName = "enter";
    componentName = "CreateNameView";
    windowData.windowGroup = UIWindowGroup::Mid1;
    windowData.showMode = UIWindowShowMode::HideOtherWindow;
}

void GameCreateRolerView::InitWindow() {
    SCRIPT_HOOK(GameCreateRolerView, InitWindow);
    UIWindowBase::InitWindow();
    auto* ui = getUI<Bnd::enter::UICreateNameView>();
    // The limit counts display units, so six ideographs at 2 units each fill the 12.
    if (ui && ui->txt_name) GameTool::setInputTextLimit(*ui->txt_name, GameCreateRolerCxtData::kNameLimit);
}

void GameCreateRolerView::ShowWindow(std::shared_ptr<BaseWindowContextData> context) {
    SCRIPT_HOOK(GameCreateRolerView, ShowWindow, context);
    login::takeModel(contextData, context);
    if (auto* ui = getUI<Bnd::enter::UICreateNameView>()) {
        // The button handlers hold the window weakly, so a click handled after its destruction
        // does nothing.
        engine::runtime::Weak<GameCreateRolerView> self(this);
        if (ui->btn_ok) {
            bindButton(*ui->btn_ok, [self] {
                if (self) self->Create();
            });
            if (contextData) ui->btn_ok->setTitle(contextData->btn_title);
        }
        if (ui->btn_roll)
            bindButton(*ui->btn_roll, [self] {
                if (self) self->RandomName();
            });
    }
    onDisplayUI();
    UIWindowBase::ShowWindow(contextData);
}

void GameCreateRolerView::onDisplayUI() {
    SCRIPT_HOOK(GameCreateRolerView, onDisplayUI);
    auto* ui = getUI<Bnd::enter::UICreateNameView>();
    if (!ui || !contextData) return;
    if (ui->txt_name) ui->txt_name->setPrompt(contextData->txt_tips);
    login::setText(ui->txt_title, contextData->txt_title);
    // An empty skin list means the outfit lookup failed, and the avatar keeps the skin it has.
    if (auto* roler = Bnd::as<vell::ui::SpineLoader>(ui->mc_spine); roler && !contextData->spineSkins.empty())
        roler->resetSkin(contextData->spineSkins);
    if (auto* bg = Bnd::as<vell::ui::BigImageBgLoader>(ui->mc_imageBg)) bg->loadImg(contextData->bgImage);
}

void GameCreateRolerView::RandomName() {
    SCRIPT_HOOK(GameCreateRolerView, RandomName);
    auto* ui = getUI<Bnd::enter::UICreateNameView>();
    if (!ui || !ui->txt_name) return;
    // If drawing a name throws, setText is never reached and the field keeps what the player had
    // typed.
    try {
        ui->txt_name->setText(vell::core::GameConfig::GetRanDomName(0));
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("create role: no random name: ") + e.what());
    }
}

void GameCreateRolerView::Create() {
    SCRIPT_HOOK(GameCreateRolerView, Create);
    auto* ui = getUI<Bnd::enter::UICreateNameView>();
    // An empty name ends here, before the loading screen appears, so the player can go on typing.
    if (!ui || !ui->txt_name || ui->txt_name->text().empty()) return;
    // The limit is applied before the text is read for the request, so the name sent is the one
    // the field holds after the check.
    GameTool::checkInputTextLimit(*ui->txt_name, GameCreateRolerCxtData::kNameLimit);
    UIMgr::getInstance()->showLongTimeLoading();
    auto* socket = vell::core::SocketMgr::getInstance();
    auto* channel = ChannelMgr::getInstance();
    if (!socket || !channel) return;
    socket->CreateUserToHttp(channel->gameCreateRolerServerURL(), ui->txt_name->text());
}
