// The desktop entry of the client: builds the engine, loads the bootstrap scene and runs the loop
// headless until it is stopped or, with --frames N, after N frames.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/Scenes.h"
#include "engine/runtime/Engine.h"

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

    engine::runtime::Engine engine;
    vell::core::addClientScenes(engine);
    engine.loadScene(0);
    engine.run(options->frames);
    return 0;
}
