#include "login/startGame.h"

#include "engine/runtime/Engine.h"

void startGame::onStart() {
    engine().loadScene(kMainScene);
}
