/*
 * Checks the four callback lists that GameCore runs in the engine's update, fixed, late and GUI
 * passes. Tests add callbacks through static functions, step the engine with frames(), and compare
 * what was recorded in calls. A callback stays listed only while its Subscription lives, so the
 * handles are kept in locals. Each test makes its own GameCore first, since that component runs
 * the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/GameCore.h"

using vell::core::Callback;
using vell::core::CallbackList;
using vell::core::GameCore;
using vell::core::Subscription;

namespace {

struct GameCoreTest : EngineFixture {
    std::vector<std::string> calls;
};

// One list's add and remove functions, so that a test can put every list through the same steps.
struct Pass {
    const char* name;
    Subscription (*add)(Callback<>);
    void (*remove)(const Callback<>&);
};

const Pass kPasses[] = {
    {"update", &GameCore::addUpdate, &GameCore::removeUpdate},
    {"fixed", &GameCore::addFixedLateUpdate, &GameCore::removeFixedLateUpdate},
    {"late", &GameCore::addLateUpdate, &GameCore::removeLateUpdate},
    {"gui", &GameCore::addGUI, &GameCore::removeGUI},
};

// Callbacks bound to the same object and method compare equal even when made separately, which
// removal by value relies on.
struct Target {
    std::vector<std::string>* calls;
    void tick() { calls->push_back("target"); }
};

}  // namespace

TEST_F(GameCoreTest, EachEnginePassRunsItsList) {
    engine().createObject("root").addComponent<GameCore>();
    // Dropping a returned handle would end its callback at once, so all four are held here until
    // the test ends.
    std::vector<Subscription> subs;
    for (const auto& pass : kPasses) {
        subs.push_back(pass.add([this, name = std::string(pass.name)] { calls.push_back(name); }));
    }
    frames(1);
    // One fixed step per 1/60 s frame at the 0.02 s step is not guaranteed; the order of the others is.
    std::vector<std::string> withoutFixed;
    for (const auto& c : calls)
        if (c != "fixed") withoutFixed.push_back(c);
    EXPECT_EQ(withoutFixed, (std::vector<std::string>{"update", "late", "gui"}));
    calls.clear();
    // Three frames are 0.05 s, which covers at least two fixed steps of 0.02 s.
    frames(3);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "fixed"), calls.end());
}

TEST_F(GameCoreTest, ListsKeepTheCallbackRulesInEveryPass) {
    engine().createObject("root").addComponent<GameCore>();
    for (const auto& pass : kPasses) {
        SCOPED_TRACE(pass.name);
        Target target{&calls};
        int passes = 0;
        // The fixed pass need not run once per frame, so the passes are counted instead of
        // assuming three.
        Subscription counter = pass.add([&] { ++passes; });
        // Twice added, once removed by a separately made equal callback: one call per pass.
        Subscription a = pass.add(Callback<>::bind(&target, &Target::tick));
        Subscription b = pass.add(Callback<>::bind(&target, &Target::tick));
        pass.remove(Callback<>::bind(&target, &Target::tick));
        // Removing one never added changes nothing.
        pass.remove(Callback<>([] {}));
        calls.clear();
        frames(3);
        EXPECT_GT(passes, 0);
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(passes));
    }
}

TEST_F(GameCoreTest, AFailingCallbackEndsItsPassOnlyAndTheEngineLogsIt) {
    engine().createObject("root").addComponent<GameCore>();
    int fails = 1;
    Subscription a = GameCore::addUpdate([&] { calls.push_back("a"); });
    Subscription b = GameCore::addUpdate([&] {
        // Throws on the first call only, so the second frame shows that the list is still whole
        // afterwards.
        if (fails-- > 0) throw std::runtime_error("callback broke");
    });
    Subscription c = GameCore::addUpdate([&] { calls.push_back("c"); });
    Subscription late = GameCore::addLateUpdate([&] { calls.push_back("late"); });

    frames(1);
    // The exception leaves the update pass before c is reached, but the late pass of the same
    // frame still runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
    EXPECT_FALSE(engineErrors.empty());
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c", "late"}));
}

TEST_F(GameCoreTest, ChangesDuringAPassCountFromTheNext) {
    engine().createObject("root").addComponent<GameCore>();
    Target target{&calls};
    auto later = Callback<>::bind(&target, &Target::tick);
    Subscription added;
    Subscription first = GameCore::addGUI([&] {
        calls.push_back("first");
        // Removed while the pass is under way, the target still runs in this frame and is missing
        // from the next.
        GameCore::removeGUI(later);
        // The guard keeps the second frame from adding another callback.
        if (!added) added = GameCore::addGUI([&] { calls.push_back("added"); });
    });
    Subscription second = GameCore::addGUI(later);
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "target"}));
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(GameCoreTest, AnEndedHandleStopsItsCallbackBeforeItsOwnerGoes) {
    engine().createObject("root").addComponent<GameCore>();
    {
        auto target = std::make_unique<Target>(Target{&calls});
        // Declared after target, the handle is destroyed first, so the list never holds a callback
        // to a freed object.
        Subscription s = GameCore::addUpdate(Callback<>::bind(target.get(), &Target::tick));
        frames(1);
    }
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"target"}));
    EXPECT_TRUE(GameCore::onUpdateCallback().empty());
}

TEST_F(GameCoreTest, LoaderExtendAlwaysFails) {
    auto& core = engine().createObject("root").addComponent<GameCore>();
    EXPECT_THROW(core.loaderExtend(), std::logic_error);
}
