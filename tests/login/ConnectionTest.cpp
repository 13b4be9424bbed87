/*
 * Drives the game connection over fake sockets, a fake UI and a settable network state, and checks
 * who receives an answer, which player id a frame carries, when the client reconnects and what
 * reaches the log. The fixture puts the UI manager and the socket manager on one object, and tests
 * add requesters to it. Requests go out through BaseNet, while deliver() feeds an answer to the
 * broadcaster and then runs the queued events. Raising an event on a fake socket plays the
 * server's part, and advancing frames lets timed reconnects and network checks happen.
 */
#include <gtest/gtest.h>

#include "core/EngineFixture.h"
#include "login/Account.h"
#include "login/ChannelMgr.h"
#include "model/Data.h"
#include "net/BaseNet.h"
#include "net/Event.h"
#include "net/NetBroadcast.h"
#include "net/NetFakes.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/ProtocolCMDList.h"
#include "net/messages/login.pb.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/UIMgr.h"

namespace {

using engine::transport::Reachability;
using vell::core::ConnectState;
using vell::core::Event;
using vell::core::NetServices;
using vell::core::ReachNet;
using vell::core::SocketMgr;

// A requester awaiting UseItemResp.
class Requester : public BaseNet {
  public:
    int calls = 0;
    void UseItemResp(const moraline::UseItemResp&) { ++calls; }
    const vell::core::MethodTable& eventMethods() const override {
        // The string is the name by which an answer finds its handler, so it must equal the method
        // name recorded for the awaited message. The base table is passed in as well, which keeps
        // the inherited handlers reachable.
        static const vell::core::MethodTable table(
            BaseNet::baseMethods(), {vell::core::method("UseItemResp", &Requester::UseItemResp)});
        return table;
    }
};

class ConnectionTest : public EngineFixture {
  protected:
    // Each plain pointer is taken before its owner is moved into NetServices, as the unique_ptr is
    // empty afterwards. The fakes are installed before the components that use them are added.
    ConnectionTest() {
        auto fakeUi = std::make_unique<nettest::FakeUi>();
        ui = fakeUi.get();
        NetServices::setUi(std::move(fakeUi));
        auto fakeSockets = std::make_unique<nettest::FakeSockets>();
        sockets = fakeSockets.get();
        NetServices::setWebSockets(std::move(fakeSockets));
        auto reach = std::make_unique<engine::transport::SettableReachability>();
        reachability = reach.get();
        NetServices::setReachability(std::move(reach));
        auto& root = engine().createObject("vellGameCore");
        root.addComponent<vell::ui::UIMgr>();
        mgr = &root.addComponent<SocketMgr>();
        // Fills the table that maps message ids to their protocol data; deliver() dereferences an
        // entry of it.
        ProtocolCMDList::initProtocol(mgr->cmdList);
        // The connection's own player id, which frames carry until a game state names a user.
        mgr->playerID = 77;
    }

    // Connects and opens the socket.
    nettest::FakeSocket& open() {
        // Connecting only creates the fake socket; it counts as open once raiseOpen() is called,
        // so a test can also leave one unopened.
        mgr->connectTo("ws://gate", {});
        auto* s = sockets->last();
        s->raiseOpen();
        return *s;
    }

    // Delivers a message as if it had arrived from the server. New() makes an object of the same
    // concrete type, and the shared copy can outlive the caller's message. The id must be one that
    // the command list knows.
    void deliver(int32_t id, const google::protobuf::Message& message) {
        std::shared_ptr<google::protobuf::Message> copy(message.New());
        copy->CopyFrom(message);
        vell::core::broadcastNetListenner(*mgr->getProtocolData(id), copy);
        Event::processInEvents();
    }

