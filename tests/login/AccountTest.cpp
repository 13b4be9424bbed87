// The account manager's login handling without a server: status codes, the entry into the game,
// the pushes of the player's values, and the account record itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "login/Account.h"
#include "login/LoginFixture.h"
#include "model/UserData.h"
#include "net/Errors.h"
#include "net/Event.h"
#include "net/NetBroadcast.h"
#include "net/messages/ProtoColID.h"
#include "tests/content/TableFixture.h"

namespace {

// Drives the account manager by calling its message handlers, or by broadcasting a push, and
// checks the windows asked for, the relogins and the values written to the account record. The
// login hooks and the window side append to one shared list, so a test can check the order of
// steps across both. Delayed work such as relogins and heartbeats is reached by letting frames or
// seconds pass with frames and runFor. The last tests use the record alone, without the account
// manager.
struct RecordingLogin : vell::core::LoginHooks {
    std::vector<std::string> relogins;
    std::vector<std::string>* calls = nullptr;  // shared with the window side's record
    void loginToGameServer(const std::string& openId) override { relogins.push_back(openId); }
    void clearGameState() override {
        if (calls) calls->push_back("clearGameState");
    }
};

// The setup every account test starts from: recording login hooks in place, and the data and
// account components on the root. The raw pointers are for looking only; none of them owns what it
// points to.
class AccountTest : public logintest::LoginFixture {
  protected:
    AccountTest() {
        auto hooks = std::make_unique<RecordingLogin>();
        // Taken before the move below, which hands ownership of the hooks to NetServices and
        // leaves the local pointer empty.
        login = hooks.get();
        login->calls = &netUi->calls;
        vell::core::NetServices::setLogin(std::move(hooks));
        data = &root->addComponent<Data>();
        account = &root->addComponent<Account>();
        // The id a relogin has to hand on; the certificate test expects it back from
        // loginToGameServer.
        socket->OpenId = "open-1";
    }
    // Calls the handler directly, then lets two frames pass so that work put off to a later frame
    // is done before the caller looks.
    void loginSuccess() {
        moraline::LoginSuccessMsg msg;
        msg.set_lastlogintime(1);
        msg.set_curtime(1'700'000'000);
        account->LoginSuccessMsg(msg);
        frames(2);
    }

    RecordingLogin* login = nullptr;
    Data* data = nullptr;
    Account* account = nullptr;
};

TEST_F(AccountTest, CertificateFailuresRelogInLaterAndAtMostThreeTimesInARow) {
    // The wait grows with the attempt: the first relogin comes after one delay, the second after
    // two, the third after three. Each round looks 0.1 s before the moment and again 0.1 s after
    // it.
    for (int n = 1; n <= Account::kMaxCertificateRelogins; ++n) {
        SCOPED_TRACE(n);
        account->LogServerStatus(8);
        account->LogServerStatus(8);  // a repeat while one relogin waits changes nothing
        EXPECT_EQ(login->relogins.size(), static_cast<std::size_t>(n - 1));
        runFor(Account::kCertificateReloginDelay * n - 0.1);
        EXPECT_EQ(login->relogins.size(), static_cast<std::size_t>(n - 1));
        runFor(0.2);
        ASSERT_EQ(login->relogins.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(login->relogins.back(), "open-1");
    }
    // One failure more than allowed: no relogin follows within ten seconds, and the player is back
    // at the enter screen with the connection state reset.
    account->LogServerStatus(8);
    runFor(10);
    EXPECT_EQ(login->relogins.size(), static_cast<std::size_t>(Account::kMaxCertificateRelogins));
    EXPECT_EQ(netUi->enterScreens, 1);
    EXPECT_EQ(socket->curConState, vell::core::ConnectState::CS_NONE);

    // A login success starts the count again.
    account->LogServerStatus(8);
    // Long enough for a first wait. The fourth relogin comes before the login success below, so
    // giving up has already ended the old count; the success then brings the new count back to
    // zero.
    runFor(2.1);
    EXPECT_EQ(login->relogins.size(), 4u);
    loginSuccess();
    EXPECT_EQ(account->certificateRelogins(), 0);
}

TEST_F(AccountTest, TheGameIsEnteredOncePerLogin) {
    loginSuccess();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"destroyEnter", "showMainTopBar", "showMain"}));
    loginSuccess();  // a reconnect's login success
    // Still the three calls of the first login: the second success opened nothing again.
    EXPECT_EQ(ui->calls.size(), 3u);
    // Logging out ends the entered state, which is why the next login success shows the main
    // windows once more.
    account->LogOutGame();
    EXPECT_EQ(netUi->enterScreens, 1);
    ui->calls.clear();
    loginSuccess();
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"destroyEnter", "showMainTopBar", "showMain"}));
}

