// The client's start-up road against the local game server: first start with role creation, the
// returning player, refused logins and kicks, the server choice, the language switch, the version
// check and a hot update with changed files; and the log of a whole run keeps every secret out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Language.h"
#include "engine/assets/Files.h"
#include "engine/ui/List.h"
#include "login/Account.h"
#include "login/ChannelMgr.h"
#include "login/EnterUIView.h"
#include "login/LoginLaunchers.h"
#include "model/Data.h"
#include "net/SocketMgr.h"
#include "tests/e2e/ClientFixture.h"
#include "ui/bindings/enter/enterBindings.h"
#include "ui/widgets/MessageBoxUIView.h"

namespace {

using vell::core::ConnectState;
using vell::ui::ViewType;
using namespace std::chrono_literals;

// The tests share the fixture's state: scenario is edited before startServer(), while scripts and
// setAutoPlay() go to the client after startClient(). What the client showed gathers in screen,
// line by line, and the checks search it by substring.
class ClientRoadTest : public e2e::ClientFixture {};

TEST_F(ClientRoadTest, AFirstStartCreatesTheRoleAndReachesTheStreet) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();

    // What the player saw, in order: the enter screen, the update, the create-role window, the street.
    const auto at = [&](std::string_view part) {
        for (size_t i = 0; i < screen.size(); ++i)
            if (screen[i].find(part) != std::string::npos) return i;
        // A text that never appeared gives screen.size(), one past the last index. As the left
        // side of EXPECT_LT it fails, since no result of at() is larger.
        return screen.size();
    };
    EXPECT_LT(at("window shown: EnterUIView"), at("updating resources: 0%"));
    // The load's last step shows the ready page, which draws no progress: 90% is the last drawn.
    EXPECT_LT(at("updating resources: 90%"), at("loading config tables: 90%"));
    EXPECT_LT(at("loading config tables: 90%"), at("the player taps login")) << screenText();
    EXPECT_LT(at("the player taps login"), at("window shown: GameCreateRolerView"));
    EXPECT_LT(at("window shown: GameCreateRolerView"), at("window shown: GameUIView"));
    EXPECT_TRUE(sawScreen("本地服")) << "the chosen server's name on the enter screen";

    const auto rename = server->lastHttpCall("/user/rename");
    ASSERT_TRUE(rename);
    // The test doesn't know the role's name beforehand, so it takes the one the client sent to the
    // server and expects the same name on the street.
    const std::string name = rename->query.at("nickName");
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(sawScreen("in the game: " + name + ", level 1, gold 1000")) << screenText();
    EXPECT_EQ(vell::core::SocketMgr::getInstance()->curConState, ConnectState::CS_INGAME);
    EXPECT_FALSE(shown(ViewType::Enter));
    EXPECT_FALSE(shown(ViewType::CreateRoler));

    // The analytics of the road reached the SDK's monitor service with the custom-event payload.
    int custom = 0;
    // e.data is JSON text whose "data" object holds the payload. Events under other names are
    // skipped and don't count towards the five.
    for (const auto& e : client->java().events()) {
        if (e.name != "qo_extension") continue;
        const auto data = nlohmann::json::parse(e.data)["data"];
        EXPECT_EQ(data["msg_tag"], "vell_custom_event");
        ++custom;
    }
    EXPECT_GE(custom, 5);

    // No secret of the run in the log or on the screen.
    const std::string token = client->java().userToken();
    const std::string key = vell::core::SocketMgr::getInstance()->LoginKey;
    // An empty secret would make the search below meaningless: find("") matches at position 0, so
    // each line would be reported as a leak. These two checks stop the test first with one clear
    // failure.
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(key.empty());
    for (const auto* lines : {&log, &screen})
        for (const auto& line : *lines) {
            EXPECT_EQ(line.find(token), std::string::npos) << line;
            EXPECT_EQ(line.find(key), std::string::npos) << line;
        }
}

