#include "core/GameCore.h"

#include <stdexcept>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/AudioMgr.h"
#include "core/ColorUtils.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/LuaController.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "net/SocketMgr.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/VellGLoader.h"

namespace vell::core {

CallbackList<>& GameCore::onUpdateCallback() {
    static CallbackList<> list;
    return list;
}

CallbackList<>& GameCore::onLateUpdateCallback() {
    static CallbackList<> list;
    return list;
}

CallbackList<>& GameCore::onFixedUpdateCallback() {
    static CallbackList<> list;
    return list;
}

CallbackList<>& GameCore::onGUICallback() {
    static CallbackList<> list;
    return list;
}

Subscription GameCore::addUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addUpdate, callback);
    return onUpdateCallback().add(std::move(callback));
}
void GameCore::removeUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeUpdate, callback);
    onUpdateCallback().remove(callback);
}
Subscription GameCore::addLateUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addLateUpdate, callback);
    return onLateUpdateCallback().add(std::move(callback));
}
void GameCore::removeLateUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeLateUpdate, callback);
    onLateUpdateCallback().remove(callback);
}
Subscription GameCore::addFixedLateUpdate(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addFixedLateUpdate, callback);
    return onFixedUpdateCallback().add(std::move(callback));
}
void GameCore::removeFixedLateUpdate(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeFixedLateUpdate, callback);
    onFixedUpdateCallback().remove(callback);
}
Subscription GameCore::addGUI(Callback<> callback) {
    SCRIPT_HOOK_STATIC(GameCore, addGUI, callback);
    return onGUICallback().add(std::move(callback));
}
void GameCore::removeGUI(const Callback<>& callback) {
    SCRIPT_HOOK_STATIC(GameCore, removeGUI, callback);
    onGUICallback().remove(callback);
}

void GameCore::onCreate() {
    SCRIPT_HOOK(GameCore, onCreate);
    It = this;
    gameObject().setName("vellGameCore");
    gameObject().keepAcrossScenes();

    auto& root = gameObject();
    root.addComponent<LuaController>();
    root.addComponent<SocketMgr>();
    root.addComponent<AudioMgr>();
    root.addComponent<content::ResMgr>();
    root.addComponent<ui::UIMgr>();  // brings the UI toolkit
    if (auto* toolkit = engine::ui::Ui::current()) {
        toolkit->setDefaultFont(std::string(kDefaultFont));
        toolkit->setSyntheticBold(kDefaultFont, true);
    }
    ui::VellGLoader::install();
    root.addComponent<ui::UICenterMasterManager>();

    ColorUtils::init();
    ui::UBBParser::inst().init();
    Language::ReadLanguage();
    content::ProtoDatabase::getInstance().readLanguageFile();

    onStartUpdate_ =
        content::ResUpdate::startEvent().add(Callback<>::bind(this, &GameCore::OnStartUpdateRes));
    onFinishUpdate_ =
        content::ResUpdate::finishEvent().add(Callback<>::bind(this, &GameCore::OnFinishUpdateRes));
}

void GameCore::onDestroy() {
    SCRIPT_HOOK(GameCore, onDestroy);
    if (It == this) It = nullptr;
}

void GameCore::startResHotFix() {
    SCRIPT_HOOK(GameCore, startResHotFix);
    gameObject().addComponent<content::ResUpdate>();
}

void GameCore::OnFinishUpdateRes() {
    SCRIPT_HOOK(GameCore, OnFinishUpdateRes);
    gameObject().getComponent<LuaController>()->loadHotFix();
}

void GameCore::loaderExtend() {
    throw std::logic_error("GameCore.loaderExtend is not implemented");
}

}  // namespace vell::core
