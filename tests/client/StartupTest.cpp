/*
 * Runs the client's start-up on the test engine, from the bootstrap scene up to the objects made
 * after the update, and checks what exists at each stage. The fixture installs an in-memory
 * resource store and a script runner that records the module name together with a snapshot of the
 * managers alive at that moment. A test loads scene 0, steps frames until GameMain has started,
 * delivers the channel information by hand and steps again. Settings, hooks and the script runner
 * go in before the frames that use them, because start-up reads them as it runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/Scenes.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/AudioMgr.h"
#include "core/ContentHooks.h"
#include "core/EngineAccess.h"
#include "core/EngineFixture.h"
#include "core/GameCore.h"
#include "core/LuaController.h"
#include "engine/assets/MemoryAssetStore.h"
#include "engine/ui/Package.h"
#include "engine/ui/Ui.h"
#include "login/Account.h"
#include "login/ChannelMgr.h"
#include "login/EnterViewCxtData.h"
#include "model/Data.h"
#include "net/SocketMgr.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UICenterMasterManager.h"
#include "ui/framework/UIMgr.h"

using namespace vell;

namespace {

// What exists when each script runs.
struct Snapshot {
    bool coreManagers = false;
    bool data = false;
    bool effects = false;
    bool account = false;
    bool commands = false;
};

struct StartupTest : EngineFixture {
    StartupTest() {
        // Both flags sit behind static accessors, so a value set by an earlier test in the same
        // process would still stand here. The first test expects resUpdateFinish to go from false
        // to true.
        content::ResUpdate::resUpdateFinish() = false;
        EnterViewCxtData::firstCheck() = false;
        // Resources of their own: no hot-fix address and an empty table manifest.
        auto store = std::make_unique<engine::assets::MemoryAssetStore>();
        store->addText("data/config_cn", "[]");
        // The UI packages the start-up adds.
        for (std::string_view path : {"bnd/common", "bnd/game", "bnd/enter"})
            store->addText(engine::ui::Packages::descriptionName(path),
                           std::string(*Bnd::builtinPackage(path)));
        // These two get a minimal description with no items, for example {"id": "sounds", "name":
        // "sounds", "items": []}, stored under the description name of bnd/sounds.
        for (std::string_view name : {"sounds", "effects"})
            store->addText(engine::ui::Packages::descriptionName("bnd/" + std::string(name)),
                           R"({"id": ")" + std::string(name) + R"(", "name": ")" + std::string(name) +
                               R"(", "items": []})");
        // The store is handed over here, so every text has to be added before this call.
        content::ResMgr::setStore(std::move(store));
        // The runner is called in place of a real script, so the snapshot shows the state before
        // the start-up goes on. The prefixed copy in lines lets script runs be ordered against
        // other logged lines.
        core::LuaController::setScriptRunner([this](std::string_view module) {
            scripts.emplace_back(module);
            lines.push_back("script " + std::string(module));
            snapshots.push_back(snapshot());
        });
    }
    // The runner captures this, so it is replaced with an empty function before the fixture's
    // members go away.
    ~StartupTest() override { core::LuaController::setScriptRunner({}); }

    // The channel information arrives (the channel server's part of the road): no update box.
    static void channelArrives() {
        auto info = std::make_shared<ChannelInfo>();
        info->gameVersion = "1.0,1.0";
        // The instance is used without a null check, so tests call this after the frames that
        // start GameMain.
        ChannelMgr::getInstance()->channelInfoP->Value(std::move(info));
    }

    Snapshot snapshot() const {
        // The local named core does not hide the namespace: a name before :: is looked up among
        // namespaces and types, not variables.
        auto* core = core::GameCore::It();
        // The null test on core comes first, so before the root object exists the chain stops and
        // coreManagers is false.
        const bool managers = core && core->getComponent<core::LuaController>() &&
                              core::SocketMgr::getInstance() && core::AudioMgr::getInstance() &&
                              content::ResMgr::getInstance() && ui::UIMgr::getInstance() &&
                              core->getComponent<ui::UICenterMasterManager>();
        auto* socket = core::SocketMgr::getInstance();
        // Commands count as registered once the socket manager exists and its cmdList holds
        // something.
        return {managers, Data::getInstance() != nullptr, ui::EffectMgr::getInstance() != nullptr,
                Account::getInstance() != nullptr, socket && !socket->cmdList.empty()};
    }
    std::size_t lineIndex(std::string_view text) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        // A text that was not logged gives lines.size(), above every real index, so an EXPECT_LT
        // with it on the left fails.
        return lines.size();
    }

    std::vector<std::string> scripts;
    // Under the fixture's runner, snapshots[i] belongs to scripts[i].
    std::vector<Snapshot> snapshots;
};

}  // namespace

TEST_F(StartupTest, RunsInTheFixedOrderThroughTheUpdate) {
    // The client's start-up sets the content layer's hooks itself: core reaches the update through them.
    core::ContentHooks::set(nullptr);
    core::addClientScenes(engine());
    engine().loadScene(0);
    frames(1);  // the bootstrap scene loads the main scene
    EXPECT_EQ(engine().activeScene(), 1);

    frames(1);  // GameMain starts: the core managers, then script "main"
    ASSERT_EQ(scripts, (std::vector<std::string>{"main"}));
    EXPECT_TRUE(snapshots[0].coreManagers);
    EXPECT_FALSE(snapshots[0].data);
    EXPECT_EQ(Data::getInstance(), nullptr);

    channelArrives();
    frames(3);  // the enter screen starts the update, which finishes
    ASSERT_EQ(scripts, (std::vector<std::string>{"main", "test"}));
    // This snapshot was taken inside "test", so the four false values show that these objects come
    // after that script. The snapshot taken below finds them all present.
    EXPECT_FALSE(snapshots[1].data);
    EXPECT_FALSE(snapshots[1].effects);
    EXPECT_FALSE(snapshots[1].account);
    EXPECT_FALSE(snapshots[1].commands);
    EXPECT_TRUE(content::ResUpdate::resUpdateFinish());

    const Snapshot after = snapshot();
    EXPECT_TRUE(after.data);
    EXPECT_TRUE(after.effects);
    EXPECT_TRUE(after.account);
    EXPECT_TRUE(after.commands);
    EXPECT_EQ(Data::getInstance()->dataMgrList.size(), 23u);

    // The finish handlers in the order of subscription: GameCore, the enter screen, GameMain.
    EXPECT_LT(lineIndex("script test"), lineIndex("enter screen: ready"));
    EXPECT_LT(lineIndex("enter screen: ready"), lineIndex("GameMain: keeps running"));

    auto* root = core::GameCore::It();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "vellGameCore");
    EXPECT_TRUE(root->gameObject().keptAcrossScenes());
    EXPECT_FALSE(engine().input().multiTouchEnabled());
    // No step failed; the enter screen's login character finds no skeleton in this test's resources.
    for (const auto& e : engineErrors) EXPECT_EQ(e, "no skeleton data");
}

TEST_F(StartupTest, TheDesignSizeTheFontAndTheBackgroundFlagReachTheEngine) {
    core::addClientScenes(engine());
    engine().device().setScreenSize(1080, 1920);
    engine().loadScene(0);
    frames(2);
    auto* toolkit = engine::ui::Ui::current();
    ASSERT_NE(toolkit, nullptr);
    EXPECT_EQ(toolkit->defaultFont(), "SimHei");
    EXPECT_TRUE(toolkit->syntheticBold("SimHei"));
    EXPECT_EQ(toolkit->root().designSize(), (engine::runtime::Vec2{750, 1334}));
    EXPECT_EQ(toolkit->root().matchMode(), engine::ui::ScreenMatchMode::MatchWidth);  // a phone
    // Matching the width gives 1080 / 750 = 1.44; the height would give 1920 / 1334, about 1.439.
    EXPECT_FLOAT_EQ(toolkit->root().contentScale(), 1080.0f / 750);
    EXPECT_FALSE(engine().runInBackground());

    channelArrives();
    frames(3);
    ASSERT_NE(Data::getInstance(), nullptr);
    EXPECT_TRUE(engine().runInBackground());
    // A background event no longer stops the frames.
    const auto frameCount = engine().time().frameCount();
    engine().enterBackground();
    frames(1);
    EXPECT_EQ(engine().time().frameCount(), frameCount + 1);
    engine().enterForeground();
}

TEST_F(StartupTest, ThePlayersSoundsOffReachesTheToolkitAtStart) {
    // Stored before the scene loads, so that the start-up itself has to carry the value to the
    // toolkit.
    core::settingsStore().setFloat("EffectSoundCtrlKey", 0.0f);
    core::addClientScenes(engine());
    engine().loadScene(0);
    frames(2);
    auto* toolkit = engine::ui::Ui::current();
    ASSERT_NE(toolkit, nullptr);
    EXPECT_FLOAT_EQ(toolkit->soundVolume(), 0.0f);
}

TEST_F(StartupTest, AFailingTestScriptStopsTheSecondHalf) {
    core::LuaController::setScriptRunner([this](std::string_view module) {
        // The name is recorded before the throw, so "test" still appears in scripts although it
        // failed.
        scripts.emplace_back(module);
        if (module == "test") throw std::runtime_error("hot fix broke");
    });
    core::addClientScenes(engine());
    engine().loadScene(0);
    frames(2);
    channelArrives();
    frames(3);
    EXPECT_EQ(scripts, (std::vector<std::string>{"main", "test"}));
    // The exception ends up in engineErrors instead of leaving frames, and Data is not created.
    EXPECT_EQ(Data::getInstance(), nullptr);
    EXPECT_FALSE(engineErrors.empty());
}
