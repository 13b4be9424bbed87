/*
 * Checks that work posted to the engine runs on the main thread at the start of the next frame, in
 * posting order per thread and ahead of component updates. A task that throws is logged without
 * stopping the others, and a queue that outlives its engine drops its work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "EngineFixture.h"

namespace engine::runtime::testing {
namespace {

using ::testing::ElementsAre;

using MainThread = EngineTest;

TEST_F(MainThread, WorkFromOtherThreadsRunsInTheNextFrameInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    const auto mainId = std::this_thread::get_id();
    // Sized in advance, and filled by the tasks while the main thread drains them, so the vectors
    // need no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                engine->post([&, t, i] {
                    if (std::this_thread::get_id() != mainId) ++offMain;
                    seen[t].push_back(i);
                });
        });
    // Joining first guarantees that all 2000 tasks are queued before the frame starts.
    for (auto& th : threads) th.join();
    EXPECT_TRUE(seen[0].empty());  // nothing runs before the frame
    frame();
    EXPECT_EQ(offMain.load(), 0);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread));
        EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
    }
}

TEST_F(MainThread, WorkRunsBeforeTheFramesSteps) {
    struct Probe : Component {
        std::vector<std::string>* journal = nullptr;
        void onUpdate() override { journal->push_back("update"); }
    };
    engine->createObject("probe").addComponent<Probe>().journal = &journal;
    engine->post([&] {
        journal.push_back("posted");
        // Work posted during draining waits for the following frame, so it appears after the first
        // update.
        engine->post([&] { journal.push_back("posted while draining"); });
    });
    frame();
    frame();
    EXPECT_THAT(journal, ElementsAre("posted", "update", "posted while draining", "update"));
}

TEST_F(MainThread, FailingWorkIsLoggedAndTheRestRuns) {
    int ran = 0;
    engine->post([] { throw std::runtime_error("lost reply"); });
    engine->post([&] { ++ran; });
    frame();
    EXPECT_EQ(ran, 1);
    EXPECT_THAT(errors, ElementsAre("main-thread task failed: lost reply @"));
}

TEST(MainThreadQueueTest, PostsAfterTheEngineIsGoneAreDropped) {
    std::shared_ptr<MainThreadQueue> queue;
    int ran = 0;
    {
        Engine engine(EngineServices{std::make_unique<FakeClock>(), nullptr});
        queue = engine.mainThread();
        queue->post([&] { ++ran; });
    }
    // The shared_ptr keeps the queue object valid here. The earlier task, still waiting when the
    // engine went, is dropped as well, so ran stays 0.
    queue->post([&] { ++ran; });
    EXPECT_EQ(queue->pending(), 0u);
    EXPECT_EQ(queue->drain(), 0u);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace engine::runtime::testing
