// Test seams of the login road: an engine on a fake clock, the network layer's fakes, a recording
// window side, scratch settings and protected storage, and the in-process Java side of the SDK.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/ServiceFixture.h"
#include "engine/java/DesktopActivity.h"
#include "engine/runtime/Log.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"
#include "model/Data.h"
#include "net/Event.h"
#include "net/HttpNetWork.h"
#include "net/NetFakes.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"
#include "platform/cross/RunOnMainThread.h"
#include "platform/mock/ProtectedStore.h"

namespace logintest {

// What the login logic showed.
struct RecordingLoginUi : LoginUi {
    // The action is stored and not run. A test plays the player's press by calling it, and can
    // first check what was shown.
    struct Box {
        std::string text;
        std::string left, right;  // labels of a two-button box
        std::function<void()> action;
    };
    std::vector<Box> boxes;
    std::vector<std::string> tips;
    std::vector<std::string> opened;
    std::vector<std::string> calls;  // the window operations, in order
    int quits = 0;

    void showMessageBox(const std::string& text, std::function<void()> onButton) override {
        // Empty labels tell a one-button box from a two-button one in the shared list.
        boxes.push_back({text, "", "", std::move(onButton)});
    }
    void showTwoButtonBox(const std::string& text, const std::string& leftLabel,
                          const std::string& rightLabel, std::function<void()> onRight) override {
        // The interface passes an action for the right button only, so `action` stands for that
        // button here.
        boxes.push_back({text, leftLabel, rightLabel, std::move(onRight)});
    }
    void showTipBox(const std::string& text) override { tips.push_back(text); }
    void openURL(const std::string& url) override { opened.push_back(url); }
    void quitApplication() override { ++quits; }
    void showCreateName() override { calls.push_back("showCreateName"); }
    void showLogin() override { calls.push_back("showLogin"); }
    void destroyEnter() override { calls.push_back("destroyEnter"); }
    void showMainTopBar() override { calls.push_back("showMainTopBar"); }
    void showMain() override { calls.push_back("showMain"); }
};

// A folder of its own for the protected store, removed at the end.
class ScratchSecrets {
  public:
    // The random suffix keeps test processes that run side by side out of each other's folders.
    ScratchSecrets() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("vell-secrets-" + std::to_string(rd()));
        store_ = std::make_unique<Orrin::Mock::ProtectedStore>(dir_);
        // LoginStore gets a plain pointer while this object keeps the ownership, so the pointer
        // has to be withdrawn before the store is destroyed.
        LoginStore::installSecrets(store_.get());
    }
    ~ScratchSecrets() {
        // Order matters: first withdraw the pointer, then destroy the store, and remove its folder
        // last, when nothing uses it any more.
        LoginStore::installSecrets(nullptr);
        store_.reset();
        // With an error code, `remove_all` reports a file it cannot delete instead of throwing,
        // which would end the process from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Orrin::Mock::ProtectedStore& store() { return *store_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<Orrin::Mock::ProtectedStore> store_;
};

inline engine::java::DesktopConfig desktopConfig() {
    engine::java::DesktopConfig c;
    c.deviceId = "device-7";
    c.retailId = "1";
    return c;
}

class LoginFixture : public ::testing::Test {
  protected:
    LoginFixture() {
        engine::java::setCurrentActivity(&java);
        // Silences the normal output for the test and keeps the old one, which the destructor puts
        // back.
        previousOutput = engine::runtime::Log::setOutput({});
        engineLog = engine::runtime::Log::addListener([this](const engine::runtime::LogMessage& m) {
            std::lock_guard lock(logMutex);  // entries may come from the I/O threads
            log.emplace_back(m.text);
        });
        vell::core::DebugTool::isOpen() = true;
        vell::core::DebugTool::setSink(
            [this](engine::runtime::LogLevel, std::string_view line, std::string_view) {
                std::lock_guard lock(logMutex);
                log.emplace_back(line);
            });
        // The raw pointer is taken before the move because NetServices owns the fake afterwards.
        // The same pattern follows for `http` and `ui`, and the pointers are valid only while
        // those fakes stay installed.
        auto fakeUi = std::make_unique<nettest::FakeUi>();
        netUi = fakeUi.get();
        vell::core::NetServices::setUi(std::move(fakeUi));
        auto fakeHttp = std::make_unique<nettest::FakeHttp>();
        http = fakeHttp.get();
        vell::core::NetServices::setHttp(std::move(fakeHttp));
        auto recording = std::make_unique<RecordingLoginUi>();
        ui = recording.get();
        LoginUi::set(std::move(recording));
        vell::core::GameConfig::serverVersion() = "1.0";
        vell::core::GameConfig::hotFixResUrl().clear();
        root = &engine.engine().createObject("vellGameCore");
        socket = &root->addComponent<vell::core::SocketMgr>();
        // Fills the command list of this test's own socket, so every fixture starts with a freshly
        // registered protocol.
        ProtocolCMDList::initProtocol(socket->cmdList);
    }