TEST_F(AccountTest, TheWaysBackCloseTheWindowsThenClearTheGameThenShowTheEnterScreen) {
    const std::vector<std::string> back{"closeAllWindows", "clearGameState", "showEnterScreen"};
    struct Case {
        const char* name;
        std::function<void(Account&)> trigger;
        const char* box;  // the box whose action leads back; its close runs the action too
    };
    // Logging out goes back at once, so it has no box. The other three first tell the player why
    // and go back only when the box is answered.
    const Case cases[] = {
        {"log out of the game", [](Account& a) { a.LogOutGame(); }, nullptr},
        {"ban", [](Account& a) { a.LogServerStatus(5); }, "您的账号已被管理员封禁!"},
        {"login elsewhere", [](Account& a) { a.LogServerStatus(7); }, "您的账号已在别地登陆!"},
        {"network failure", [](Account& a) { a.onDisconnect(); }, "网络连接失败,请检查网络!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one account and one pair of recorders, so what the case before left has
        // to go first.
        netUi->boxes.clear();
        netUi->calls.clear();
        c.trigger(*account);
        if (c.box) {
            ASSERT_EQ(netUi->boxes.size(), 1u);
            EXPECT_EQ(netUi->boxes[0].text, c.box);
            EXPECT_TRUE(netUi->boxes[0].closeRuns);
            // Showing the box must not start the way back; the windows stay until the player has
            // answered.
            EXPECT_TRUE(netUi->calls.empty());
            netUi->boxes[0].callback();
        }
        // Holds the order across two objects: the window side writes the first and last entries
        // and the login hooks the middle one. No frame passes in between, so the whole way back
        // runs inside the call.
        EXPECT_EQ(netUi->calls, back);
    }
    // The refused login's box leads out only by its button.
    netUi->boxes.clear();
    moraline::LoginCheckMsg refused;
    refused.set_canlogin(false);
    account->LoginCheckMsg(refused);
    ASSERT_EQ(netUi->boxes.size(), 1u);
    // The opposite of the boxes above: closing this one does not run its action.
    EXPECT_FALSE(netUi->boxes[0].closeRuns);
}

TEST_F(AccountTest, ServerCloseLeadsOutOfTheGameOnlyInTheGameAndAnAccountErrorOnlyTells) {
    // The text of these boxes is looked up by status code, so a prompt is set for each code the
    // cases send.
    netUi->prompts[10] = {"server closed", 0};
    netUi->prompts[15] = {"account error", 0};
    const std::vector<std::string> back{"closeAllWindows", "clearGameState", "showEnterScreen"};
    // A push of the status, as the server sends it.
    const auto kick = [this](int code) {
        moraline::KickOutMsg msg;
        msg.set_type(code);
        // The broadcast takes a shared protobuf message, so the local one is copied to the heap:
        // New makes an empty message of the same type and CopyFrom fills it.
        std::shared_ptr<google::protobuf::Message> copy(msg.New());
        copy->CopyFrom(msg);
        vell::core::broadcastNetListenner(*socket->getProtocolData(ProtoColID::U_LOGIN_OTHER_WHERE), copy);
        // The queues are emptied by hand, incoming events before outgoing ones, and the frames
        // then give the handlers time to act.
        vell::core::Event::processInEvents();
        vell::core::Event::processOutEvents();
        frames(2);
    };
    struct Case {
        const char* name;
        vell::core::ConnectState state;
        int code;
        const char* text;
        bool leads;
    };
    // Code 10 appears in two connection states to show that the state decides whether the box
    // leads out. Code 15 is sent in the game, where code 10 would lead out, to show that it does
    // not.
    for (const auto& c :
         {Case{"closed in the game", vell::core::ConnectState::CS_INGAME, 10, "server closed", true},
          Case{"closed while logging in", vell::core::ConnectState::CS_LOGIN, 10, "server closed", false},
          Case{"account error", vell::core::ConnectState::CS_INGAME, 15, "account error", false}}) {
        SCOPED_TRACE(c.name);
        netUi->boxes.clear();
        netUi->calls.clear();
        // Set anew in each round, since the way out of an earlier case can change the state.
        socket->curConState = c.state;
        kick(c.code);
        ASSERT_EQ(netUi->boxes.size(), 1u);
        EXPECT_EQ(netUi->boxes[0].text, c.text);
        EXPECT_TRUE(netUi->calls.empty()) << "nothing before the box is answered";
        // A box that only tells may come without an action, and calling an empty callback would
        // fail.
        if (netUi->boxes[0].callback) netUi->boxes[0].callback();
        EXPECT_EQ(netUi->calls, c.leads ? back : std::vector<std::string>{});
    }
}

TEST_F(AccountTest, APingAnswerSetsTheServerClockAheadByHalfItsTravelTime) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> sentAgo;  // seconds before the answer the ping left; none: no ping
        std::int64_t ahead;
    };
    // Half the travel time is whole-number division: 7 / 2 gives 3 and 8 / 2 gives 4. A clock set
    // back between ping and answer gives -3 / 2, which is -1 and not -2.
    const Case cases[] = {
        {"no ping sent", std::nullopt, 0}, {"7 s travel", 7, 3}, {"8 s travel", 8, 4},
        {"a clock set back", -3, -1},  // truncated toward zero
        {"under a second", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t now = vell::core::TimeCounter::now();
        // Zero stands for "no ping sent". Without that rule the travel time would be the whole
        // clock value and the server time would be far ahead.
        account->sendTime = c.sentAgo ? now - *c.sentAgo : 0;
        moraline::PingDataMsg ping;
        ping.set_curtime(1'700'000'000);
        account->PingDataMsg(ping);
        EXPECT_EQ(data->serverTime, 1'700'000'000 + c.ahead);
        const std::int64_t device = vell::core::TimeUtil::dataTimeToInt(vell::core::TimeUtil::deviceNow());
        // The offset is server time less device time, so adding it to the device clock gives
        // server time. The check after this one makes sure TimeUtil uses the same value as the
        // record.
        EXPECT_EQ(data->offServerTime, data->serverTime - device);
        EXPECT_EQ(vell::core::TimeUtil::timeOffset(), data->offServerTime);
        EXPECT_TRUE(account->heartArmed()) << "the next ping is armed";
    }
}

TEST_F(AccountTest, AHeartbeatDueWhileTheSocketReconnectsWaitsInsteadOfFailingTheSend) {
    loginSuccess();  // in the game, without an open socket: a reconnect is under way
    // The rest depends on this: with an open socket the heartbeat would really be sent.
    ASSERT_FALSE(socket->networker->valid());
    // Just past one heartbeat, so a single one falls due. It sends nothing but arms the next,
    // which keeps the chain alive until the socket is back.
    runFor(Account::heartTime + 0.2);
    EXPECT_EQ(account->sendTime, 0) << "no ping on a closed socket";
    EXPECT_TRUE(netUi->boxes.empty()) << "no network error while reconnecting";
    EXPECT_TRUE(account->heartArmed());
    // Out of the game the chain ends.
    socket->curConState = vell::core::ConnectState::CS_NONE;
    runFor(Account::heartTime + 0.2);
    EXPECT_FALSE(account->heartArmed());
}

TEST_F(AccountTest, AnAccountWithoutARoleOpensTheCreateRoleWindow) {
    vell::core::ReqAccountInfo info;
    info.data = {7, "", "ws://gw.test", "key"};
    account->onGetOpenIdSucess(info);
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"showCreateName"}));
    // The answer holds a gateway address, yet the account opens no connection with it while the
    // role is still to be created.
    EXPECT_FALSE(socket->networker->valid());
}

