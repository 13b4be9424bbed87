// The channel information, the version check and the server list, against a hand-answered HTTP
// client and the in-process Java side of the SDK.
#include <gtest/gtest.h>

#include "content/tables/TC_CHANNELCONFIG.pb.h"
#include "login/LoginFixture.h"

namespace {

using logintest::channelReply;

// Fixture for tests that answer each HTTP request by hand. Nothing comes back until a test calls
// answer() or failTransport(), so a test can look at the pending request first.
class ChannelTest : public logintest::LoginFixture {
  protected:
    // Start-up until the channel request is on its way: SDK initialisation and device login.
    void startUntilChannelRequest() {
        // A failed ASSERT leaves just this helper, not the test that called it, so later failures
        // in the same test may stem from here.
        startManagers();
        frames(5);
        ASSERT_EQ(http->pending.size(), 1u);
    }
    // The server list, answered for the channel request before it.
    void answerList(const std::string& data) { answer(R"({"ret":0,"data":)" + data + "}"); }

    // The default is the second entry, so code that simply took the first server would be caught.
    // Each server has its own address, which shows whose URL the login address was built from.
    static constexpr const char* kServers =
        R"({"serverInfoList":[{"serverId":1,"serverName":"One","status":1,"gameUrl":"http://one.test"},
                              {"serverId":2,"serverName":"Two","status":2,"gameUrl":"http://two.test"}],
            "lastLoginList":[],"defautlServer":2,"noticeInfo":{"title":"T","content":"C"}})";
};

// Follows the whole chain: the channel reply names the address of the list request, the list names
// the default server, and the chosen server's address becomes the base of the login and rename
// URLs.
TEST_F(ChannelTest, StartUpFetchesTheChannelThenTheServerListAndChoosesTheServer) {
    startUntilChannelRequest();
    EXPECT_EQ(pendingPath(), vell::core::GameConfig::channelHttpServerURL());
    EXPECT_EQ(pendingQuery("channelId"), "1");  // the SDK's retail id replaced "0"
    EXPECT_EQ(pendingQuery("version"), "1.0");
    EXPECT_FALSE(channel->channelInfoP->Value());

    answer(channelReply("1.0,1.0", "http://list.test/server/list", R"(,"openOuterNotice":true)"));
    ASSERT_TRUE(channel->channelInfoP->Value());
    EXPECT_TRUE(channel->openOuterNotice());
    EXPECT_EQ(channel->hotFixResURL(), "http://hot.test/res");
    EXPECT_EQ(vell::core::GameConfig::resUpdateURL(), "http://hot.test/res");
    // Exactly one request is open: the channel request has been answered and the list request has
    // taken its place.
    ASSERT_EQ(http->pending.size(), 1u);
    EXPECT_EQ(pendingPath(), "http://list.test/server/list");
    EXPECT_EQ(pendingQuery("openId"), java.userToken());
    // "0" is the server id as long as no list has arrived.
    EXPECT_EQ(area->serverId(), "0");

    answerList(kServers);
    ASSERT_TRUE(area->serverListInfo->Value());
    EXPECT_EQ(area->serverId(), "2");
    EXPECT_EQ(area->serverName(), "Two");
    EXPECT_EQ(channel->gameServerURL(), "http://two.test/user/login");
    EXPECT_EQ(channel->gameCreateRolerServerURL(), "http://two.test/user/rename");
    EXPECT_EQ(area->serverListInfo->Value()->noticeInfo.content, "C");

    // Choosing by hand overrides the default and moves the login URL along with it, without a new
    // list.
    area->selectServer(1, "http://one.test");
    EXPECT_EQ(area->serverId(), "1");
    EXPECT_EQ(channel->gameServerURL(), "http://one.test/user/login");
}

TEST_F(ChannelTest, AChannelRowOfTheCodeGivesTheAddress) {
    vellGameData::TC_CHANNELCONFIG row;
    row.set_id(1);
    row.set_code("1");
    row.set_url("http://row.test/channel");
    // The row's code equals the channel code "1" that the SDK reports, so its address wins over
    // the configured one.
    vell::test::putRows<vellGameData::TC_CHANNELCONFIG_ARRAY>(row);
    startUntilChannelRequest();
    EXPECT_EQ(pendingPath(), "http://row.test/channel");
    // No row matches code "1" any more, so the configured address is used. The changed table takes
    // effect at once, which means that the address is looked up on each call and not kept.
    row.set_code("9");
    vell::test::putRows<vellGameData::TC_CHANNELCONFIG_ARRAY>(row);
    EXPECT_EQ(channel->channelInfoUrl(), vell::core::GameConfig::channelHttpServerURL());
}

