/*
 * Wires the client together before the game core starts. installClient puts the content hooks in
 * place, registers the feature modules and stores two functions, one that creates the managers and
 * one that opens the Lua library. Nothing is created at that point: addCoreManagers runs when
 * GameCore calls its start-up step, and it hangs the managers on the core's own game object. So
 * installClient has to come before the core is started.
 */
#include "client/ClientSetUp.h"

#include "client/LuaBindings.h"
#include "content/CoreHooks.h"
#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "core/AudioMgr.h"
#include "core/ColorUtils.h"
#include "core/GameCore.h"
#include "core/Language.h"
#include "core/LuaController.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Ui.h"
#include "game/activities/ActivitiesModule.h"
#include "game/apprentices/ApprenticesModule.h"
#include "game/arena/ArenaModule.h"
#include "game/commerce/CommerceModule.h"
#include "game/heroes/HeroesModule.h"
#include "game/items/ItemsModule.h"
#include "game/minigames/MinigamesModule.h"
#include "game/street/StreetModule.h"
#include "game/tasks/TasksModule.h"
#include "game/union/UnionModule.h"
#include "login/LoginModule.h"
#include "net/SocketMgr.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/FrameworkModule.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/VellGLoader.h"

namespace vell::client {

namespace {

// GameCore's creation step: the UI toolkit's font and loader class, the core managers in their
// order (the audio manager gives the toolkit its sound volume), then the colours, the rich-text
// parser, the language and its tables.
void addCoreManagers(core::GameCore& core) {
    auto& root = core.gameObject();
    auto* toolkit = engine::ui::Ui::current();
    // A toolkit that already exists is reused, whichever object holds it; only without one does
    // the core's object get its own. The font settings below apply in both cases.
    if (!toolkit) toolkit = &root.addComponent<engine::ui::Ui>();
    toolkit->setDefaultFont(std::string(core::GameCore::kDefaultFont));
    toolkit->setSyntheticBold(core::GameCore::kDefaultFont, true);
    ui::VellGLoader::install();
    root.addComponent<core::LuaController>();
    root.addComponent<core::SocketMgr>();
    root.addComponent<core::AudioMgr>();
    root.addComponent<content::ResMgr>();
    root.addComponent<ui::UIMgr>();
    root.addComponent<ui::UICenterMasterManager>();

    core::ColorUtils::init();
    ui::UBBParser::inst().init();
    core::Language::ReadLanguage();
    content::ProtoDatabase::getInstance().readLanguageFile();
}

}  // namespace

// The list holds addresses of the objects that the module functions return by reference, so those
// objects must outlive whatever keeps the pointers.
std::vector<const ui::FeatureModule*> features() {
    // Their windows, rows and classes are registered in this order.
    return {
        &ui::frameworkModule(), &loginModule(),    &streetModule(),     &heroesModule(),
        &itemsModule(),         &commerceModule(), &activitiesModule(), &tasksModule(),
        &minigamesModule(),     &arenaModule(),    &unionModule(),      &apprenticesModule(),
    };
}

void installClient() {
    content::installCoreHooks();
    ui::FeatureModules::install(features());
    // Assigns the function without calling it; a later assignment to startUp() would replace this
    // whole creation step.
    core::GameCore::startUp() = addCoreManagers;
    core::LuaController::library() = core::openGameLibrary;
}

}  // namespace vell::client