TEST_F(AccountTest, ThePushesWriteTheAccountRecord) {
    UserData& user = data->userData();
    int nickCalls = 0;
    // The listener is registered by the property's name, not on this record's object. It is called
    // at once on registering, which is why the count below is two after a single push.
    auto sub = Property<std::string>::onProperValueChanged(
        "nickName", vell::core::Callback<std::string, std::string, bool>(
                        [&](std::string, std::string, bool) { ++nickCalls; }));
    vellGameData::TC_ROLE_TITLE_ARRAY titles;  // the levels a pushed level is one of
    for (int id = 1; id <= 5; ++id) titles.add_items()->set_id(id);
    vell::test::putTable(titles);
    moraline::PlayerDataMsg player;
    player.set_userid(100001);
    player.set_nickname("Road");
    player.set_headicon("3");
    player.set_level(4);
    player.set_headframe("2");
    account->PlayerDataMsg(player);
    moraline::GoldDataMsg gold;
    // Thirty digits, far more than 64 bits can hold. Gold is kept as text from the message to the
    // record, so no digit may be lost.
    gold.set_gold("123456789012345678901234567890");
    gold.set_goldspeed("77");
    account->GoldDataMsg(gold);
    moraline::LoginAddGoldMsg add;
    add.set_addgold("500");
    add.set_addtime(60);
    account->LoginAddGoldMsg(add);
    moraline::SyncLoginDay days;
    days.set_logindays(9);
    account->SyncLoginDay(days);
    moraline::SyncCurrencyData currencies;
    auto* diamond = currencies.add_data();
    diamond->set_itemid(1);
    diamond->set_value(30);
    account->SyncCurrencyData(currencies);

    EXPECT_EQ(user.userId, 100001);
    EXPECT_EQ(user.nickName->Value(), "Road");
    EXPECT_EQ(nickCalls, 2);  // at once, then the push
    EXPECT_EQ(user.level->Value(), 4);
    EXPECT_EQ(user.headIcon->Value(), "3");
    EXPECT_EQ(user.headFrame->Value(), "2");
    EXPECT_EQ(user.gold->Value(), "123456789012345678901234567890");
    EXPECT_EQ(user.goldSpeed->Value(), "77");
    EXPECT_EQ(user.addGold, "500");
    EXPECT_EQ(user.addTime, 60);
    EXPECT_EQ(user.loginDayTimes, 9);
    // Currencies are read back by their item id; the gold above is a separate text.
    EXPECT_EQ(user.getUserValue(1), 30);
}

