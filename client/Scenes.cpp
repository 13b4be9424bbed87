#include "client/Scenes.h"

#include "client/ClientSetUp.h"
#include "client/GameMain.h"
#include "core/GameConfig.h"
#include "engine/runtime/Engine.h"
#include "login/startGame.h"

namespace vell::core {

void addClientScenes(engine::runtime::Engine& engine) {
    client::installClient();
    engine.addScene("bootstrap", [](engine::runtime::Engine& e) {
        e.createObject("startGame").addComponent<startGame>();
    });
    engine.addScene("main", [](engine::runtime::Engine& e) {
        auto& main = e.createObject("GameMain");
        main.addComponent<GameConfig>();
        main.addComponent<GameMain>();
    });
}

}  // namespace vell::core