TEST_F(ChannelTest, TransportFailuresRetryWithGrowingDelaysThenOfferTheRetryBox) {
    startUntilChannelRequest();
    // The wait doubles after each failure and is capped at 30 seconds: 1, 2, 4, 8, 16, 30 and so
    // on, for as many tries as kMaxRetries allows.
    double expected = 1;
    for (int i = 0; i < ChannelMgr::kMaxRetries; ++i) {
        failTransport();
        EXPECT_TRUE(http->pending.empty()) << "no retry at once, try " << i;
        // Together the two waits bracket the delay: nothing may be sent 0.1 seconds before it is
        // due, and the request must be out 0.1 seconds after.
        runFor(expected - 0.1);
        EXPECT_TRUE(http->pending.empty()) << "too early, try " << i;
        runFor(0.2);
        ASSERT_EQ(http->pending.size(), 1u) << "try " << i;
        expected = std::min(expected * 2, 30.0);
    }
    failTransport();
    // Longer than the 30-second cap, so an empty queue afterwards means that retrying has stopped
    // and is not merely waiting.
    runFor(40);
    EXPECT_TRUE(http->pending.empty());
    ASSERT_FALSE(netUi->boxes.empty());
    ASSERT_TRUE(netUi->boxes.back().callback);
    // Accepting the retry box starts a new request, and a good reply to it still completes the
    // start-up.
    netUi->boxes.back().callback();
    frames(2);
    ASSERT_EQ(http->pending.size(), 1u);
    answer(channelReply("1.0", "http://list.test/server/list"));
    EXPECT_TRUE(channel->channelInfoP->Value());
}

TEST_F(ChannelTest, RefusedOrUnreadableChannelReplies) {
    startUntilChannelRequest();
    // A reply that is readable but carries a non-zero ret is logged and leaves no request open;
    // the next request has to be made explicitly, as below.
    answer(R"({"ret":7})");
    EXPECT_TRUE(logHas("渠道配置信息获取失败===7"));
    EXPECT_TRUE(http->pending.empty());
    EXPECT_FALSE(channel->channelInfoP->Value());

    channel->requestChannelInfo();
    frames(2);
    answer(R"({"ret":0,"data":{"gameVersion":12}})");  // a wrong-typed field: retried later
    EXPECT_FALSE(channel->channelInfoP->Value());
    // Just over the first retry delay of one second. An unreadable reply is thus retried like a
    // transport failure.
    runFor(1.2);
    EXPECT_EQ(http->pending.size(), 1u);
}

// The client's version is 1.0, and gameVersion holds the lowest accepted and the newest version.
// With "1.0,1.2" the client is accepted but not newest, so the box is optional; with "1.1,1.2" it
// is below the minimum, so the box is forced and the start is blocked. A client at or above both
// bounds sees nothing, and neither does one given text that cannot be parsed.
TEST_F(ChannelTest, VersionCheck) {
    struct Case {
        const char* gameVersion;
        const char* channelCode;
        bool verifyStatus;
        bool blocks;
        int boxes;            // 0 none, 1 forced, 2 optional
        bool showsLoginView;  // store review
    };
    const Case cases[] = {
        {"1.0,1.2", "1", false, false, 2, false}, {"1.1,1.2", "1", false, true, 1, false},
        {"1.0", "1", false, false, 0, false},     {"1.0,1.0", "1", false, false, 0, false},
        {"0.9,0.9", "1", false, false, 0, false}, {"", "1", false, false, 0, false},
        {"-1", "1", false, false, 0, false},      {"new", "1", false, false, 0, false},
        {"1.1,1.2", "2", true, false, 0, true},   {"1.1,1.2", "3", true, false, 0, true},
        {"1.1,1.2", "2", false, true, 1, false},  {"1.1,1.2", "x", true, true, 1, false},
    };
    startManagers();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gameVersion) + " code " + c.channelCode);
        ui->boxes.clear();
        ChannelInfo info;
        info.gameVersion = c.gameVersion;
        // The flag lifts the forced update only together with channel code 2 or 3: code 2 without
        // the flag, and code x with it, both still block.
        info.verifyStatus = c.verifyStatus;
        channel->channelInfo(info);
        // Set anew in each round, because all cases share one channel object and the code would
        // otherwise carry over.
        channel->sdker().channelCode(c.channelCode);
        EXPECT_EQ(channel->checkVersionUpdate(), c.blocks);
        ASSERT_EQ(ui->boxes.size(), c.boxes ? 1u : 0u);
        if (c.boxes != 0) {
            // A forced box has no left button text, so it offers no way to decline; an optional
            // one has.
            EXPECT_EQ(ui->boxes[0].left.empty(), c.boxes == 1);
        }
    }
    EXPECT_TRUE(logHas("no versions to compare"));
}