TEST_F(AccountTest, OfflineEarningsWithANegativeTimeOrAmountAreRefusedAndTheLastKept) {
    UserData& user = data->userData();
    const auto push = [&](const char* gold, std::int32_t time) {
        moraline::LoginAddGoldMsg add;
        add.set_addgold(gold);
        add.set_addtime(time);
        account->LoginAddGoldMsg(add);
    };
    // An accepted push first, so that "the last kept" is a known pair: 500 and 60.
    push("500", 60);
    const struct {
        const char* gold;
        std::int32_t time;
        const char* refusal;
    } cases[] = {
        {"900", std::numeric_limits<std::int32_t>::min(),
         "LoginAddGoldMsg.addTime -2147483648 is outside 0..2147483647"},
        {"900", -1, "LoginAddGoldMsg.addTime -1 is outside"},
        {"-5", 60, "LoginAddGoldMsg.addGold \"-5\" is no amount; refused"},
        {"", 60, "LoginAddGoldMsg.addGold \"\" is no amount; refused"},
    };
    // The two values are taken or refused together: in the rows with a bad time, the good amount
    // of 900 must not reach the record either.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Emptied before each push, so the refusal found below belongs to this row and not to an
        // earlier one.
        log.clear();
        push(c.gold, c.time);
        EXPECT_EQ(user.addGold, "500");
        EXPECT_EQ(user.addTime, 60);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(c.refusal) != std::string::npos;
        }));
    }
    // The other end of the range: the largest 32-bit time is still accepted, and the amount may be
    // longer than any integer type.
    push("123456789012345678901234567890", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(user.addGold, "123456789012345678901234567890");
    EXPECT_EQ(user.addTime, std::numeric_limits<std::int32_t>::max());
}

