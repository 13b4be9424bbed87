/*
 * Exercises controllers, the gears that follow their pages, buttons tied to a page, and
 * transitions. The fixture puts a panel from the common package under the root and keeps its
 * controller; tests then change pages, click or advance frames, and read the result from the
 * panel's children. Time moves through explicit frame calls, so the transition checks depend on
 * the exact sum of the steps before them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

class UiControllerTest : public UiTest {
  protected:
    UiControllerTest() {
        addCommon();
        // The root takes over the panel, so this is a plain pointer to an object owned elsewhere.
        panel = &ui->root().addChild(ui->factory().create("common", "Panel")).cast<Component>();
        cType = panel->getController("cType");
    }
    Component* panel = nullptr;
    Controller* cType = nullptr;
};

TEST_F(UiControllerTest, PagesByIndexAndNameRaiseChangesWithThePreviousIndex) {
    ASSERT_NE(cType, nullptr);
    std::vector<int> previous;
    // The event carries the index being left as an int, and any_cast throws on any other type. The
    // subscription is kept because resetting it later is what detaches the handler.
    auto subscription =
        cType->onChanged().add([&](EventContext& c) { previous.push_back(std::any_cast<int>(c.data)); });
    EXPECT_EQ(cType->selectedIndex(), 0);
    cType->setSelectedIndex(1);
    cType->setSelectedIndex(1);  // no change, no event
    cType->setSelectedPage("one");
    cType->setSelectedIndex(5);  // out of range: ignored
    cType->setSelectedPage("three");
    // Only two calls change the page: 0 to 1 reports 0, and "one" takes it back from 1 to 0 and
    // reports 1. The unknown name "three" is ignored like the index out of range.
    EXPECT_THAT(previous, ElementsAre(0, 1));
    EXPECT_EQ(cType->selectedPage(), "one");
    EXPECT_EQ(cType->previousIndex(), 1);
    subscription.reset();
    cType->setSelectedIndex(1);
    // The page did change to 1 just now, so an unchanged count shows that the handler is gone.
    EXPECT_EQ(previous.size(), 2u);
}

TEST_F(UiControllerTest, PagesShowTheirGearedChildren) {
    UiObject* left = panel->getChild("btn_left");
    UiObject* ok = panel->getChild("btn_ok");
    // A gear hides the child through displayed() and leaves visible() alone, so the two can
    // differ.
    EXPECT_FALSE(left->displayed());
    EXPECT_TRUE(left->visible());  // its own flag is untouched
    cType->setSelectedIndex(1);
    EXPECT_TRUE(left->displayed());
    EXPECT_TRUE(ok->displayed());
    cType->setSelectedIndex(0);
    EXPECT_FALSE(left->displayed());
}

TEST_F(UiControllerTest, PagesMoveTheirPositionGearedChildren) {
    // "mark2" has no place for page 0: there it stays where it is, and page 1 keeps its own place.
    UiObject* mark = panel->getChild("mark");
    UiObject* mark2 = panel->getChild("mark2");
    const auto at = [](const UiObject* o) { return std::pair{o->x(), o->y()}; };
    EXPECT_EQ(at(mark), (std::pair{10.0f, 10.0f}));
    EXPECT_EQ(at(mark2), (std::pair{10.0f, 10.0f}));
    cType->setSelectedIndex(1);
    EXPECT_EQ(at(mark), (std::pair{300.0f, 40.0f}));
    EXPECT_EQ(at(mark2), (std::pair{300.0f, 40.0f}));
    cType->setSelectedIndex(0);
    // Both marks went through the same places until now; only this return to page 0 tells a page
    // with a stored place from one without.
    EXPECT_EQ(at(mark), (std::pair{10.0f, 10.0f}));
    EXPECT_EQ(at(mark2), (std::pair{300.0f, 40.0f}));
}

// Each page draws its own look: text, colour, picture and transparency; back on page 0 the designed
// look returns, and a field no page sets stays as designed.
TEST_F(UiControllerTest, PagesSetTheLookOfTheirLookGearedChildren) {
    // Replaces the fixture's panel and controller for this test, so the page changes below act on
    // LookPanel.
    panel = &ui->root().addChild(ui->factory().create("common", "LookPanel")).cast<Component>();
    cType = panel->getController("cType");
    // Flattens what is drawn into entries of path, text, picture and colour, so that one string
    // comparison covers the whole look.
    const auto drawnLook = [&](const char* name) {
        const auto drawn = probe::drawnOf(*panel->getChild(name));
        std::string look;
        for (const auto& e : drawn)
            look += e.path + "=" + e.text + e.picture + (e.color ? e.color->toString() : std::string()) + ";";
        return look;
    };
    // Taken before any page change, as the reference for the comparison at the end.
    const auto designed = std::vector{drawnLook("txt_state"), drawnLook("ico_state"), drawnLook("btn_buy")};
    EXPECT_THAT(designed[0], ::testing::HasSubstr("Open#000000"));
    EXPECT_THAT(designed[1], ::testing::HasSubstr("ui://common/Bg#ffffff"));
    EXPECT_THAT(designed[2], ::testing::HasSubstr("Buy"));
    cType->setSelectedIndex(1);
    EXPECT_THAT(drawnLook("txt_state"), ::testing::HasSubstr("Locked#ff0000"));
    // The transparency shows as the extra leading 80 in the colour, which the designed #ffffff
    // lacks.
    EXPECT_THAT(drawnLook("ico_state"), ::testing::HasSubstr("ui://pkgc0001im01#80ffffff"));
    EXPECT_THAT(drawnLook("btn_buy"), ::testing::HasSubstr("Owned"));
    // The match is case-sensitive, so a path holding "btn_buy" does not count as "Buy".
    EXPECT_THAT(drawnLook("btn_buy"), ::testing::Not(::testing::HasSubstr("Buy")));
    cType->setSelectedIndex(0);
    EXPECT_EQ((std::vector{drawnLook("txt_state"), drawnLook("ico_state"), drawnLook("btn_buy")}), designed);
}

TEST_F(UiControllerTest, RadioButtonsSelectARelatedPage) {
    auto& button = panel->getChild("btn_left")->cast<Button>();
    button.setMode(ButtonMode::Radio);
    button.setRelatedController(cType, "two");
    button.fireClick();
    EXPECT_EQ(cType->selectedIndex(), 1);
    EXPECT_TRUE(button.selected());
    button.setEnabled(false);
    // Page 0 is set after disabling, so a click that still worked would show up as index 1.
    cType->setSelectedIndex(0);
    button.fireClick();  // disabled: nothing
    EXPECT_EQ(cType->selectedIndex(), 0);
}

// A window that sets or clears a toggle's or tab's click handlers keeps the button's own reaction:
// the toggle turns and the tab selects its page before the window's handler runs.
TEST_F(UiControllerTest, HandlersSetOnATabOrToggleKeepItsOwnReaction) {
    auto& button = panel->getChild("btn_left")->cast<Button>();
    button.setMode(ButtonMode::Check);
    button.setRelatedController(cType, "two");
    std::vector<bool> seen;
    button.onClick().set([&](EventContext&) { seen.push_back(button.selected()); });
    button.fireClick();
    EXPECT_THAT(seen, ElementsAre(true));
    EXPECT_EQ(cType->selectedIndex(), 1);
    button.onClick().clear();
    // Going to page 0 does not turn the toggle off: it is still selected, so the next click makes
    // it false. That click selects page "two" all the same, whichever way the toggle turns.
    cType->setSelectedIndex(0);
    button.fireClick();
    EXPECT_FALSE(button.selected());
    EXPECT_EQ(cType->selectedIndex(), 1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(button.onClick().empty()) << "the own reaction is no handler";
}

TEST_F(UiControllerTest, TransitionsPlayWithDelayAndRepeatAndComplete) {
    Transition* ani = panel->getTransition("ani");
    ASSERT_NE(ani, nullptr);
    auto* ok = panel->getChild("btn_ok");
    int done = 0;
    // Two runs after a delay of 0.5. By the checks below a run lasts 0.5, so the runs span 0.5 to
    // 1.0 and 1.0 to 1.5, and completion is due at 1.5, once for both.
    ani->play([&] { ++done; }, 2, 0.5);
    // Moved after play() so that the next check can tell waiting from a start position applied too
    // early.
    ok->setPosition(0, 0);
    frame(0.25);
    EXPECT_EQ(ok->position(), (Vec2{0, 0}));  // still waiting
    frame(0.25);
    EXPECT_EQ(ok->position(), (Vec2{100, 200}));
    frame(0.25);
    // Halfway through the first run, y has gone from 200 towards 100 and stands at 150, while
    // alpha keeps its old value until later in the run.
    EXPECT_NEAR(ok->y(), 150, 0.01f);
    EXPECT_EQ(ok->alpha(), 1);
    frame(0.25);
    EXPECT_EQ(done, 0);  // the second run begins
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ani->playing());
    EXPECT_EQ(ok->position(), (Vec2{100, 100}));
    EXPECT_EQ(ok->alpha(), 0.5f);
}

TEST_F(UiControllerTest, StoppedAndDisposedTransitions) {
    Transition* ani = panel->getTransition("ani");
    auto* ok = panel->getChild("btn_ok");
    int done = 0;
    ani->play([&] { ++done; });
    frame(0.1);
    // The first flag jumps to the end state and the second decides whether the completion runs:
    // here the button lands on (100, 100) and done stays 0.
    ani->stop(true, false);
    EXPECT_EQ(ok->position(), (Vec2{100, 100}));
    EXPECT_EQ(done, 0);
    ani->play([&] { ++done; });
    ani->stop(false, true);
    // One, not two: the completion of the play stopped earlier was dropped, not postponed.
    EXPECT_EQ(done, 1);

    // Disposing the component during a play drops the completion.
    ani->play([&] { ++done; });
    frame(0.1);
    panel->dispose();
    // Longer than a whole run of 0.5, so a completion that survived the disposal would have fired
    // by now.
    frame(1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

TEST_F(UiControllerTest, CheckButtonsToggleOnEveryClick) {
    // Built straight from the factory with no package item, parent or related controller, so the
    // toggling rests on the mode alone.
    auto button = ui->factory().newObject(Kind::Button);
    auto& b = button->cast<Button>();
    b.setMode(ButtonMode::Check);
    b.fireClick();
    EXPECT_TRUE(b.selected());
    b.fireClick();
    EXPECT_FALSE(b.selected());
}

}  // namespace
}  // namespace engine::ui::testing
