// The queued named events: registration, raising, the two drains and the handler tables.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/EngineFixture.h"
#include "engine/transport/Reachability.h"
#include "net/Event.h"
#include "net/NetBroadcast.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "net/messages/login.pb.h"
#include "net/messages/street.pb.h"
#include "tests/net/NetTestSupport.h"

namespace {

using vell::core::Event;
using vell::core::EventArgs;
using vell::core::EventHandler;
using vell::core::MessagePtr;
using vell::core::method;
using vell::core::MethodTable;

// Handlers append to this and the drain helpers below empty and return it, so the order of its
// entries is the order in which handlers ran. Actor, further down, writes to the same vector.
std::vector<std::string> calls;

// The non-static methods that record anything start their entry with the object's id, so with two
// instances registered under one event a result shows which object ran as well as which method.
class Handler : public EventHandler {
  public:
    explicit Handler(std::string id) : id_(std::move(id)) {}
    const MethodTable& eventMethods() const override {
        // Built on the first call and then shared by all instances, since it holds method pointers
        // and no object. The name "twice" stands for two overloads, which makes a registration by
        // that name ambiguous.
        static const MethodTable table{
            method("f", &Handler::f),
            method("g", &Handler::g),
            method("named", &Handler::named),
            method("message", &Handler::message),
            method("boom", &Handler::boom),
            method("twice", &Handler::twiceA),
            method("twice", &Handler::twiceB),
            method("registerOther", &Handler::registerOther),
            method("statics", &Handler::statics),
        };
        return table;
    }
    void f() { calls.push_back(id_ + ".f"); }
    void g(int64_t a, const std::string& b) { calls.push_back(id_ + ".g " + std::to_string(a) + " " + b); }
    void named(const std::string& name, const moraline::ComposeResp& m) {
        calls.push_back(id_ + ".named " + name + " " + std::to_string(m.ret()));
    }
    void message(const moraline::ComposeResp& m) {
        calls.push_back(id_ + ".message " + std::to_string(m.ret()));
    }
    // Records before it throws, so a drain's result still shows that the handler ran although its
    // exception ends at the drain.
    void boom() {
        calls.push_back(id_ + ".boom");
        throw std::runtime_error("it broke");
    }
    // The two overloads differ in their parameters and have empty bodies: they are there for the
    // name lookup, not to be called.
    void twiceA() {}
    void twiceB(int) {}
    // Registers `other` and raises again: both reach only the next drain.
    void registerOther() {
        calls.push_back(id_ + ".registerOther");
        if (other) {
            Event::registerIn("e", *other, "f");
            Event::fireIn("e", {});
        }
    }
    // Has no object and so no id to print; its entry begins with the word "static" instead.
    static void statics(int n) { calls.push_back("static " + std::to_string(n)); }

    // Not owned. While it is null, registerOther records its call and does nothing more.
    Handler* other = nullptr;

  private:
    std::string id_;
};

class Events : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    // Clears first, so the result holds what this one drain ran. A call that had run earlier, for
    // instance during the raise itself, would be lost here; a test that cares must look at the
    // vector before draining.
    static std::vector<std::string> drainIn() {
        calls.clear();
        Event::processInEvents();
        return calls;
    }
    static std::vector<std::string> drainOut() {
        calls.clear();
        Event::processOutEvents();
        return calls;
    }
    vell::test::LogCapture log{true};
    Handler a{"A"}, b{"B"};
};

using V = std::vector<std::string>;

TEST_F(Events, RaisingQueuesOneCallPerRegistrationInOrder) {
    EXPECT_TRUE(Event::registerIn("e", a, "f"));
    EXPECT_TRUE(Event::registerIn("e", a, "f"));  // again: still one, now last
    EXPECT_TRUE(Event::registerIn("e", b, "f"));
    EXPECT_TRUE(Event::registerIn("e", a, "f"));
    Event::fireIn("e", {});
    Event::fireIn("e", {});
    EXPECT_TRUE(calls.empty());  // nothing runs before the drain
    // The repeated registrations of A leave one entry, moved behind B, so the list is B, A. Two
    // raises queue that list twice, which gives B, A, B, A.
    EXPECT_EQ(drainIn(), (V{"B.f", "A.f", "B.f", "A.f"}));
    // A drained call is used up, so a second drain with no raise in between finds nothing.
    EXPECT_EQ(drainIn(), V{});
}