TEST_F(ClientRoadTest, AReturningPlayerGoesStraightToTheStreet) {
    // The account goes into the scenario before the server starts. Its openId is the token
    // scripted below, which ties this player to the existing nickname "Road".
    scenario["accounts"].push_back({{"openId", "returning-token"}, {"userId", 4242}, {"nickName", "Road"}});
    startServer();
    startClient();
    // The raw string keeps its inner quotes, so the scripted answer is a quoted string. The openId
    // that reaches the server, checked at the end, has no quotes.
    client->java().script("AccountService", "getUserToken", {R"("returning-token")", std::nullopt, 0});
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_FALSE(sawScreen("GameCreateRolerView"));
    EXPECT_EQ(server->httpCalls("/user/rename"), 0);
    EXPECT_TRUE(sawScreen("in the game: Road, level 1, gold 1000")) << screenText();
    EXPECT_EQ(server->lastHttpCall("/user/login")->query.at("openId"), "returning-token");
}

TEST_F(ClientRoadTest, ARefusedLoginShowsItsBoxAndNeverEntersTheGame) {
    startServer();
    // Set before the client starts, so that its first login already meets the refusal.
    server->setRefuseLogin(true);
    startClient();
    ASSERT_TRUE(boxShows("登陆失败!!!")) << screenText();
    // One more second after the box gives a client that wrongly went on the time to get into the
    // game.
    runFor(1);
    EXPECT_FALSE(client->inGame());
    EXPECT_TRUE(sawScreen("登陆失败!!!")) << screenText();
}

TEST_F(ClientRoadTest, EachKickOutCodeLeadsWhereItShould) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    struct Case {
        int code;         // 0: the server closes the socket
        const char* box;  // the box it shows, if any
        bool relogs;      // logs in again by itself
        bool closeBox;    // the box's close, not its button, leads back
    } cases[] = {
        {1, nullptr, false, false},
        {5, "您的账号已被管理员封禁!", false, false},
        {5, "您的账号已被管理员封禁!", false, true},
        {6, nullptr, true, false},
        {7, "您的账号已在别地登陆!", false, false},
        {7, "您的账号已在别地登陆!", false, true},
        {8, nullptr, true, false},
        {0, "网络连接失败,请检查网络!", false, true},
    };
    // Each case needs a client in the game at its start. The wait at the end of the body brings it
    // back there, so the cases can follow each other on one server.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << (c.closeBox ? " closed" : ""));
        // The server's count of logins runs on over all cases, so each case compares with the
        // value from before its own kick.
        const int logins = server->received(10001);
        if (c.code == 0) {
            server->closeConnections(4000, "maintenance");
        } else {
            server->kickOut(c.code);
        }
        // Leaving CS_INGAME must be seen first. Without this, the checks below could run against
        // the connection from before the kick.
        ASSERT_TRUE(runUntil(
            [] { return vell::core::SocketMgr::getInstance()->curConState != ConnectState::CS_INGAME; },
            10s));
        if (c.box) {
            ASSERT_TRUE(boxShows(c.box));
            // Either way back to the enter screen; the player logs in again.
            ASSERT_TRUE(tap(ViewType::MessageBox, c.closeBox ? "btn_close" : "btn_ok"));
            ASSERT_TRUE(runUntil([] { return shown(ViewType::Enter); })) << screenText();
        }
        // Only code 1 comes in here, having neither a box nor a login of its own. Codes 6 and 8
        // have no box either, but go straight to the wait below.
        if (!c.relogs && !c.box) {
            runFor(3);
            EXPECT_EQ(server->received(10001), logins) << "closed without a new login";
            // The player is left on the street without a connection; the next start logs in.
            startClient();
        }
        // Both conditions are needed: the count proves that a new login arrived, and the state
        // proves that it was carried through to the game.
        ASSERT_TRUE(runUntil([&] {
            return server->received(10001) > logins &&
                   vell::core::SocketMgr::getInstance()->curConState == ConnectState::CS_INGAME;
        })) << screenText();
    }
}

