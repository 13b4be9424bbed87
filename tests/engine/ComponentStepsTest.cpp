/*
 * Checks the order and conditions under which the engine calls component steps, from creation
 * through frames, deactivation and scene loads to quitting. Recorder components write each step
 * they receive into a shared journal, and the tests compare that journal with the exact expected
 * sequence. Hook components inject an action in the middle of a pass, to show what happens when
 * objects change while the engine is walking over them. Clearing the journal between phases keeps
 * setup steps out of the next comparison. Frames of zero length are used where fixed steps would
 * only add noise, since they run none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineFixture.h"

namespace engine::runtime::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ComponentSteps = EngineTest;

// A recorder that runs an action once, in its next start or update step.
class Hook : public Recorder {
  public:
    Hook(std::vector<std::string>& journal, std::string name) : Recorder(journal, std::move(name)) {}
    std::function<void()> onUpdateDo;
    std::function<void()> onStartDo;
    void onStart() override {
        Recorder::onStart();
        // The exchange empties the member before the action runs, so the action cannot run a
        // second time, and it may store a new one for a later step without having it erased here.
        if (auto action = std::exchange(onStartDo, nullptr)) action();
    }
    void onUpdate() override {
        Recorder::onUpdate();
        if (auto action = std::exchange(onUpdateDo, nullptr)) action();
    }
};

TEST_F(ComponentSteps, RunInFrameOrderWithStartBeforeTheFirstFrame) {
    GameObject& object = engine->createObject("object");
    object.addComponent<Recorder>(journal, "a");
    object.addComponent<Recorder>(journal, "b");
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "b.create", "b.enable"));

    journal.clear();
    // 0.02 s is enough for exactly one fixed step. Each step goes to both components before the
    // next kind of step begins.
    frame(0.02);
    EXPECT_THAT(journal, ElementsAre("a.start", "b.start", "a.fixed", "b.fixed", "a.update", "b.update",
                                     "a.late", "b.late", "a.gui", "b.gui"));

    journal.clear();
    // The second frame has no start entries: a component is started once only.
    frame(0.02);
    EXPECT_THAT(journal, ElementsAre("a.fixed", "b.fixed", "a.update", "b.update", "a.late", "b.late",
                                     "a.gui", "b.gui"));
}

TEST_F(ComponentSteps, GuiPassRunsAsOftenAsAsked) {
    engine->createObject("object").addComponent<Recorder>(journal, "a");
    engine->setGuiPassesPerFrame(3);
    frame(0.01);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.gui"), 3);
}

TEST_F(ComponentSteps, ComponentAddedDuringAPassStartsNextFrame) {
    GameObject& object = engine->createObject("object");
    auto& host = object.addComponent<Hook>(journal, "a");
    // The action captures locals by reference, which is fine because it runs inside frame(), while
    // they are still alive.
    host.onUpdateDo = [&] { object.addComponent<Recorder>(journal, "b"); };
    frame(0.02);
    // Drops the first frame's entries, b.create and b.enable among them, so that only the steps b
    // gets from the next frame on are compared.
    journal.clear();
    frame(0.02);
    // b was created inside a's update of the first frame; its first steps come in this frame.
    EXPECT_THAT(journal, ElementsAre("b.start", "a.fixed", "b.fixed", "a.update", "b.update", "a.late",
                                     "b.late", "a.gui", "b.gui"));
}

TEST_F(ComponentSteps, ComponentAddedDuringStartIsStartedBeforeTheFrameGoesOn) {
    GameObject& object = engine->createObject("object");
    auto& first = object.addComponent<Hook>(journal, "a");
    first.onStartDo = [&] { object.addComponent<Recorder>(journal, "b"); };
    // The start pass picks up components added while it runs: b is created, enabled and started
    // before a's update. A frame of no length runs no fixed step, so no fixed entries appear.
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.start", "b.create", "b.enable", "b.start",
                                     "a.update", "b.update", "a.late", "b.late", "a.gui", "b.gui"));
}

TEST_F(ComponentSteps, DestroyEndsComponentsSubtreeAndRoutines) {
    GameObject& parent = engine->createObject("parent");
    GameObject& child = engine->createObject("child", &parent);
    auto& killer = engine->createObject("killer").addComponent<Hook>(journal, "k");
    parent.addComponent<Recorder>(journal, "p");
    auto& late = child.addComponent<Recorder>(journal, "c");
    // Watches the component without owning it. It must read as null after the destruction, where a
    // plain reference would dangle.
    Weak<Recorder> weakChild(late);
    bool routineRan = false;
    bool routineEnded = false;
    // Tells when the coroutine's frame is destroyed. The loop below has no exit, so the guard's
    // destructor can only run if the engine ends the routine from outside.
    struct Flag {
        bool* flag;
        ~Flag() { *flag = true; }
    };
    // The flags are passed as parameters and not captured. The lambda object is a temporary that
    // dies at the end of this statement, while the parameters live in the coroutine's own frame
    // for as long as it runs.
    const RoutineHandle handle = late.startRoutine([](bool& ran, bool& ended) -> Routine {
        Flag guard{&ended};
        for (;;) {
            co_await nextFrame();
            ran = true;
        }
    }(routineRan, routineEnded));
    frame(0.0);
    ASSERT_TRUE(routineRan);

    journal.clear();
    // Only parent is destroyed by hand. The child, its component and that component's routine must
    // go with it, in the middle of the update pass.
    killer.onUpdateDo = [&] { parent.destroy(); };
    frame(0.0);
    // p and c come after k in the update list: destroyed before their update, they get none.
    EXPECT_THAT(journal, ElementsAre("k.update", "p.disable", "p.destroy", "c.disable", "c.destroy", "k.late",
                                     "k.gui"));
    // The guard has run, so the suspended coroutine was really destroyed and not just left without
    // being resumed.
    EXPECT_TRUE(routineEnded);
    EXPECT_FALSE(engine->routines().isRunning(handle));
    EXPECT_EQ(weakChild.get(), nullptr);
    EXPECT_EQ(engine->find("parent"), nullptr);
    EXPECT_EQ(engine->find("child"), nullptr);

    journal.clear();
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("k.update", "k.late", "k.gui"));
}

TEST_F(ComponentSteps, DestroyingOneComponentLeavesItsNeighbours) {
    GameObject& object = engine->createObject("object");
    auto& a = object.addComponent<Recorder>(journal, "a");
    object.addComponent<Recorder>(journal, "b");
    frame(0.0);
    // Removal takes effect at once outside a frame: the component list already has one entry less
    // before the next frame runs.
    a.destroy();
    a.destroy();  // twice is harmless
    EXPECT_EQ(object.components().size(), 1u);
    journal.clear();
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("b.update", "b.late", "b.gui"));
}

TEST_F(ComponentSteps, ErrorInAStepIsLoggedAndTheFrameGoesOn) {
    // Throws in every update, so the test can follow both the isolation of the error and the way
    // its repeats are logged.
    struct Faulty : Component {
        void onUpdate() override { throw std::runtime_error("boom"); }
    };
    GameObject& object = engine->createObject("faulty");
    object.addComponent<Faulty>();
    object.addComponent<Recorder>(journal, "after");
    // Both frames have zero length, so both errors fall into the same second of log time. The
    // first is written and the second is only counted, which leaves one entry for two failures.
    frame(0.0);
    frame(0.0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.update"), 2);
    EXPECT_THAT(errors, ElementsAre("onUpdate failed: boom @faulty"));
    // Moves the log clock on by a full second, then fails a third time. That adds two entries: the
    // one held back above, told with its count, and the new error.
    frame(1.0);  // the repeats of a second are told as a count, and the next second's error is written
    EXPECT_THAT(errors, ElementsAre("onUpdate failed: boom @faulty",
                                    "(1 more in the last second) onUpdate failed: boom @faulty",
                                    "onUpdate failed: boom @faulty"));
}

TEST_F(ComponentSteps, ErrorInCreationReachesTheCaller) {
    struct Faulty : Component {
        void onCreate() override { throw std::runtime_error("no"); }
    };
    GameObject& object = engine->createObject("object");
    // Creation runs inside addComponent(), so its exception goes to the caller instead of into the
    // log as with frame steps. The component stays attached all the same, as the lookup below
    // shows.
    EXPECT_THROW(object.addComponent<Faulty>(), std::runtime_error);
    EXPECT_NE(object.getComponent<Faulty>(), nullptr);
}

TEST_F(ComponentSteps, DeactivationStopsStepsAndRoutinesOfTheSubtree) {
    GameObject& parent = engine->createObject("parent");
    GameObject& child = engine->createObject("child", &parent);
    auto& c = child.addComponent<Recorder>(journal, "c");
    const RoutineHandle routine = c.startRoutine([]() -> Routine {
        for (;;) co_await nextFrame();
    }());
    frame(0.0);

    journal.clear();
    // Deactivating the parent reaches the child through the hierarchy: the child keeps its own
    // flag but no longer counts as active. Its component is disabled and its routine is ended, not
    // paused.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(c.isRoutineRunning(routine));
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("c.disable"));
    // On an inactive object no routine can be started: the returned handle tests false and one
    // error is logged.
    EXPECT_FALSE(c.startRoutine([]() -> Routine { co_return; }()));
    EXPECT_EQ(errors.size(), 1u);

    journal.clear();
    parent.setActive(true);
    frame(0.0);
    // Waking up gives enable but no second start, because the component was already started in the
    // first frame.
    EXPECT_THAT(journal, ElementsAre("c.enable", "c.update", "c.late", "c.gui"));
}

TEST_F(ComponentSteps, ComponentOfAnInactiveObjectStartsWhenActivated) {
    GameObject& object = engine->createObject("object");
    object.setActive(false);
    object.addComponent<Recorder>(journal, "a");
    frame(0.0);
    // Creation does not wait for activation, but enable and start do. Start then comes in the
    // first frame after the object becomes active.
    EXPECT_THAT(journal, ElementsAre("a.create"));
    journal.clear();
    object.setActive(true);
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("a.enable", "a.start", "a.update", "a.late", "a.gui"));
}

TEST_F(ComponentSteps, DisabledComponentGetsNoStepsButKeepsItsRoutines) {
    auto& a = engine->createObject("object").addComponent<Recorder>(journal, "a");
    int resumed = 0;
    a.startRoutine([](int& n) -> Routine {
        for (;;) {
            co_await nextFrame();
            ++n;
        }
    }(resumed));
    // Disabled before any frame has run, so the component never gets its start step. Its routine
    // is still resumed once per frame, giving 2 after two frames, unlike on a deactivated object,
    // where routines end.
    a.setEnabled(false);
    frame(0.0);
    frame(0.0);
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.disable"));
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(a.started());
}

TEST_F(ComponentSteps, TypedLookup) {
    struct Base : Component {};
    struct Derived : Base {
        explicit Derived(int v) : value(v) {}
        int value;
    };
    struct Other : Component {};
    GameObject& root = engine->createObject("root");
    GameObject& child = engine->createObject("child", &root);
    auto& d = root.addComponent<Derived>(7);
    child.addComponent<Other>();

    // Lookup also matches by base type, so the Derived component is found as a Base and, further
    // down, as a Component.
    EXPECT_EQ(root.getComponent<Base>(), &d);
    EXPECT_EQ(root.getComponent<Derived>()->value, 7);
    EXPECT_EQ(root.getComponent<Other>(), nullptr);
    EXPECT_NE(root.getComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(d.getComponent<Derived>(), &d);
    EXPECT_EQ(root.getComponents<Component>().size(), 1u);
    EXPECT_EQ(root.findChild("child"), &child);
    EXPECT_EQ(engine->find("child"), &child);
    EXPECT_EQ(&child.root(), &root);
}

TEST_F(ComponentSteps, ReparentingFollowsTheNewParentsActivation) {
    GameObject& hidden = engine->createObject("hidden");
    hidden.setActive(false);
    GameObject& object = engine->createObject("object");
    // Object was active on its own and becomes inactive only through its new parent. It also
    // leaves the list of roots, so hidden is the only one left.
    object.setParent(&hidden);
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_EQ(engine->rootObjects().size(), 1u);
    // Hidden is already the parent of object, so accepting this would make each the ancestor of
    // the other. The call leaves the tree as it was.
    hidden.setParent(&object);  // a cycle is refused
    EXPECT_EQ(hidden.parent(), nullptr);
    object.setParent(nullptr);
    EXPECT_TRUE(object.activeInHierarchy());
    EXPECT_EQ(engine->rootObjects().size(), 2u);
}

TEST_F(ComponentSteps, SceneLoadKeepsOnlyObjectsMarkedToStay) {
    const int first = engine->addScene("first", [&](Engine& e) {
        e.createObject("kept").addComponent<Recorder>(journal, "kept");
        e.createObject("dropped").addComponent<Recorder>(journal, "dropped");
    });
    const int second = engine->addScene("second", [&](Engine& e) { e.createObject("fresh"); });
    // Outside a frame the load happens at once, so "kept" can be looked up on the next line
    // without running a frame.
    engine->loadScene(first);
    engine->find("kept")->keepAcrossScenes();
    EXPECT_EQ(engine->activeScene(), first);
    frame(0.0);

    journal.clear();
    // Requested inside a frame: the load waits for the end of the frame.
    engine->find("kept")->getComponent<Recorder>()->startRoutine([](Engine& e, int scene) -> Routine {
        co_await nextFrame();
        e.loadScene(scene);
        // Still found straight after the request, because the current frame finishes with the old
        // scene's objects in place.
        EXPECT_NE(e.find("dropped"), nullptr);
    }(*engine, second));
    // The routine ran up to its wait when it was started. This frame resumes it, it requests the
    // load, and the scene is switched before frame() returns.
    frame(0.0);
    EXPECT_EQ(engine->activeScene(), second);
    EXPECT_NE(engine->find("kept"), nullptr);
    EXPECT_NE(engine->find("fresh"), nullptr);
    EXPECT_EQ(engine->find("dropped"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "dropped.destroy"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kept.destroy"), 0);

    // No scene has this number. The request leaves the active scene alone and logs one error.
    engine->loadScene(9);
    EXPECT_EQ(engine->activeScene(), second);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ComponentSteps, QuitRunsQuitStepsThenDestroysEverything) {
    engine->createObject("a").addComponent<Recorder>(journal, "a");
    engine->createObject("b").addComponent<Recorder>(journal, "b");
    frame(0.0);
    journal.clear();
    engine->quit();
    // All quit steps come first, while every object still exists, and only then are the objects
    // taken apart one after the other.
    EXPECT_THAT(journal, ElementsAre("a.quit", "b.quit", "a.disable", "a.destroy", "b.disable", "b.destroy"));
    EXPECT_TRUE(engine->rootObjects().empty());
    journal.clear();
    // A frame after quitting does nothing, so late ticks cannot reach destroyed components.
    frame(0.0);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ComponentSteps, RunGoesOnUntilQuitIsRequestedOrTheFramesAreDone) {
    struct Stopper : Component {
        int frames = 0;
        void onUpdate() override {
            if (++frames == 3) engine().requestQuit();
        }
    };
    engine->time().setTargetFrameRate(1000);
    Weak<Stopper> stopper = engine->createObject("stopper").addComponent<Stopper>();
    // The third update asks for the end, and run() returns the number of frames done. Quitting
    // destroyed the component, so the weak reference below is null.
    EXPECT_EQ(engine->run(), 3);
    EXPECT_TRUE(engine->hasQuit());
    EXPECT_EQ(stopper.get(), nullptr);

    Engine bounded(EngineServices{std::make_unique<FakeClock>(), nullptr});
    bounded.time().setTargetFrameRate(1000);
    // Nothing asks this engine to quit, so the limit passed to run() is what ends it, after
    // exactly five frames.
    EXPECT_EQ(bounded.run(5), 5);
    EXPECT_EQ(bounded.time().frameCount(), 5);
}

TEST(EngineLifetime, DestroyingTheEngineQuits) {
    std::vector<std::string> journal;
    {
        // The inner scope destroys the engine before the journal is read. The journal is declared
        // outside because the components still write to it while the engine goes. No frame is run,
        // so there is no start entry.
        Engine engine(EngineServices{std::make_unique<FakeClock>(), nullptr});
        EXPECT_EQ(Engine::current(), &engine);
        engine.createObject("a").addComponent<Recorder>(journal, "a");
    }
    EXPECT_THAT(journal, ElementsAre("a.create", "a.enable", "a.quit", "a.disable", "a.destroy"));
    EXPECT_EQ(Engine::current(), nullptr);
}

}  // namespace
}  // namespace engine::runtime::testing
