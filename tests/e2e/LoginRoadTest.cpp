// The client's connection against the local game server over loopback: real sockets, real HTTP.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/DebugTool.h"
#include "core/TimeUtil.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "login/Account.h"
#include "model/Data.h"
#include "net/Event.h"
#include "net/NetFakes.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/ProtocolCMDList.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/NetworkPace.h"
#include "ui/framework/UIMgr.h"

namespace {

using namespace std::chrono_literals;
using vell::core::ConnectState;
using vell::core::NetServices;
using vell::core::SocketMgr;

// The one openId of these tests: the server's account, the login request, the expected relogin and
// the search through the log all use it.
constexpr const char* kToken = "SDK-TOKEN-7f3a";

// Stands in for the real login: a relogin is only noted, not carried out, so a test can see which
// openId was asked for while the connection stays in the state the kick-out left.
struct RecordingLogin : vell::core::LoginHooks {
    std::vector<std::string> relogins;
    void loginToGameServer(const std::string& openId) override { relogins.push_back(openId); }
};

// Real server and sockets, but a fake clock, fake UI and fake reachability: game time moves only
// in `frame`, and nothing depends on a window or on the machine's network.
class LoginRoadTest : public ::testing::Test {
  protected:
    LoginRoadTest() {
        // The account has to be in the scenario before the server is made from it; the tests then
        // expect player 4242 for this token.
        scenario["accounts"].push_back({{"openId", kToken}, {"userId", 4242}, {"nickName", "Road"}});
        server = std::make_unique<devserver::DevServer>(scenario);

        // The raw pointer is taken before the clock moves into the engine, which owns it from then
        // on. The UI, login hooks and reachability below follow the same pattern, with NetServices
        // as the owner.
        auto fakeClock = std::make_unique<engine::runtime::FakeClock>();
        clock = fakeClock.get();
        engine::runtime::EngineServices services;
        services.clock = std::move(fakeClock);
        engine = std::make_unique<engine::runtime::Engine>(std::move(services));
        previousOutput = engine::runtime::Log::setOutput({});

        vell::core::DebugTool::isOpen() = true;
        // The sink captures `this`, so the destructor has to take it out again before the fixture
        // is gone.
        vell::core::DebugTool::setSink([this](engine::runtime::LogLevel, std::string_view line,
                                              std::string_view) { log.emplace_back(line); });

        auto fakeUi = std::make_unique<nettest::FakeUi>();
        ui = fakeUi.get();
        NetServices::setUi(std::move(fakeUi));
        auto hooks = std::make_unique<RecordingLogin>();
        login = hooks.get();
        NetServices::setLogin(std::move(hooks));
        auto reach = std::make_unique<engine::transport::SettableReachability>();
        reachability = reach.get();
        NetServices::setReachability(std::move(reach));

        auto& root = engine->createObject("vellGameCore");
        root.addComponent<vell::ui::UIMgr>();
        socket = &root.addComponent<SocketMgr>();
        // The command list is filled while the socket is still idle, before a test can log in and
        // exchange messages.
        ProtocolCMDList::initProtocol(socket->cmdList);
        data = &root.addComponent<Data>();
        account = &root.addComponent<Account>();
    }

    ~LoginRoadTest() override {
        // The engine goes first, while the sink and `log` still exist. `log` is declared after
        // `engine`, so plain member destruction would end it before the engine. `clock`, `socket`,
        // `data` and `account` must not be used after this line.
        engine.reset();
        vell::core::DebugTool::setSink({});
        engine::runtime::Log::setOutput(previousOutput);
    }

    // Runs frames of `dt` game seconds, each once the network has answered what the client asked,
    // until `done` or `limit` of frames: one a millisecond of it, as many as an idle machine would run.
    bool runUntil(const std::function<bool()>& done, double dt = 0.02,
                  std::chrono::milliseconds limit = 10s) {
        // The limit is a number of frames, not a time: 10 s gives at most 10000 frames, which at
        // 0.02 is 200 game seconds. `done` is first asked after a frame, so at least one runs even
        // when it already holds.
        for (auto frames = limit.count(); frames > 0; --frames) {
            frame(dt);
            if (done()) return true;
        }
        return done();
    }
    // Runs `seconds` of game time in frames of `dt`.
    void runFor(double seconds, double dt = 0.05) {
        // Adding up `dt` rounds, so the run can be one frame longer than the division says; the
        // tests leave a margin around the times they check.
        for (double t = 0; t < seconds; t += dt) frame(dt);
    }
    void frame(double dt) {
        // The order matters: answers are waited for first, so they are there for this tick, and
        // the clock moves by the same `dt` before the tick, so code that reads the clock and code
        // that adds up frame times agree.
        pace.awaitQuiet(*server, *engine->mainThread());
        clock->advanceSeconds(dt);
        engine->tick(dt);
        std::this_thread::sleep_for(1ms);
    }