TEST_F(AccountTest, GoldThatIsNoAmountIsRefusedAndTheLastKept) {
    UserData& user = data->userData();
    const auto push = [&](const char* gold, const char* speed) {
        moraline::GoldDataMsg msg;
        msg.set_gold(gold);
        msg.set_goldspeed(speed);
        account->GoldDataMsg(msg);
    };
    push("1000", "10");
    // An amount is digits only: a sign, an exponent or an empty text is refused. In the last two
    // rows the gold of 2000 is good and only the speed is bad, yet the gold stays at 1000, so both
    // texts have to be checked before either is written.
    const struct {
        const char *gold, *speed;
        const char* refusal;
    } cases[] = {
        {"-1", "10", "GoldDataMsg.gold \"-1\" is no amount; refused"},
        {"-9223372036854775808", "10", "GoldDataMsg.gold \"-9223372036854775808\" is no amount"},
        {"", "10", "GoldDataMsg.gold \"\" is no amount"},
        {"1e9", "10", "GoldDataMsg.gold \"1e9\" is no amount"},
        {"2000", "-1", "GoldDataMsg.goldSpeed \"-1\" is no amount; refused"},
        {"2000", "12\nab", "GoldDataMsg.goldSpeed \"12\\nab\" is no amount"},  // logged escaped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        log.clear();
        push(c.gold, c.speed);
        EXPECT_EQ(user.gold->Value(), "1000");
        EXPECT_EQ(user.goldSpeed->Value(), "10");
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& l) {
            return l.find(c.refusal) != std::string::npos;
        })) << ::testing::PrintToString(log);
    }
    // Zero is an amount like any other, here for the speed.
    push("123456789012345678901234567890", "0");
    EXPECT_EQ(user.gold->Value(), "123456789012345678901234567890");
    EXPECT_EQ(user.goldSpeed->Value(), "0");
}

TEST_F(AccountTest, ARenameThatFailsInTransportOffersTheRetry) {
    socket->openId = "open-1";
    socket->CreateUserToHttp("http://srv.test/user/rename", "Road");
    // The request reaches the pending list only after a frame, both here and after the retry
    // below.
    frames(1);
    ASSERT_EQ(http->pending.size(), 1u);
    failTransport();
    ASSERT_EQ(netUi->boxes.size(), 1u);
    ASSERT_TRUE(netUi->boxes[0].callback);
    // Answering the box sends the rename again. The name has to be kept across the failure, as the
    // query of the second request shows.
    netUi->boxes[0].callback();
    frames(1);
    ASSERT_EQ(http->pending.size(), 1u);
    EXPECT_EQ(pendingQuery("nickName"), "Road");
}

// The account record itself.
class UserDataTest : public ::testing::Test {
  protected:
    static moraline::CurrencyMsg currency(int id, std::int64_t value) {
        moraline::CurrencyMsg m;
        m.set_itemid(id);
        m.set_value(value);
        return m;
    }
    // GoogleTest builds a new fixture for each test, so each one starts with a fresh record and
    // may change it freely.
    UserData user;
};

