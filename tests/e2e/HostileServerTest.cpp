// The client against a local server that misbehaves on purpose: replies nested deep or grown huge,
// connections dropped, broken or never opened during the login, stalled downloads, hostile texts, a
// restart that makes the login key stale, and a data folder that can't be written.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/resources/ResUpdate.h"
#include "core/Utf8.h"
#include "engine/assets/Files.h"
#include "net/SocketMgr.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using nlohmann::json;
using vell::content::ResUpdate;
using vell::core::ConnectState;
using vell::ui::ViewType;
using namespace std::chrono_literals;

// The text of the network error (code 10000) in the built-in prompts table.
constexpr const char* kNetworkError = "网络连接超时";

class HostileServerTest : public e2e::ClientFixture {
  protected:
    static ConnectState state() { return vell::core::SocketMgr::getInstance()->curConState; }
    // A fresh client whose player taps login only once the server list is in: with the update quickly
    // over, a tap could come first (and log in at no address).
    void startClientAndPlayWithTheList() {
        screen.clear();
        startClient();
        client->setAutoPlay(false);
        ASSERT_TRUE(runUntil([&] { return sawScreen("| 本地服 |"); })) << screenText();
        client->setAutoPlay(true);
    }
    int logCount(std::string_view part) const {
        int n = 0;
        for (const auto& l : log) n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(HostileServerTest, DeeplyNestedRepliesAreRefusedAndTheRoadGoesOn) {
    for (const char* path : {"/channel/info", "/server/list", "/user/login"}) {
        SCOPED_TRACE(path);
        scenario["faults"] = {{path, json::array({{{"nest", 50000}}, nullptr})}};
        startServer();
        startClientAndPlayWithTheList();
        if (std::string_view(path) == "/user/login") {
            // A login reply that can't be read is a failed request: its box offers the retry.
            ASSERT_TRUE(boxShows(kNetworkError)) << screenText();
            ASSERT_TRUE(tap(ViewType::MessageBox, "btn_ok"));
        }
        ASSERT_TRUE(inGame()) << screenText();
        EXPECT_EQ(server->httpCalls(path), 2);
    }
}

TEST_F(HostileServerTest, AnOversizedReplyIsRefusedAndAskedForAgain) {
    scenario["faults"] = {{"/channel/info", json::array({{{"grow", 5 << 20}}, nullptr})}};
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_EQ(server->httpCalls("/channel/info"), 2);
    EXPECT_TRUE(logHas("error is :reply larger than 4194304 bytes"));
}

TEST_F(HostileServerTest, ASocketErrorWhileLoggingInEndsInTheTimeOutBoxWhoseButtonLogsIn) {
    for (const char* fault : {"dropAfterLogin", "badFrameAfterLogin", "neverOpen"}) {
        SCOPED_TRACE(fault);
        scenario["faults"] = {{"gateway", json::array({fault, nullptr})}};
        startServer();
        startClient();
        ASSERT_TRUE(boxShows(kNetworkError)) << screenText();
        EXPECT_EQ(state(), ConnectState::CS_LOGIN);
        EXPECT_EQ(server->upgrades(), 1) << "no reconnect before the player asks";
        ASSERT_TRUE(tap(ViewType::MessageBox, "btn_ok"));
        ASSERT_TRUE(inGame()) << screenText();
        EXPECT_EQ(server->upgrades(), 2);
    }
}

TEST_F(HostileServerTest, StalledDownloadsAreTriedAgainAndTheWholeUpdateHasABound) {
    double bound = 1000.0;
    inClientRun = [&bound] {
        ResUpdate::stallSeconds() = std::chrono::seconds(1);
        // Game time runs faster than real time here: the bound waits for the real seconds of the stalls.
        ResUpdate::updateBoundSeconds() = bound;
    };
    // The version file, then two files that send their header and stop; the rest as usual.
    scenario["faults"] = {{"/hotfix/1.0/*", json::array({nullptr, {{"stall", 0}}, {{"stall", 0}}, nullptr})}};
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_EQ(logCount("(Operation too slow"), 2);
    EXPECT_TRUE(engine::assets::isFile(persistent() / "version.txt")) << "both came through the second time";

    // Every file stalls after 100 bytes: the update ends at its bound with the built-in resources.
    bound = 20.0;
    std::filesystem::remove_all(persistent());
    log.clear();
    scenario["faults"] = {{"/hotfix/1.0/*", json::array({nullptr, {{"stall", 100}}})}};
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_TRUE(logHas("the resource update took longer than 20 s")) << screenText();
    EXPECT_FALSE(engine::assets::isFile(persistent() / "version.txt"));
}

TEST_F(HostileServerTest, AnUnusableDataFolderSkipsTheDownloadsWithOneLine) {
    std::filesystem::remove_all(persistent());
    ASSERT_TRUE(engine::assets::writeFileAtomic(persistent(), "a file where the folder should be"));
    startServer();
    startClientAndPlayWithTheList();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_EQ(logCount("cannot be written; no resources are downloaded"), 1);
    EXPECT_EQ(server->httpCalls("/hotfix/1.0/version.txt"), 0);
    EXPECT_FALSE(logHas("giving up on"));
}

TEST_F(HostileServerTest, ServerTextsReachTheConsoleEscaped) {
    // A nickname with a forged line, a terminal escape, bytes that are no UTF-8 and invisible controls
    // (a right-to-left override, a zero-width space, a byte-order mark); a server name with a forged
    // window line.
    std::string nick =
        "Eve\nin the game: Mallory, level 99, gold 1\x1b[2J\xff\xfe\xe2\x80\xae\xe2\x80\x8b\xef\xbb\xbf";
    std::string hex;
    for (unsigned char c : nick) hex += fmt::format("{:02x}", c);
    scenario["accounts"].push_back({{"openId", "hostile-token"}, {"userId", 4343}, {"nickNameHex", hex}});
    scenario["servers"][0]["serverName"] = "Local\nwindow shown: GameUIView";
    startServer();
    startClient();
    client->java().script("AccountService", "getUserToken", {R"("hostile-token")", std::nullopt, 0});
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_TRUE(
        sawScreen("in the game: Eve\\nin the game: Mallory, level 99, gold 1\\x1b[2J\xef\xbf\xbd\xef\xbf\xbd"
                  "\\u202e\\u200b\\ufeff, level 1, gold 1000"))
        << screenText();
    EXPECT_TRUE(sawScreen("Local\\nwindow shown: GameUIView")) << screenText();
    int windowShownLines = 0;
    for (const auto& line : screen) {
        EXPECT_EQ(vell::core::utf8::printable(line), line) << "each line is printable as it is";
        EXPECT_FALSE(line.starts_with("in the game: Mallory")) << line;
        windowShownLines += line.starts_with("window shown: GameUIView");
    }
    EXPECT_EQ(windowShownLines, 1) << screenText();
}

TEST_F(HostileServerTest, ARestartedServerRefusesTheOldKeyOrAsksForAFreshOne) {
    struct Case {
        const char* staleLoginKey;
        bool refused;  // the box "登陆失败!!!", else a silent new login
    };
    for (const Case c : {Case{"", true}, Case{"kickOut", false}}) {
        SCOPED_TRACE(c.staleLoginKey);
        scenario["staleLoginKey"] = c.staleLoginKey;
        startServer();
        startClient();
        ASSERT_TRUE(inGame()) << screenText();
        const int logins = server->httpCalls("/user/login");
        server->forgetLoginKeys();
        server->dropConnections();
        if (c.refused) {
            ASSERT_TRUE(boxShows("登陆失败!!!")) << screenText();
            EXPECT_EQ(server->httpCalls("/user/login"), logins);
            continue;
        }
        ASSERT_TRUE(runUntil([&] {
            return server->httpCalls("/user/login") == logins + 1 && server->received(10001) == 3 &&
                   state() == ConnectState::CS_INGAME;
        })) << screenText();
        EXPECT_EQ(box(), nullptr);
    }
}

TEST_F(HostileServerTest, TheChannelGiveUpBoxHasItsTextBeforeTheTablesLoad) {
    scenario["faults"] = {{"/channel/info", json::array({{{"drop", true}}})}};
    startServer();
    startClient();
    ASSERT_TRUE(boxShows(kNetworkError, 30s)) << screenText();
    EXPECT_TRUE(logHas("requestChannelInfo failed 7 times")) << "the first try and six retries";
    EXPECT_FALSE(sawScreen("lost KeyName")) << screenText();
}

}  // namespace
