/*
 * Registers the scene builders "bootstrap" and "main" with the engine; each callback creates that
 * scene's objects and attaches their components.
 */
#include "core/Scenes.h"

#include "core/GameConfig.h"
#include "core/GameMain.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "login/startGame.h"

namespace vell::core {

void addClientScenes(engine::runtime::Engine& engine) {
    engine.addScene("bootstrap", [](engine::runtime::Engine& e) {
        e.createObject("startGame").addComponent<startGame>();
    });
    engine.addScene("main", [](engine::runtime::Engine& e) {
        auto& main = e.createObject("GameMain");
        main.addComponent<GameConfig>();
        main.addComponent<GameMain>();
        // The camera that takes the main role's portrait.
        auto& spineCamera = e.createObject("SpineCamera");
        // cullingMask holds one bit per layer, so the shift selects the "Spine" layer alone; layer
        // number 3, for example, would give the mask 8.
        spineCamera.addComponent<engine::runtime::Camera>().cullingMask =
            1u << engine::runtime::layerFromName("Spine");
        e.createObject("canvas", &spineCamera);
    });
}

}  // namespace vell::core
