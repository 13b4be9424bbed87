/*
 * Starts tweens on components and plain values, moves time on with frame(seconds), and checks
 * values, completion counts and the number of running tweens at chosen moments. Components hang
 * under the root of the fixture's UI, and property tweens and those made through ui->tweens() meet
 * in the same counts. Times within a test add up, so the size and order of its frame calls decide
 * each expected number. The curve functions are checked apart from this, without a fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Component.h"
#include "engine/ui/Ease.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

class UiTweenTest : public UiTest {
  protected:
    // The root is handed the component as a unique_ptr, so tests hold plain references. They count
    // on a new component standing at 0,0: a move to 50 is expected at 12.5 after a quarter of its
    // time.
    Component& object() {
        auto& c = ui->root().add(std::make_unique<Component>());
        c.setSize(100, 100);
        return c;
    }
};

TEST(UiEaseTest, CurvesKeepTheirEndsAndShapes) {
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::QuadOut, 0.5f, 0.75f},     {Ease::ExpoInOut, 0.5f, 0.5f},
        {Ease::ExpoInOut, 0.25f, 0.0156f}, {Ease::ExpoInOut, 0.75f, 0.984f}, {Ease::BounceOut, 0.5f, 0.7656f},
        {Ease::BounceOut, 0.9f, 0.9881f},  {Ease::CubicOut, 0.5f, 0.875f},   {Ease::SineInOut, 0.5f, 0.5f},
    };
    // The table holds rounded values, hence the tolerance: expo in-out at 0.25 is 2^-6 = 0.015625,
    // listed as 0.0156.
    for (const auto& c : cases)
        EXPECT_NEAR(evaluate(c.ease, c.t), c.expected, 0.001f) << static_cast<int>(c.ease) << " at " << c.t;
    for (Ease e :
         {Ease::Linear, Ease::QuadOut, Ease::ExpoInOut, Ease::BounceOut, Ease::BackOut, Ease::ElasticOut}) {
        // The ends are compared exactly, because a curve that stops near 1 would leave its target
        // short of the goal. The plain power-of-two formula for expo in-out gives 2^-11 at 0, so
        // the ends need their own handling.
        EXPECT_EQ(evaluate(e, 0), 0);
        EXPECT_EQ(evaluate(e, 1), 1);
    }
    EXPECT_EQ(easeFromString("expoInOut"), Ease::ExpoInOut);
    EXPECT_EQ(easeFromString("bounceOut"), Ease::BounceOut);
    EXPECT_EQ(easeFromString("wobble"), std::nullopt);
}

TEST_F(UiTweenTest, PropertyTweensRunOnTheEngineFrameAndComplete) {
    auto& c = object();
    c.setScale(0.5f, 0.5f);
    int completed = 0;
    c.tweenScale({1, 1}, 0.2).setEase(Ease::ExpoInOut).onComplete([&] { ++completed; });
    c.tweenMove({50, 20}, 0.4).setEase(Ease::Linear);
    // The scale is at half of its 0.2 s, 0.5 + 0.5 * 0.5 = 0.75; the move is at a quarter of its
    // 0.4 s, 50 * 0.25 = 12.5.
    frame(0.1);
    EXPECT_NEAR(c.scale().x, 0.75f, 0.001f);  // the middle of an in-out curve
    EXPECT_NEAR(c.x(), 12.5f, 0.01f);
    frame(0.1);
    EXPECT_EQ(c.scale(), (Vec2{1, 1}));
    EXPECT_EQ(completed, 1);
    // The clock goes to 0.5 s, beyond the move's end at 0.4, so the position must stop on the goal
    // and not run past it. The scale tween, finished earlier, must not complete a second time.
    frame(0.3);
    EXPECT_EQ(c.position(), (Vec2{50, 20}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ui->tweens().runningCount(), 0u);
}

TEST_F(UiTweenTest, ValueTweensWithDelayRepeatAndYoyo) {
    std::vector<float> seen;
    int done = 0;
    ui->tweens()
        .to(0.0f, 10.0f, 1.0)
        .setEase(Ease::Linear)
        .setDelay(0.5)
        .setRepeat(1, true)
        .onUpdate([&](Tweener& t) { seen.push_back(t.value()); })
        .onComplete([&] { ++done; });
    // Twelve frames make 3 s, while the tween needs 0.5 of delay and two passes of 1 s, 2.5 in
    // all. The first value comes when the delay is used up at 0.5, the ninth at 2.5, and the last
    // two frames must add nothing.
    for (int i = 0; i < 12; ++i) frame(0.25);
    // The delay, then up, the turn and back down to the end.
    EXPECT_THAT(seen, ElementsAre(0.0f, 2.5f, 5.0f, 7.5f, 10.0f, 7.5f, 5.0f, 2.5f, 0.0f));
    EXPECT_EQ(done, 1);
}

TEST_F(UiTweenTest, KilledTweensAndTweensOfDisposedTargetsNeverComplete) {
    auto& a = object();
    auto& b = object();
    int aDone = 0, bDone = 0, killedComplete = 0;
    a.tweenFade(0, 1).onComplete([&] { ++aDone; });
    b.tweenFade(0, 1).onComplete([&] { ++bDone; });
    auto& c = object();
    // The handle is kept beyond the tween's life: running() is still asked after the kill.
    auto handle = ui->tweens().handle(c.tweenMove({10, 10}, 1).onComplete([&] { ++killedComplete; }));
    frame(0.5);
    a.dispose();
    // Killing by target drops the tween without completing it, unlike the kill(true) on the
    // handle.
    ui->tweens().kill(b);
    handle.kill(true);  // jumps to the end and completes
    EXPECT_EQ(c.position(), (Vec2{10, 10}));
    EXPECT_EQ(killedComplete, 1);
    EXPECT_FALSE(handle.running());
    // This second would carry the fades of a and b past their end, so counts still at 0 show that
    // the tweens are gone and not just unfinished.
    frame(1);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(ui->tweens().runningCount(), 0u);
    EXPECT_FALSE(ui->tweens().isTweening(b));
}

// A tween that comes to its end carries its target until then; one waiting out its delay, paused or
// played for ever does not.
TEST_F(UiTweenTest, OnlyATweenUnderWayToAnEndCarriesItsTarget) {
    auto& moving = object();
    auto& waiting = object();
    auto& paused = object();
    auto& pulsing = object();
    auto& still = object();
    moving.tweenMove({50, 0}, 0.4);
    waiting.tweenMove({50, 0}, 0.4).setDelay(0.3);
    paused.tweenMove({50, 0}, 0.4).setPaused(true);
    // A repeat count of -1 has no last pass, so this tween never heads for an end.
    pulsing.tweenScale({1.2f, 1.2f}, 0.4).setRepeat(-1, true);
    const auto& tweens = ui->tweens();
    EXPECT_TRUE(tweens.carries(moving)) << "on its way from the start";
    EXPECT_FALSE(tweens.carries(waiting));
    EXPECT_FALSE(tweens.carries(paused));
    EXPECT_FALSE(tweens.carries(pulsing));
    EXPECT_FALSE(tweens.carries(still));
    // At 0.35 s the first move is 0.05 short of its end, and the delayed one is 0.05 past its 0.3
    // s delay.
    frame(0.35);
    EXPECT_TRUE(tweens.carries(moving));
    EXPECT_TRUE(tweens.carries(waiting)) << "past its delay";
    frame(0.1);
    EXPECT_FALSE(tweens.carries(moving)) << "at its end";
    EXPECT_TRUE(tweens.isTweening(pulsing));
    EXPECT_FALSE(tweens.carries(pulsing));
}

// The window of a dialog: the engine component that owns a UI component.
class DialogWindow : public runtime::Component {
  public:
    explicit DialogWindow(std::vector<std::string>& journal) : journal_(journal) {}
    // Reads the name of the owning object, so it must not run once that object is destroyed. The
    // journal entry is what shows a test that it ran.
    void closed() { journal_.push_back("closed " + gameObject().name()); }
    std::vector<std::string>& journal_;
};

TEST_F(UiTweenTest, ClosingADialogDuringItsClosingTweenNeverReachesTheDestroyedWindow) {
    auto& window = engine->createObject("dialog").addComponent<DialogWindow>(journal);
    auto& view = object();
    // The closing tween's completion calls back into the window; the window goes first.
    view.tweenScale({0.5f, 0.5f}, 0.2).setLifetime(window).onComplete([&window] { window.closed(); });
    frame(0.1);
    // The tween is at 0.1 of its 0.2 s here. The two frames after this take the clock to 0.3, past
    // the moment of completion, with the view still alive: only the lifetime tie to the window can
    // hold the callback back.
    window.gameObject().destroy();
    frame(0.1);
    frame(0.1);
    EXPECT_TRUE(journal.empty());

    // The same with the view disposed with the window.
    auto& window2 = engine->createObject("dialog2").addComponent<DialogWindow>(journal);
    auto& view2 = object();
    // No lifetime is set this time, so the callback is held back by the disposal of its target,
    // which comes before the window is destroyed.
    view2.tweenFade(0, 0.2).onComplete([&window2] { window2.closed(); });
    frame(0.1);
    view2.dispose();
    window2.gameObject().destroy();
    frame(0.2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(UiTweenTest, ShakeReturnsHomeAndDelayedCallsRunOnce) {
    auto& c = object();
    c.setPosition(30, 40);
    ui->tweens().shake(c, 8, 0.3);
    frame(0.1);
    // While shaking, each axis may stray up to 8 from where it began; once the 0.3 s are over the
    // position must be exactly the old one.
    EXPECT_LE(std::abs(c.x() - 30), 8.0f);
    EXPECT_LE(std::abs(c.y() - 40), 8.0f);
    frame(0.3);
    EXPECT_EQ(c.position(), (Vec2{30, 40}));

    int calls = 0;
    ui->tweens().delayedCall(0.25, [&] { ++calls; });
    // The clock reads 0.2, then 0.3, then 0.4: too early, due, and one more frame to catch a
    // second call.
    frame(0.2);
    EXPECT_EQ(calls, 0);
    frame(0.1);
    frame(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiTweenTest, ColourTweensReachTheirColour) {
    auto& c = object();
    Color shown{0, 0, 0, 255};
    ui->tweens()
        .to(Color{0, 0, 0, 255}, Color{255, 100, 0, 255}, 0.2)
        .setEase(Ease::Linear)
        .setTarget(c)
        .onUpdate([&](Tweener& t) { shown = t.color(); });
    frame(0.1);
    // Half of 255 is 127.5 and 128 is expected, so channels are rounded and not cut off.
    EXPECT_EQ(shown, (Color{128, 50, 0, 255}));
    frame(0.1);
    EXPECT_EQ(shown, (Color{255, 100, 0, 255}));
}

TEST_F(UiTweenTest, TimeScaleAppliesUnlessIgnored) {
    auto& scaled = object();
    auto& real = object();
    scaled.tweenMove({100, 0}, 1).setEase(Ease::Linear);
    real.tweenMove({100, 0}, 1).setEase(Ease::Linear).setIgnoreTimeScale(true);
    // Set after both tweens were made, so it must act on tweens already running. A frame of 0.2
    // counts as 0.1 for the scaled one, giving 10 of 100, and in full for the other, giving 20.
    engine->time().setTimeScale(0.5);
    frame(0.2);
    EXPECT_NEAR(scaled.x(), 10, 0.01f);
    EXPECT_NEAR(real.x(), 20, 0.01f);
}

}  // namespace
}  // namespace engine::ui::testing
