/*
 * Checks the engine's services for time, random numbers, input and device facts. Tests feed frames
 * through frame(), which moves the fake clock and ticks by the same amount, or call tick() without
 * a length to have the engine measure the clock itself. Input changes are queued and become
 * visible with the next frame, so those tests run a frame between setting a state and reading it.
 * Random sources and the browser opener are replaced with test doubles, so that results can be
 * predicted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"

namespace engine::runtime::testing {
namespace {

using FrameTime = EngineTest;

struct FixedCounter : Component {
    int steps = 0;
    double seenDelta = 0;
    void onFixedUpdate() override {
        ++steps;
        // Inside a fixed step, deltaTime() gives the fixed step and not the frame's length. The
        // table test below compares this value with the configured step.
        seenDelta = engine().time().deltaTime();
    }
};

TEST_F(FrameTime, FixedStepsAccumulateFromFrameTime) {
    struct Case {
        const char* name;
        double fixedStep;
        double scale;
        std::vector<double> frames;
        std::vector<int> stepsPerFrame;
    };
    // Time that does not fill a step is carried over. With a step of 0.02, a frame of 0.05 runs 2
    // steps and keeps 0.01; the next frame of 0.03 brings that to 0.04 and runs 2 more. The stall
    // of 5 s would need 250 steps but stops at 16.
    const Case cases[] = {
        {"one step per matching frame", 0.02, 1, {0.02, 0.02, 0.02}, {1, 1, 1}},
        {"short frames add up", 0.02, 1, {0.01, 0.01, 0.01, 0.01}, {0, 1, 0, 1}},
        {"a long frame catches up", 0.02, 1, {0.05, 0.03}, {2, 2}},
        {"time scale slows the steps", 0.02, 0.5, {0.02, 0.02, 0.02, 0.02}, {0, 1, 0, 1}},
        {"no steps at scale 0", 0.02, 0, {0.1, 0.1}, {0, 0}},
        {"a stall is capped", 0.02, 1, {5.0}, {16}},
        {"another step size", 0.1, 1, {0.25, 0.05}, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so no time left over from one case can add a step to the
        // next.
        Engine e(EngineServices{std::make_unique<FakeClock>(), nullptr});
        auto& counter = e.createObject("fixed").addComponent<FixedCounter>();
        e.time().setFixedStep(c.fixedStep);
        e.time().setTimeScale(c.scale);
        std::vector<int> steps;
        for (double dt : c.frames) {
            const int before = counter.steps;
            e.tick(dt);
            steps.push_back(counter.steps - before);
        }
        EXPECT_EQ(steps, c.stepsPerFrame);
        if (counter.steps > 0) {
            EXPECT_DOUBLE_EQ(counter.seenDelta, c.fixedStep);
        }
    }
}

TEST_F(FrameTime, FrameValuesFollowTicksAndScale) {
    frame(0.1);
    engine->time().setTimeScale(0.5);
    frame(0.2);
    const Time& t = engine->time();
    EXPECT_EQ(t.frameCount(), 2);
    EXPECT_DOUBLE_EQ(t.unscaledDeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(t.deltaTime(), 0.1);
    // Scaled time adds up frame by frame: 0.1 at scale 1, then 0.2 * 0.5 = 0.1, makes 0.2. Real
    // time ignores the scale and reaches 0.3.
    EXPECT_DOUBLE_EQ(t.time(), 0.2);
    EXPECT_DOUBLE_EQ(t.realTimeSinceStart(), 0.3);
    EXPECT_FALSE(t.inFixedStep());

    // Negative scales are clamped to 0, so game time can stand still but not run backwards.
    engine->time().setTimeScale(-3);
    EXPECT_EQ(engine->time().timeScale(), 0);
    frame(-1);  // a negative frame counts as an empty one
    EXPECT_DOUBLE_EQ(t.realTimeSinceStart(), 0.3);
}

TEST_F(FrameTime, UntimedTickMeasuresTheClock) {
    // The first untimed tick gives the second one a point to measure from, so only the 0.25 s
    // between them is counted.
    engine->tick();
    clock->advanceSeconds(0.25);
    engine->tick();
    EXPECT_DOUBLE_EQ(engine->time().unscaledDeltaTime(), 0.25);
}

TEST_F(FrameTime, TheBackgroundPausesFramesUnlessRunInBackgroundIsSet) {
    auto& counter = engine->createObject("fixed").addComponent<FixedCounter>();
    engine->tick();
    frame(0.02);
    const auto frames = engine->time().frameCount();

    engine->enterBackground();
    EXPECT_TRUE(engine->paused());
    // While paused, a tick with a given length and one that measures the clock are both ignored:
    // the frame count stays and no fixed step is added.
    frame(0.02);
    clock->advanceSeconds(5);
    engine->tick();
    EXPECT_EQ(engine->time().frameCount(), frames);
    EXPECT_EQ(counter.steps, 1);

    engine->enterForeground();
    engine->tick();  // the time in the background is not frame time
    EXPECT_EQ(engine->time().frameCount(), frames + 1);
    // More than five seconds passed on the clock, but measuring starts afresh on return. Otherwise
    // the first frame back would be one huge step.
    EXPECT_DOUBLE_EQ(engine->time().unscaledDeltaTime(), 0);

    engine->setRunInBackground(true);
    engine->enterBackground();
    EXPECT_FALSE(engine->paused());
    frame(0.02);
    EXPECT_EQ(counter.steps, 2);
}

TEST_F(FrameTime, DeviceNowInUtcAndLocalTime) {
    using namespace std::chrono;
    // 18:59 UTC plus 8 hours is 02:59 on the next day, so the local date differs from the UTC date
    // as well.
    clock->setNow(sys_days{2024y / March / 1} + 18h + 59min);
    clock->setUtcOffset(hours{8});
    const Time& t = engine->time();
    EXPECT_EQ(t.nowUtc(), clock->now());
    // Local and UTC times are different chrono types and cannot be compared directly, so their
    // counts since the epoch are compared.
    EXPECT_EQ(t.nowLocal().time_since_epoch(), (clock->now() + hours{8}).time_since_epoch());
    EXPECT_EQ(t.toUtc(t.nowLocal()), t.nowUtc());
}

TEST(SystemClockTest, LocalOffsetFollowsTheTimeZone) {
    SystemClock clock;
    // Whatever the machine's zone, UTC is off by less than a day and a real clock moves forward.
    EXPECT_LT(std::chrono::abs(clock.utcOffset(clock.now())), std::chrono::hours{24});
    const auto a = clock.monotonic();
    EXPECT_LE(a, clock.monotonic());
}

TEST(RandomTest, SeededSourcesRepeatAndRangesHold) {
    Random a;
    Random b;
    a.seed(42);
    b.seed(42);
    std::vector<int> drawsA;
    std::vector<int> drawsB;
    for (int i = 0; i < 50; ++i) {
        drawsA.push_back(a.range(0, 10));
        drawsB.push_back(b.range(0, 10));
    }
    EXPECT_EQ(drawsA, drawsB);

    std::map<int, int> seen;
    for (int i = 0; i < 10000; ++i) {
        // The integer range leaves out its upper end, giving -2 to 2, which are the five values
        // counted below. The float range may return its upper end.
        const int v = a.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ++seen[v];
        const float f = a.range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An even spread would be 2000 draws for each value. The bound of 1500 leaves room for chance,
    // and the fixed seed makes the draws the same on every run.
    for (const auto& [value, count] : seen) EXPECT_GT(count, 1500) << value;
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(a.range(4, 4), 4);
    EXPECT_EQ(a.range(5, 1), 5);
}

TEST(RandomTest, InjectedSourceDecides) {
    // Returns the same number on every draw, which pins the ends of the mapping: 0 gives the
    // lowest result, and the largest 32-bit value gives 8, the last integer below 9, and exactly
    // 1.0 as a float.
    struct Fixed : RandomSource {
        std::uint32_t value;
        explicit Fixed(std::uint32_t v) : value(v) {}
        std::uint32_t next() override { return value; }
        void seed(std::uint32_t) override {}
    };
    Engine lowest(EngineServices{std::make_unique<FakeClock>(), std::make_unique<Fixed>(0)});
    EXPECT_EQ(lowest.random().range(3, 9), 3);
    EXPECT_EQ(lowest.random().value(), 0.0f);
    lowest.random().setSource(std::make_unique<Fixed>(0xffffffffu));
    EXPECT_EQ(lowest.random().range(3, 9), 8);
    EXPECT_EQ(lowest.random().value(), 1.0f);
}

using InputTest = EngineTest;

TEST_F(InputTest, MouseEdgesLastOneFrame) {
    Input& in = engine->input();
    in.pressMouseButton(0);
    EXPECT_FALSE(in.mouseButton(0));  // visible from the next frame
    frame();
    EXPECT_TRUE(in.mouseButtonDown(0));
    EXPECT_TRUE(in.mouseButton(0));
    frame();
    EXPECT_FALSE(in.mouseButtonDown(0));
    EXPECT_TRUE(in.mouseButton(0));
    in.releaseMouseButton(0);
    frame();
    EXPECT_TRUE(in.mouseButtonUp(0));
    EXPECT_FALSE(in.mouseButton(0));

    // A click inside one frame shows both edges.
    in.pressMouseButton(1);
    in.releaseMouseButton(1);
    frame();
    EXPECT_TRUE(in.mouseButtonDown(1));
    EXPECT_TRUE(in.mouseButtonUp(1));
    // The release came last, so the button is not held, even though both edges are reported for
    // this frame.
    EXPECT_FALSE(in.mouseButton(1));
    EXPECT_FALSE(in.mouseButton(7));
}

TEST_F(InputTest, TouchesAndTheMultiTouchSwitch) {
    Input& in = engine->input();
    in.setTouches({{1, TouchPhase::Began, {10, 20}}, {2, TouchPhase::Moved, {30, 40}}});
    frame();
    EXPECT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.touches()[1].phase, TouchPhase::Moved);
    // The switch works on the touches already present without waiting for a frame, and keeps the
    // first one.
    in.setMultiTouchEnabled(false);
    EXPECT_EQ(in.touchCount(), 1);
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].fingerId, 1);
    in.setTouches({});
    frame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(DeviceTest, FactsAndLanguageNames) {
    Device device;
    device.setScreenSize(1536, 2048);
    device.setDpi(264);
    // The diagonal is sqrt(1536² + 2048²) = 2560 pixels, and 2560 / 264 is about 9.70 inches.
    EXPECT_NEAR(device.screenDiagonalInches(), 9.7, 0.05);
    // An unknown density of 0 gives a size of 0 instead of a division by zero.
    device.setDpi(0);
    EXPECT_EQ(device.screenDiagonalInches(), 0);
    EXPECT_FALSE(device.uniqueId().empty());
    EXPECT_EQ(toString(DeviceType::Handheld), "Handheld");

    // The region chooses between the two Chinese scripts, and without one the plain name is used.
    // The encoding after the dot makes no difference. "C" counts as English, and an unlisted
    // language gives "Unknown".
    const std::pair<const char*, const char*> locales[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh_HK.UTF-8", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"en_US.UTF-8", "English"},
        {"C", "English"},
        {"ja_JP", "Japanese"},
        {"xx_YY", "Unknown"},
    };
    for (const auto& [locale, name] : locales) EXPECT_EQ(Device::languageFromLocale(locale), name) << locale;
}

TEST_F(FrameTime, TheDesktopOpensNoBrowserAndLogsTheAddressWithoutItsQuery) {
    std::vector<std::string> lines;
    auto listening = Log::addListener([&](const LogMessage& m) { lines.emplace_back(m.text); });
    engine->device().openURL("https://example.org/notice?token=secret");
    // Everything from the question mark on is left out of the log, since a query may carry
    // credentials.
    EXPECT_THAT(lines, ::testing::ElementsAre("would open in the browser: https://example.org/notice"));

    std::vector<std::string> opened;
    // An installed opener gets the full address, query included, because it has to open the real
    // page.
    engine->device().setUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
    engine->device().openURL("https://example.org/a?b=c");
    EXPECT_THAT(opened, ::testing::ElementsAre("https://example.org/a?b=c"));
}

}  // namespace
}  // namespace engine::runtime::testing
