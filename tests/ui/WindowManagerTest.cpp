/*
 * Drives a window manager with fake windows and checks which windows exist, which are shown, at
 * what depth, and what was logged. The first fixture registers a class per window id, and its
 * tests then go through the fixture's helpers or straight to the manager. The second fixture
 * registers just the loading spinner and moves time forward by running frames, 60 to a second.
 * Order matters within a test, since later checks build on the windows, reset counts and log lines
 * that earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "content/resources/ResUpdate.h"
#include "engine/ui/Component.h"
#include "engine/ui/Events.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/NetLoadingUIView.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

using A = FakeWindow<ViewType::Hero>;
using B = FakeWindow<ViewType::Bag>;
using C = FakeWindow<ViewType::Pet>;
using Mismatch = FakeWindow<ViewType::ShopMall>;

struct WindowManagerTest : WindowFixture {
    WindowManagerTest() {
        reg<TopBar>(ViewType::GameTopBar);
        reg<MainWin>(ViewType::Main);
        reg<A>(ViewType::Hero);
        reg<B>(ViewType::Bag);
        reg<C>(ViewType::Pet);
        reg<HeroInfoWin>(ViewType::HeroInfo);
        // Registered under an id other than the one its class carries, which sets up the mismatch
        // case of the first test.
        reg<Mismatch>(ViewType::GiftShopMall);
    }
};

TEST_F(WindowManagerTest, ShowRefusesUnregisteredShownAndMismatchedIds) {
    // The constructor above registers no class for 999, so the manager has nothing to create and
    // logs instead.
    mgr->ShowWindow(999, {});
    EXPECT_TRUE(logged("## UIManager has no control power of 999"));

    show(ViewType::GiftShopMall);
    EXPECT_TRUE(loggedAny("[Baseint :111 != shownint :112]"));
    EXPECT_EQ(window(ViewType::GiftShopMall), nullptr);

    // Two separate view-models, so that the dispose counts tell which of them the manager let go.
    auto first = std::make_shared<CountingCxtData>();
    auto second = std::make_shared<CountingCxtData>();
    ShowWindowData one, two;
    one.contextData = first;
    two.contextData = second;
    show(ViewType::Hero, one);
    auto* hero = static_cast<A*>(window(ViewType::Hero));
    EXPECT_EQ(hero->resets, 1);
    show(ViewType::Hero, two);
    EXPECT_EQ(hero->resets, 1);      // no reset, no navigation step
    EXPECT_EQ(hero->data, first);    // the new view-model is not delivered
    EXPECT_EQ(second->disposes, 1);  // and ends here
    EXPECT_EQ(first->disposes, 0);
}

// The reset count follows the shows: 1 after the first, still 1 after the show with
// forceResetWindow off, 2 after the last with default data. A hidden window keeps a non-zero
// disableTime, which goes back to 0 when it is shown again.
TEST_F(WindowManagerTest, HiddenWindowIsReusedAndResetOnlyWhenAsked) {
    show(ViewType::Hero);
    auto* hero = static_cast<A*>(window(ViewType::Hero));
    ui->HideWindow(ViewType::Hero);
    EXPECT_FALSE(hero->isShown);
    EXPECT_NE(hero->disableTime, 0);
    ShowWindowData keep;
    keep.forceResetWindow = false;
    show(ViewType::Hero, keep);
    EXPECT_EQ(window(ViewType::Hero), hero);
    EXPECT_EQ(hero->resets, 1);
    ui->HideWindow(ViewType::Hero);
    show(ViewType::Hero);
    EXPECT_EQ(hero->resets, 2);
    EXPECT_EQ(hero->disableTime, 0);
}

TEST_F(WindowManagerTest, HideOfAWindowNotShownRunsNoCompletion) {
    bool ran = false;
    // Nothing is shown yet, so the callback is dropped rather than run at once; the same call
    // after a show does run it.
    ui->HideWindow(ViewType::Hero, [&] { ran = true; });
    EXPECT_FALSE(ran);
    show(ViewType::Hero);
    ui->HideWindow(ViewType::Hero, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(shown().empty());
}

TEST_F(WindowManagerTest, DestroyKeepsMainAndWindowsTheHistoryWillReshow) {
    show(ViewType::GameTopBar);
    ui->showMain();
    show(ViewType::HeroInfo);  // covers Main: {28: [4]}
    // Main survives even with the flag that destroys Bag further down.
    mgr->DestroyWindow(static_cast<int>(ViewType::Main), true);
    EXPECT_NE(window(ViewType::Main), nullptr);

    show(ViewType::Bag);
    show(ViewType::HeroInfo);  // already shown: nothing
    // A hand-made history entry for window 28 that lists 10 (Bag) for reshowing. It makes the call
    // with false keep Bag, while true destroys it regardless.
    mgr->backSequence.push_back({{}, 28, std::vector<int>{10}});
    mgr->DestroyWindow(static_cast<int>(ViewType::Bag), false);
    EXPECT_NE(window(ViewType::Bag), nullptr);
    mgr->DestroyWindow(static_cast<int>(ViewType::Bag), true);
    frames(1);
    EXPECT_EQ(window(ViewType::Bag), nullptr);
    EXPECT_FALSE(mgr->dicAllWindows.contains(10));
}

TEST_F(WindowManagerTest, ClearAllKeepsFixedWindowsAndRecreatesOthers) {
    show(ViewType::GameTopBar);
    show(ViewType::Hero);
    show(ViewType::Bag);
    // Kept for comparing addresses only; it must not be dereferenced once ClearAllWindow has run.
    UIWindowBase* oldHero = window(ViewType::Hero);
    mgr->ClearAllWindow(false);
    EXPECT_TRUE(loggedAny("ClearAllWindow==containsFiexed==False"));
    EXPECT_EQ(shown(), (std::vector<int>{24}));
    // The entry for Hero (9) is still in the map straight after the clear, although the window is
    // no longer shown.
    EXPECT_TRUE(mgr->dicAllWindows.contains(9));
    frames(1);
    show(ViewType::Hero);
    ASSERT_NE(window(ViewType::Hero), nullptr);
    EXPECT_NE(window(ViewType::Hero), oldHero);
    // A count of 1 shows a fresh object: a reused window would have carried on from its earlier
    // reset.
    EXPECT_EQ(static_cast<A*>(window(ViewType::Hero))->resets, 1);

    mgr->ClearAllWindow(true);
    EXPECT_TRUE(mgr->dicAllWindows.empty());
    EXPECT_TRUE(shown().empty());
}

TEST_F(WindowManagerTest, CurrentShownWindowIgnoresFixed) {
    show(ViewType::GameTopBar);
    // With nothing but a fixed window shown, the answer is 0, not the fixed window's id 24.
    EXPECT_EQ(mgr->GetCurrentShownWindow(), 0);
    show(ViewType::Hero);
    show(ViewType::Bag);
    EXPECT_EQ(mgr->GetCurrentShownWindow(), 10);
    show(ViewType::Hero);  // already shown: stays below
    EXPECT_EQ(mgr->GetCurrentShownWindow(), 10);
}

TEST_F(WindowManagerTest, DelayedShowIsCancelledByALaterOne) {
    mgr->ShowWindowDelay(1.0f, static_cast<int>(ViewType::Hero), {});
    // Half a second of the first delay passes, so Hero is still pending when Bag is requested. The
    // 90 frames after that reach 2 s in all, past both due times, yet Bag alone (10) appears.
    frames(30);
    mgr->ShowWindowDelay(1.0f, static_cast<int>(ViewType::Bag), {});
    frames(90);
    EXPECT_EQ(shown(), (std::vector<int>{10}));
}

TEST_F(WindowManagerTest, GenericLookupChecksTheClass) {
    show(ViewType::Hero);
    EXPECT_NE(ui->GetGameWindow<A>(ViewType::Hero), nullptr);
    // A window that was never created gives null, while an existing window asked for as the wrong
    // class throws.
    EXPECT_EQ(ui->GetGameWindow<A>(ViewType::Bag), nullptr);
    EXPECT_THROW(ui->GetGameWindow<B>(ViewType::Hero), std::bad_cast);
}

TEST_F(WindowManagerTest, DepthGroupsRenumberOnEveryShow) {
    show(ViewType::Hero);
    EXPECT_EQ(window(ViewType::Hero)->MinDepth(), 21);
    show(ViewType::Bag);
    EXPECT_EQ(window(ViewType::Hero)->MinDepth(), 21);
    EXPECT_EQ(window(ViewType::Bag)->MinDepth(), 22);
    ui->HideWindow(ViewType::Hero);
    // Showing Hero again moves it to the top of its group, and the group is numbered anew from 21
    // without a gap: Bag drops from 22 to 21 and Hero takes 22.
    show(ViewType::Hero);
    EXPECT_EQ(window(ViewType::Bag)->MinDepth(), 21);
    EXPECT_EQ(window(ViewType::Hero)->MinDepth(), 22);
    EXPECT_EQ(window(ViewType::Hero)->originPanel()->sortingOrder(), 22);
    // A new window's panel starts above the group's windows; its depth comes with its show.
    ui->ShowWindow(ViewType::Pet, {});
    EXPECT_EQ(window(ViewType::Pet)->MinDepth(), 23);
    show(ViewType::GameTopBar);
    // The top bar belongs to another depth group, so its number does not follow on from Pet's 23.
    EXPECT_EQ(window(ViewType::GameTopBar)->MinDepth(), 61);
}

// Each of the 25 windows takes one more step above the group's base of 80, so the highest depth is
// 105 and no limit cuts it short.
TEST_F(WindowManagerTest, DepthGroupWithoutUpperBound) {
    for (int i = 0; i < 25; ++i) {
        auto& object = engine().createObject("w");
        auto& w = object.addComponent<A>();
        ui->getDepth(UIWindowGroup::Mid4, w);
    }
    EXPECT_EQ(ui->getMaxDepth(UIWindowGroup::Mid4), 80 + 25);
}

struct SpinnerTest : WindowFixture {
    SpinnerTest() { reg<NetLoadingUIView>(ViewType::NetLoading); }
    NetLoadingUIView* spinner() { return ui->GetGameWindow<NetLoadingUIView>(ViewType::NetLoading); }
    // Adding 0.5 rounds to the nearest frame, so that a product such as 10.2 * 60 falling just
    // under 612 still runs 612 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // The log line that tells the tests the time-out has fired.
    static constexpr const char* kTimeOut = "长时间等待无响应回来关掉";
};

TEST_F(SpinnerTest, RevealAfterHalfASecondAndFastRepliesNeverShowIt) {
    ui->showNetLoading(false, true);
    ASSERT_NE(spinner(), nullptr);
    EXPECT_TRUE(spinner()->isShown);
    EXPECT_FALSE(spinner()->spinnerVisible());
    // Short of the half second after which the spinner appears. The hide has to cancel that
    // pending reveal, or the second that follows would bring it up.
    seconds(0.3);
    ui->hideNetLoading();
    seconds(1);
    EXPECT_FALSE(spinner()->spinnerVisible());
    EXPECT_FALSE(spinner()->isShown);

    ui->showNetLoading(false, false);
    seconds(0.6);
    EXPECT_TRUE(spinner()->spinnerVisible());
    ui->showNetLoading(true, false);
    EXPECT_TRUE(spinner()->spinnerVisible());
}

// 6 s and 9 s make 15 s since the first show but 9 s since the second, so nothing has timed out
// yet; another 1.2 s makes 10.2 s and it has.
TEST_F(SpinnerTest, TimeOutRestartsWithEveryShowAndIsStoppedByAHide) {
    ui->showNetLoading(false, true);
    seconds(6);
    ui->showNetLoading(false, true);
    seconds(9);
    EXPECT_FALSE(logged(kTimeOut));
    seconds(1.2);
    EXPECT_TRUE(logged(kTimeOut));

    // The earlier time-out line would otherwise still be found by the last check.
    lines.clear();
    ui->showNetLoading(false, true);
    ui->hideNetLoading();
    seconds(11);
    EXPECT_FALSE(logged(kTimeOut));
}

TEST_F(SpinnerTest, NoTimeOutWhileTheHotUpdateRuns) {
    // The first pair of parentheses fetches the event and the second raises it.
    vell::content::ResUpdate::startEvent()();
    ui->showNetLoading(false, true);
    seconds(30);
    EXPECT_FALSE(logged(kTimeOut));
    vell::content::ResUpdate::finishEvent()();
    // A new show after the update has finished times out within 10.2 s as usual.
    ui->showNetLoading(false, true);
    seconds(10.2);
    EXPECT_TRUE(logged(kTimeOut));
}

TEST_F(SpinnerTest, LongTimeWaitIgnoresOrdinaryHides) {
    ui->showLongTimeLoading();
    // No frames are run before this check, so this kind of wait shows the spinner without the
    // half-second delay.
    EXPECT_TRUE(spinner()->spinnerVisible());
    ui->hideNetLoading();
    EXPECT_TRUE(spinner()->isShown);
    ui->closeLongTimeLoading();
    EXPECT_FALSE(spinner()->isShown);
}

}  // namespace

namespace {

TEST_F(WindowManagerTest, BoundButtonsAreRecordedOnceAndClearedOnDestroy) {
    show(ViewType::Hero);
    UIWindowBase* hero = window(ViewType::Hero);
    // Owned by the test and not by the window, so it can still be clicked after the window is
    // destroyed.
    engine::ui::Component button;
    int first = 0, second = 0;
    hero->bindButton(button, [&] { ++first; });
    // Binding the same button again replaces its handler, so a click runs the second one alone and
    // the button is recorded once.
    hero->bindButton(button, [&] { ++second; });
    EXPECT_EQ(hero->boundButtons(), 1u);
    engine::ui::EventContext context;
    button.onClick().call(context);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    hero->DestroyWindow();
    button.onClick().call(context);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(window(ViewType::Hero), nullptr);
}

TEST_F(WindowManagerTest, IdReadBeforeItIsSetLogsAnError) {
    struct Unset : UIWindowBase {
        // Leaves the id at its initial -1, which ID() still returns after logging the error.
        void SetWindowId() override {}
    };
    auto& object = engine().createObject("unset");
    EXPECT_EQ(object.addComponent<Unset>().ID(), -1);
    EXPECT_TRUE(loggedAny("window id is -1"));
}

}  // namespace