    nettest::FakeUi* ui = nullptr;
    nettest::FakeSockets* sockets = nullptr;
    engine::transport::SettableReachability* reachability = nullptr;
    SocketMgr* mgr = nullptr;
};

TEST_F(ConnectionTest, AnAwaitedAnswerReachesItsRequesterOnce) {
    open();
    auto& a = engine().find("vellGameCore")->addComponent<Requester>();
    auto& b = engine().find("vellGameCore")->addComponent<Requester>();
    // The last argument asks to wait for the answer, which also raises the loading mask.
    a.sendMsg(ProtoColID::S_USE_ITEM, nullptr, true);
    b.sendMsg(ProtoColID::S_USE_ITEM, nullptr, true);
    EXPECT_EQ(BaseNet::lastMetodName(), "UseItemResp");
    EXPECT_TRUE(ui->maskUp);
    ASSERT_EQ(sockets->last()->sent.size(), 2u);

    moraline::UseItemResp ok;
    ok.set_ret(0);
    // A single answer serves both requesters, since both wait for the same message, and the mask
    // goes down with it.
    deliver(ProtoColID::S_USE_ITEM, ok);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_FALSE(ui->maskUp);
    deliver(ProtoColID::S_USE_ITEM, ok);
    EXPECT_EQ(a.calls, 1) << "one answer per request";
}

TEST_F(ConnectionTest, FramesCarryThePlayersUserIdOfTheGameState) {
    // The player id of a frame: the eight bytes after magic, length and message id.
    const auto playerOf = [](const std::vector<uint8_t>& frame) {
        std::int64_t id = 0;
        // Joins the bytes with the highest first: 4242 ends in the bytes 16 and 146, and 16 * 256
        // + 146 = 4242.
        for (int i = 10; i < 18; ++i) id = (id << 8) | frame.at(static_cast<std::size_t>(i));
        return id;
    };
    auto& socket = open();
    auto& root = *engine().find("vellGameCore");
    auto& requester = root.addComponent<Requester>();
    auto model = std::make_shared<vell::ui::BaseWindowContextData>();
    requester.sendMsg(ProtoColID::S_GAME_PING, nullptr, false);  // without a game state: the connection's
    // The client's own login hooks over its game state, whose user id the player's data push names.
    root.addComponent<ChannelMgr>();
    root.addComponent<Data>();
    root.addComponent<Account>();
    moraline::PlayerDataMsg player;
    player.set_userid(4242);
    player.set_nickname("Mira");
    deliver(ProtoColID::U_PLAYER_DATA, player);
    // Has to hold before the next sends, as their frames should take the id from this state.
    ASSERT_EQ(Data::getInstance()->userData().userId, 4242);
    requester.sendMsg(ProtoColID::S_GAME_PING, nullptr, false);
    // A window's data sends by a path of its own and must carry the same user id as a requester.
    model->sendMsg(ProtoColID::S_GAME_PING, nullptr, false);
    ASSERT_EQ(socket.sent.size(), 3u);
    EXPECT_EQ(playerOf(socket.sent[0]), 77);
    EXPECT_EQ(playerOf(socket.sent[1]), 4242);
    EXPECT_EQ(playerOf(socket.sent[2]), 4242);
}

TEST_F(ConnectionTest, NonZeroRetIsShownInsteadOfTheHandler) {
    open();
    auto& a = engine().find("vellGameCore")->addComponent<Requester>();
    // Three outcomes by return code: 52 has a text and is shown as a tip, 53 has an empty text and
    // shows its number, and 54 has no entry and shows the lost-key text.
    ui->prompts[52] = {"not enough", 1};
    ui->prompts[53] = {"", 0};
    struct Case {
        int ret;
        bool tip;
        std::string text;
    };
    for (const Case& c :
         {Case{52, true, "not enough"}, Case{53, false, "53"}, Case{54, false, "lost KeyName=54"}}) {
        ui->boxes.clear();
        // Sent again for each case, because an answer ends the wait even when it is a refusal.
        a.sendMsg(ProtoColID::S_USE_ITEM, nullptr, true);
        moraline::UseItemResp refused;
        refused.set_ret(c.ret);
        deliver(ProtoColID::S_USE_ITEM, refused);
        EXPECT_EQ(a.calls, 0) << c.ret;
        ASSERT_EQ(ui->boxes.size(), 1u) << c.ret;
        EXPECT_EQ(ui->boxes[0].tip, c.tip) << c.ret;
        EXPECT_EQ(ui->boxes[0].text, c.text) << c.ret;
    }
    ui->boxes.clear();
    // Code 53 again, but now with a callback: the number is not put in place of the empty text.
    BaseNet::LogError(53, [] {});
    EXPECT_EQ(ui->boxes.at(0).text, "") << "with a callback an empty text stays empty";
}

// No socket has been opened, so the send fails at once: the mask drops and error 10000 is shown,
// which has no prompt here and so appears as a lost key. The wait is removed too, so an answer
// that comes later calls nobody.
TEST_F(ConnectionTest, SendingWithoutSocketStopsWaitingAndShowsTheNetError) {
    auto& a = engine().find("vellGameCore")->addComponent<Requester>();
    a.sendMsg(ProtoColID::S_USE_ITEM, nullptr, true);
    EXPECT_FALSE(ui->maskUp);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "lost KeyName=10000");
    open();
    moraline::UseItemResp ok;
    deliver(ProtoColID::S_USE_ITEM, ok);
    EXPECT_EQ(a.calls, 0) << "the failed request no longer waits";
}

