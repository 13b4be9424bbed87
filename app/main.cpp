// The desktop entry of the client: starts the local game server on loopback inside the process, builds
// the engine, loads the bootstrap scene and runs the loop headless until it is stopped or, with
// --frames N, after N frames.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "content/resources/ResUpdate.h"
#include "core/Callback.h"
#include "core/GameConfig.h"
#include "core/Scenes.h"
#include "engine/runtime/Engine.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace {

struct Options {
    std::optional<std::int64_t> frames;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            std::int64_t frames = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                std::fprintf(stderr, "game-client: --frames needs a whole number of frames, not '%s'\n",
                             argv[i]);
                return std::nullopt;
            }
            options.frames = frames;
        } else {
            std::fprintf(stderr, "game-client: unknown argument '%s'\nusage: game-client [--frames N]\n",
                         argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return 2;

    std::unique_ptr<devserver::DevServer> server;
    try {
        server = std::make_unique<devserver::DevServer>(devserver::DevServer::defaultScenario());
        devserver::publishBuiltResources(*server);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "game-client: the local game server did not start: %s\n", e.what());
        return 1;
    }
    vell::core::GameConfig::hotFixResUrl = server->baseUrl() + "/hotfix";
    std::printf("local game server: %s\n", server->baseUrl().c_str());

    bool updated = false;
    auto finished =
        vell::content::ResUpdate::finishEvent().add(vell::core::Callback<>([&] { updated = true; }));

    engine::runtime::Engine engine;
    vell::core::addClientScenes(engine);
    engine.loadScene(0);
    engine.run(options->frames);

    std::printf("frames run: %lld\n", static_cast<long long>(engine.time().frameCount()));
    std::printf("resources: %s\n",
                updated ? "updated from the local server, config tables loaded" : "still updating");
    return 0;
}
