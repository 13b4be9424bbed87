// Drawing the screen for a picture: the client plays its road against the local game server in this
// process until it is in the game, opens the bag (its list of item icons, texts and tabs) and lets it
// settle; then the whole screen is drawn again and again, beside the rasterizer's bare fill of one
// untextured quad over the same pixels. A full screen is meant to take less than one frame (16.7 ms):
// the counter "frames_of_60Hz" says how many frames of 60 a second one drawing takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/HeadlessClient.h"
#include "app/Snapshots.h"
#include "bench/BuiltFolders.h"
#include "core/Run.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Ui.h"
#include "game/items/BagPackUIView.h"
#include "game/items/ItemsLaunchers.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;

// The client in the game with its bag shown, kept for every benchmark of the run.
struct BagOnScreen {
    BagOnScreen() : folders("vell-screen-bench-"), quiet(engine::runtime::Log::setOutput({})) {
        std::filesystem::create_directory_symlink(std::filesystem::path(VELL_DEVDATA_PICTURES) / "ui",
                                                  folders.root / "builtin" / "ui");
        server.emplace(devserver::DevServer::defaultScenario());
        devserver::publishBuiltResources(*server);
        client = std::make_unique<app::HeadlessClient>(server->channelInfoUrl(), [](std::string_view) {});
        client->setTour({});
        tickUntil([&] { return client->inGame(); }, 120s);
        vell::ui::showItemPack(*vell::ui::UIMgr::getInstance());
        tickUntil([] { return false; }, 2s);
        auto* bag = vell::ui::UIMgr::getInstance()->GetGameWindow(vell::ui::ViewType::Bag);
        if (!bag || !bag->isShown) throw std::runtime_error("the bag did not show");
        font = engine::ui::Font::load(engine::ui::Font::kDefaultFile);
        if (!font) throw std::runtime_error("no font");
    }
    ~BagOnScreen() {
        client.reset();
        server.reset();
        engine::runtime::Log::setOutput(quiet);
    }
    template <class Done>
    void tickUntil(Done done, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            client->engine().tick();
            std::this_thread::sleep_for(16ms);
        }
    }

    vell::core::Run run;
    bench::BuiltFolders folders;
    engine::runtime::Log::Output quiet;
    std::optional<devserver::DevServer> server;
    std::unique_ptr<app::HeadlessClient> client;
    std::shared_ptr<engine::ui::Font> font;
};

BagOnScreen& bagOnScreen() {
    static BagOnScreen screen;
    return screen;
}

void BM_DrawBagWindow(benchmark::State& state) {
    auto& screen = bagOnScreen();
    auto& root = engine::ui::Ui::get().root();
    const auto size = root.screenSize();
    engine::runtime::RenderTexture frame(static_cast<int>(size.x), static_cast<int>(size.y));
    engine::ui::Painter painter(screen.font);
    for (auto _ : state) {
        app::Snapshots::drawScreen(painter, root, frame);
        benchmark::DoNotOptimize(frame.rgba().data());
    }
    state.counters["pixels"] = static_cast<double>(frame.width()) * frame.height();
    state.counters["frames_of_60Hz"] = benchmark::Counter(
        1.0 / 60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawBagWindow)->Unit(benchmark::kMillisecond);

void BM_BareQuadFill(benchmark::State& state) {
    const auto size = engine::ui::Ui::get().root().screenSize();
    const float w = size.x, h = size.y;
    engine::runtime::RenderTexture frame(static_cast<int>(w), static_cast<int>(h));
    engine::runtime::QuadStyle style{{0.5f, 0.5f, 0.5f, 0.5f}, {}, {}};
    for (auto _ : state) {
        frame.drawQuad({engine::runtime::Vec2{0, 0}, {w, 0}, {w, h}, {0, h}}, {0, 0, 1, 0, 1, 1, 0, 1},
                       nullptr, style);
        benchmark::DoNotOptimize(frame.rgba().data());
    }
    state.counters["pixels"] = static_cast<double>(frame.width()) * frame.height();
    state.counters["frames_of_60Hz"] = benchmark::Counter(
        1.0 / 60, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareQuadFill)->Unit(benchmark::kMillisecond);

}  // namespace
