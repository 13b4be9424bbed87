/*
 * Steps Delay components through the fake clock in frames of 1/60 s and checks when their object
 * is hidden and when it shows again. SetUp puts a GameCore in the scene before any panel is made.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Delay.h"
#include "core/GameCore.h"

namespace {

struct DelayTest : EngineFixture {
    void SetUp() override { engine().createObject("root").addComponent<vell::core::GameCore>(); }
};

}  // namespace

TEST_F(DelayTest, HidesItsObjectAndShowsItAgainAfterTheDelay) {
    const struct {
        float delay;
        // Frames counted after the starting one. 0.1 s is six frames, so 4 lies clearly before the
        // end and 7 clearly past it, whatever the rounding.
        int stillHiddenAfter;
        int shownAfter;
    } cases[] = {{0.0f, 0, 1}, {0.1f, 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        auto& object = engine().createObject("panel");
        auto& child = engine().createObject("child", &object);
        object.addComponent<Delay>().delayTime = c.delay;
        frames(1);  // starts: hidden with its children
        EXPECT_FALSE(object.activeSelf());
        EXPECT_FALSE(child.activeInHierarchy());
        frames(c.stillHiddenAfter);
        EXPECT_FALSE(object.activeSelf());
        frames(c.shownAfter - c.stillHiddenAfter);
        EXPECT_TRUE(object.activeSelf());
        EXPECT_TRUE(child.activeInHierarchy());
    }
}

TEST_F(DelayTest, ADestroyedDelayedObjectIsLeftAlone) {
    auto& object = engine().createObject("panel");
    object.addComponent<Delay>().delayTime = 0.05f;
    frames(1);
    object.destroy();
    // Ten frames are about 0.17 s, well past the 0.05 s delay.
    frames(10);
    EXPECT_TRUE(engineErrors.empty());
}