TEST_F(ConnectionTest, ReconnectsOnlyInGameAndGivesUpAfterElevenAttempts) {
    // While logging in an error starts no reconnect: the socket goes, and the login's wait keeps its
    // time-out, as does a socket that never opens.
    mgr->curConState = ConnectState::CS_LOGIN;
    open().raiseError();
    // Longer than the wait before a reconnect, so a socket count that is still one shows that none
    // was started.
    frames(90);
    EXPECT_FALSE(mgr->networker->tryConnecting);
    EXPECT_TRUE(ui->maskUp);
    EXPECT_TRUE(ui->timeOutRunning);
    EXPECT_EQ(mgr->networker->webSocket(), nullptr);
    EXPECT_EQ(sockets->created, 1);
    ui->hideNetLoading();
    mgr->connectTo("ws://gate", {});
    EXPECT_TRUE(ui->timeOutRunning) << "a socket that never opens";

    int disconnects = 0;
    // Counts the give-up event. The event system finds the method by its name, so the table entry
    // and the registration below must use the same string.
    struct Watcher : vell::core::EventHandler {
        int* count;
        void onDisconnect() { ++*count; }
        const vell::core::MethodTable& eventMethods() const override {
            static const vell::core::MethodTable t{
                vell::core::method("onDisconnect", &Watcher::onDisconnect)};
            return t;
        }
    } watcher;
    // Must be set before the event can fire, as the handler writes through this pointer.
    watcher.count = &disconnects;
    Event::registerIn("Disconnect", watcher, "onDisconnect");

    mgr->curConState = ConnectState::CS_INGAME;
    // This is the third socket: one from the failed login, one that never opened, and this one.
    open().raiseError();
    for (int attempt = 0; attempt < 11; ++attempt) {
        frames(70);
        // Attempt 0 brings the count to 4 and attempt 10 to 14. The error raised on each new
        // socket sets off the next attempt.
        ASSERT_EQ(sockets->created, 4 + attempt) << attempt;
        sockets->last()->raiseError();
    }
    frames(70);
    // The eleventh failure is final: no fifteenth socket is made, and the disconnect event has
    // fired once for the whole series.
    EXPECT_EQ(sockets->created, 14);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(ConnectionTest, AReconnectOnRequestOpensANewSocketUncounted) {
    mgr->curConState = ConnectState::CS_INGAME;
    open();
    // The request is queued and takes effect when the events are processed. The old socket is
    // dropped, leaving one live, and the counter of failed attempts stays at 0.
    Event::fireIn("ReConnect", {});
    Event::processInEvents();
    EXPECT_EQ(sockets->created, 2);
    EXPECT_EQ(sockets->live().size(), 1u);
    EXPECT_TRUE(sockets->last()->openCalled);
    EXPECT_EQ(mgr->networker->tryConnectNum, 0);
}

TEST_F(ConnectionTest, ReachabilityIsReadEverySixtiethFrame) {
    mgr->curConState = ConnectState::CS_INGAME;
    // Set directly, since no connection is opened first and the change of network needs an address
    // to connect to.
    mgr->gamehostURL = "ws://gate";
    reachability->set(Reachability::CarrierData);
    while (engine().time().frameCount() % 60 != 58) frames(1);
    frames(1);  // frame 59
    // The network changed several frames ago but still reads as Wi-Fi, because it is looked at
    // only on multiples of 60.
    EXPECT_EQ(mgr->curReachNet, ReachNet::RN_WIFI);
    const int before = sockets->created;
    frames(1);  // frame 60
    EXPECT_EQ(mgr->curReachNet, ReachNet::RN_4G);
    EXPECT_EQ(sockets->created, before + 1) << "a change in game connects to the game host again";
    // The fixed path is appended to the stored host address when connecting.
    EXPECT_EQ(sockets->last()->url, "ws://gate/socket.io/");
}

TEST_F(ConnectionTest, NetworkBackWithinTheCheckEndsItQuietly) {
    mgr->curConState = ConnectState::CS_INGAME;
    mgr->gamehostURL = "ws://gate";
    // Losing the network raises the mask and starts a check, which is ended below by the network's
    // return.
    reachability->set(Reachability::NotReachable);
    while (!mgr->checkNetworkStatting) frames(1);
    EXPECT_TRUE(ui->maskUp);
    frames(30);
    reachability->set(Reachability::LocalNetwork);
    frames(2);
    EXPECT_FALSE(mgr->checkNetworkStatting);
    EXPECT_FALSE(ui->maskUp);
    // Taken after the check has ended, so that the next 60 frames, which include one regular
    // network read, count only the reconnect caused by the pending change.
    const int before = sockets->created;
    frames(60);
    EXPECT_EQ(sockets->created, before + 1) << "the pending change reconnects once";
}

TEST_F(ConnectionTest, SocketEventsOfAClosedSocketAreNotRaised) {
    open();
    mgr->networker->closeScoket();
    EXPECT_FALSE(mgr->networker->valid());
    EXPECT_TRUE(sockets->live().empty());
    // The manager itself throws when there is no socket, whereas a requester's sendMsg turns the
    // same situation into an error box.
    EXPECT_THROW(mgr->sendMsg(ProtoColID::S_GAME_PING, 77, nullptr), std::invalid_argument);
}

TEST_F(ConnectionTest, RefusedMessagesAreLoggedWithTheirReasonAndTheServersTextsEscaped) {
    auto& socket = open();
    // The 14 bytes named in the log are "hi", one line break and the 11 characters of "forged
    // line". The break is logged as a backslash and n, so the server's text stays on one log line.
    socket.handlers.onText("hi\nforged line");
    EXPECT_NE(
        std::find(errors.begin(), errors.end(),
                  "game connection: a text message of 14 bytes is ignored; game messages come in binary "
                  "frames"),
        errors.end());
    EXPECT_TRUE(logged("msg=hi\\nforged line"));
    socket.handlers.onError({"a message over 1048576 bytes was refused", 0, {}});
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "game connection: a message over 1048576 bytes was refused"),
        errors.end());
    auto& again = open();
    // The close reason carries a terminal escape sequence and a line break, and both must be
    // logged as visible characters.
    again.raiseClosed(4000, "bye\x1b[2J\nforged");
    EXPECT_TRUE(logged("Message: bye\\x1b[2J\\nforged"));
    for (const auto& line : lines) EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

}  // namespace