    void logIn() {
        socket->loginToHttp(server->baseUrl() + "/user/login", kToken);
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on
        // without being in the game.
        ASSERT_TRUE(runUntil([&] { return socket->curConState == ConnectState::CS_INGAME; }));
    }

    bool boxShown(const std::string& text) const {
        // The whole text must be equal, and boxes stay in the list until a test clears it, so an
        // earlier box still counts.
        for (const auto& b : ui->boxes)
            if (b.text == text) return true;
        return false;
    }

    nlohmann::json scenario = devserver::DevServer::defaultScenario();
    std::unique_ptr<devserver::DevServer> server;
    devserver::NetworkPace pace;
    engine::runtime::FakeClock* clock = nullptr;
    std::unique_ptr<engine::runtime::Engine> engine;
    engine::runtime::Log::Output previousOutput;
    std::vector<std::string> log;
    nettest::FakeUi* ui = nullptr;
    RecordingLogin* login = nullptr;
    engine::transport::SettableReachability* reachability = nullptr;
    SocketMgr* socket = nullptr;
    Data* data = nullptr;
    Account* account = nullptr;
};

TEST_F(LoginRoadTest, TheClientLogsInAndEntersTheGame) {
    logIn();
    EXPECT_EQ(socket->playerID, 4242);
    EXPECT_EQ(socket->curConState, ConnectState::CS_INGAME);
    EXPECT_EQ(socket->gamehostURL, server->gatewayAddress());
    auto call = server->lastHttpCall("/user/login");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->query.at("openId"), kToken);
    EXPECT_EQ(call->query.at("channelId"), "0");

    auto frames = server->received();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].msgId, ProtoColID::Login);
    EXPECT_EQ(frames[0].playerId, 4242);
    moraline::LoginReq req;
    ASSERT_TRUE(req.ParseFromString(frames[0].body));
    // The key in the first gateway frame must be the one the socket holds.
    EXPECT_EQ(req.loginkey(), socket->LoginKey);

    // The server's clock: its real time against the device's fake one.
    const auto serverNow =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto deviceNow = vell::core::TimeUtil::dataTimeToInt(clock->now());
    // The offset is server time minus device time: with the server at 5000 and the device at 1000
    // it is 4000, and 3997 to 4003 pass. The tolerance covers the time between the server's answer
    // and the reading above.
    EXPECT_NEAR(static_cast<double>(data->offServerTime), static_cast<double>(serverNow - deviceNow), 3.0);
    EXPECT_EQ(vell::core::TimeUtil::timeOffset(), static_cast<int32_t>(data->offServerTime));
    EXPECT_FALSE(ui->maskUp);
}

// Records the class names of the pushes it is registered for, in arrival order.
struct PushRecorder : vell::core::EventHandler {
    std::vector<std::string> names;
    void onPush(const std::string& name, const vell::core::MessagePtr&) { names.push_back(name); }
    // Registration names the handler by text, so the name here has to be the "onPush" that the
    // test passes to `registerIn`.
    const vell::core::MethodTable& eventMethods() const override {
        static const vell::core::MethodTable t{vell::core::method("onPush", &PushRecorder::onPush)};
        return t;
    }
};

TEST_F(LoginRoadTest, ThePlayersDataArrivesInOrderBeforeTheLoginSuccess) {
    PushRecorder recorder;
    const std::vector<std::string> order{"PlayerDataMsg", "GoldDataMsg", "SyncCurrencyData",
                                         "LoginAddGoldMsg", "LoginSuccessMsg"};
    // The pushes come during the login, so the recorder must be registered before it starts.
    for (const auto& name : order) vell::core::Event::registerIn(name, recorder, "onPush");
    logIn();
    // Comparing the whole list also catches a push that is missing or comes twice.
    EXPECT_EQ(recorder.names, order);
}

