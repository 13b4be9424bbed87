// The windows the package builder lays out as dialogs (those each package's overlay lists in
// "@dialogs") are the windows whose classes show them as pop-ups: a pop-up class left off the list
// would be drawn as a full screen, a listed window of another class as a panel in the middle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>

#include "tests/game/WindowSweep.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "ui/framework/WindowRegistry.h"

namespace {

using Window = std::pair<std::string, std::string>;  // package, component

// The windows the overlays list as dialogs.
std::set<Window> listedDialogs() {
    std::set<Window> listed;
    for (const auto& folder : std::filesystem::directory_iterator(VELL_UI_BINDINGS)) {
        const std::string package = folder.path().filename().string();
        const auto path = folder.path() / (package + ".overlay.json");
        if (!std::filesystem::exists(path)) continue;
        std::ifstream in(path);
        const auto overlay = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(overlay.is_discarded()) << path;
        if (overlay.is_discarded() || !overlay.contains("@dialogs")) continue;
        for (const auto& name : overlay["@dialogs"]) listed.emplace(package, name.get<std::string>());
    }
    return listed;
}

class DialogListTest : public windowsweep::WindowSweep<heroestest::HeroGrowthFixture> {};

TEST_F(DialogListTest, TheListedDialogsAreThePopUpWindows) {
    const std::set<Window> listed = listedDialogs();
    ASSERT_FALSE(listed.empty()) << VELL_UI_BINDINGS;
    std::set<Window> popUps, others;
    ASSERT_FALSE(mgr->managedWindowIds.empty());
    for (int id : mgr->managedWindowIds) {
        const auto* entry = vell::ui::WindowRegistry::find(id);
        ASSERT_NE(entry, nullptr) << id;
        auto& object = engine().createObject(entry->className);
        const auto& window = entry->create(object);
        EXPECT_FALSE(window.componentName.empty()) << entry->className << " names no component";
        const Window shown{window.packageName, window.componentName};
        (window.windowData.windowType == vell::ui::UIWindowType::PopUp ? popUps : others).insert(shown);
        object.destroy();
    }
    std::string unlisted, wrong;
    for (const auto& w : popUps)
        if (!listed.count(w)) unlisted += " " + w.first + "/" + w.second;
    for (const auto& w : listed)
        if (others.count(w) && !popUps.count(w)) wrong += " " + w.first + "/" + w.second;
    EXPECT_EQ(unlisted, "") << "pop-up windows the overlays do not list as dialogs";
    EXPECT_EQ(wrong, "") << "windows listed as dialogs whose classes show them full screen";
}

}  // namespace
