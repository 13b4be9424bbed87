// The desktop entry of the client. Without a channel address it starts the local game server on
// loopback inside the process and plays the login road against it; it prints what a player would
// see until it is stopped or, with --frames N, after N frames. The log goes to standard error from the
// level --log-level names.

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Console.h"
#include "app/HeadlessClient.h"
#include "core/Run.h"
#include "engine/ui/Font.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace {

// Written to stdout for --help and to stderr after an unknown argument.
constexpr const char* kUsage =
    "usage: game-client [--channel URL] [--frames N] [--log-level error|warning|info] [--snapshots DIR] "
    "[--help]\n";

// An unset optional means the option was not given, which differs from any value: without frames
// the client runs until it is stopped, while --frames 0 asks for none. An unset channel starts the
// local server, and unset snapshots take no pictures.
struct Options {
    std::optional<std::int64_t> frames;
    std::optional<std::string> channel;
    std::optional<std::string> snapshots;
    engine::runtime::LogLevel logLevel = engine::runtime::LogLevel::Warning;
    bool help = false;
};

// Reads the arguments from left to right and prints the reason to stderr before it returns
// nullopt, so the caller need not explain the failure. A repeated option keeps its last value.
// Help returns at once, so whatever follows it is not checked, but a bad argument before it still
// fails.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        // An option that comes last without its value misses its branch through the i + 1 < argc
        // test and ends as an unknown argument, with the usage text.
        if (arg == "--frames" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            std::int64_t frames = 0;
            // The whole text must be the number: "12x" stops at the x and is refused because end
            // is not the end of the value. An empty value or one too large for 64 bits sets error,
            // and "-3" parses but fails the sign test.
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
            if (error != std::errc() || end != value.data() + value.size() || frames < 0) {
                std::fprintf(stderr, "game-client: --frames needs a whole number of frames, not '%s'\n",
                             argv[i]);
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--channel" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            // Looks at the prefix only, and in lower case; the rest of the address goes on
            // unchecked.
            if (!value.starts_with("http://") && !value.starts_with("https://")) {
                std::fprintf(stderr, "game-client: --channel needs an http or https address, not '%s'\n",
                             argv[i]);
                return std::nullopt;
            }
            options.channel = std::string(value);
        } else if (arg == "--snapshots" && i + 1 < argc) {
            options.snapshots = std::string(argv[++i]);
            if (options.snapshots->empty()) {
                std::fprintf(stderr, "game-client: --snapshots needs a folder\n");
                return std::nullopt;
            }
        } else if (arg == "--log-level" && i + 1 < argc) {
            const auto level = app::parseLogLevel(argv[++i]);
            if (!level) {
                std::fprintf(stderr, "game-client: --log-level needs error, warning or info, not '%s'\n",
                             argv[i]);
                return std::nullopt;
            }
            options.logLevel = *level;
        } else {
            std::fprintf(stderr, "game-client: unknown argument '%s'\n%s", argv[i], kUsage);
            return std::nullopt;
        }
    }
    return options;
}

// Has static storage, so the pointer the client receives stays valid for the whole process. The
// type is the one a signal handler may write while normal code reads it.
volatile std::sig_atomic_t stopRequested = 0;

// Does nothing but set the flag, because printing or freeing memory is not allowed inside a signal
// handler; the normal code has to notice the flag and end the run.
void onSignal(int) {
    stopRequested = 1;
}

}  // namespace

// Returns 0 after the help text or a finished run, 1 when the local server, the font or the
// snapshots cannot be set up, and 2 for a bad command line.
int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The state of this run of the client: made before anything else, ended last.
    vell::core::Run run;
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    app::openConsole(options->logLevel, [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    // Declared before the client, so it is destroyed after it and the client never outlives the
    // server it talks to. It stays null when a channel was given.
    std::unique_ptr<devserver::DevServer> server;
    std::string channel;
    if (options->channel) {
        channel = *options->channel;
    } else {
        try {
            server = std::make_unique<devserver::DevServer>(devserver::DevServer::defaultScenario());
            devserver::publishBuiltResources(*server);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "game-client: the local game server did not start: %s\n", e.what());
            return 1;
        }
        channel = server->channelInfoUrl();
        std::printf("local game server: %s\n", server->baseUrl().c_str());
    }
    std::printf("channel: %s\n", channel.c_str());
    // Output to a pipe or file is buffered, so the flush lets a reader see the addresses before
    // the run starts.
    std::fflush(stdout);

    // Set before the client is built, so an interrupt during the set-up is remembered in the flag
    // instead of killing the process.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    app::HeadlessClient client(channel, [](std::string_view line) {
        std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stdout);
    });
    client.setStopFlag(&stopRequested);
    client.setPlayGuide(true);
    if (options->snapshots) {
        // The font is needed for snapshots only, so a machine without it can still run the client
        // without --snapshots.
        auto font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        if (!font) {
            std::fprintf(stderr,
                         "game-client: no font for the snapshots at %s (tools/setup.sh installs it)\n",
                         engine::ui::Font::kDefaultFile);
            return 1;
        }
        try {
            client.setSnapshots(std::make_unique<app::Snapshots>(*options->snapshots, std::move(font)));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "game-client: %s\n", e.what());
            return 1;
        }
        std::printf("snapshots: %s\n", client.snapshots()->indexPath().c_str());
        std::fflush(stdout);
    }
    const std::int64_t frames = client.run(options->frames);
    std::printf("frames run: %lld\n", static_cast<long long>(frames));
    // Null unless --snapshots was given; the index is written once the run has ended, also after a
    // stop by signal that lets run return.
    if (client.snapshots()) {
        client.snapshots()->writeIndex();
        std::printf("snapshots written: %s\n", client.snapshots()->indexPath().c_str());
    }
    return 0;
}
