// The program's main job against the local game server: a new player goes down the road into the
// street and tours every feature area in the tour's order, each step ending ok, reading a text for
// every key, with no warning on the console (a caption or icon set where the button cannot show it is
// one), no two texts of a window drawn over each other or outside it, every sound it asks for found,
// and every screen it prints passing the layout check (no text showing its markup or a missing text,
// every text readable, on a settled screen its ink standing out) but for the findings known to stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/ScreenTrace.h"
#include "app/Snapshots.h"
#include "core/AudioMgr.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Component.h"
#include "engine/ui/Font.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Ui.h"
#include "tests/e2e/ClientFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "tests/ui/DrawnMarkup.h"
#include "tests/ui/LayoutCheck.h"

namespace {

using namespace std::chrono_literals;
using vell::core::AudioMgr;

class TourE2ETest : public e2e::ClientFixture {};

TEST_F(TourE2ETest, ANewPlayerToursEveryStepInOrderReadingEveryTextAndHearingEverySound) {
    std::vector<std::string> console;
    std::map<std::string, bool> sounds;  // each clip asked for, and whether it was found
    struct Quiet {
        ~Quiet() { engine::runtime::Log::setOutput({}); }
    } quiet;  // the client logs after the test, when it ends
    inClientRun = [&] {
        vell::core::DebugTool::setSink({});
        app::openConsole(engine::runtime::LogLevel::Warning,
                         [&](std::string_view line) { console.emplace_back(line); });
        AudioMgr::loadClip() = [&](const std::string& path) {
            auto clip = AudioMgr::loadResourceClip(path);
            sounds[path] = sounds[path] || clip != nullptr;
            return clip;
        };
    };
    startServer();
    for (const auto& step : app::tourSteps()) tour.push_back(step.feature);
    guides = true;
    startClient();
    // Each time the console prints a new line, the screen as drawn then: no window draws two texts over
    // each other or one outside itself.
    std::set<std::string> overlaps;
    // The layout check's findings, one a key, in the order first seen. The colours are judged only on a
    // settled screen, where no window plays its opening or closing: one read while its window still
    // fades in shows its texts pale on purpose.
    std::vector<layoutcheck::Finding> layout;
    std::set<std::string> layoutKeys;
    std::size_t lines = 0;
    engine::ui::Painter painter(engine::ui::Font::load(engine::ui::Font::kDefaultFile));
    std::set<std::size_t> checked;
    std::set<std::string> painted;
    const auto readScreen = [&] {
        if (screen.size() == lines) return;
        lines = screen.size();
        auto& ui = engine::ui::Ui::get();
        engine::ui::DrawnList drawn = engine::ui::probe::drawn();
        layoutcheck::Options options;
        options.settled = !app::ScreenTrace::windowMoving();
        // The layout check reads each screen once for each set of windows it shows, each with as many
        // elements, moving or settled; a settled one is drawn for its colours once for each set of
        // windows.
        std::map<std::string, int> elements;
        for (const auto& e : drawn) ++elements[e.window];
        std::string windows, shows = options.settled ? "settled\n" : "moving\n";
        for (const auto& [window, count] : elements) {
            windows += window + "\n";
            shows += window + " " + std::to_string(count) + "\n";
        }
        if (checked.insert(std::hash<std::string>{}(shows)).second) {
            std::optional<engine::runtime::RenderTexture> frame;
            if (options.settled && painted.insert(windows).second) {
                const auto size = ui.root().screenSize();
                frame.emplace(static_cast<int>(size.x), static_cast<int>(size.y));
                drawn.clear();
                app::Snapshots::drawScreen(painter, ui.root(), *frame, &drawn);
                options.frame = &*frame;
            }
            for (auto& finding : layoutcheck::check(drawn, options))
                if (layoutKeys.insert(finding.key()).second) layout.push_back(std::move(finding));
        }
        const auto& root = engine::ui::Ui::get().root();
        for (int i = 0; i < root.numChildren(); ++i) {
            const auto& window = *root.getChildAt(i);
            if (!window.displayed()) continue;
            // A floating effect (a component named "…Effect") rises over the window's texts on purpose:
            // its texts are held apart from each other only.
            std::map<std::string, std::vector<drawnlayout::TextBox>> groups;
            for (auto& text : drawnlayout::drawnTexts(window)) {
                std::string group;
                for (std::size_t from = 0, to; from < text.path.size(); from = to + 1) {
                    to = std::min(text.path.find('/', from), text.path.size());
                    if (text.path.substr(from, to - from).ends_with("Effect")) {
                        group = text.path.substr(0, to);
                        break;
                    }
                }
                groups[group].push_back(std::move(text));
            }
            for (const auto& [group, texts] : groups)
                for (auto& fault : drawnlayout::faults(texts, drawnlayout::rootBox(window)))
                    overlaps.insert(window.name() + ": " + fault);
        }
    };
    ASSERT_TRUE(runUntil(
        [&] {
            readScreen();
            return sawScreen("tour: " + tour.back());
        },
        240s))
        << screenText();
    std::vector<std::string> ends, expected;
    for (const auto& line : screen)
        if (line.starts_with("tour: ")) ends.push_back(line);
    for (const auto& feature : tour) expected.push_back("tour: " + feature + " ok");
    EXPECT_EQ(ends, expected) << screenText();

    for (const auto& line : screen) {
        EXPECT_EQ(line.find("〔"), std::string::npos) << line;
        EXPECT_EQ(line.find(vell::core::Language::kLostPrefix), std::string::npos) << line;
        EXPECT_FALSE(drawnmarkup::showsMarkup(line)) << "the console prints markup: " << line;
    }
    for (const auto& line : console) EXPECT_FALSE(line.starts_with("[warning]")) << line;
    for (const auto& line : overlaps) ADD_FAILURE() << line;
    const auto known = layoutcheck::known();
    for (const auto& finding : layout)
        if (!known.contains(finding.key())) ADD_FAILURE() << "layout: " << finding.line();
    layoutcheck::writeFindings(layout, "the main job's tour");
    for (const auto& [path, found] : sounds) EXPECT_TRUE(found) << path;
    // The music of the enter screen comes with the program, the rest with the update.
    for (const char* path : {"audio/bg/bg_enter", "audio/bg/bg_normal2", "audio/effect/spec_award_min"})
        EXPECT_TRUE(sounds.contains(path)) << path;
}

}  // namespace