TEST_F(ClientRoadTest, ServerStatusCodesShowTheirTextAndOnlyTheClosedServerLeavesTheGame) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    struct Case {
        int code;
        const char* text;
        bool leaves;
    } cases[] = {
        {9, "登錄失敗", false},
        {15, "賬號異常", false},
        {10, "伺服器已關閉", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const int logins = server->received(10001);
        server->kickOut(c.code);
        ASSERT_TRUE(boxShows(c.text)) << screenText();
        // The box alone doesn't end the connection, not even for code 10. Leaving comes only after
        // the tap on its button.
        EXPECT_EQ(vell::core::SocketMgr::getInstance()->curConState, ConnectState::CS_INGAME);
        ASSERT_TRUE(tap(ViewType::MessageBox, "btn_ok"));
        // Codes 9 and 15 end here: a second later the client is still in the game and the login
        // count hasn't moved.
        if (!c.leaves) {
            runFor(1);
            EXPECT_TRUE(client->inGame());
            EXPECT_EQ(server->received(10001), logins);
            continue;
        }
        // Out of the game to the enter screen, and the player logs in again.
        ASSERT_TRUE(runUntil([] { return shown(ViewType::Enter); })) << screenText();
        ASSERT_TRUE(runUntil([&] { return server->received(10001) > logins && client->inGame(); }))
            << screenText();
    }
}

