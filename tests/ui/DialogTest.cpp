/*
 * Shows the message box and the toast through the window manager, steps frames, and checks both
 * their state and what is drawn. Each test fills a MessageBoxCxtData, shows it, lets time pass and
 * looks the window up again. Tests that check drawn output call useCommonPackage first; the others
 * look at view state alone. The two dialogs differ in when they call back: the toast does so while
 * it is still shown, the message box once it is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Ui.h"
#include "tests/ui/DrawnLayout.h"
#include "tests/ui/WindowFixture.h"
#include "ui/bindings/BuiltinPackages.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/MessageBoxUIView.h"
#include "ui/widgets/TipsWindowUIView.h"

using namespace vell::ui;
using namespace vell::ui::test;

namespace {

// GoogleTest builds a new fixture for each test, so both views are registered again before each
// test body runs.
struct DialogTest : WindowFixture {
    DialogTest() {
        reg<MessageBoxUIView>(ViewType::MessageBox);
        reg<TipsWindowUIView>(ViewType::TipsWindow);
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 before the cast rounds to the nearest
    // frame, so 0.3 gives 18 and a product just under a whole number does not lose a frame.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    // Takes its own copy of the shared pointer and moves that on, so a test keeps its model and
    // can show the same one twice.
    void showData(ViewType id, std::shared_ptr<MessageBoxCxtData> model) {
        ShowWindowData data;
        data.contextData = std::move(model);
        show(id, data);
    }
    // The dialogs drawn from the shipped "common" package.
    static void useCommonPackage() {
        Bnd::common::commonBinder::BindAll();
        auto& packages = engine::ui::Ui::get().packages();
        // The package list is reached through Ui::get(), not owned by the fixture, so the package
        // may already be there from an earlier test; the name check keeps it from being added
        // twice.
        if (!packages.byName("common"))
            packages.addFromText("bnd/common", *Bnd::builtinPackage("bnd/common"));
    }
    // Null when no message box exists. Call it afresh after frames have run instead of keeping the
    // pointer, since the window may have closed meanwhile.
    MessageBoxUIView* box() { return ui->GetGameWindow<MessageBoxUIView>(ViewType::MessageBox); }
};

TEST_F(DialogTest, ToastStaysOneAndAHalfSecondsAndDropsASecondOne) {
    std::vector<std::string> order;
    auto first = std::make_shared<MessageBoxCxtData>();
    first->msg = "saved";
    // Records whether the toast can still be looked up at the moment the callback runs, which pins
    // the order of callback and removal.
    first->closeCallBack = [&] {
        order.push_back(ui->GetGameWindow(ViewType::TipsWindow) ? "callback while shown" : "callback after");
    };
    showData(ViewType::TipsWindow, first);
    auto* toast = ui->GetGameWindow<TipsWindowUIView>(ViewType::TipsWindow);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), "saved");
    EXPECT_TRUE(toast->IsLock());  // the opening tween
    seconds(0.3);
    EXPECT_FALSE(toast->IsLock());

    // The second toast is shown while the first is up. The text must stay "saved", and its
    // callback must not run even later, so it is dropped and not queued.
    bool secondRan = false;
    auto second = std::make_shared<MessageBoxCxtData>();
    second->msg = "again";
    second->closeCallBack = [&] { secondRan = true; };
    showData(ViewType::TipsWindow, second);
    EXPECT_EQ(toast->text(), "saved");

    // 18 + 66 = 84 frames (1.4 s) have been stepped here, just short of the toast's 90; the next
    // 12 bring it to 96 (1.6 s), just past it. Changing one of these waits means checking the
    // others.
    seconds(1.1);
    EXPECT_TRUE(order.empty());
    seconds(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"callback while shown"}));
    frames(1);
    EXPECT_EQ(ui->GetGameWindow(ViewType::TipsWindow), nullptr);
    seconds(3);
    EXPECT_FALSE(secondRan);
}

TEST_F(DialogTest, MessageBoxShapesAndButtonsRunTheirCallbackAfterTheBoxIsGone) {
    // An empty caption leaves its button unbound: the third case has two buttons and page 1, but
    // only the right one is bound.
    struct Case {
        int buttonNum;
        std::string left, right;
        int page;
        bool leftBound, rightBound;
    } cases[] = {
        {1, "", "", 0, false, false},
        {2, "No", "Yes", 1, true, true},
        {2, "", "Yes", 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttonNum);
        auto model = std::make_shared<MessageBoxCxtData>();
        model->buttonNum = c.buttonNum;
        model->leftBtnText = c.left;
        model->rightBtnText = c.right;
        showData(ViewType::MessageBox, model);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->layoutPage(), c.page);
        EXPECT_EQ(box()->leftBound(), c.leftBound);
        EXPECT_EQ(box()->rightBound(), c.rightBound);
        // Closes the box and runs a frame before the next case shows the same ViewType.
        box()->closeClick();
        frames(1);
    }

    // Stays false if the callback never runs, so the check below covers both that it ran and that
    // the box was gone by then. No frame is stepped after okClick, so the callback has to run
    // inside the click.
    bool boxGoneWhenCalled = false;
    auto model = std::make_shared<MessageBoxCxtData>();
    model->centerCallBack = [&] { boxGoneWhenCalled = ui->GetGameWindow(ViewType::MessageBox) == nullptr; };
    showData(ViewType::MessageBox, model);
    box()->okClick();
    EXPECT_TRUE(boxGoneWhenCalled);
    EXPECT_TRUE(shown().empty());
}

// As drawn: the box's dim background covers the whole screen in a see-through dark colour, and the box
// itself stands in the middle of it.
TEST_F(DialogTest, AMessageBoxStandsInTheMiddleOfADimBackgroundCoveringTheScreen) {
    useCommonPackage();
    auto model = std::make_shared<MessageBoxCxtData>();
    model->msg = "Leave the union?";
    showData(ViewType::MessageBox, model);
    // Ends as soon as the box unlocks, and after 120 frames (two seconds) at the latest, so a
    // tween that never ends cannot hang the test.
    for (int i = 0; i < 120 && box() && box()->IsLock(); ++i) frames(1);  // the opening tween
    ASSERT_NE(box(), nullptr);
    const auto& root = engine::ui::Ui::get().root();
    auto* dim = box()->originPanel()->content();
    ASSERT_NE(dim, nullptr);
    auto* bg = dim->as<engine::ui::Component>()->getChild("bg");
    auto* graph = bg ? bg->as<engine::ui::Graph>() : nullptr;
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->displayed());
    EXPECT_EQ(drawnlayout::rootBox(*graph), (engine::ui::Rect{0, 0, root.width(), root.height()}));
    const auto colour = graph->fillColor();
    // Strictly between the limits: the background is neither invisible nor opaque. The colour sum
    // below sets how dark it is: 30 + 30 + 30 = 90 passes, 40 + 40 + 40 = 120 does not.
    EXPECT_GT(colour.a, 0);
    EXPECT_LT(colour.a, 255);
    EXPECT_LT(colour.r + colour.g + colour.b, 100);
    // The message sits on the box's panel, and the panel in the middle of the screen.
    auto* ui = box()->getUI<Bnd::common::UIMessageBox>();
    ASSERT_NE(ui, nullptr);
    auto* frame = ui->getChild("frame");
    ASSERT_NE(frame, nullptr);
    const auto panel = drawnlayout::rootBox(*frame), text = drawnlayout::rootBox(*ui->txt_msg);
    EXPECT_NEAR(panel.x + panel.width / 2, root.width() / 2, 1);
    EXPECT_NEAR(panel.y + panel.height / 2, root.height() / 2, 1);
    EXPECT_GE(text.x, panel.x);
    EXPECT_LE(text.right(), panel.right());
    EXPECT_GE(text.y, panel.y);
    EXPECT_LE(text.bottom(), panel.bottom());
}

// As drawn: the one-button box shows its centre button alone, the two-button box its left and right
// buttons side by side, the left one on the left; each button shows the text it is given, and until
// then its default.
TEST_F(DialogTest, AMessageBoxDrawsTheButtonsOfItsLayoutWithTheirCaptions) {
    useCommonPackage();
    // An empty caption here means the button keeps its default text, so the last case still draws
    // the left button.
    const struct {
        int buttonNum;
        std::string center, left, right;
        // The buttons drawn, left to right, as "name:caption".
        std::vector<std::string> drawn;
    } cases[] = {
        {1, "", "", "", {"btn_ok:确定"}},
        {1, "Got it", "", "", {"btn_ok:Got it"}},
        {2, "", "No", "Yes", {"btn_left:No", "btn_right:Yes"}},
        {2, "", "", "Yes", {"btn_left:取消", "btn_right:Yes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.center + c.left + c.right);
        auto model = std::make_shared<MessageBoxCxtData>();
        model->msg = "Leave the union?";
        model->buttonNum = c.buttonNum;
        model->centerBtnText = c.center;
        model->leftBtnText = c.left;
        model->rightBtnText = c.right;
        showData(ViewType::MessageBox, model);
        for (int i = 0; i < 120 && box() && box()->IsLock(); ++i) frames(1);  // the opening tween
        ASSERT_NE(box(), nullptr);
        auto* ui = box()->getUI<Bnd::common::UIMessageBox>();
        ASSERT_NE(ui, nullptr);
        // Taken once, after the opening tween, so all buttons of a case are measured on the same
        // drawn screen.
        const auto screen = engine::ui::probe::drawn();
        auto* frame = ui->getChild("frame");
        ASSERT_NE(frame, nullptr);
        const auto panel = drawnlayout::rootBox(*frame);
        std::vector<std::pair<float, std::string>> shown;
        for (const char* name : {"btn_ok", "btn_left", "btn_right"}) {
            auto* button = ui->getChild(name);
            if (!button || engine::ui::probe::drawnOf(*button, screen).empty()) continue;
            const auto place = drawnlayout::drawnBox(*button, screen);
            shown.emplace_back(place.x, std::string(name) + ":" + engine::ui::probe::drawnText(*button));
            // The areas match only if no edge of the panel cuts the button: a 200 by 60 button
            // reaching 10 past the edge keeps 190 * 60 = 11400 of its 12000.
            const auto inside = drawnlayout::intersection(place, panel);
            EXPECT_EQ(inside.width * inside.height, place.width * place.height)
                << name << " stands outside the box's panel";
        }
        // Pairs sort by x first, which turns the fixed name order of the loop into the left to
        // right order the cases list.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> drawn;
        for (const auto& [x, what] : shown) drawn.push_back(what);
        EXPECT_EQ(drawn, c.drawn);
        box()->closeClick();
        frames(30);
    }
}

// Closing a dialog from its own hide's completion hides it once more (the close path), which plays a
// second closing tween; going back to the dialog then shows it again while that tween runs. The dialog
// shown again stays on the screen, drawn whole, and the manager's current window.
TEST_F(DialogTest, ADialogShownAgainWhileASecondCloseTweenRunsStaysOnTheScreen) {
    useCommonPackage();
    auto model = std::make_shared<MessageBoxCxtData>();
    model->msg = "Leave the union?";
    showData(ViewType::MessageBox, model);
    seconds(0.3);
    constexpr int id = static_cast<int>(ViewType::MessageBox);
    // The completion passes nullptr as its own, so the chain ends after the second hide.
    mgr->HideWindow(id, [this] { mgr->HideWindow(id, nullptr); });
    // 15 frames: long enough for the first hide to finish, as the next check confirms, and short
    // enough for the second closing tween to be still running when the dialog is shown again.
    seconds(0.25);
    ASSERT_TRUE(shown().empty());
    showData(ViewType::MessageBox, model);
    // Waits well past the tweens, so a late hide from the old close would show up in the checks
    // below.
    seconds(1);
    ASSERT_NE(box(), nullptr);
    EXPECT_TRUE(box()->isShown);
    EXPECT_TRUE(box()->gameObject().activeSelf());
    EXPECT_EQ(mgr->GetCurrentShownWindow(), id);
    auto* ui = box()->getUI<Bnd::common::UIMessageBox>();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(box()->gui()->alpha(), 1);
    bool drawn = false;
    for (const auto& text : drawnlayout::drawnTexts(*box()->gui()))
        drawn = drawn || text.path.find("txt_msg") != std::string::npos;
    EXPECT_TRUE(drawn);
}

// The window object exists but holds no model and is not locked, unlike the toast above, which is
// locked as soon as it is shown with one.
TEST_F(DialogTest, ShowWithoutAViewModelDoesNothing) {
    show(ViewType::MessageBox);
    ASSERT_NE(box(), nullptr);
    EXPECT_FALSE(box()->IsLock());
    EXPECT_EQ(box()->contextData, nullptr);
}

}  // namespace
