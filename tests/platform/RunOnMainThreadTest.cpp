#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cross/RunOnMainThread.h"

namespace {

using Parral::Platform::RunOnMainThread;

class RunOnMainThreadTest : public ::testing::Test {
  protected:
    void TearDown() override {
        for (const auto& key : keys) runner.Remove(RunOnMainThread::Step{nullptr, key.get(), "step"});
    }
    // A step that logs its name every run and is done after `runs` runs (never when 0).
    RunOnMainThread::Step step(const std::string& name, int runs = 0) {
        keys.push_back(std::make_unique<int>(0));
        auto count = std::make_shared<int>(0);
        return RunOnMainThread::Step{[this, name, runs, count] {
                                         log.push_back(name);
                                         return runs > 0 && ++*count >= runs;
                                     },
                                     keys.back().get(), "step"};
    }

    RunOnMainThread& runner = RunOnMainThread::Instance();
    std::vector<std::string> log;
    std::vector<std::unique_ptr<int>> keys;
};

TEST_F(RunOnMainThreadTest, StepsRunInOrderUntilDone) {
    runner.Add(step("a"));
    runner.Add(step("once", 1));
    runner.Add(step("b"));
    runner.Update();
    runner.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "once", "b", "a", "b"}));
}

TEST_F(RunOnMainThreadTest, AddsAndRemovesDuringARunTakeEffectWhenItEnds) {
    RunOnMainThread::Step late = step("late");
    RunOnMainThread::Step victim = step("victim");
    runner.Add(RunOnMainThread::Step{[&] {
                                         log.push_back("adder");
                                         runner.Add(late);
                                         runner.Remove(victim);
                                         return true;
                                     },
                                     nullptr,
                                     {}});
    runner.Add(victim);
    runner.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "victim"}));  // removed later in the list: still runs
    log.clear();
    runner.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(RunOnMainThreadTest, AThrowingStepEndsTheRunWithoutRunningOneShotStepsTwice) {
    runner.Add(step("release", 1));
    bool thrown = false;
    runner.Add(RunOnMainThread::Step{[&] {
                                         if (!thrown) {
                                             thrown = true;
                                             runner.Add(step("added"));
                                             throw std::runtime_error("boom");
                                         }
                                         return true;
                                     },
                                     nullptr,
                                     {}});
    runner.Add(step("after"));
    EXPECT_THROW(runner.Update(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
    log.clear();
    runner.Update();  // the lock was released and the run starts normally
    EXPECT_EQ(log, (std::vector<std::string>{"after", "added"}));
}

TEST_F(RunOnMainThreadTest, EqualStepsAreTheSameMethodOnTheSameObject) {
    RunOnMainThread::Step a = step("a");
    RunOnMainThread::Step b = step("b");
    runner.Add(a);
    runner.Add(b);
    runner.Add(RunOnMainThread::Step{[&] {
                                         log.push_back("anonymous");
                                         return true;
                                     },
                                     nullptr,
                                     {}});
    runner.Remove(RunOnMainThread::Step{nullptr, nullptr, {}});  // untargeted steps are never equal
    runner.Remove(RunOnMainThread::Step{nullptr, a.target, "other"});
    runner.Remove(RunOnMainThread::Step{nullptr, a.target, "step"});
    runner.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "anonymous"}));
}

}  // namespace