    ~LoginFixture() override {
        // The engine quits first, while the log, the fakes and the Java activity are all still
        // there for whatever its components do on the way out.
        engine.engine().quit();
        // The sink writes into this fixture, which ends before the run does.
        vell::core::DebugTool::setSink({});
        engine::runtime::Log::setOutput(previousOutput);
        engine::java::setCurrentActivity(nullptr);
    }

    // The managers of the start-up, in their order.
    void startManagers() {
        channel = &root->addComponent<ChannelMgr>();
        area = &root->addComponent<AreaDataMgr>();
    }

    void frames(int n = 1, double dt = 0.02) { engine.run(n, dt); }
    void runFor(double seconds, double dt = 0.05) {
        // The slack absorbs rounding in the summed time. One second at 0.05 is 20 frames; a sum
        // that lands just below 1.0 would otherwise add a 21st.
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.run(1, dt);
    }

    // The oldest HTTP request's address without its query, and its query value of key.
    std::string pendingPath() const {
        return http->pending.empty()
                   ? ""
                   : std::string(engine::transport::urlWithoutQuery(http->pending.front().request.url));
    }
    // Needs a waiting request, unlike `pendingPath`, which returns an empty string when there is
    // none. The value comes back as it stands in the address, without decoding.
    std::string pendingQuery(const std::string& key) const {
        const std::string& url = http->pending.front().request.url;
        const auto q = url.find('?');
        if (q == std::string::npos) return "<absent>";
        std::string rest = url.substr(q + 1);
        while (!rest.empty()) {
            const auto amp = rest.find('&');
            const std::string pair = rest.substr(0, amp);
            // The "=" belongs to the compared prefix, so looking for "id" does not match "idx=3".
            // For "a=1&id=2" the first pair fails, the rest becomes "id=2", and "2" is returned.
            if (pair.rfind(key + "=", 0) == 0) return pair.substr(key.size() + 1);
            if (amp == std::string::npos) break;
            rest = rest.substr(amp + 1);
        }
        // Differs from an empty string, so a test can tell a missing key from "key=" with no
        // value.
        return "<absent>";
    }
    // Answers the oldest request and lets the answer arrive.
    void answer(const std::string& body) {
        http->answer(body);
        frames(2);
    }
    void failTransport() {
        // An empty body with an error text stands for a request that got no reply at all, as
        // opposed to a reply with bad content.
        http->answer("", "connection refused");
        frames(2);
    }
    std::vector<std::string> logLines() const {
        // Returns a copy made under the lock, so callers can go through it while I/O threads keep
        // adding lines.
        std::lock_guard lock(logMutex);
        return log;
    }
    bool logHas(const std::string& part) const {
        for (const auto& l : logLines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Members are built in this order and destroyed in reverse, so the settings and the protected
    // store exist before the engine and outlive it.
    vell::test::ScratchSettings settings;
    ScratchSecrets secrets;
    vell::test::FakeClockEngine engine;
    engine::java::DesktopActivity java{desktopConfig()};
    engine::runtime::Log::Output previousOutput;
    mutable std::mutex logMutex;
    std::vector<std::string> log;  // DebugTool's lines and the engine's log entries
    // Declared after the mutex and the list its listener writes to, so it is destroyed before
    // them.
    engine::runtime::Subscription engineLog;
    nettest::FakeUi* netUi = nullptr;
    nettest::FakeHttp* http = nullptr;
    RecordingLoginUi* ui = nullptr;
    engine::runtime::GameObject* root = nullptr;
    vell::core::SocketMgr* socket = nullptr;
    ChannelMgr* channel = nullptr;
    AreaDataMgr* area = nullptr;
};

inline std::string channelReply(const std::string& gameVersion, const std::string& serverListUrl,
                                const std::string& extra = "") {
    // `extra` is pasted inside the "data" object right after a value, so it must begin with a
    // comma, as in ,"a":1. Nothing is escaped, so arguments with quotes or backslashes would break
    // the JSON.
    return R"({"ret":0,"data":{"gameVersion":")" + gameVersion + R"(","serverListUrl":")" + serverListUrl +
           R"(","hotFixResUrl":"http://hot.test/res","updateUrl":"https://store.test/app")" + extra + "}}";
}

}  // namespace logintest
