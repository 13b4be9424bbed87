// The UI toolkit's costs: scrolling through a virtual list of 10,000 items, and one engine frame
// with a UI of 2,000 objects and 100 running tweens beside the same engine frame without a UI.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/ui/List.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace engine;

constexpr int kListItems = 10'000;
constexpr int kObjects = 2'000;
constexpr int kTweens = 100;
constexpr double kFrame = 1.0 / 60;

// Row is a button with two children, a text and a loader, so creating one makes three objects; the
// frame benchmark below counts on that number. Both its users name it through the package name
// "bench", not through the path given to addFromText.
const char* const kPackage = R"({"id": "bench001", "name": "bench", "items": [
  {"id": "row", "name": "Row", "extends": "button", "size": [700, 80], "children": [
    {"kind": "text", "name": "title", "size": [500, 80]},
    {"kind": "loader", "name": "icon", "size": [80, 80]}]}]})";

// An engine on a fake clock, with or without a UI.
struct Setup {
    // setOutput hands back the output it replaces, and it runs in the initializer list, so the log
    // is already silenced when the engine is built in the body.
    explicit Setup(bool withUi) : previousLog(runtime::Log::setOutput(nullptr)) {
        engine = std::make_unique<runtime::Engine>(
            runtime::EngineServices{std::make_unique<runtime::FakeClock>(), nullptr});
        if (withUi) {
            ui = &engine->createObject("ui").addComponent<ui::Ui>();
            ui->setDesignSize();
            ui->packages().addFromText("bnd/bench", kPackage);
        }
    }
    ~Setup() {
        // The engine goes first, while the log is still silenced, so nothing it logs on its way
        // down reaches the restored output.
        engine.reset();
        runtime::Log::setOutput(previousLog);
    }
    runtime::Log::Output previousLog;
    std::unique_ptr<runtime::Engine> engine;
    // Points at a component held by an object of the engine, so it must not be used after the
    // engine is reset; it stays null when withUi is false.
    ui::Ui* ui = nullptr;
};

void BM_VirtualListScrolledThrough(benchmark::State& state) {
    Setup setup(true);
    auto& list = setup.ui->root().add(std::make_unique<ui::List>());
    list.setSize(700, 1200);
    list.setDefaultItem("ui://bench/Row");
    list.enableScrolling(ui::ScrollType::Vertical);
    list.setVirtual();
    std::int64_t rendered = 0;
    const std::string titles[] = {"gold", "gems", "hero", "pet"};
    list.setItemRenderer([&](int index, ui::UiObject& item) {
        ++rendered;
        item.cast<ui::Button>().setTitle(titles[index % 4]);
    });
    list.setNumItems(kListItems);
    // Read only after the item count is set, since how far the list can scroll depends on it.
    const float end = list.scrollPane()->maxPosition().y;
    const float step = static_cast<float>(state.range(0));
    for (auto _ : state) {
        // Rows are 80 high, so a step of 40 moves half a row and a step of 400 moves five rows at
        // once.
        for (float y = 0; y <= end; y += step) list.scrollPane()->setPosY(y);
        list.scrollPane()->setPosY(0);
    }
    state.SetItemsProcessed(state.iterations() * kListItems);
    state.counters["renders/pass"] =
        benchmark::Counter(static_cast<double>(rendered) / static_cast<double>(state.iterations() + 1));
    state.counters["objects"] = list.numChildren();
}
BENCHMARK(BM_VirtualListScrolledThrough)->Arg(40)->Arg(400);

void BM_EngineFrameWithoutUi(benchmark::State& state) {
    Setup setup(false);
    setup.engine->tick(kFrame);
    for (auto _ : state) setup.engine->tick(kFrame);
}
BENCHMARK(BM_EngineFrameWithoutUi);

void BM_EngineFrameWithUi(benchmark::State& state) {
    Setup setup(true);
    auto& root = setup.ui->root();
    // 2,000 objects: 200 rows of a panel, each a button with a text and a loader, plus a text and an image.
    int objects = 0;
    std::vector<ui::UiObject*> movers;
    // Each turn adds ten objects: the panel makes 1, the button with its children brings the count
    // to 4, and six texts fill it to 10. The loop therefore ends after 200 rows; a Row with more
    // or fewer children would need the 3 below changed.
    for (int row = 0; objects < kObjects; ++row) {
        auto& panel = root.add(std::make_unique<ui::Component>());
        panel.setPosition(0, static_cast<float>(row * 10));
        panel.setSize(750, 10);
        ++objects;
        auto button = setup.ui->factory().create("bench", "Row");
        objects += 3;
        movers.push_back(&panel.addChild(std::move(button)));
        for (; objects % 10 != 0 && objects < kObjects; ++objects) {
            auto& text = panel.add(std::make_unique<ui::TextField>());
            text.setText("label " + std::to_string(objects));
        }
    }
    for (int i = 0; i < kTweens; ++i) {
        // With 200 buttons and 100 tweens, the remainder never wraps and each tween has a target
        // of its own. Durations run from 1.00 to 1.99 seconds, so the tweens do not turn round on
        // the same frame.
        ui::UiObject& target = *movers[static_cast<std::size_t>(i) % movers.size()];
        target.tweenMove({300, 0}, 1.0 + i * 0.01).setRepeat(-1, true).setEase(ui::Ease::QuadInOut);
    }
    // One tick before the loop keeps the work of the first frame out of the measured ones.
    setup.engine->tick(kFrame);
    for (auto _ : state) setup.engine->tick(kFrame);
    state.counters["tweens"] = static_cast<double>(setup.ui->tweens().runningCount());
    state.counters["objects"] = objects;
}
BENCHMARK(BM_EngineFrameWithUi);

}  // namespace
