// The login road from the SDK start-up over the channel information, the server list, the HTTP
// login and the role creation to the entry into the game, against the local game server over
// loopback and the in-process Java side of the SDK.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "login/Account.h"
#include "login/LoginFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/NetworkPace.h"

namespace {

using namespace std::chrono_literals;
using vell::core::ConnectState;

class ChannelRoadTest : public logintest::LoginFixture {
  protected:
    ChannelRoadTest() {
        server = std::make_unique<devserver::DevServer>(scenario);
        settings.store().setString(vell::core::GameConfig::kChannelUrlSetting, server->channelInfoUrl());
        root->addComponent<vell::core::GameConfig>();
    }
    ~ChannelRoadTest() override { engine.engine().quit(); }

    // Frames, each once the network has answered what the client asked, until `done` or `limit` of
    // frames: one a millisecond of it, as many as an idle machine would run then.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        for (auto n = limit.count(); n > 0; --n) {
            pace.awaitQuiet(*server, *engine.engine().mainThread());
            frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }
    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : java.events()) {
            if (e.name == "qo_extension")
                names.push_back(nlohmann::json::parse(e.data)["data"]["event_id"]);
            else
                names.push_back(e.name);
        }
        return names;
    }
    bool sawEvent(const std::string& name) const {
        const auto names = eventNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    nlohmann::json scenario = devserver::DevServer::defaultScenario();
    std::unique_ptr<devserver::DevServer> server;
    devserver::NetworkPace pace;  // the real HTTP client and sockets, counted
};

TEST_F(ChannelRoadTest, ANewPlayerCreatesTheRoleAndEntersTheGame) {
    auto& data = root->addComponent<Data>();
    root->addComponent<Account>();
    startManagers();
    ASSERT_TRUE(runUntil([&] { return area->serverListInfo->Value() != nullptr; }));
    EXPECT_EQ(channel->gameServerURL(), server->baseUrl() + "/user/login");
    EXPECT_EQ(vell::core::GameConfig::resUpdateURL(), server->baseUrl() + "/hotfix");
    EXPECT_FALSE(channel->checkVersionUpdate());
    EXPECT_EQ(server->lastHttpCall("/server/list")->query.at("openId"), java.userToken());

    channel->Login();
    ASSERT_TRUE(runUntil([&] { return !ui->calls.empty(); }));
    ASSERT_EQ(ui->calls.back(), "showCreateName");
    socket->CreateUserToHttp(channel->gameCreateRolerServerURL(), "Road");
    ASSERT_TRUE(runUntil(
        [&] { return socket->curConState == ConnectState::CS_INGAME && ui->calls.back() == "showMain"; }));
    EXPECT_EQ(data.userData().gold->Value(), "1000");
    EXPECT_EQ(data.userData().getUserValue(2), 1000);

    for (const char* name : {"event_102", "event_103", "event_104", "event_105", "event_106", "event_107",
                             "event_108", "roleCreate", "af_createroler", "roleLogin", "event_123"})
        EXPECT_TRUE(sawEvent(name)) << name;

    const std::string token = java.userToken();
    const std::string key = socket->LoginKey;
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(key.empty());
    for (const auto& line : logLines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST_F(ChannelRoadTest, AnUnreachableChannelServerIsRetriedLater) {
    settings.store().setString(vell::core::GameConfig::kChannelUrlSetting, "http://127.0.0.1:1/channel/info");
    root->getComponent<vell::core::GameConfig>()->destroy();
    frames(1);
    root->addComponent<vell::core::GameConfig>();
    startManagers();
    ASSERT_TRUE(runUntil([&] { return logHas("trying again in 1"); }));
    EXPECT_EQ(server->httpCalls("/channel/info"), 0);
    EXPECT_FALSE(channel->channelInfoP->Value());
}

}  // namespace