TEST_F(Events, ARaiseSeesTheRegistrationsOfItsMoment) {
    Event::registerIn("e", a, "f");
    Event::fireIn("e", {});
    Event::registerIn("e", b, "f");    // after the raise: not called for it
    Event::deregisterIn("e", a, "f");  // after the raise: still called once
    EXPECT_EQ(drainIn(), (V{"A.f"}));

    a.other = &b;
    // Removes B without naming an event. Both handlers are now off "e", so the registration that A
    // makes inside its own call is the one entry the nested raise can find.
    Event::deregisterIn(b);
    Event::registerIn("r", a, "registerOther");
    Event::fireIn("r", {});
    EXPECT_EQ(drainIn(), (V{"A.registerOther"}));  // B's call waits for the next drain
    EXPECT_EQ(drainIn(), (V{"B.f"}));
}

TEST_F(Events, TheParameterCountSelectsAmongTheListsOfOneMessage) {
    // Here "named" takes a text and a message, while "message" takes the message alone. A raise
    // picks the handlers whose parameter count equals its number of arguments, so both kinds can
    // share one event name.
    Event::registerIn("ComposeResp", a, "named");
    Event::registerIn("ComposeResp", b, "message");
    Event::registerOut("ComposeResp", b, "message");
    auto m = std::make_shared<moraline::ComposeResp>();
    m->set_ret(3);
    // The argument travels as the general message pointer while the handlers ask for the concrete
    // class, so whether it fits is settled when the call is made.
    MessagePtr msg = m;
    Event::fireIn("ComposeResp", {std::string("ComposeResp"), msg});
    // One argument, raised on both channels: it passes over A's two-parameter handler and reaches
    // B once inbound and once outbound.
    Event::fireAll("ComposeResp", {msg});
    EXPECT_EQ(drainIn(), (V{"A.named ComposeResp 3", "B.message 3"}));
    EXPECT_EQ(drainOut(), (V{"B.message 3"}));

    // Arguments of other types: typed values, a static method, a list matching no handler.
    Event::registerIn("g", a, "g");
    // Two arguments select A.g and one selects the static method. The values have the parameters'
    // own types, int64_t and text for g and a plain int for statics.
    Event::registerIn("g", b, "statics");
    Event::fireIn("g", {int64_t{7}, std::string("key")});
    Event::fireIn("g", {42});
    EXPECT_EQ(drainIn(), (V{"A.g 7 key", "static 42"}));
}

// An arriving message reaches what is registered under its class when it arrives: nothing before its
// class is registered, both lists and both channels once it is, and only the new handler after every
// registration was emptied.
TEST_F(Events, AnArrivingMessageReachesTheRegistrationsOfItsMoment) {
    const vell::core::ProcolData row{7, &moraline::ComposeResp::default_instance(), ""};
    // Grows with every arrival, so the number in a result tells which arrival it came from. The
    // first one, 1, turns up in no result because nobody was registered yet.
    int ret = 0;
    auto arrive = [&] {
        auto m = std::make_shared<moraline::ComposeResp>();
        m->set_ret(++ret);
        vell::core::broadcastNetListenner(row, m);
    };
    arrive();
    EXPECT_EQ(drainIn(), V{});
    EXPECT_EQ(log.errors.size(), 2u) << "a line for each of its raises";
    Event::registerIn("ComposeResp", a, "named");
    Event::registerIn("ComposeResp", b, "message");
    Event::registerOut("ComposeResp", a, "message");
    arrive();
    // One arrival makes two inbound raises, one with the class name and the message and one with
    // the message alone. That is why both handlers run, and why the unregistered arrival above
    // logged two lines.
    EXPECT_EQ(drainIn(), (V{"A.named ComposeResp 2", "B.message 2"}));
    EXPECT_EQ(drainOut(), (V{"A.message 2"}));
    // Afterwards the class has an outbound handler and no inbound one, so the third arrival must
    // leave the inbound drain empty.
    Event::clear();
    Event::registerOut("ComposeResp", b, "message");
    arrive();
    EXPECT_EQ(drainIn(), V{});
    EXPECT_EQ(drainOut(), (V{"B.message 3"}));
}

