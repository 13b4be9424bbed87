/*
 * Checks which instance getInstance() returns as managers are created, destroyed and shut down,
 * with AudioMgr as the example. The fixture collects logged errors, which shows when a second live
 * instance was noticed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/AudioMgr.h"

using vell::core::AudioMgr;

namespace {

constexpr const char* kTwice = "init Error Please Use getInstance instance of it!";

struct BasicMgrTest : EngineFixture {};

}  // namespace

TEST_F(BasicMgrTest, TheNewestInstanceWinsAndASecondLiveOneIsLogged) {
    auto& first = engine().createObject("a").addComponent<AudioMgr>();
    EXPECT_EQ(AudioMgr::getInstance(), &first);
    EXPECT_TRUE(errors.empty());

    auto& second = engine().createObject("b").addComponent<AudioMgr>();
    EXPECT_EQ(AudioMgr::getInstance(), &second);
    EXPECT_EQ(errors, (std::vector<std::string>{kTwice}));
}

TEST_F(BasicMgrTest, ADestroyedInstanceCountsAsAbsent) {
    auto& object = engine().createObject("a");
    object.addComponent<AudioMgr>();
    object.destroy();
    // The destruction is given a frame to take effect; after it the next manager counts as the
    // first and logs no error.
    frames(1);
    EXPECT_EQ(AudioMgr::getInstance(), nullptr);
    engine().createObject("b").addComponent<AudioMgr>();
    EXPECT_TRUE(errors.empty());
}

TEST_F(BasicMgrTest, QuittingClearsTheInstance) {
    engine().createObject("a").addComponent<AudioMgr>();
    engine().quit();
    EXPECT_EQ(AudioMgr::getInstance(), nullptr);
}
