// An area that registers itself through its entry: its window by id, its launcher by name, its row
// by id, its window placed by the fixed order of ids.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "tests/ui/WindowFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/WindowDispatch.h"

namespace vell::ui::test {
namespace {

struct FeatureModuleTest : WindowFixture {
    FeatureModuleTest() {
        // A static can be used by the rows' lambdas without a capture. It outlives the fixture, so
        // it is set back to 0 for each test.
        static int opened = 0;
        opened = 0;
        openedCount = &opened;
        module.name = "sample";
        // The hero row stands before the main row on purpose: the order test expects the opposite
        // order.
        module.windows = {VELL_WINDOW_ROW(HeroWin, ViewType::Hero), VELL_WINDOW_ROW(MainWin, ViewType::Main)};
        module.launchers = {{"showSampleHero", [](UIMgr& ui, const WindowArgs&) {
                                 ++opened;
                                 ui.ShowWindow(ViewType::Hero, ShowWindowData{});
                             }}};
        module.dispatch = {{ViewType::Hero, [](UIMgr& ui, const WindowArgs& args) {
                                // Counts before it looks at the argument, so a test can tell a row
                                // that ran and opened nothing from one that never ran.
                                ++opened;
                                if (argValue<int32_t>(args, 0) == 7)
                                    ui.ShowWindow(ViewType::Hero, ShowWindowData{});
                            }}};
        // Comes before regisiterUI so that the module's rows are in place when the windows are
        // registered.
        FeatureModules::install({&module});
        ui->regisiterUI();
    }
    FeatureModule module;
    int* openedCount = nullptr;
};

TEST_F(FeatureModuleTest, ItsWindowIsReachableByIdInTheFixedOrder) {
    // The main window comes before the hero window in the order of ids, whatever the rows say.
    ASSERT_EQ(mgr->managedWindowIds.size(), 2u);
    EXPECT_EQ(mgr->managedWindowIds[0], static_cast<int>(ViewType::Main));
    EXPECT_EQ(mgr->managedWindowIds[1], static_cast<int>(ViewType::Hero));
    ASSERT_NE(WindowRegistry::find(static_cast<int>(ViewType::Hero)), nullptr);
    EXPECT_EQ(WindowRegistry::find(static_cast<int>(ViewType::Hero))->className, "HeroWin");
    show(ViewType::Hero);
    EXPECT_NE(window(ViewType::Hero), nullptr);
}

TEST_F(FeatureModuleTest, ItsLauncherIsReachableByName) {
    const LauncherRow* launcher = FeatureModules::launcher("showSampleHero");
    ASSERT_NE(launcher, nullptr);
    // Runs the launcher without arguments. The counter shows that the module's own function was
    // called.
    launcher->run(*ui, std::nullopt);
    EXPECT_EQ(*openedCount, 1);
    EXPECT_NE(window(ViewType::Hero), nullptr);
    EXPECT_EQ(FeatureModules::launcher("showNothing"), nullptr);
}

TEST_F(FeatureModuleTest, ItsDispatchRowOpensByIdWithArguments) {
    // The number 7 is what the row accepts, so the window opens and the call reports true.
    EXPECT_TRUE(ui->ShowWindow(ViewType::Hero, std::vector<std::any>{int32_t{7}}));
    EXPECT_EQ(*openedCount, 1);
    EXPECT_NE(window(ViewType::Hero), nullptr);
    // A malformed array reaches the row, which opens nothing.
    EXPECT_FALSE(ui->ShowWindow(ViewType::Hero, std::vector<std::any>{std::string("x")}));
    // The string is not the expected number. The counter still goes from 1 to 2, while ShowWindow
    // returns false.
    EXPECT_EQ(*openedCount, 2);
}

TEST_F(FeatureModuleTest, ItsHooksAreSetOnInstallAndClearedWithTheNextInstall) {
    // Has hooks but no windows, launchers or dispatch rows.
    FeatureModule withHooks{.name = "hooks",
                            .hooks = [](FeatureHooks& h) { h.hasJoinInUnion = [] { return true; }; }};
    FeatureModules::install({&withHooks});
    ASSERT_TRUE(FeatureHooks::current().hasJoinInUnion);
    EXPECT_TRUE(FeatureHooks::current().hasJoinInUnion());
    // Installing an empty list replaces the former modules, and the hook they set is empty again.
    FeatureModules::install({});
    EXPECT_FALSE(FeatureHooks::current().hasJoinInUnion);
}

}  // namespace
}  // namespace vell::ui::test
