#pragma once
// The client's two scenes: the bootstrap scene (index 0) and the main scene (index 1).

namespace engine::runtime {
class Engine;
}

namespace vell::core {

// Adds both scenes to the engine; load index 0 to start the client.
void addClientScenes(engine::runtime::Engine& engine);

}  // namespace vell::core
