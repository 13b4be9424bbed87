/*
 * Brings the client up in two halves on one game object. onStart adds the core, runs the screen
 * and UI set-up, opens the enter view and subscribes to the finish event of the resource update.
 * That event starts the second half, which adds the game state, effects and account, fills the
 * protocol table and adds the remaining packages.
 */
#include "client/GameMain.h"

#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/DebugTool.h"
#include "core/GameCore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "login/Account.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "login/LoginLaunchers.h"
#include "model/Data.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

using vell::content::ResMgr;
using vell::core::DebugTool;
using vell::ui::UIMgr;

void GameMain::onStart() {
    SCRIPT_HOOK(GameMain, onStart);
    gameObject().addComponent<vell::core::GameCore>();
    // Has to come before showEnter: it registers the UI components and views and adds the common
    // package.
    OnStartUpdateRes();
    showEnter(*UIMgr::getInstance());
    // The subscription is kept in a member, so it lives as long as this component does.
    onFinishUpdate_ = vell::content::ResUpdate::finishEvent().add(
        vell::core::Callback<>::bind(this, &GameMain::OnFinishUpdateRes));
    gameObject().addComponent<ChannelMgr>();
    gameObject().addComponent<AreaDataMgr>();
}

void GameMain::OnStartUpdateRes() {
    SCRIPT_HOOK(GameMain, OnStartUpdateRes);
    engine().input().setMultiTouchEnabled(false);
    // Matches the width on phones, width or height on tablets (GameTool::checkInIpad).
    if (auto* toolkit = engine::ui::Ui::current()) toolkit->setDesignSize(750, 1334);
    UIMgr* ui = UIMgr::getInstance();
    ui->regisiterComponents();
    ui->regisiterUI();
    ResMgr::AddPackage("bnd/common", true);
    ResMgr::AddPackage("bnd/sounds", true);
}

void GameMain::OnFinishUpdateRes() {
    SCRIPT_HOOK(GameMain, OnFinishUpdateRes);
    engine().setRunInBackground(true);
    DebugTool::Log("GameMain: keeps running in the background");
    UIMgr::getInstance()->hideNetLoading();
    gameObject().addComponent<Data>();
    gameObject().addComponent<vell::ui::EffectMgr>();
    gameObject().addComponent<Account>();
    ProtocolCMDList::initProtocol(vell::core::SocketMgr::getInstance()->cmdList);
    // Relies on the ChannelMgr that onStart added to this same object.
    if (ChannelMgr::getInstance()->openOuterNotice()) showNoticeView(*UIMgr::getInstance());
    ResMgr::AddPackage("bnd/game", true);
    ResMgr::AddPackage("bnd/effects", false);
}