TEST_F(Events, AnArgumentOfTheWrongTypeSkipsOnlyThatCall) {
    Event::registerIn("e", a, "message");
    Event::registerIn("e", b, "f");
    // The count of one argument fits A's handler but the class does not: it wants a ComposeResp.
    // The mismatch drops that call inside the drain, and the second raise, without arguments,
    // still reaches B.
    MessagePtr other = std::make_shared<moraline::ComposeReq>();
    Event::fireIn("e", {other});
    Event::fireIn("e", {});
    EXPECT_EQ(drainIn(), (V{"B.f"}));
}

TEST_F(Events, UnknownNamesAndMethods) {
    Event::fireIn("never", {});
    EXPECT_TRUE(log.errorContains("Event::fireIn: event(never) not found!"));
    // Emptied so that the later check for no errors covers just the raises that follow this line.
    log.errors.clear();

    Event::registerIn("emptied", a, "f");
    Event::deregisterIn("emptied", a, "f");
    // Taking away the last handler leaves the name known. A raise for a known name with no
    // handlers is silent, unlike the inbound raise of an unknown name above.
    EXPECT_TRUE(Event::hasRegisterIn("emptied"));
    Event::fireIn("emptied", {});
    // The outbound raise of an unknown name logs no error, while the inbound one does.
    Event::fireOut("never", {});
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(drainIn(), V{});

    // A method name absent from the table gives false and a log line, and the failed attempt does
    // not make the event known. An ambiguous name is treated more strictly and throws.
    EXPECT_FALSE(Event::registerIn("e", a, "missing"));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("Event::register: "), std::string::npos);
    EXPECT_NE(log.lines.back().find("Handlernot found method[missing]"), std::string::npos)
        << log.lines.back();
    EXPECT_FALSE(Event::hasRegisterIn("e"));
    EXPECT_THROW(Event::registerIn("e", a, "twice"), std::logic_error);
    // With nothing registered under "e", there is nothing to remove and the result is false.
    EXPECT_FALSE(Event::deregisterIn("e", a, "f"));
}

TEST_F(Events, HandlerErrorsDiscardedInboundLoggedOutbound) {
    Event::registerIn("e", a, "boom");
    Event::registerIn("e", b, "f");
    Event::registerOut("e", a, "boom");
    Event::registerOut("e", b, "f");
    Event::fireAll("e", {});
    // The exception stays inside the drain: B, queued behind the throwing handler, still runs, on
    // this channel and on the outbound one.
    EXPECT_EQ(drainIn(), (V{"A.boom", "B.f"}));
    // Drops whatever was logged so far, so the single line counted below comes from the outbound
    // drain.
    log.lines.clear();
    EXPECT_EQ(drainOut(), (V{"A.boom", "B.f"}));
    ASSERT_EQ(log.lines.size(), 1u);
    // The line names the method, boom, and not the raised event, e. The break in the text appears
    // as a backslash and the letter n, which keeps one error on one line.
    EXPECT_NE(log.lines[0].find("Event::processOutEvents: event=boom\\nit broke"), std::string::npos)
        << "one line, its break escaped";
}

TEST_F(Events, PauseHoldsTheOutboundDrainOnly) {
    Event::registerOut("e", a, "f");
    Event::registerOut("e", b, "f");
    Event::registerIn("e", a, "f");
    // A pause stops the outbound drain, not the raises: calls go on being queued and keep their
    // order until resume.
    Event::pause();
    Event::fireAll("e", {});
    Event::fireOut("e", {});
    EXPECT_EQ(drainOut(), V{});
    EXPECT_EQ(drainIn(), (V{"A.f"}));
    Event::resume();
    // Two outbound raises, one from fireAll and one from fireOut, each queued A then B, so four
    // calls come out at once.
    EXPECT_EQ(drainOut(), (V{"A.f", "B.f", "A.f", "B.f"}));
}