TEST_F(LoginRoadTest, HeartbeatsFollowEachAnswerAndRecoverFromALostOne) {
    logIn();
    EXPECT_EQ(server->received(ProtoColID::S_GAME_PING), 0);
    // No ping goes out with the login itself; the first is due only after these 4.8 game seconds.
    runFor(4.8);
    EXPECT_EQ(server->received(ProtoColID::S_GAME_PING), 0);
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_GAME_PING) == 1; }));
    ASSERT_TRUE(runUntil(
        [&] { return account->sendTime != 0 && server->received(ProtoColID::S_GAME_PING) == 2; }, 0.05));

    // An unanswered ping is sent again after the network time-out.
    server->setAnswerPings(false);
    // Ping 3 is the first that surely gets no answer. Another 9.5 s pass without a ping, and only
    // then does ping 4 follow.
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_GAME_PING) == 3; }, 0.05));
    runFor(9.5);
    EXPECT_EQ(server->received(ProtoColID::S_GAME_PING), 3);
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_GAME_PING) == 4; }, 0.05));
}

TEST_F(LoginRoadTest, ALoginSlowerThanTheHeartbeatStillGetsOne) {
    // With the replies held back, the Login frame arrives but the login can't finish, so the
    // client stays short of CS_INGAME for as long as the test wants.
    server->holdReplies(true);
    socket->loginToHttp(server->baseUrl() + "/user/login", kToken);
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::Login) == 1; }, 0.1));
    runFor(8, 0.1);  // longer than a heartbeat's wait
    EXPECT_NE(socket->curConState, ConnectState::CS_INGAME);
    server->holdReplies(false);
    ASSERT_TRUE(runUntil([&] { return socket->curConState == ConnectState::CS_INGAME; }, 0.1));
    // The wait for the login sent no ping, and the first one still comes once the client is in the
    // game.
    EXPECT_EQ(server->received(ProtoColID::S_GAME_PING), 0);
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::S_GAME_PING) == 1; }, 0.05));
}

TEST_F(LoginRoadTest, ADroppedSocketIsReconnectedAndLoggedInAgain) {
    logIn();
    server->dropConnections();
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::Login) == 2; }, 0.05));
    // The second Login frame only shows that the request arrived. A retry count back at zero and a
    // lowered mask show that the reconnect is over; the player saw no box.
    ASSERT_TRUE(runUntil([&] { return socket->networker->tryConnectNum == 0 && !ui->maskUp; }));
    EXPECT_EQ(socket->curConState, ConnectState::CS_INGAME);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(LoginRoadTest, ASocketClosedByTheServerReturnsToTheLoginScreen) {
    logIn();
    server->closeConnections(4000, "maintenance");
    ASSERT_TRUE(runUntil([&] { return boxShown("网络连接失败,请检查网络!"); }));
    EXPECT_EQ(socket->curConState, ConnectState::CS_NONE);
    EXPECT_EQ(server->received(ProtoColID::Login), 1) << "a close is not reconnected";
    // Calling the callback plays the player's tap on the box, which leads to the enter screen.
    ui->boxes[0].callback();
    EXPECT_EQ(ui->enterScreens, 1);
}

TEST_F(LoginRoadTest, ReconnectAttemptsRunOutIntoDisconnect) {
    logIn();
    // The login made an upgrade of its own, so only the difference counts the reconnects. The
    // server counts refused upgrades too, which is how the 11 attempts show.
    const int before = server->upgrades();
    server->setRefuseUpgrades(true);
    server->dropConnections();
    ASSERT_TRUE(runUntil([&] { return boxShown("网络连接失败,请检查网络!"); }, 0.1, 30s));
    EXPECT_EQ(server->upgrades() - before, 11);
    EXPECT_EQ(socket->curConState, ConnectState::CS_NONE);
    EXPECT_FALSE(socket->networker->autoReConnect);
}

