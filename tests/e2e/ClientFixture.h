// The whole client run headless against the local game server over loopback: real sockets, real
// HTTP, real files in a temporary folder, the in-process Java side of the SDK, a fake clock.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/HeadlessClient.h"
#include "app/Tour.h"
#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Run.h"
#include "core/ServiceFixture.h"
#include "engine/assets/AssetStore.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/ui/LookupReport.h"
#include "engine/ui/Probe.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "login/EnterViewCxtData.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"
#include "net/Event.h"
#include "net/HttpNetWork.h"
#include "net/NetServices.h"
#include "platform/mock/ProtectedStore.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/HotUpdateSite.h"
#include "tools/devserver/NetworkPace.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ClientFixture : public ::testing::Test {
  protected:
    ClientFixture() {
        root_ = fs::temp_directory_path() / ("vell-e2e-client-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::remove_all(root_);
        devserver::linkBuiltInResources(root_ / "builtin");
        fs::create_directories(persistent());
        ::setenv("VELL_DATA", persistent().c_str(), 1);
        secrets_ = std::make_unique<Orrin::Mock::ProtectedStore>(root_ / "secrets");
        previousOutput_ = engine::runtime::Log::setOutput({});
        engineLog_ = engine::runtime::Log::addListener(
            [this](const engine::runtime::LogMessage& m) { log.emplace_back(m.text); });
        setUpProcess();
    }

    ~ClientFixture() override {
        stopClient();
        server.reset();
        engineLog_.reset();
        engine::runtime::Log::setOutput(previousOutput_);
        ::unsetenv("VELL_DATA");
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path persistent() const { return root_ / "data"; }

    // Merges a part of tests/e2e/scenarios/ (by its name) into the scenario: the server's state that
    // the steps before a test's steps would have left.
    void addScenario(const std::string& name) {
        devserver::DevServer::addScenarioPart(scenario,
                                              std::string(VELL_E2E_SCENARIOS) + "/" + name + ".json");
    }

    // The local server with `scenario` and the built resources as its hot update.
    void startServer() {
        server = std::make_unique<devserver::DevServer>(scenario);
        devserver::publishBuiltResources(*server);
    }

    // A fresh client process: a run of its own (its state from the start, then inClientRun), the
    // persistent folder kept.
    void startClient(engine::java::DesktopConfig java = {}) {
        stopClient();
        clientRun_ = std::make_unique<vell::core::Run>();
        pace_ = std::make_unique<devserver::NetworkPace>();
        setUpProcess();
        vell::content::ResMgr::setStore(
            std::make_unique<engine::assets::FileAssetStore>(root_ / "builtin", persistent()));
        if (inClientRun) inClientRun();
        auto fakeClock = std::make_unique<engine::runtime::FakeClock>();
        clock_ = fakeClock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(fakeClock);
        client = std::make_unique<app::HeadlessClient>(
            server->channelInfoUrl(), [this](std::string_view line) { screen.emplace_back(line); },
            std::move(services), std::move(java));
        std::vector<app::TourStep> steps;
        for (auto& step : app::tourSteps())
            if (std::find(tour.begin(), tour.end(), step.feature) != tour.end())
                steps.push_back(std::move(step));
        EXPECT_EQ(steps.size(), tour.size()) << "a feature of the tour has no step";
        client->setTour(std::move(steps));
        client->setPlayGuide(guides);
    }

    // The client of the scenario's player who has entered the street before ("dev", nickname 小德): its
    // road goes straight to the street.
    void startReturningClient() {
        startClient();
        client->java().script("AccountService", "getUserToken", {R"("dev")", std::nullopt, 0});
    }

    void stopClient() {
        client.reset();
        clientRun_.reset();
        pace_.reset();
    }

    // Frames of 0.02 game seconds, each once the network has answered what the client asked, until
    // `done` or `limit` of frames: one a millisecond of it, as many as an idle machine would run then.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
        for (auto frames = limit.count(); frames > 0; --frames) {
            frame();
            if (done()) return true;
        }
        return done();
    }
    void runFor(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) frame();
    }
    void frame() {
        pace_->awaitQuiet(*server, *client->engine().mainThread());
        clock_->advanceSeconds(0.02);
        client->tick(0.02);
        // Work on threads the network's counts don't see (file writes, loads) gets its share.
        std::this_thread::sleep_for(1ms);
    }

    static vell::ui::UIWindowBase* window(vell::ui::ViewType id) {
        auto* ui = vell::ui::UIMgr::getInstance();
        return ui ? ui->GetGameWindow(id) : nullptr;
    }
    static bool shown(vell::ui::ViewType id) {
        auto* w = window(id);
        return w && w->isShown;
    }
    // A player's tap on the object; one that cannot reach it fails the test with what it met instead.
    static bool tap(engine::ui::UiObject& object,
                    engine::ui::probe::TapAt at = engine::ui::probe::TapAt::Centre) {
        const auto tapped = engine::ui::probe::tap(object, at);
        if (!tapped) ADD_FAILURE() << "cannot tap " << tapped.fault;
        return tapped.reached;
    }
    // The same on the object at a dotted path of a shown window's component.
    static bool tap(vell::ui::ViewType id, std::string_view path,
                    engine::ui::probe::TapAt at = engine::ui::probe::TapAt::Centre) {
        auto* w = window(id);
        auto* object = w ? w->getButton(std::string(path)) : nullptr;
        if (!object) ADD_FAILURE() << "the window has no " << path;
        return object && tap(*object, at);
    }
    bool sawScreen(std::string_view part) const {
        for (const auto& l : screen)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool logHas(std::string_view part) const {
        for (const auto& l : log)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // Until the client shows the street window.
    bool inGame() {
        return runUntil([&] { return client->inGame(); });
    }
    // The message box while it is shown.
    static vell::ui::MessageBoxUIView* box() {
        auto* w = window(vell::ui::ViewType::MessageBox);
        return w && w->isShown ? dynamic_cast<vell::ui::MessageBoxUIView*>(w) : nullptr;
    }
    bool boxShows(const std::string& text, std::chrono::milliseconds limit = 10s) {
        return runUntil([&] { return box() && box()->contextData && box()->contextData->msg == text; },
                        limit);
    }
    std::string screenText() const {
        std::string all;
        for (const auto& l : screen) all += l + "\n";
        return all;
    }

    nlohmann::json scenario = devserver::DevServer::defaultScenario();
    // The features whose steps the player tours once in the game, in the tour's order (none: the tests
    // of the road keep still).
    std::vector<std::string> tour;
    // Whether the client plays the guides (only the guide's own test expects them).
    bool guides = false;
    // What a test sets in each client's run before the client starts.
    std::function<void()> inClientRun;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<app::HeadlessClient> client;
    std::vector<std::string> screen;
    std::vector<std::string> log;
    vell::test::ScratchSettings settings;

  private:
    // What the machine gives every run: the settings, the protected store and the log.
    void setUpProcess() {
        // A fresh process reports each lookup its packages miss anew.
        engine::ui::forgetLookupReports();
        vell::core::installSettingsStore(&settings.store());
        LoginStore::installSecrets(secrets_.get());
        vell::core::DebugTool::isOpen() = true;
        vell::core::DebugTool::setSink([this](engine::runtime::LogLevel, std::string_view line,
                                              std::string_view) { log.emplace_back(line); });
    }

    fs::path root_;
    std::unique_ptr<Orrin::Mock::ProtectedStore> secrets_;
    std::unique_ptr<vell::core::Run> clientRun_;
    std::unique_ptr<devserver::NetworkPace> pace_;
    engine::runtime::FakeClock* clock_ = nullptr;
    engine::runtime::Log::Output previousOutput_;
    engine::runtime::Subscription engineLog_;
};

}  // namespace e2e