TEST_F(Events, AHandlerEndsWithItsObject) {
    // Held by pointer so that it can be destroyed in the middle of the test, between the raise and
    // the drain.
    auto gone = std::make_unique<Handler>("C");
    Event::registerIn("e", *gone, "f");
    Event::registerOut("e", *gone, "f");
    Event::registerIn("e", a, "f");
    Event::fireAll("e", {});
    gone.reset();  // queued calls to it are dropped, its registrations end
    EXPECT_EQ(drainIn(), (V{"A.f"}));
    EXPECT_EQ(drainOut(), V{});
    // The earlier drains dealt with calls that were already queued. This raise checks the
    // registrations themselves: C must be gone from the list, leaving A.
    Event::fireAll("e", {});
    EXPECT_EQ(drainIn(), (V{"A.f"}));
}

TEST_F(Events, ClearEmptiesRegistrationsAndQueues) {
    Event::registerIn("e", a, "f");
    Event::fireIn("e", {});
    // Paused first, so that the later check shows that clear also lifts a pause.
    Event::pause();
    Event::clear();
    EXPECT_FALSE(Event::hasRegisterIn("e"));
    EXPECT_FALSE(Event::isPause());
    // Covers the call raised before the clear: it was still queued and must not run.
    EXPECT_EQ(drainIn(), V{});
}

class MonitorTest : public EngineFixture {
  protected:
    MonitorTest() {
        // Put in place by the constructor, so it is there before a test adds the SocketMgr.
        vell::core::NetServices::setReachability(std::make_unique<engine::transport::SettableReachability>());
    }
    // A step of its own rather than part of the constructor, because the test also needs the state
    // before the component exists.
    void addConnectionManager() { engine().createObject("core").addComponent<vell::core::SocketMgr>(); }
};

TEST_F(MonitorTest, LocksOnlyWhileTheConnectionManagerHasItsInterface) {
    int shared = 0;
    Event::monitor_Enter(&shared);
    Event::monitor_Exit(&shared);
    Event::monitor_Exit(&shared);  // no connection manager: nothing to release, and no error
    addConnectionManager();
    // Once the component exists, releasing what the thread does not hold is an error, although the
    // same call was ignored just before.
    EXPECT_THROW(Event::monitor_Exit(&shared), std::logic_error);
    EXPECT_THROW(Event::monitor_Enter(nullptr), std::invalid_argument);

    // The lock counts its entries: after these two it takes two exits to free it.
    Event::monitor_Enter(&shared);
    Event::monitor_Enter(&shared);  // the holder enters again
    // Atomic because the second thread writes them while this one reads entered before the join.
    std::atomic<bool> foreignExitRefused = false, entered = false;
    std::thread other([&] {
        try {
            // This thread holds nothing at this point, so the exit must be refused whether or not
            // the main thread has already let go.
            Event::monitor_Exit(&shared);
        } catch (const std::logic_error&) {
            foreignExitRefused = true;
        }
        Event::monitor_Enter(&shared);
        entered = true;
        Event::monitor_Exit(&shared);
    });
    Event::monitor_Exit(&shared);
    // Gives the other thread time to reach its blocked enter. If it is slower than that, entered
    // is still false, so timing alone cannot fail the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(entered) << "held once more";
    // The second exit brings the count to zero, which lets the waiting thread in; without it the
    // join below would not return.
    Event::monitor_Exit(&shared);
    other.join();
    EXPECT_TRUE(foreignExitRefused);
    EXPECT_TRUE(entered);
    EXPECT_THROW(Event::monitor_Exit(&shared), std::logic_error);
}

}  // namespace

