// The hot update and the table load against the local server over loopback, in a temporary folder:
// a first update, an update killed while a file is in flight, and the restart that completes it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/GameConfig.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Digest.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Engine.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"
#include "tools/devserver/NetworkPace.h"
#include "ui/bindings/BuiltinPackages.h"

using namespace vell::content;
namespace assets = engine::assets;
namespace fs = std::filesystem;

namespace {

// Runs a client's hot update and table load to their end; true when the update finished. With the
// server at hand, each frame waits for the client's requests to be answered, so the update's game-time
// bounds see the network as fast however busy the machine; `seconds` of real time only end a stuck run.
bool runClientUpdate(const fs::path& persistent, const std::string& hotFixUrl,
                     const devserver::DevServer* server, double seconds = 60) {
    engine::runtime::Engine engine;
    ResMgr::setStore(std::make_unique<assets::FileAssetStore>(persistent / "builtin", persistent));
    ResUpdate::setHttpClient(nullptr);
    std::unique_ptr<devserver::NetworkPace> pace;
    if (server) pace = std::make_unique<devserver::NetworkPace>();
    ResUpdate::resUpdateFinish() = false;
    vell::core::GameConfig::hotFixResUrl() = hotFixUrl;
    vell::core::GameConfig::serverVersion() = "1.0";
    vell::core::GameConfig::smallVersion() = "07";
    bool finished = false;
    auto handle = ResUpdate::finishEvent().add(vell::core::Callback<>([&] { finished = true; }));
    auto& root = engine.createObject("core");
    root.addComponent<ResMgr>();
    root.addComponent<ResUpdate>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!finished && std::chrono::steady_clock::now() < deadline) {
        if (pace)
            pace->awaitQuiet(*server, *engine.mainThread());
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        engine.tick(0.02);
    }
    ResUpdate::setHttpClient(nullptr);
    return finished;
}

class HotUpdateE2E : public ::testing::Test {
  protected:
    HotUpdateE2E() : server(devserver::DevServer::defaultScenario()) {
        root = fs::temp_directory_path() / ("vell-e2e-update-" + std::to_string(::getpid()));
        fs::remove_all(root);
        files = devserver::tableBundles(devserver::builtTablesFolder(), "1");
    }
    ~HotUpdateE2E() override { fs::remove_all(root); }

    std::string hotFixUrl() const { return server.baseUrl() + "/hotfix"; }
    fs::path localFile(const devserver::HotUpdateFile& f) const {
        return root / "Assets" / f.assetsPath / (f.resPath.substr(0, f.resPath.rfind('_')) + ".assetbundle");
    }
    // Every bundle on disk is one of the published files, whole.
    void expectNoCorruptFile() {
        for (const auto& f : files) {
            auto bytes = assets::readFile(localFile(f));
            if (bytes) {
                EXPECT_EQ(assets::sha256Hex(*bytes), assets::sha256Hex(f.bytes)) << f.resPath;
            }
        }
    }

    devserver::DevServer server;
    fs::path root;
    std::vector<devserver::HotUpdateFile> files;
};

}  // namespace

TEST_F(HotUpdateE2E, UpdatesTablesFromTheLocalServerAndLoadsThem) {
    ASSERT_GT(files.size(), 90u);
    devserver::publishHotUpdate(server, "1.0", "1.0.09", files);
    ASSERT_TRUE(runClientUpdate(root, hotFixUrl(), &server));
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "09");
    EXPECT_EQ(assets::readFile(root / "version.txt"), devserver::versionFileText("1.0.09", files));
    expectNoCorruptFile();
    auto& db = ProtoDatabase::getInstance();
    EXPECT_TRUE(db.GetTypeAndId<vellGameData::TC_VIP>(1));
    ASSERT_TRUE(db.GetData<vellGameData::TC_ITEM>());
    EXPECT_GT(db.GetData<vellGameData::TC_ITEM>()->size(), 0);

    // A new revision of one file: only that file is fetched again.
    const int before = server.httpCalls("/hotfix/1.0/tc_vip_1");
    for (auto& f : files)
        if (f.resPath == "tc_vip_1") f.resPath = "tc_vip_2";
    devserver::publishHotUpdate(server, "1.0", "1.0.10", files);
    ASSERT_TRUE(runClientUpdate(root, hotFixUrl(), &server));
    EXPECT_EQ(server.httpCalls("/hotfix/1.0/tc_vip_2"), 1);
    EXPECT_EQ(server.httpCalls("/hotfix/1.0/tc_vip_1"), before);
    EXPECT_EQ(server.httpCalls("/hotfix/1.0/tc_item_1"), 1);
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "10");
}