TEST_F(LoginRoadTest, KickOutCodesLeadWhereTheyShould) {
    struct Case {
        int code;
        ConnectState state;
        std::string box;
        bool relogin;
    };
    // An empty `box` means that no box at all may open. Code 42 leaves the client in the game
    // without one, while 9 also stays in the game but opens a box with the bare key, as no text is
    // found for it.
    const Case cases[] = {
        {1, ConnectState::CS_NONE, "", false},
        {5, ConnectState::CS_NONE, "您的账号已被管理员封禁!", false},
        {6, ConnectState::CS_NONE, "", true},
        {7, ConnectState::CS_NONE, "您的账号已在别地登陆!", false},
        {8, ConnectState::CS_NONE, "", true},
        {9, ConnectState::CS_INGAME, "lost KeyName=9", false},
        {42, ConnectState::CS_INGAME, "", false},
    };
    for (const auto& c : cases) {
        // All rounds share one fixture, so the boxes and relogins of the code before must go
        // first.
        ui->boxes.clear();
        login->relogins.clear();
        logIn();
        server->kickOut(c.code);
        // The time gives a relogin or a box the chance to come, which also makes their absence
        // mean something.
        runFor(2.5);
        EXPECT_EQ(socket->curConState, c.state) << c.code;
        EXPECT_EQ(c.box.empty() ? ui->boxes.empty() : boxShown(c.box), true) << c.code;
        EXPECT_EQ(login->relogins, c.relogin ? std::vector<std::string>{kToken} : std::vector<std::string>{})
            << c.code;
    }
}

TEST_F(LoginRoadTest, FifteenSecondsWithoutNetworkDisconnect) {
    logIn();
    reachability->set(engine::transport::Reachability::NotReachable);
    // The watch reads reachability every 60th frame: the loss is seen at the next such frame.
    ASSERT_TRUE(runUntil([&] { return socket->checkNetworkStatting; }, 0.1));
    runFor(14, 0.1);
    EXPECT_FALSE(boxShown("网络连接失败,请检查网络!"));
    runFor(2.5, 0.1);
    // Counting, rather than `boxShown`, makes sure that the box opens once and not again on later
    // frames.
    EXPECT_EQ(std::count_if(ui->boxes.begin(), ui->boxes.end(),
                            [](const auto& b) { return b.text == "网络连接失败,请检查网络!"; }),
              1);
    EXPECT_EQ(socket->curConState, ConnectState::CS_NONE);
}

TEST_F(LoginRoadTest, HttpLoginRefusalsAndUnreadableRepliesStopBeforeTheGateway) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::string box;
    };
    // The order matters, as both cases use the same server: the status set by the first stays set,
    // and the route added by the second then gives the reply itself.
    const Case cases[] = {
        {"refused with status 5", [&] { server->setHttpLoginRet(5); }, "您的账号已被管理员封禁!"},
        {"ret 0 without data",
         [&] {
             server->addRoute("/user/login", [](const devserver::HttpCall&) {
                 return devserver::HttpReply{200, "application/json", R"({"ret":0})"};
             });
         },
         "lost KeyName=10000"},
    };
    for (const auto& c : cases) {
        ui->boxes.clear();
        c.script();
        socket->loginToHttp(server->baseUrl() + "/user/login", kToken);
        ASSERT_TRUE(runUntil([&] { return !ui->boxes.empty(); })) << c.name;
        EXPECT_EQ(ui->boxes[0].text, c.box) << c.name;
        // No upgrade and no player id: the client stopped at the HTTP reply and never tried the
        // gateway.
        EXPECT_EQ(server->upgrades(), 0) << c.name;
        EXPECT_EQ(socket->playerID, 0) << c.name;
    }
}

TEST_F(LoginRoadTest, ARefusedLoginShowsItsBox) {
    server->setRefuseLogin(true);
    // `logIn` can't be used here, since it expects to reach the game.
    socket->loginToHttp(server->baseUrl() + "/user/login", kToken);
    ASSERT_TRUE(runUntil([&] { return boxShown("登陆失败!!!"); }));
    EXPECT_NE(socket->curConState, ConnectState::CS_INGAME);
}

TEST_F(LoginRoadTest, TheLogCarriesNoLoginKeyOrToken) {
    logIn();
    // Six seconds take in a heartbeat, and the dropped connection adds a reconnect with a second
    // Login frame, so the log covers these paths besides the first login.
    runFor(6);
    server->dropConnections();
    ASSERT_TRUE(runUntil([&] { return server->received(ProtoColID::Login) == 2; }, 0.05));
    ASSERT_TRUE(runUntil([&] { return socket->curConState == ConnectState::CS_INGAME; }));
    // An empty key would be found at the start of every line, and too short a log would prove
    // nothing, so both are checked before the search.
    ASSERT_FALSE(socket->LoginKey.empty());
    ASSERT_GT(log.size(), 10u);
    for (const auto& line : log) {
        EXPECT_EQ(line.find(socket->LoginKey), std::string::npos) << line;
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    }
}

}  // namespace
