#pragma once
// The client's two scenes: the bootstrap scene (index 0) and the main scene (index 1).

#include <optional>
#include <string>

namespace engine::runtime {
class Engine;
}

namespace vell::core {

// Adds both scenes to the engine; load index 0 to start the client. The main scene's config takes
// `channelUrl` as its channel address when one is given (its design-time value), else the stored or
// default one.
void addClientScenes(engine::runtime::Engine& engine, std::optional<std::string> channelUrl = std::nullopt);

}  // namespace vell::core