TEST_F(UserDataTest, StartsWithThePlaceholdersAndTheFourteenCurrencies) {
    EXPECT_EQ(user.nickName->Value(), "testNmamamdad112123");
    EXPECT_EQ(user.headIcon->Value(), "head_icon_01");
    EXPECT_EQ(user.gold->Value(), "8888888");
    EXPECT_EQ(user.goldSpeed->Value(), "10000");
    // Fourteen entries, but not the ids 1 to 14: the next test finds that 5 is not among them,
    // though the list begins with 1 and ends with 14.
    ASSERT_EQ(user.userDataList.size(), 14u);
    EXPECT_EQ(user.userDataList.front()->keyName, "UserValue1");
    EXPECT_EQ(user.userDataList.back()->keyName, "UserValue14");
}

TEST_F(UserDataTest, CurrencyUpdates) {
    // Counts changes only. Registering calls the listener at once with its last argument true, and
    // that call adds nothing.
    int told = 0;
    auto sub = UserData::Entry::onProperValueChanged(
        "UserValue1", vell::core::Callback<std::shared_ptr<UserValue>, std::shared_ptr<UserValue>, bool>(
                          [&](auto, auto, bool first) { told += first ? 0 : 1; }));
    // One message with the same currency twice: the entries are applied in order, so 20 stays, and
    // the listener is told of each, not just of the final value.
    moraline::SyncCurrencyData twice;
    *twice.add_data() = currency(1, 10);
    *twice.add_data() = currency(1, 20);
    user.updateData(twice);
    EXPECT_EQ(user.getUserValue(1), 20);
    EXPECT_EQ(told, 2);

    user.updateData(currency(5, 44));  // an id outside the fourteen is appended
    EXPECT_EQ(user.userDataList.size(), 15u);
    EXPECT_EQ(user.getUserValue(5), 44);
    // An id without an entry reads as zero, so a caller cannot tell it from a currency that is
    // really at zero.
    EXPECT_EQ(user.getUserValue(99), 0);

    user.updateData(currency(2, 3));
    EXPECT_EQ(user.getUserValue(2), 3);
    EXPECT_EQ(user.gold->Value(), "8888888");  // the gold text is a value of its own
    EXPECT_EQ(user.userDataList.front()->Value()->toString(), "20");
}

TEST_F(UserDataTest, ClearKeepsIdentityAndEntriesAndZeroesValuesWithoutTellingCurrencies) {
    user.userId = 5;
    user.nickName->Value("Road");
    user.addGold = "9";
    user.loginDayTimes = 3;
    // Gives the currency a value above zero, so that clearing it is a real change the listener
    // could have been told of.
    user.updateData(currency(1, 50));
    int told = 0;
    auto sub = UserData::Entry::onProperValueChanged(
        "UserValue1", vell::core::Callback<std::shared_ptr<UserValue>, std::shared_ptr<UserValue>, bool>(
                          [&](auto, auto, bool first) { told += first ? 0 : 1; }));
    // The listener was registered after the update above, so whatever it counts comes from this
    // call.
    user.clear();
    EXPECT_EQ(user.userId, 5);
    EXPECT_EQ(user.nickName->Value(), "Road");
    // The level goes back to 1, not to zero, and the two gold texts become "0" instead of empty,
    // so they are still valid amounts.
    EXPECT_EQ(user.level->Value(), 1);
    EXPECT_EQ(user.gold->Value(), "0");
    EXPECT_EQ(user.goldSpeed->Value(), "0");
    EXPECT_TRUE(user.addGold.empty());
    EXPECT_EQ(user.loginDayTimes, 0);
    EXPECT_EQ(user.getUserValue(1), 0);
    // The currencies are zeroed in silence: code that keeps a copy of one has to read it again
    // after a clear.
    EXPECT_EQ(told, 0);
    // The entries stay in the list and only their values change, so a lookup by id works as
    // before.
    EXPECT_EQ(user.userDataList.size(), 14u);
}

}  // namespace
