/*
 * Starts coroutines on a component, steps the engine frame by frame and checks when each one goes
 * on and what ends it. The routines write notes into the fixture's `journal`, so the order of the
 * notes is the order in which the steps ran. startRoutine itself runs a routine up to its first
 * unmet wait, and later steps come from frame(). The tests then cover stopping by handle, nested
 * routines, errors, quitting, owners that end before the host, and changes made from inside a
 * running step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"

namespace engine::runtime::testing {
namespace {

using ::testing::ElementsAre;

class Host : public Component {};

class Routines : public EngineTest {
  protected:
    // Stays alive for the whole test. Tests that destroy a host create another one for it.
    Host& host = engine->createObject("host").addComponent<Host>();

    // Frames of `dt` until `count` have run; returns the frame numbers at which `journal` grew.
    std::vector<std::int64_t> framesWithNotes(int count, double dt) {
        // The journal is compared once per frame, so several notes in one frame give a single
        // entry. The numbers are the engine's running count, not counted from this call.
        std::vector<std::int64_t> at;
        for (int i = 0; i < count; ++i) {
            const auto before = journal.size();
            frame(dt);
            if (journal.size() != before) at.push_back(engine->time().frameCount());
        }
        return at;
    }
};

// The wait and the note are taken by value, so they live in the coroutine's own frame while it is
// suspended. The journal is a reference and must outlive the routine.
template <class W>
Routine noteAfter(W wait, std::vector<std::string>& journal, std::string note) {
    co_await std::move(wait);
    journal.push_back(std::move(note));
}

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    // The lambda is called on the spot and the coroutine it returns is what gets started. The
    // journal goes in as an argument because the lambda object is gone when the routine resumes,
    // and a capture would go with it.
    host.startRoutine([](std::vector<std::string>& j) -> Routine {
        j.push_back("before");
        co_await nextFrame();
        j.push_back("after");
    }(journal));
    EXPECT_THAT(journal, ElementsAre("before"));
    frame();
    EXPECT_THAT(journal, ElementsAre("before", "after"));
}

TEST_F(Routines, WaitTimingFollowsScaledOrRealTime) {
    struct Case {
        const char* name;
        bool real;
        double seconds;
        double scale;
        std::vector<std::int64_t> resumedAt;  // frame numbers, 0.1 s frames
    };
    // At half speed a 0.1 s frame adds 0.05 s of scaled time, so 0.3 s takes six frames instead of
    // three. At scale 0 scaled time stands still while real time goes on.
    const Case cases[] = {
        {"scaled 0.3 s", false, 0.3, 1.0, {3}},
        {"scaled 0.3 s at half speed", false, 0.3, 0.5, {6}},
        {"scaled wait never ends at scale 0", false, 0.3, 0.0, {}},
        {"real 0.3 s", true, 0.3, 1.0, {3}},
        {"real 0.3 s ignores scale 0", true, 0.3, 0.0, {3}},
        {"zero wait still takes a frame", false, 0.0, 1.0, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        engine->time().setTimeScale(c.scale);
        const auto wait = c.real ? waitRealSeconds(c.seconds) : waitSeconds(c.seconds);
        const auto start = engine->time().frameCount();
        host.startRoutine(noteAfter(wait, journal, "done"));
        // Eight frames go past the slowest finishing case, which needs six, so an empty list means
        // that the wait did not end.
        auto at = framesWithNotes(8, 0.1);
        // The frame counter runs on from case to case, so the numbers are made relative to this
        // case's start.
        for (auto& f : at) f -= start;
        EXPECT_EQ(at, c.resumedAt);
        // Ends the wait left over from the scale 0 case, which could otherwise finish under the
        // next case's scale and write into its journal.
        host.stopAllRoutines();
    }
}

TEST_F(Routines, UntilTestsItsConditionOncePerFrame) {
    int tests = 0;
    bool open = false;
    host.startRoutine(noteAfter(waitUntil([&] {
                                    ++tests;
                                    return open;
                                }),
                                journal, "through"));
    // The first test happens inside startRoutine. Two frames then bring the count to 3, and the
    // frame after `open` is set makes the fourth and last test.
    EXPECT_EQ(tests, 1);
    frame();
    frame();
    EXPECT_EQ(tests, 3);
    open = true;
    frame();
    EXPECT_THAT(journal, ElementsAre("through"));
    frame();
    EXPECT_EQ(tests, 4);

    // A condition that already holds does not wait at all.
    journal.clear();
    host.startRoutine(noteAfter(waitUntil([] { return true; }), journal, "at once"));
    EXPECT_THAT(journal, ElementsAre("at once"));
}

TEST_F(Routines, EndOfFrameComesAfterTheGuiPass) {
    struct Gui : Component {
        std::vector<std::string>* journal = nullptr;
        void onGui() override { journal->push_back("gui"); }
    };
    host.gameObject().addComponent<Gui>().journal = &journal;
    frame();  // starts the Gui component
    journal.clear();
    // The second wait is asked for at the end of a frame and must last until the end of the next
    // one. Were it met at once, both "end" notes would follow the first "gui".
    host.startRoutine([](std::vector<std::string>& j) -> Routine {
        co_await endOfFrame();
        j.push_back("end");
        co_await endOfFrame();
        j.push_back("end");
    }(journal));
    frame();
    frame();
    EXPECT_THAT(journal, ElementsAre("gui", "end", "gui", "end"));
}

TEST_F(Routines, StopByHandleEndsOnlyThatRoutine) {
    const RoutineHandle first = host.startRoutine(noteAfter(waitSeconds(0.2), journal, "first"));
    const RoutineHandle second = host.startRoutine(noteAfter(waitSeconds(0.2), journal, "second"));
    EXPECT_TRUE(host.isRoutineRunning(first));
    // The result tells whether this call stopped something, so repeating it with the same handle
    // gives false.
    EXPECT_TRUE(host.stopRoutine(first));
    EXPECT_FALSE(host.isRoutineRunning(first));
    EXPECT_FALSE(host.stopRoutine(first));

    Host& other = engine->createObject("other").addComponent<Host>();
    // A handle works through the component that hosts the routine. The refused call leaves the
    // routine running, as its later note shows.
    EXPECT_FALSE(other.stopRoutine(second));  // not its routine
    framesWithNotes(5, 0.1);
    EXPECT_THAT(journal, ElementsAre("second"));
    EXPECT_FALSE(host.isRoutineRunning(second));
}

TEST_F(Routines, RoutineMayStopItselfOrDestroyItsHost) {
    // Passed by reference because the handle is assigned after startRoutine returns. By then the
    // routine has reached its first wait, and it reads `me` one frame later, when the value is
    // there.
    RoutineHandle self;
    self = host.startRoutine([](Host& h, RoutineHandle& me, std::vector<std::string>& j) -> Routine {
        co_await nextFrame();
        // Stopping the routine that is running does not cut it off here. It goes on to its next
        // co_await and is not resumed from there, which is why the following note still appears.
        h.stopRoutine(me);
        j.push_back("went on to the next wait");
        co_await nextFrame();
        j.push_back("never");
    }(host, self, journal));
    Host& doomed = engine->createObject("doomed").addComponent<Host>();
    doomed.startRoutine([](Host& h, std::vector<std::string>& j) -> Routine {
        co_await nextFrame();
        h.gameObject().destroy();
        j.push_back("host gone");
        co_await nextFrame();
        j.push_back("never");
    }(doomed, journal));
    frame();
    frame();
    frame();
    EXPECT_THAT(journal, ElementsAre("went on to the next wait", "host gone"));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(Routines, AwaitingARoutineRunsItToItsEnd) {
    auto inner = [](std::vector<std::string>& j) -> Routine {
        j.push_back("inner start");
        co_await waitSeconds(0.2);
        j.push_back("inner end");
    };
    const RoutineHandle outer = host.startRoutine([](auto makeInner, std::vector<std::string>& j) -> Routine {
        // The inner routine runs up to its own first wait while the outer one is still inside
        // startRoutine, so "inner start" is noted before any frame.
        co_await makeInner(j);
        j.push_back("outer");
    }(inner, journal));
    EXPECT_THAT(journal, ElementsAre("inner start"));
    // 0.2 s is reached in the second frame. The outer routine goes on in the same frame as the
    // inner one ends, so the two notes give one entry.
    EXPECT_EQ(framesWithNotes(4, 0.1), (std::vector<std::int64_t>{2}));
    EXPECT_THAT(journal, ElementsAre("inner start", "inner end", "outer"));
    EXPECT_FALSE(host.isRoutineRunning(outer));
}

TEST_F(Routines, ErrorEndsTheRoutineAndIsLogged) {
    // Used twice: started directly, its exception has nobody to catch it and is logged; awaited,
    // the exception comes out of co_await in the outer routine.
    auto failing = []() -> Routine {
        co_await nextFrame();
        throw std::runtime_error("bad step");
    };
    host.startRoutine(failing());
    host.startRoutine([](auto f, std::vector<std::string>& j) -> Routine {
        try {
            co_await f();
        } catch (const std::runtime_error& e) {
            j.push_back(std::string("caught ") + e.what());
        }
    }(failing, journal));
    frame();
    // Two coroutines threw, but the caught exception adds no log entry.
    EXPECT_THAT(errors, ElementsAre("routine failed: bad step @host"));
    EXPECT_THAT(journal, ElementsAre("caught bad step"));
    EXPECT_EQ(engine->routines().runningCount(), 0u);
}

TEST_F(Routines, QuittingEndsRoutines) {
    bool ended = false;
    // Its destructor runs when the coroutine's frame is destroyed, so the flag shows that quit()
    // releases the locals of a routine whose loop has no end of its own.
    struct Flag {
        bool* flag;
        ~Flag() { *flag = true; }
    };
    host.startRoutine([](bool& e) -> Routine {
        Flag f{&e};
        for (;;) co_await waitSeconds(1);
    }(ended));
    engine->quit();
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace engine::runtime::testing

namespace engine::runtime::testing {
namespace {

Routine untilCounted(std::shared_ptr<int> counter, std::vector<std::string>& journal) {
    // The count goes up before it is compared, so the tests see 1, 2 and 3, and the third one
    // passes.
    auto cond = [counter] { return ++*counter > 2; };
    co_await waitUntil(cond);
    journal.push_back("counted");
}

// A condition that owns what it tests (a capture by value) lives as long as the wait and is released
// once, when the routine ends.
TEST_F(Routines, UntilKeepsAnOwningConditionAlive) {
    auto counter = std::make_shared<int>(0);
    host.startRoutine(untilCounted(counter, journal));
    // The start makes the first test and two frames make the others. The two spare frames would
    // push the counter past 3 if the condition were still tested.
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_THAT(journal, ElementsAre("counted"));
    EXPECT_EQ(*counter, 3);
    // Down to the test's own pointer: the coroutine's argument, the lambda and the copy held by
    // the wait have all let go.
    EXPECT_EQ(counter.use_count(), 1);
}

// A routine hosted on one component but reading another object stops when that object goes: an
// engine object when destroyed, a plain owner when its life ends (disposed) or it is freed.
TEST_F(Routines, BoundRoutineEndsWithItsOwnerNotItsHost) {
    struct Case {
        const char* name;
        // Takes both kinds of owner, and each case ends the one it is about. The host itself is
        // left alive in all of them.
        std::function<void(Component& object, std::optional<Lifetime>& life)> endOwner;
        bool plainOwner;
    };
    const Case cases[] = {
        {"object destroyed", [](Component& o, std::optional<Lifetime>&) { o.gameObject().destroy(); }, false},
        {"plain owner disposed", [](Component&, std::optional<Lifetime>& l) { l->end(); }, true},
        {"plain owner freed", [](Component&, std::optional<Lifetime>& l) { l.reset(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Host& owner = engine->createObject("owner").addComponent<Host>();
        // Optional so that the last case can destroy the Lifetime with reset(), where the middle
        // one calls end() on an object that stays.
        std::optional<Lifetime> life(std::in_place);
        const LifeToken token = c.plainOwner ? life->token() : owner.lifeToken();
        const auto waits = [](std::vector<std::string>& j) -> Routine {
            // Would be due in the second 0.1 s frame, so both frames below are needed to show that
            // it does not go on.
            co_await waitSeconds(0.15);
            j.push_back("timed");
        };
        const auto polls = [](std::vector<std::string>& j) -> Routine {
            auto never = [&j] {
                j.push_back("condition tested");
                return false;
            };
            co_await waitUntil(never);
        };
        // The token ties the routine to the owner's life, while `host` remains the component that
        // runs it and answers for its handle.
        const RoutineHandle timed = host.startRoutine(waits(journal), token);
        const RoutineHandle polled = host.startRoutine(polls(journal), token);
        EXPECT_TRUE(host.isRoutineRunning(timed));
        c.endOwner(owner, life);
        frame(0.1);
        frame(0.1);
        EXPECT_THAT(journal, ElementsAre("condition tested"));  // the first test, at the start
        EXPECT_FALSE(host.isRoutineRunning(timed));
        EXPECT_FALSE(host.isRoutineRunning(polled));
        // The refused start gives back a handle that tests false, and nothing is added to the
        // journal.
        EXPECT_FALSE(host.startRoutine(waits(journal), token));  // nothing starts for a gone owner
        errors.clear();
        if (c.plainOwner) owner.gameObject().destroy();  // the object case's owner is gone already
    }
    // The host keeps its unbound routines, and a disposed owner begins a new life on its next token.
    Lifetime life;
    life.token();
    life.end();
    host.startRoutine(noteAfter(nextFrame(), journal, "new life"), life.token());
    frame();
    EXPECT_EQ(journal.back(), "new life");
}

// A routine, resumed by the scheduler, may stop itself or a routine after it, start a new one, stop
// every routine of its host, destroy its host or end the owner it is bound to: the pass goes on safely,
// a stopped routine never runs again, and the new one runs from the next frame.
TEST_F(Routines, ARoutineMayChangeTheRoutinesFromInsideItsStep) {
    enum class Act { StopSelf, StopOther, StartNew, StopAll, DestroyHost, EndOwner };
    struct Case {
        const char* name;
        Act act;
        std::vector<std::string> journal;  // after three frames
    };
    // "acting" is started first and so steps first in each frame. When it stops "other" in frame
    // 1, "other" has not had its turn yet and leaves no note at all.
    const Case cases[] = {
        {"stops itself", Act::StopSelf, {"acting 1", "other 1", "other 2", "other 3"}},
        {"stops the routine after it", Act::StopOther, {"acting 1", "acting 2", "acting 3"}},
        {"starts a new one",
         Act::StartNew,
         {"acting 1", "other 1", "acting 2", "other 2", "new 1", "acting 3", "other 3", "new 2"}},
        {"stops every routine of its host", Act::StopAll, {"acting 1"}},
        {"destroys its host", Act::DestroyHost, {"acting 1"}},
        {"ends its owner", Act::EndOwner, {"acting 1", "other 1", "other 2", "other 3"}},
    };
    // Notes each step after a frame's wait, running `act` once after its first note.
    const auto stepping = [](std::vector<std::string>& j, std::string name,
                             std::function<void()> act) -> Routine {
        for (int step = 1;; ++step) {
            co_await nextFrame();
            j.push_back(name + " " + std::to_string(step));
            // exchange empties `act` before calling it, so it runs after the first note alone.
            // Routines given {} have nothing to run.
            if (act) std::exchange(act, nullptr)();
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        Host& doomed = engine->createObject("doomed").addComponent<Host>();
        Lifetime owner;
        RoutineHandle self, other;
        // Captures by reference because `self` and `other` are assigned further down. The routine
        // waits a frame before it calls this, so both handles are set by then.
        const auto act = [&] {
            switch (c.act) {
                case Act::StopSelf:
                    doomed.stopRoutine(self);
                    break;
                case Act::StopOther:
                    doomed.stopRoutine(other);
                    break;
                case Act::StartNew:
                    // Started during frame 1, the new routine begins its first wait there, so "new
                    // 1" comes in frame 2, after "other 2".
                    doomed.startRoutine(stepping(journal, "new", {}));
                    break;
                case Act::StopAll:
                    doomed.stopAllRoutines();
                    break;
                case Act::DestroyHost:
                    doomed.gameObject().destroy();
                    break;
                case Act::EndOwner:
                    owner.end();
                    break;
            }
        };
        // Only this routine is bound to `owner`, so ending the owner stops it and leaves "other"
        // running on the same host.
        self = doomed.startRoutine(stepping(journal, "acting", act), owner.token());
        other = doomed.startRoutine(stepping(journal, "other", {}));
        frame();
        frame();
        frame();
        EXPECT_EQ(journal, c.journal);
        // Destroying the host ends what is still running in this case, so the count below must be
        // zero. In the DestroyHost case it has already gone.
        if (c.act != Act::DestroyHost) doomed.gameObject().destroy();
        frame();
        EXPECT_EQ(engine->routines().runningCount(), 0u);
    }
}

}  // namespace
}  // namespace engine::runtime::testing