// The address decides only whether something is opened. The quit follows in every case, as the
// update is forced even when its address is refused or empty.
TEST_F(ChannelTest, TheUpdateBoxOpensOnlyWebAddressesAndQuitsASecondLater) {
    startManagers();
    const std::pair<const char*, bool> urls[] = {{"https://store.test/app", true},
                                                 {"http://store.test/app", true},
                                                 {"file:///etc/passwd", false},
                                                 {"javascript:alert(1)", false},
                                                 {"", false}};
    for (const auto& [url, opens] : urls) {
        SCOPED_TRACE(url);
        ui->boxes.clear();
        ui->opened.clear();
        ui->quits = 0;
        ChannelInfo info;
        // The minimum 1.1 lies above the client's 1.0, which makes the check return true and show
        // the box.
        info.gameVersion = "1.1,1.2";
        info.updateUrl = url;
        channel->channelInfo(info);
        ASSERT_TRUE(channel->checkVersionUpdate());
        ASSERT_EQ(ui->boxes.size(), 1u);
        ui->boxes[0].action();
        EXPECT_EQ(ui->opened.size(), opens ? 1u : 0u);
        // Brackets the one-second delay: still running after 0.9 seconds, exactly one quit after
        // 1.1.
        runFor(0.9);
        EXPECT_EQ(ui->quits, 0);
        runFor(0.2);
        EXPECT_EQ(ui->quits, 1);
    }
}

TEST_F(ChannelTest, ServerListEdges) {
    startUntilChannelRequest();
    answer(channelReply("1.0", "http://list.test/server/list"));
    // A default server that is not in the list: the first one is taken, and the log says so.
    answerList(
        R"({"serverInfoList":[{"serverId":5,"serverName":"Five","status":9,"gameUrl":"http://five.test"}],
                   "defautlServer":77})");
    // Default 77 matches no entry, so the first server, 5, is chosen. Its status of 9 does not
    // keep it from being taken.
    EXPECT_EQ(area->serverId(), "5");
    EXPECT_EQ(channel->gameServerURL(), "http://five.test/user/login");
    EXPECT_TRUE(logHas("not in the list"));

    area->requestAreaInfoList();
    frames(1);
    answer(R"({"ret":3})");
    EXPECT_TRUE(logHas("列表数据获取失败===3"));
    EXPECT_EQ(area->serverId(), "5");  // the stored list stays

    area->requestAreaInfoList();
    frames(1);
    answer(R"({"ret":0,"data":{"serverInfoList":{"serverId":1}}})");  // not a list: retried later
    EXPECT_TRUE(http->pending.empty());
    runFor(1.2);
    EXPECT_EQ(http->pending.size(), 1u);
}

TEST_F(ChannelTest, NoGameConnectionWhileTheSdkLoginRuns) {
    // Ownership moves to NetServices below, so the plain pointer is taken first; it is needed to
    // count the sockets made.
    auto sockets = std::make_unique<nettest::FakeSockets>();
    auto* made = sockets.get();
    vell::core::NetServices::setWebSockets(std::move(sockets));
    startManagers();
    frames(5);
    EXPECT_EQ(vell::core::NetServices::login().channelCode(), "1");
    EXPECT_EQ(vell::core::NetServices::login().clientInfo().deviceid(), "device-7");
    channel->sdker().waiteLoinging = true;
    // While the flag is set the call makes no socket. It is not queued either: after the second
    // call the count is one, not two.
    socket->connectTo("ws://gw.test", {});
    EXPECT_EQ(made->created, 0);
    channel->sdker().waiteLoinging = false;
    socket->connectTo("ws://gw.test", {});
    EXPECT_EQ(made->created, 1);
}

TEST(ArenInfoTest, StatusTexts) {
    EXPECT_EQ(ArenInfo::getStatuText(AreaStatus::NoOpen), "未开放");
    EXPECT_EQ(ArenInfo::getStatuText(AreaStatus::Free), ArenInfo::getStatuText(AreaStatus::Free));
    // A status value without a text of its own gets the text of Stop.
    EXPECT_EQ(ArenInfo::getStatuText(static_cast<AreaStatus>(9)), ArenInfo::getStatuText(AreaStatus::Stop));
    EXPECT_NE(ArenInfo::getStatuText(AreaStatus::Busy), ArenInfo::getStatuText(AreaStatus::Stop));
}

// One number serves as both bounds, and spaces around it are ignored. Empty text, a negative
// number, and a second bound that is missing or not a number each give no result rather than a
// partial one.
TEST(GameVersionTest, Bounds) {
    EXPECT_EQ(parseGameVersion("1.0,1.2"), (std::pair{1.0, 1.2}));
    EXPECT_EQ(parseGameVersion(" 1.5 "), (std::pair{1.5, 1.5}));
    EXPECT_FALSE(parseGameVersion(""));
    EXPECT_FALSE(parseGameVersion("-1"));
    EXPECT_FALSE(parseGameVersion("1.0,"));
    EXPECT_FALSE(parseGameVersion("1.0,beta"));
}

}  // namespace
