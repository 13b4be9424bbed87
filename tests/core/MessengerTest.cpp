/*
 * Exercises the static message bus: adding, broadcasting and removing listeners by event name, and
 * changes made from inside a running broadcast. Every Messenger signature works on the one event
 * table, where a name belongs to a single signature until its last listener goes. A listener lives
 * as long as its Subscription or until it is removed by an equal callback, so tests hold the
 * handles even where they never use them. The last test replaces the maker of the signature error
 * from a script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/EngineObjectsScript.h"
#include "core/Messenger.h"
#include "engine/script/HookLibrary.h"

using namespace vell::core;

namespace {

struct MessengerTest : ::testing::Test {
    // The table is static and common to all signatures, so this one call empties it for every
    // type; it keeps entries from passing between tests.
    void SetUp() override { Messenger<>::RemoveAllListeners(); }
    void TearDown() override { Messenger<>::RemoveAllListeners(); }
    std::vector<std::string> calls;
};

struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    // The name in front of the text tells which listener was called when several share one record.
    void onText(std::string text) { calls->push_back(name + ":" + text); }
};

// Returns the text of the exception, or a fixed phrase when nothing is thrown, so that a missing
// error shows up as a plain text mismatch.
template <typename Fn>
std::string messageOf(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST_F(MessengerTest, ListenersRunInOrderWithTheSameArguments) {
    std::vector<std::pair<int, std::vector<int>>> got;
    auto a = Messenger<int, std::vector<int>>::AddListener(
        "ShowWindow", [&](int id, std::vector<int> args) { got.emplace_back(id, args); });
    auto b = Messenger<int, std::vector<int>>::AddListener(
        "ShowWindow", [&](int id, std::vector<int> args) { got.emplace_back(id * 10, args); });

    Messenger<int, std::vector<int>>::Broadcast("ShowWindow", 4, {1, 2});
    // Asserted, not just expected, because the next lines index into the vector.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::pair<int, std::vector<int>>{4, {1, 2}}));
    EXPECT_EQ(got[1], (std::pair<int, std::vector<int>>{40, {1, 2}}));
}

TEST_F(MessengerTest, SameCallbackTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Listener l{&calls, "l"};
    auto cb = Callback<std::string>::bind(&l, &Listener::onText);
    auto s1 = Messenger<std::string>::AddListener("X", cb);
    auto s2 = Messenger<std::string>::AddListener("X", cb);
    Messenger<std::string>::Broadcast("X", "1");
    // A callback bound anew equals cb and takes out one of its two entries, so "1" is heard twice
    // and "2" once.
    Messenger<std::string>::RemoveListener("X", Callback<std::string>::bind(&l, &Listener::onText));
    Messenger<std::string>::Broadcast("X", "2");
    EXPECT_EQ(calls, (std::vector<std::string>{"l:1", "l:1", "l:2"}));
}

TEST_F(MessengerTest, AddingAnotherSignatureFailsWithTheExactTextAndKeepsTheEntry) {
    struct Case {
        const char* name;
        // Functions rather than ready handles, because each listener must be added after the bus
        // is emptied for its own case.
        std::function<Subscription()> first;
        std::function<Subscription()> second;
        // The number after the backquote counts the arguments and is left out when there are none.
        // It does not name their types, so int against long reads as the same type twice yet is
        // still refused.
        const char* message;
    };
    const Case cases[] = {
        {"string then string,string",
         [] { return Messenger<std::string>::AddListener("X", [](std::string) {}); },
         [] {
             return Messenger<std::string, std::string>::AddListener("X", [](std::string, std::string) {});
         },
         "Attempting to add listener with inconsistent signature for event type X. Current listeners have "
         "type "
         "Callback`1 and listener being added has type Callback`2"},
        {"int then long", [] { return Messenger<int>::AddListener("Y", [](int) {}); },
         [] { return Messenger<long>::AddListener("Y", [](long) {}); },
         "Attempting to add listener with inconsistent signature for event type Y. Current listeners have "
         "type "
         "Callback`1 and listener being added has type Callback`1"},
        {"none then int", [] { return Messenger<>::AddListener("Z", [] {}); },
         [] { return Messenger<int>::AddListener("Z", [](int) {}); },
         "Attempting to add listener with inconsistent signature for event type Z. Current listeners have "
         "type "
         "Callback and listener being added has type Callback`1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger<>::RemoveAllListeners();
        // Must stay alive while the second add is tried; without it the name would be free and the
        // add would succeed.
        Subscription kept = c.first();
        std::string message = messageOf([&] { Subscription s = c.second(); });
        EXPECT_EQ(message, c.message);
        EXPECT_THROW(Subscription s = c.second(), MessengerInternal::ListenerException);
        // The refused adds have neither removed the first entry nor left one of their own.
        ASSERT_EQ(MessengerInternal::eventTable().size(), 1u);
    }
}

TEST_F(MessengerTest, BroadcastWithAnotherSignatureFailsAndCallsNoListener) {
    Listener l{&calls, "l"};
    auto s = Messenger<std::string>::AddListener("X", Callback<std::string>::bind(&l, &Listener::onText));
    std::string message = messageOf([] { Messenger<std::string, std::string>::Broadcast("X", "a", "b"); });
    EXPECT_EQ(message,
              "Broadcasting message X but listeners have a different signature than the broadcaster.");
    // The message and the exception type are checked by separate broadcasts, here with no
    // arguments at all; neither may reach the listener.
    EXPECT_THROW(Messenger<>::Broadcast("X"), MessengerInternal::BroadcastException);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MessengerTest, BroadcastWithoutListenersDoesNothingInEitherMode) {
    // Even the mode that asks for a listener raises no error when there is none.
    EXPECT_NO_THROW(Messenger<int>::Broadcast("nobody", 1, MessengerMode::REQUIRE_LISTENER));
    EXPECT_NO_THROW(Messenger<int>::Broadcast("nobody", 1, MessengerMode::DONT_REQUIRE_LISTENER));
    EXPECT_NO_THROW(Messenger<int>::Broadcast("nobody", 1));
    // Broadcasting to an unknown name must not create an entry, which would tie the name to a
    // signature.
    EXPECT_TRUE(MessengerInternal::eventTable().empty());
}

TEST_F(MessengerTest, RemovingTheLastListenerFreesTheName) {
    struct Case {
        const char* name;
        // Gets both the handle and the callback, and each case uses the one that belongs to its
        // way of removal.
        std::function<void(Subscription&, const Callback<std::string>&)> remove;
    };
    const Case cases[] = {
        {"by callback",
         [](Subscription&, const Callback<std::string>& cb) {
             Messenger<std::string>::RemoveListener("X", cb);
         }},
        {"by handle", [](Subscription& s, const Callback<std::string>&) { s.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Callback<std::string> cb = [](std::string) {};
        Subscription s = Messenger<std::string>::AddListener("X", cb);
        c.remove(s, cb);
        // The entry goes with its last listener at once; no broadcast is needed to tidy it up.
        EXPECT_FALSE(MessengerInternal::eventTable().contains("X"));
        // Declared outside the macro so that the handle outlives the statement being checked.
        Subscription other;
        // The added signature differs from the one just removed, so this passes only if the name
        // was really freed. The inner parentheses keep the commas from splitting the macro's
        // argument.
        EXPECT_NO_THROW(
            (other = Messenger<std::string, std::string>::AddListener("X", [](std::string, std::string) {})));
        other.reset();
    }
}

TEST_F(MessengerTest, RemovingWithAnotherTypeOrUnknownNameDoesNothing) {
    Callback<std::string> cb = [&](std::string t) { calls.push_back(t); };
    auto s = Messenger<std::string>::AddListener("X", cb);
    // Three near misses: the right name with another signature, an unknown name, and the right
    // name and signature with a different callback.
    EXPECT_NO_THROW(Messenger<int>::RemoveListener("X", [](int) {}));
    EXPECT_NO_THROW(Messenger<std::string>::RemoveListener("unknown", cb));
    EXPECT_NO_THROW(Messenger<std::string>::RemoveListener("X", [](std::string) {}));
    Messenger<std::string>::Broadcast("X", "still");
    EXPECT_EQ(calls, (std::vector<std::string>{"still"}));
}

TEST_F(MessengerTest, AListenerErrorReachesTheBroadcasterAndSkipsTheRest) {
    auto a = Messenger<>::AddListener("E", [&] {
        calls.push_back("a");
        throw std::runtime_error("boom");
    });
    auto b = Messenger<>::AddListener("E", [&] { calls.push_back("b"); });
    // The bus does not swallow the exception: it leaves Broadcast, and b, next in order, is never
    // reached.
    EXPECT_THROW(Messenger<>::Broadcast("E"), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(MessengerTest, ChangesDuringABroadcastCountFromTheNextAndNestedBroadcastsRunAtOnce) {
    Subscription added;
    Subscription self;
    // Trace: the outer broadcast calls this with 0, which adds the second listener and broadcasts
    // 1. The nested run sees both listeners and gives outer1 and added1 before it returns. The
    // outer run still goes by its earlier list, so there is no added0.
    self = Messenger<int>::AddListener("N", [&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        // Without this test the nested broadcast would start another one without end.
        if (depth == 0) {
            added = Messenger<int>::AddListener("N",
                                                [&](int d) { calls.push_back("added" + std::to_string(d)); });
            Messenger<int>::Broadcast("N", 1);
        }
    });
    Messenger<int>::Broadcast("N", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "added1"}));
}

TEST_F(MessengerTest, RemovingTheLastListenerDuringItsBroadcastIsSafe) {
    // Declared first and assigned after, because the lambda refers to cb itself to remove its own
    // entry.
    Callback<> cb;
    cb = Callback<>([&] {
        calls.push_back("once");
        // The entry and its name disappear while this very callback is running, so the bus must
        // keep the callable alive until it returns.
        Messenger<>::RemoveListener("R", cb);
    });
    auto s = Messenger<>::AddListener("R", cb);
    Messenger<>::Broadcast("R");
    // Finds no listener and does nothing, which leaves "once" recorded a single time.
    Messenger<>::Broadcast("R");
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
    EXPECT_TRUE(MessengerInternal::eventTable().empty());
}

TEST_F(MessengerTest, RemoveAllListenersEmptiesEveryBusAndOldHandlesStayHarmless) {
    auto s0 = Messenger<>::AddListener("a", [&] { calls.push_back("a"); });
    auto s1 = Messenger<int>::AddListener("b", [&](int) { calls.push_back("b"); });
    auto s2 = Messenger<int, int>::AddListener("c", [&](int, int) { calls.push_back("c"); });
    auto s3 = Messenger<int, int, int>::AddListener("d", [&](int, int, int) { calls.push_back("d"); });
    Messenger<>::RemoveAllListeners();
    EXPECT_TRUE(MessengerInternal::eventTable().empty());

    // Takes the same name and signature that s1 had, so that a stale handle working by name would
    // hit the wrong listener.
    auto fresh = Messenger<int>::AddListener("b", [&](int) { calls.push_back("fresh"); });
    s1.reset();  // ends only its own, already removed, listener
    Messenger<>::Broadcast("a");
    Messenger<int>::Broadcast("b", 1);
    Messenger<int, int>::Broadcast("c", 1, 2);
    Messenger<int, int, int>::Broadcast("d", 1, 2, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
}

TEST_F(MessengerTest, AListenerWhoseHandleIsGoneIsNotCalled) {
    {
        Listener l{&calls, "gone"};
        // The handle is declared after the listener and so ends first, which removes the callback
        // before the object it points to is gone.
        auto s = Messenger<std::string>::AddListener("X", Callback<std::string>::bind(&l, &Listener::onText));
    }
    Messenger<std::string>::Broadcast("X", "after");
    EXPECT_TRUE(calls.empty());
}

namespace {

// A listener, called by a broadcast, may end its own handle or another's, add a listener, empty every
// bus or let the owner of the handles go: the broadcast goes on safely, an ended listener is not called
// again, and the next broadcast reaches exactly what is left.
TEST_F(MessengerTest, AListenerMayChangeTheBusFromInsideItsCall) {
    enum class Act { EndSelf, EndOther, Add, RemoveAll, FreeOwner };
    struct Case {
        const char* name;
        Act act;
        // Calls of the acting listener, the one after it and the added one, in this broadcast and the next.
        std::vector<int> now, next;
    };
    // Ending a handle takes effect within the running broadcast, so the next listener is skipped
    // in the second and last cases. Emptying every bus does not: the list already being walked is
    // finished, and only the next broadcast finds nobody.
    const std::vector<Case> cases = {
        {"ends itself", Act::EndSelf, {1, 1, 0}, {0, 1, 0}},
        {"ends the next listener", Act::EndOther, {1, 0, 0}, {1, 0, 0}},
        {"adds a listener", Act::Add, {1, 1, 0}, {1, 1, 1}},
        {"empties every bus", Act::RemoveAll, {1, 1, 0}, {0, 0, 0}},
        {"lets the owner of the handles go", Act::FreeOwner, {1, 0, 0}, {0, 0, 0}},
    };
    struct Owner {
        Subscription acting, after, added;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Messenger<>::RemoveAllListeners();
        // Held by pointer so that a listener can free all the handles at once, its own among them.
        auto owner = std::make_unique<Owner>();
        std::vector<int> calls(3, 0);
        bool acted = false;
        owner->acting = Messenger<int>::AddListener("Tick", [&](int) {
            ++calls[0];
            // Acts on its first call only; later calls are just counted, so the second broadcast
            // shows the result of one change.
            if (std::exchange(acted, true)) return;
            switch (c.act) {
                case Act::EndSelf:
                    owner->acting.reset();
                    break;
                case Act::EndOther:
                    owner->after.reset();
                    break;
                case Act::Add:
                    owner->added = Messenger<int>::AddListener("Tick", [&](int) { ++calls[2]; });
                    break;
                case Act::RemoveAll:
                    Messenger<>::RemoveAllListeners();
                    break;
                case Act::FreeOwner:
                    // This ends the handle of the listener that is running and that of the one
                    // after it, which is why the latter is not called.
                    owner.reset();
                    break;
            }
        });
        owner->after = Messenger<int>::AddListener("Tick", [&](int) { ++calls[1]; });
        Messenger<int>::Broadcast("Tick", 1, MessengerMode::DONT_REQUIRE_LISTENER);
        EXPECT_EQ(calls, c.now);
        // Cleared in between, so the next check sees the second broadcast alone.
        std::fill(calls.begin(), calls.end(), 0);
        Messenger<int>::Broadcast("Tick", 2, MessengerMode::DONT_REQUIRE_LISTENER);
        EXPECT_EQ(calls, c.next);
        // Ends the handles that are left before the table is checked; where the listener already
        // freed the owner, this does nothing.
        owner.reset();
        EXPECT_TRUE(MessengerInternal::eventTable().empty()) << "the name is freed with its last listener";
    }
}

}  // namespace

// A replacement of the signature error's maker gives the error the broadcast raises; one that gives
// anything but a BroadcastException, or fails, leaves the error the bus's own.
TEST_F(MessengerTest, AReplacementGivesTheErrorOfABroadcastWithAnotherSignature) {
    namespace es = engine::script;
    es::LuaState env;
    es::MethodHooks::openLibrary(env);
    // Makes the exception class known to the script, which the first replacement needs to build
    // one.
    es::bindClass<MessengerInternal::BroadcastException>(env);
    Listener l{&calls, "l"};
    auto s = Messenger<std::string>::AddListener("X", Callback<std::string>::bind(&l, &Listener::onText));
    const std::string own =
        "Broadcasting message X but listeners have a different signature than the broadcaster.";
    struct Case {
        const char* body;
        std::string message;
    };
    // The first body returns a real exception made from the event name, so X gives "patched X".
    // The second returns a plain string and the third fails, and both must leave the bus's own
    // text.
    for (const Case& c : std::vector<Case>{
             {"return vell.core.BroadcastException('patched ' .. name)", "patched X"},
             {"return 'patched'", own},
             {"error('boom')", own},
         }) {
        // Each body is wrapped into a function that takes the event name and is installed in place
        // of the error's maker; a script that does not run ends the test with its error text.
        ASSERT_TRUE(
            env.run(std::string("hotfix.replace('MessengerInternal.CreateBroadcastSignatureException', "
                                "function(name) ") +
                        c.body + " end)",
                    "fix"))
            << env.lastError();
        EXPECT_EQ(messageOf([] { Messenger<>::Broadcast("X"); }), c.message) << c.body;
        // Takes the replacement out again, so the next case starts from the bus's own maker and
        // the check after the loop finds none in place.
        es::MethodHooks::remove("MessengerInternal.CreateBroadcastSignatureException");
    }
    EXPECT_EQ(messageOf([] { Messenger<>::Broadcast("X"); }), own);
    // Whichever error was raised, no broadcast with the wrong signature got as far as the
    // listener.
    EXPECT_TRUE(calls.empty());
}
