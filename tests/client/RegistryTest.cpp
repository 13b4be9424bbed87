// The window table of the whole client: every area's rows in the fixed order of ids.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "client/ClientSetUp.h"
#include "engine/script/LuaState.h"
#include "tests/client/Registrations.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/FeatureModule.h"
#include "ui/framework/UIMgrScript.h"
#include "ui/framework/WindowDispatch.h"

namespace vell::ui::test {
namespace {

// Installs the client's feature list in its constructor, before a test body runs. Each test gets a
// fixture of its own and still calls regisiterUI or regisiterDispatch itself, as it needs the
// window registry or the dispatch rows.
struct RegistryTest : WindowFixture {
    RegistryTest() { FeatureModules::install(client::features()); }

    // An area's launcher reached three ways: by its window's id (the area's dispatch row), from a script
    // by its "UIMgr" name (the area's launcher row), and by the row itself. A window that only records
    // being shown stands in for the area's own.
    template <ViewType Id>
    void expectReachable(const std::string& launcher) {
        SCOPED_TRACE(launcher);
        reg<FakeWindow<Id>>(Id);
        // Destroys the window after looking at it, so one left open by an earlier route cannot
        // make the next route pass. A window that was never made reads as not shown.
        auto shownOnce = [&](auto open) {
            open();
            const bool shown = window(Id) && window(Id)->isShown;
            ui->DestroyWindow({Id});
            return shown;
        };
        // A failed ASSERT leaves this helper only; the calling test goes on to its next launcher.
        ASSERT_NE(WindowDispatch::find(Id), nullptr);
        EXPECT_TRUE(shownOnce([&] { EXPECT_TRUE(ui->ShowWindow(Id, WindowArgs{})); }));
        engine::script::LuaState env;
        openWindowLibrary(env);
        EXPECT_TRUE(shownOnce([&] {
            // The script's assert turns a false or nil result into a script error, so for
            // showItemPack the launcher must both exist and return a true value.
            EXPECT_TRUE(env.run("assert(vell.ui.UIMgr." + launcher + "())", "launcher")) << env.lastError();
        }));
        const LauncherRow* row = FeatureModules::launcher(launcher);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(shownOnce([&] { row->run(*ui, WindowArgs{}); }));
    }
};

TEST_F(RegistryTest, EveryRegisteredIdCreatesItsWindowClass) {
    ui->regisiterUI();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(std::size(kRegistrations), mgr->managedWindowIds.size());
    for (size_t i = 0; i < std::size(kRegistrations); ++i) {
        const auto [id, name] = kRegistrations[i];
        SCOPED_TRACE(id);
        EXPECT_EQ(mgr->managedWindowIds[i], id);
        const auto* entry = WindowRegistry::find(id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->className, name);
        auto& object = engine().createObject(name);
        UIWindowBase& w = entry->create(object);
        // The name typeid gives may be in the compiler's own encoding, so the class name is
        // searched for inside it rather than compared.
        const std::string demangled = typeid(w).name();
        EXPECT_NE(demangled.find(name), std::string::npos);
        // Ids 111 and 112 share one window class, and that class reports 111 under either id.
        EXPECT_EQ(w.ID(), id == 112 ? 111 : id);
        object.destroy();
    }
    // These ids must stay without a registry entry.
    for (int id : {2, 5, 7, 11, 13, 15, 32, 45, 80, 102, 115, 116, 137, 169, 182, 193, 216, 217})
        EXPECT_EQ(WindowRegistry::find(id), nullptr) << id;
    // Registering a second time is refused with an exception.
    EXPECT_THROW(ui->regisiterUI(), std::invalid_argument);
}

TEST_F(RegistryTest, ShopMallTwiceButOnlyOneOpensDirectly) {
    ui->regisiterUI();
    EXPECT_EQ(WindowRegistry::find(111)->className, WindowRegistry::find(112)->className);
    // Asks for 112 and gets a window whose own id is 111, which is logged as a mismatch.
    show(ViewType::GiftShopMall);
    EXPECT_TRUE(loggedAny("[Baseint :111 != shownint :112]"));
    show(ViewType::ShopMall);
    EXPECT_NE(window(ViewType::ShopMall), nullptr);
}

// The rows of the login, street and arena windows that the framework opens by id.
TEST_F(RegistryTest, TheLoginStreetAndArenaRowsOpenTheirWindows) {
    ui->regisiterDispatch();
    FeatureHooks::current().openedByServer = [](GameSystem) { return true; };
    reg<FakeWindow<ViewType::Login>>(ViewType::Login);
    reg<MainWin>(ViewType::Main);
    reg<SceneWin>(ViewType::MainScene);
    reg<TopBar>(ViewType::GameTopBar);
    reg<FakeWindow<ViewType::ArenaHome>>(ViewType::ArenaHome);
    reg<FakeWindow<ViewType::ArenaEnterRound>>(ViewType::ArenaEnterRound);
    // Each pair is the id asked for and the id whose window must appear. They differ for Home
    // alone, which opens MainScene.
    const std::pair<ViewType, ViewType> cases[] = {
        {ViewType::Login, ViewType::Login},         {ViewType::Home, ViewType::MainScene},
        {ViewType::MainScene, ViewType::MainScene}, {ViewType::GameTopBar, ViewType::GameTopBar},
        {ViewType::ArenaHome, ViewType::ArenaHome}, {ViewType::ArenaEnterRound, ViewType::ArenaEnterRound},
    };
    for (const auto& [id, opens] : cases) {
        SCOPED_TRACE(static_cast<int>(id));
        EXPECT_TRUE(ui->ShowWindow(id, std::nullopt));
        EXPECT_TRUE(window(opens) && window(opens)->isShown);
        // Destroys the window that opened, not the id asked for: after Home, MainScene must be
        // gone or the next case would find it already shown.
        ui->DestroyWindow({opens});
    }
}

TEST_F(RegistryTest, AnAreaLauncherIsReachedByIdByScriptNameAndByItsRow) {
    ui->regisiterDispatch();
    expectReachable<ViewType::GameSetting>("showGameSetting");
    expectReachable<ViewType::Bag>("showItemPack");
    expectReachable<ViewType::UnionShop>("showUnionShop");
    engine::script::LuaState env;
    openWindowLibrary(env);
    // Calling a missing field is a script error, so run returns false.
    EXPECT_FALSE(env.run("vell.ui.UIMgr.showNoSuchWindow()", "launcher"));  // no such name is bound
}

}  // namespace
}  // namespace vell::ui::test