TEST_F(ClientRoadTest, AServerChosenOnTheSelectScreenTakesTheLogin) {
    // A complete second server with its own address and call counts. It is created before the
    // scenario is extended, because its baseUrl() goes into the new entry.
    devserver::DevServer second(devserver::DevServer::defaultScenario());
    scenario["servers"].push_back({{"serverId", 2},
                                   {"serverName", "Second"},
                                   {"status", 2},
                                   {"isNewServer", false},
                                   {"gameUrl", second.baseUrl()}});
    startServer();
    startClient();
    // With auto play on, the player would tap login by itself. Off, it leaves the enter screen
    // standing while the test chooses a server.
    client->setAutoPlay(false);
    // The window may not exist yet, in which case the cast gives null and the wait goes on. Page 0
    // must be showing before the area button is tapped.
    ASSERT_TRUE(runUntil([] {
        auto* enter = dynamic_cast<EnterUIView*>(window(ViewType::Enter));
        return enter && enter->page() == 0;
    })) << screenText();
    ASSERT_TRUE(tap(ViewType::Enter, "btn_changeArea"));
    ASSERT_TRUE(runUntil([] { return shown(ViewType::SelecteArea); }));
    runFor(0.5);
    auto* list = dynamic_cast<engine::ui::List*>(window(ViewType::SelecteArea)->getButton("list_item"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numItems(), 2);
    // Index 1 is the entry added above, as the list counts from 0 and keeps the scenario's order.
    ASSERT_TRUE(tap(*list->getChildAt(1)));
    ASSERT_TRUE(runUntil([] { return !shown(ViewType::SelecteArea); }));
    runFor(0.2);
    EXPECT_TRUE(sawScreen("Second")) << screenText();
    EXPECT_EQ(ChannelMgr::getInstance()->gameServerURL(), second.baseUrl() + "/user/login");

    client->setAutoPlay(true);
    ASSERT_TRUE(inGame()) << screenText();
    // The two servers count their calls separately, so 1 here and 0 there show that the login went
    // only to the chosen one.
    EXPECT_EQ(second.httpCalls("/user/login"), 1);
    EXPECT_EQ(server->httpCalls("/user/login"), 0);
}

TEST_F(ClientRoadTest, TheLanguageSwitchLogsOutAndRebuildsTheWindowsInTheNewLanguage) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    ASSERT_EQ(vell::core::Language::langType(), vell::core::LanguageType::HK);
    EXPECT_TRUE(sawScreen("點擊開始遊戲"));

    showGameSetting(*vell::ui::UIMgr::getInstance());
    ASSERT_TRUE(runUntil([] { return shown(ViewType::GameSetting); }));
    ASSERT_TRUE(tap(ViewType::GameSetting, "btn_lan"));
    ASSERT_TRUE(runUntil([] { return shown(ViewType::GameLanguageSetting); }));
    runFor(0.5);
    auto* list =
        dynamic_cast<engine::ui::List*>(window(ViewType::GameLanguageSetting)->getButton("list_item"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(tap(*list->getChildAt(0)));  // simplified Chinese
    ASSERT_TRUE(boxShows("是否切換為简体中文？"));
    // The enter screen was already shown once in the first language. Remembering the length of
    // screen limits the search below to lines written after the switch.
    const size_t before = screen.size();
    ASSERT_TRUE(tap(ViewType::MessageBox, "btn_right"));

    ASSERT_TRUE(runUntil([] { return shown(ViewType::Enter); })) << screenText();
    EXPECT_FALSE(client->inGame());
    runFor(0.5);
    EXPECT_EQ(vell::core::Language::langType(), vell::core::LanguageType::CN);
    // Both texts must stand in the same line: the window's name alone wouldn't tell in which
    // language it was rebuilt.
    bool simplified = false;
    for (size_t i = before; i < screen.size(); ++i)
        simplified = simplified || (screen[i].find("window shown: EnterUIView") != std::string::npos &&
                                    screen[i].find("点击开始游戏") != std::string::npos);
    EXPECT_TRUE(simplified) << screenText();
    // The road runs again from the enter screen, without a second version check.
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_EQ(server->httpCalls("/hotfix/1.0/version.txt"), 1);
}

// In these cases a raised second number alone ("1.0,1.2") offers the update and the player may
// decline. A raised first number ("1.1,1.2") forces it and the game stays closed.
TEST_F(ClientRoadTest, TheVersionCheckLetsThroughOffersOrForcesAnUpdate) {
    struct Case {
        const char* gameVersion;
        const char* box;
        bool reachesGame;
    } cases[] = {
        {"1.0,1.0", nullptr, true},
        {"1.0,1.2", "有新版本，是否前往更新？", true},
        {"1.1,1.2", "發現新版本，請前往更新", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameVersion);
        // The server is started again for each case, after the scenario has its new version pair.
        scenario["channel"]["gameVersion"] = c.gameVersion;
        startServer();
        startClient();
        if (c.box) {
            ASSERT_TRUE(boxShows(c.box)) << screenText();
        }
        if (c.box && c.reachesGame) {
            // The update goes on behind the box under the waiting veil, which takes every touch; once
            // it has gone the player declines the offered update and logs in.
            ASSERT_TRUE(runUntil([] { return !shown(ViewType::NetLoading); })) << screenText();
            ASSERT_TRUE(tap(ViewType::MessageBox, "btn_left"));
        }
        if (c.reachesGame) {
            EXPECT_TRUE(inGame()) << screenText();
        } else {
            // Three seconds without entering the game, and without a request for version.txt, show
            // that the road stops at the forced box.
            runFor(3);
            EXPECT_FALSE(client->inGame());
            EXPECT_EQ(server->httpCalls("/hotfix/1.0/version.txt"), 0) << "no update behind a forced box";
        }
        if (!c.box) {
            EXPECT_FALSE(sawScreen("MessageBoxUIView"));
        }
        stopClient();
        // Lines left from one case would satisfy or break the next one's searches, such as the
        // check that no message box was shown.
        screen.clear();
    }
}

TEST_F(ClientRoadTest, AHotUpdateWithChangedFilesFetchesOnlyThoseOnTheRoad) {
    startServer();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_TRUE(sawScreen("1.0.09"));

    // A new revision of one table and one UI package.
    auto files = devserver::tableBundles(devserver::builtTablesFolder(), "1");
    for (auto& f : devserver::uiPackageBundles(devserver::builtPackagesFolder(), "1"))
        files.push_back(std::move(f));
    // The last character of resPath is the revision, so "tc_vip_1" becomes "tc_vip_2". The other
    // files keep their "_1" names and count as unchanged.
    for (auto& f : files)
        if (f.resPath == "tc_vip_1" || f.resPath == "enter_1") f.resPath.back() = '2';
    devserver::publishHotUpdate(*server, "1.0", "1.0.10", files);
    // The first start may already have fetched this file, so the test compares with the count so
    // far rather than with 0.
    const int items = server->httpCalls("/hotfix/1.0/tc_item_1");

    // Cleared so that the new version and the progress lines can only come from the second start.
    screen.clear();
    startClient();
    ASSERT_TRUE(inGame()) << screenText();
    EXPECT_TRUE(sawScreen("1.0.10")) << screenText();
    EXPECT_TRUE(sawScreen("updating resources"));
    // The "_2" names were first published above, so a total of 1 means one fetch by the second
    // start.
    EXPECT_EQ(server->httpCalls("/hotfix/1.0/tc_vip_2"), 1);
    EXPECT_EQ(server->httpCalls("/hotfix/1.0/enter_2"), 1);
    EXPECT_EQ(server->httpCalls("/hotfix/1.0/tc_item_1"), items) << "unchanged files are not fetched again";
}

}  // namespace