// The client half of the next test, run in a process of its own.
TEST(HotUpdateE2EChild, RunsTheUpdate) {
    const char* url = std::getenv("VELL_E2E_HOTFIX_URL");
    const char* folder = std::getenv("VELL_E2E_PERSISTENT");
    if (!url || !folder) GTEST_SKIP() << "run by HotUpdateE2E.AKilledUpdateIsCompletedByTheNextStart";
    // The server is in the parent, which kills this process at the stalled file: no game-time bound
    // may end the update before it gets there, however slow the machine.
    ResUpdate::updateBoundSeconds() = 1e9;
    runClientUpdate(folder, url, nullptr, 120);
}

TEST_F(HotUpdateE2E, AKilledUpdateIsCompletedByTheNextStart) {
    devserver::publishHotUpdate(server, "1.0", "1.0.09", files);
    // One file in the middle of the list hangs until the client process is gone.
    const auto& stalled = files[files.size() / 2];
    const std::string stalledPath = "/hotfix/1.0/" + stalled.resPath;
    std::mutex mutex;
    std::condition_variable cv;
    bool release = false;
    server.addRoute(stalledPath, [&](const devserver::HttpCall&) {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(30), [&] { return release; });
        return devserver::HttpReply{200, "application/octet-stream", stalled.bytes};
    });

    // Everything the child needs is made before fork: it only execs.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("VELL_E2E_HOTFIX_URL=" + hotFixUrl());
    env.push_back("VELL_E2E_PERSISTENT=" + root.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char arg0[] = "test_e2e";
    char arg1[] = "--gtest_filter=HotUpdateE2EChild.RunsTheUpdate";
    char* argv[] = {arg0, arg1, nullptr};
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execve("/proc/self/exe", argv, envp.data());
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (server.httpCalls(stalledPath) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    {
        std::lock_guard lock(mutex);
        release = true;
    }
    cv.notify_all();
    ASSERT_EQ(server.httpCalls(stalledPath), 1) << "the client reached the stalled file";
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_FALSE(fs::exists(root / "version.txt")) << "the version file is written last";
    EXPECT_FALSE(fs::exists(localFile(stalled)));
    EXPECT_TRUE(fs::exists(localFile(files.front())));
    expectNoCorruptFile();

    // The next start fetches what is missing and installs the version.
    ASSERT_TRUE(runClientUpdate(root, hotFixUrl(), &server));
    for (const auto& f : files) EXPECT_TRUE(fs::exists(localFile(f))) << f.resPath;
    expectNoCorruptFile();
    EXPECT_EQ(assets::readFile(root / "version.txt"), devserver::versionFileText("1.0.09", files));
    EXPECT_EQ(vell::core::GameConfig::smallVersion(), "09");
    EXPECT_TRUE(ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_VIP>(1));
}

TEST_F(HotUpdateE2E, UpdatesTheBuiltInUiPackagesAsBundles) {
    auto packages = devserver::uiPackageBundles(devserver::builtPackagesFolder(), "1");
    ASSERT_FALSE(packages.empty());
    files.insert(files.end(), packages.begin(), packages.end());
    devserver::publishHotUpdate(server, "1.0", "1.0.09", files);
    ASSERT_TRUE(runClientUpdate(root, hotFixUrl(), &server));
    expectNoCorruptFile();

    for (std::string_view path : Bnd::builtinPackagePaths()) {
        SCOPED_TRACE(std::string(path));
        ASSERT_TRUE(ResMgr::hasHoxFile(path, ResType::Resource));
        auto bundle = ResMgr::getBundleRes(ResMgr::getHotFixPath(path, ResType::Resource));
        ASSERT_TRUE(bundle);
        auto description = std::dynamic_pointer_cast<assets::TextAsset>(bundle->mainAsset());
        ASSERT_TRUE(description);
        EXPECT_EQ(description->text(),
                  assets::readFile(devserver::builtPackagesFolder() / (std::string(path) + ".ui.json")));
    }
}