// A network message lends itself to the raise's handlers; a handler that keeps it keeps the message,
// while the raise's own block goes on to carry the next messages.
TEST(NetBroadcast, AMessageAHandlerKeepsOutlivesItsRaise) {
    struct Keeper : EventHandler {
        const MethodTable& eventMethods() const override {
            static const MethodTable table{vell::core::method("keep", &Keeper::keep)};
            return table;
        }
        // Takes the shared pointer rather than a reference to the message, so storing a copy
        // shares ownership and the message outlives the raise.
        void keep(const vell::core::MessagePtr& m) { kept.push_back(m); }
        std::vector<vell::core::MessagePtr> kept;
    } keeper;
    ASSERT_TRUE(Event::registerIn("PingDataMsg", keeper, "keep"));
    const vell::core::ProcolData row{3, &moraline::PingDataMsg::default_instance(), ""};
    for (int i = 1; i <= 3; ++i) {
        auto m = std::make_shared<moraline::PingDataMsg>();
        m->set_curtime(i);
        vell::core::broadcastNetListenner(row, m);
        // Drained once per message, so a kept message has to survive the raises and drains of the
        // later ones.
        Event::processInEvents();
    }
    ASSERT_EQ(keeper.kept.size(), 3u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(dynamic_cast<const moraline::PingDataMsg&>(*keeper.kept[i - 1]).curtime(), i);
    // There is no fixture here to tidy up, and the registrations are shared by the whole process.
    Event::clear();
}

namespace {

// A handler whose method runs an action.
class Actor : public EventHandler {
  public:
    explicit Actor(std::string id) : id_(std::move(id)) {}
    const MethodTable& eventMethods() const override {
        static const MethodTable table{method("act", &Actor::act)};
        return table;
    }
    void act() {
        calls.push_back(id_);
        // Empties onAct before running the action, so it runs once even if the action causes A to
        // be called again. In the "raises again" case a lasting action would raise anew at every
        // later call. The moved-out function lives until its call returns.
        if (onAct) std::exchange(onAct, nullptr)();
    }
    std::function<void()> onAct;

  private:
    std::string id_;
};

// A handler, called by a drain, may deregister itself or another, register a new handler, destroy
// another handler, empty every registration, raise again or drain itself: the drain goes on safely, a
// destroyed handler is not called, each queued call runs once, and the next raise reaches exactly what
// is registered.
TEST_F(Events, AHandlerMayChangeTheRegistrationsFromInsideItsCall) {
    enum class Act {
        DeregisterSelf,
        DeregisterOther,
        RegisterNew,
        DestroyOther,
        ClearAll,
        RaiseAgain,
        Drain
    };
    struct Case {
        const char* name;
        Act act;
        // The calls of the drain in which A acts, then those of the drain after a further raise.
        V now, next;
    };
    // A queued call outlives its deregistration, so B still runs in the second case, but not the
    // end of its object or a clear. When A raises again, the next drain runs four calls: two from
    // that raise and two from the raise of the loop. With a nested drain, B runs inside A's call
    // and the outer drain does not repeat it.
    const std::vector<Case> cases = {
        {"deregisters itself", Act::DeregisterSelf, {"A", "B"}, {"B"}},
        {"deregisters another, whose queued call still runs", Act::DeregisterOther, {"A", "B"}, {"A"}},
        {"registers a new handler", Act::RegisterNew, {"A", "B"}, {"A", "B", "C"}},
        {"destroys another handler", Act::DestroyOther, {"A"}, {"A"}},
        {"empties every registration", Act::ClearAll, {"A"}, {}},
        {"raises again, whose calls wait for the next drain",
         Act::RaiseAgain,
         {"A", "B"},
         {"A", "B", "A", "B"}},
        {"drains inside its call", Act::Drain, {"A", "B"}, {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event::clear();
        auto first = std::make_unique<Actor>("A");
        // Held by pointer because one case destroys B while its call is still queued behind A's.
        auto second = std::make_unique<Actor>("B");
        Actor added("C");
        first->onAct = [&] {
            switch (c.act) {
                case Act::DeregisterSelf:
                    Event::deregisterIn("e", *first, "act");
                    break;
                case Act::DeregisterOther:
                    Event::deregisterIn("e", *second, "act");
                    break;
                case Act::RegisterNew:
                    Event::registerIn("e", added, "act");
                    break;
                case Act::DestroyOther:
                    second.reset();
                    break;
                case Act::ClearAll:
                    Event::clear();
                    break;
                case Act::RaiseAgain:
                    Event::fireIn("e", {});
                    break;
                case Act::Drain:
                    Event::processInEvents();
                    break;
            }
        };
        Event::registerIn("e", *first, "act");
        Event::registerIn("e", *second, "act");
        Event::fireIn("e", {});
        EXPECT_EQ(drainIn(), c.now);
        // After a clear the name is unknown, and an inbound raise of it would merely log an error.
        if (c.act != Act::ClearAll) Event::fireIn("e", {});
        EXPECT_EQ(drainIn(), c.next);
        Event::clear();
    }
}

}  // namespace
