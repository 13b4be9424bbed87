// The server's pushes and replies as a hostile server may send them: the fuzzer's bytes decoded as one
// class of the command registry and delivered, through the receiver and Event, to the handlers of a
// client that has entered the game on the local server's default scenario (its managers and the street
// window live).

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "app/HeadlessClient.h"
#include "content/resources/ResMgr.h"
#include "core/Run.h"
#include "engine/assets/AssetStore.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "net/Event.h"
#include "net/PacketReceiver.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtoColID.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"

namespace {

namespace fs = std::filesystem;

// The real time the client may take to enter the game.
constexpr auto kEnterLimit = std::chrono::seconds(120);
constexpr int kInputsPerFrame = 16;

struct Client {
    Client() {
        root = fs::temp_directory_path() / ("vell-fuzz-pushes-" + std::to_string(::getpid()));
        fs::remove_all(root);
        static fs::path folder;
        folder = root;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(folder, ec);
        });
        devserver::linkBuiltInResources(root / "builtin");
        fs::create_directories(root / "data");
        ::setenv("VELL_DATA", (root / "data").c_str(), 1);
        (void)engine::runtime::Log::setOutput({});

        run = std::make_unique<vell::core::Run>();
        vell::content::ResMgr::setStore(
            std::make_unique<engine::assets::FileAssetStore>(root / "builtin", root / "data"));
        server = std::make_unique<devserver::DevServer>(devserver::DevServer::defaultScenario());
        devserver::publishBuiltResources(*server);
        auto fakeClock = std::make_unique<engine::runtime::FakeClock>();
        clock = fakeClock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(fakeClock);
        client = std::make_unique<app::HeadlessClient>(
            server->channelInfoUrl(), [](std::string_view) {}, std::move(services));
        client->setTour({});
        const auto end = std::chrono::steady_clock::now() + kEnterLimit;
        while (!client->inGame()) {
            if (std::chrono::steady_clock::now() > end) {
                std::fprintf(stderr, "fuzz_Pushes: the client did not enter the game\n");
                std::abort();
            }
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        socket = vell::core::SocketMgr::getInstance();
        for (const auto& [key, row] : socket->cmdList)
            if (key != ProtoColID::U_LOGIN_OTHER_WHERE) keys.push_back(key);  // the kick leaves the game
        std::sort(keys.begin(), keys.end());
        receiver = std::make_unique<vell::core::PacketReceiver>(
            socket->cmdList, [this] { return socket->playerID; }, [](const std::string&) {});
    }

    void frame() {
        clock->advanceSeconds(0.02);
        client->tick(0.02);
    }

    fs::path root;
    std::unique_ptr<vell::core::Run> run;
    std::unique_ptr<devserver::DevServer> server;
    engine::runtime::FakeClock* clock = nullptr;
    std::unique_ptr<app::HeadlessClient> client;
    vell::core::SocketMgr* socket = nullptr;
    std::vector<std::int32_t> keys;
    std::unique_ptr<vell::core::PacketReceiver> receiver;
    std::int64_t inputs = 0;
};

void put(std::vector<std::uint8_t>& out, std::uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

// The client keeps what the handlers store from one input to the next, so every input would look like
// a leak to the check after each input, which would take most of the run: leaks are checked at exit.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char noLeakCheckPerInput[] = "-detect_leaks=0";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, noLeakCheckPerInput);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Client* client = new Client();  // lives for the process: the client is set up once
    FuzzedDataProvider in(data, size);
    const std::int32_t key = client->keys[in.ConsumeIntegralInRange<std::size_t>(0, client->keys.size() - 1)];
    const auto body = in.ConsumeBytes<std::uint8_t>(40960 - 18);
    std::vector<std::uint8_t> frame;
    put(frame, 0x71AB, 2);
    put(frame, body.size() + 18, 4);
    put(frame, static_cast<std::uint32_t>(key), 4);
    put(frame, static_cast<std::uint64_t>(client->socket->playerID), 8);
    frame.insert(frame.end(), body.begin(), body.end());
    client->receiver->onRecvPacketMsg(frame);
    vell::core::Event::processInEvents();
    vell::core::Event::processOutEvents();
    // A frame of the client every few inputs: its per-frame work (the deferred red dots, the windows)
    // meets what the handlers stored, at a pace that keeps the run count within reach.
    if (++client->inputs % kInputsPerFrame == 0) client->frame();
    return 0;
}
