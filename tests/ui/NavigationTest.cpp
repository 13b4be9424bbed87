/*
 * Checks the window manager's back history: what showing a window hides and records, and what a
 * back step restores. Windows are compared by number: 4 is Main, 9 Hero, 21 MessageBox, 24 the top
 * bar and 28 HeroInfo. A record pairs the window shown with those it hid, newest last, and a back
 * step normally undoes the last record. The tests then compare history(), shown() and sometimes
 * the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/ui/WindowFixture.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

// Window types are registered before the first two are shown. Tests start with Main and the top
// bar on screen and no history.
struct NavigationTest : WindowFixture {
    NavigationTest() {
        reg<TopBar>(ViewType::GameTopBar);
        reg<MainWin>(ViewType::Main);
        reg<HeroWin>(ViewType::Hero);
        reg<HeroInfoWin>(ViewType::HeroInfo);
        reg<BoxWin>(ViewType::MessageBox);
        reg<ToastWin>(ViewType::TipsWindow);
        reg<SceneWin>(ViewType::MainScene);
        show(ViewType::GameTopBar);
        ui->showMain();
    }
    bool back() { return mgr->PopNavigationWindow(); }
};

TEST_F(NavigationTest, WorkedBackStackSequence) {
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));

    show(ViewType::Hero);
    // Hero hid Main, so its record lists 4. The top bar stays shown and is not listed.
    EXPECT_EQ(history(), (std::vector<Record>{{9, {4}}}));
    EXPECT_EQ(shown(), (std::vector<int>{9, 24}));

    show(ViewType::HeroInfo);
    EXPECT_EQ(history(), (std::vector<Record>{{9, {4}}, {28, {9}}}));
    EXPECT_EQ(shown(), (std::vector<int>{24, 28}));

    EXPECT_TRUE(back());
    EXPECT_EQ(history(), (std::vector<Record>{{9, {4}}}));
    EXPECT_EQ(shown(), (std::vector<int>{9, 24}));
    EXPECT_EQ(mgr->curNavigationWindow.get(), window(ViewType::Hero));

    EXPECT_TRUE(back());
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));

    show(ViewType::Hero);
    show(ViewType::HeroInfo);
    show(ViewType::Hero);
    // Showing Hero again adds no new record. The one that covered it, {28, {9}}, is cut off, which
    // leaves the history as it was after the first show.
    EXPECT_EQ(history(), (std::vector<Record>{{9, {4}}}));
    EXPECT_EQ(shown(), (std::vector<int>{9, 24}));
}

TEST_F(NavigationTest, PopupOnTopBlocksBackButToastDoesNot) {
    show(ViewType::Hero);
    show(ViewType::TipsWindow);
    EXPECT_TRUE(back());  // the toast is on top: the step goes on
    EXPECT_TRUE(history().empty());
    ui->HideWindow(ViewType::TipsWindow);

    show(ViewType::Hero);
    show(ViewType::MessageBox);
    EXPECT_FALSE(back());
    EXPECT_TRUE(logged("Can't PopUp seq data"));
    EXPECT_EQ(history(), (std::vector<Record>{{9, {4}}}));
    EXPECT_EQ(shown(), (std::vector<int>{9, 21, 24}));
}

TEST_F(NavigationTest, IgnoreAddNavDataHidesOthersButRecordsNothing) {
    ShowWindowData data;
    data.ignoreAddNavData = true;
    show(ViewType::Hero, data);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(shown(), (std::vector<int>{9, 24}));
}

TEST_F(NavigationTest, ARecordWithoutItsListStopsTheScanAndTheNewRecordGoesOnTop) {
    show(ViewType::Hero);
    show(ViewType::HeroInfo);
    NavigationData listless;
    listless.hideTargetId = 99;
    mgr->backSequence.insert(mgr->backSequence.begin(), listless);
    show(ViewType::Hero);  // would cut the history at the record that covered it
    // The cut did not happen, so {28, {9}} stays, and Hero's second record lists 28, the window it
    // hid this time.
    EXPECT_EQ(history(), (std::vector<Record>{{99, {}}, {9, {4}}, {28, {9}}, {9, {28}}}));
    EXPECT_TRUE(std::count_if(errors.begin(), errors.end(), [](const std::string& l) {
                    return l.find("RefreshBackSequenceData") != std::string::npos;
                }) == 2);
}

TEST_F(NavigationTest, NothingShownRecordsNothing) {
    mgr->HideAllShownWindow(true);
    show(ViewType::Hero);
    EXPECT_TRUE(history().empty());
}

TEST_F(NavigationTest, ReturnLogicCancelsTheStep) {
    show(ViewType::Hero);
    // True from the return logic stops the step, and Hero stays shown.
    window(ViewType::Hero)->RegisterReturnLogic([] { return true; });
    EXPECT_FALSE(back());
    EXPECT_EQ(shown(), (std::vector<int>{9, 24}));
}

TEST_F(NavigationTest, EmptyHistoryGoesToPreWindowOrStreet) {
    show(ViewType::MainScene);
    mgr->ClearBackSequence();
    // The step returns false as there was no record to undo, though the screen does change: Main
    // comes back as the previous window.
    EXPECT_FALSE(back());
    EXPECT_TRUE(loggedAny("need show pre window 4"));
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));
    // Main opened without a navigation step: MainScene is not hidden by it but by the back step.
    EXPECT_TRUE(history().empty());

    errors.clear();
    // Main has no previous window (0), so this step takes the other way out, to the street, which
    // ends on Main as well.
    mgr->curNavigationWindow = UIManagerBase::WindowRef(window(ViewType::Main));
    EXPECT_FALSE(back());
    EXPECT_TRUE(loggedAny("## CurrentShownWindow 4 preWindowId is 0"));
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));
}

TEST_F(NavigationTest, DestroyedCoveredWindowSendsToStreetAndStopsTheRestore) {
    show(ViewType::Hero);
    show(ViewType::MessageBox);  // a pop-up over Hero, both covered by HeroInfo
    show(ViewType::HeroInfo);
    ASSERT_EQ(history().back(), (Record{28, {9, 21}}));
    mgr->DestroyWindow(static_cast<int>(ViewType::Hero), true);
    // The step still returns true although Hero is gone. It ends on Main and drops the older
    // record {9, {4}} too.
    EXPECT_TRUE(back());
    EXPECT_TRUE(loggedAny("ShowWindowForNavigation=="));
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));  // the box is not re-shown after the street
}

TEST_F(NavigationTest, RestoreShowsSeveralInDepthOrder) {
    show(ViewType::Hero);
    show(ViewType::MessageBox);
    show(ViewType::HeroInfo);
    EXPECT_TRUE(back());
    EXPECT_EQ(shown(), (std::vector<int>{9, 21, 24}));
    EXPECT_LT(window(ViewType::Hero)->MinDepth(), window(ViewType::MessageBox)->MinDepth());
    // The box is last but has no navigation: the current navigation window stays as it was.
    EXPECT_NE(mgr->curNavigationWindow.get(), window(ViewType::MessageBox));
}

TEST_F(NavigationTest, CloseOfTheTopRecordWindowTakesABackStep) {
    show(ViewType::Hero);
    // Hero is the target of the last record, so closing it takes a back step and Main returns. The
    // box further down has no record and is closed without one.
    ui->closeWindow(ViewType::Hero);
    EXPECT_TRUE(logged("close window use PopNavigationWindow()"));
    EXPECT_EQ(shown(), (std::vector<int>{4, 24}));

    show(ViewType::MessageBox);
    ui->closeWindow(ViewType::MessageBox);
    EXPECT_TRUE(logged("close window without PopNavigationWindow()"));
    EXPECT_NE(window(ViewType::MessageBox), nullptr);  // closing never destroys
}

TEST_F(NavigationTest, CheckNavigationClearsAForeignHistory) {
    show(ViewType::Hero);
    ShowWindowData data;
    data.checkNavigation = true;
    // Without this, HeroInfo could add a record of its own, and an empty history would no longer
    // be the sign that {9, {4}} was cleared.
    data.ignoreAddNavData = true;
    show(ViewType::HeroInfo, data);
    EXPECT_TRUE(history().empty());
    EXPECT_TRUE(logged("clear sequence data"));
}

}  // namespace
