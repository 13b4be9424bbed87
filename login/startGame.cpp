/*
 * Hands over to scene 1 when the engine starts this component.
 */
#include "login/startGame.h"

#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"

void startGame::onStart() {
    SCRIPT_HOOK(startGame, onStart);
    engine().loadScene(kMainScene);
}
