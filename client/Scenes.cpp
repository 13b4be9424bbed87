/*
 * Sets the client up, then hands the engine a builder function for each scene. The scene indexes
 * named in the header follow the order of the two registrations, so that order must stay.
 */
#include "client/Scenes.h"

#include "client/ClientSetUp.h"
#include "client/GameMain.h"
#include "core/GameConfig.h"
#include "engine/runtime/Camera.h"
#include "engine/runtime/Engine.h"
#include "login/startGame.h"

namespace vell::core {

void addClientScenes(engine::runtime::Engine& engine, std::optional<std::string> channelUrl) {
    client::installClient();
    engine.addScene("bootstrap", [](engine::runtime::Engine& e) {
        e.createObject("startGame").addComponent<startGame>();
    });
    engine.addScene("main", [channelUrl = std::move(channelUrl)](engine::runtime::Engine& e) {
        auto& main = e.createObject("GameMain");
        auto& config = main.addComponent<GameConfig>();
        // Set before GameMain is added, so the address is in place by then. The text is copied,
        // which leaves the captured one intact for another build of the scene.
        if (channelUrl) config._channelURL = *channelUrl;
        main.addComponent<GameMain>();
        // The camera that takes the main role's portrait.
        auto& spineCamera = e.createObject("SpineCamera");
        // The mask has one bit per layer: a layer numbered 3 would give 8.
        spineCamera.addComponent<engine::runtime::Camera>().cullingMask =
            1u << engine::runtime::layerFromName("Spine");
        e.createObject("canvas", &spineCamera);
    });
}

}  // namespace vell::core
