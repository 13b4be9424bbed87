/*
 * Sends touches to the UI root and checks which object receives them, which events follow and how
 * masks, scrolling, gestures, panels and the screen size affect the result. Many tests lay out
 * plain boxes with known rectangles, call touchBegin, touchMove and touchEnd on the root, and
 * compare positions or a journal of event names. One test goes through the engine's input instead
 * and needs a frame after each change. Long presses and animated scrolling depend on time, so
 * those tests step the clock with frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Gestures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Widgets.h"

namespace engine::ui::testing {
namespace {

using ::testing::ElementsAre;

class UiInputTest : public UiTest {
  protected:
    // The rectangle is in the parent's coordinates. The parent takes over the new component, and
    // the reference returned is valid only as long as it stays in the tree.
    Component& box(Component& parent, const char* name, Rect r) {
        auto& c = parent.add(std::make_unique<Component>());
        c.setName(name);
        c.setPosition(r.x, r.y);
        c.setSize(r.width, r.height);
        return c;
    }
    // Notes "<name>.<event>" for the touch events of an object.
    void record(UiObject& o) {
        // Dropping the first two characters of the event type leaves names such as "TouchBegin".
        // The handler keeps a reference to the object, which must therefore outlive its
        // subscription.
        for (auto type : {events::kTouchBegin, events::kTouchEnd, events::kClick})
            subs.push_back(o.on(type).add([this, &o](EventContext& c) {
                journal.push_back(o.name() + "." + std::string(c.type).substr(2));
            }));
    }
    // Keeps the handlers of record connected after it returns. As a member of this derived fixture
    // it is destroyed before the members of the base.
    std::vector<runtime::Subscription> subs;
};

TEST_F(UiInputTest, HitTestingFindsTheTopmostTouchableObject) {
    auto& root = ui->root();
    auto& a = box(root, "a", {0, 0, 200, 200});
    auto& b = box(root, "b", {100, 100, 200, 200});
    auto& inner = box(a, "inner", {10, 10, 50, 50});
    const struct {
        Vec2 at;
        const char* expected;
    } cases[] = {{{20, 20}, "inner"}, {{150, 150}, "b"}, {{50, 150}, "a"}, {{400, 400}, "root"}};
    // inner covers 10 to 60, so (20, 20) finds it and not its parent a. At (150, 150) a and b
    // overlap and the later added b wins; (400, 400) lies in no box and falls to the root.
    for (const auto& c : cases) EXPECT_EQ(root.hitTest(c.at)->name(), c.expected) << c.expected;

    b.setSortingOrder(-1);  // now drawn under a
    EXPECT_EQ(root.hitTest({150, 150})->name(), "a");
    b.setSortingOrder(0);
    // The plus turns each lambda into a plain function pointer; without it the three would have
    // different types and could not share one list.
    for (auto change :
         {+[](UiObject& o) { o.setVisible(false); }, +[](UiObject& o) { o.setTouchable(false); },
          +[](UiObject& o) { o.setEnabled(false); }}) {
        change(b);
        EXPECT_EQ(root.hitTest({150, 150})->name(), "a");
        // All three settings are put back after each round, so the next change is tested alone.
        b.setVisible(true);
        b.setTouchable(true);
        b.setEnabled(true);
    }
    // Scaled and anchored objects test their transformed area.
    inner.setPivot(0.5f, 0.5f, true);
    // With the pivot as anchor, the position names the centre. A box of 50 scaled by 2 is 100
    // wide, so around (100, 50) it covers x 50 to 150 and y 0 to 100.
    inner.setPosition(100, 50);
    inner.setScale(2, 2);
    EXPECT_EQ(root.hitTest({55, 50})->name(), "inner");  // 100 - 25*2 = 50 is its left edge
    EXPECT_EQ(root.hitTest({45, 50})->name(), "a");
    EXPECT_EQ(inner.localToRoot({0, 0}), (Vec2{50, 0}));
    EXPECT_EQ(inner.rootToLocal({100, 50}), (Vec2{25, 25}));

    // Turned about its pivot: the corners move, the area with them, and the two maps stay inverse.
    inner.setRotation(90);
    // The corner lies at (-50, -50) from the pivot after scaling. A quarter turn takes that to
    // (50, -50), which added to (100, 50) gives (150, 0).
    const Vec2 corner = inner.localToRoot({0, 0});
    EXPECT_NEAR(corner.x, 150, 1e-3);
    EXPECT_NEAR(corner.y, 0, 1e-3);
    inner.setRotation(45);
    const Vec2 back = inner.rootToLocal(inner.localToRoot({10, 40}));
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_EQ(root.hitTest({160, 50})->name(), "inner");  // a corner of the diamond reaches 170.7
    // The bounds are the upright box around the turned square: its diagonal, 100 * 1.4142 =
    // 141.42.
    EXPECT_NEAR(inner.boundsInRoot().width, 141.42, 1e-2);
}

TEST_F(UiInputTest, TouchesBubbleClicksNeedTheSameObjectAndStopStops) {
    auto& root = ui->root();
    auto& a = box(root, "a", {0, 0, 200, 200});
    auto& inner = box(a, "inner", {10, 10, 50, 50});
    record(a);
    record(inner);
    root.touchBegin({20, 20});
    root.touchEnd({20, 20});
    // The object hit hears each event first, then its parent, and the clicks come after both have
    // heard the touch end.
    EXPECT_THAT(journal, ElementsAre("inner.TouchBegin", "a.TouchBegin", "inner.TouchEnd", "a.TouchEnd",
                                     "inner.Click", "a.Click"));
    journal.clear();
    // Released outside the inner box: the click goes to what holds both points.
    root.touchBegin({20, 20});
    // The end still goes to inner, where the touch began, although (100, 100) is outside it. Only
    // the click moves up to a.
    root.touchEnd({100, 100});
    EXPECT_THAT(journal,
                ElementsAre("inner.TouchBegin", "a.TouchBegin", "inner.TouchEnd", "a.TouchEnd", "a.Click"));
    journal.clear();
    // Added after the recorder on the same object, so inner's click is still noted and only the
    // climb to a is cut off. The release two units away still counts as a click.
    auto stop = inner.onClick().add([](EventContext& c) { c.stopPropagation(); });
    root.touchBegin({20, 20});
    root.touchEnd({22, 21});
    EXPECT_THAT(journal, ElementsAre("inner.TouchBegin", "a.TouchBegin", "inner.TouchEnd", "a.TouchEnd",
                                     "inner.Click"));
}

TEST_F(UiInputTest, DraggingStaysInsideItsBoundsAndIsNoClick) {
    auto& root = ui->root();
    auto& area = box(root, "area", {100, 100, 400, 400});
    auto& piece = box(area, "piece", {10, 10, 50, 50});
    piece.setDraggable(true);
    // The bounds are in root coordinates and equal the rectangle of area, while the piece's
    // position is relative to area.
    piece.setDragBounds(Rect{100, 100, 400, 400});
    record(piece);
    int moves = 0;
    auto sub = piece.on(events::kDragMove).add([&](EventContext&) { ++moves; });
    root.touchBegin({120, 120});
    root.touchMove({170, 220});
    // The finger moved by (50, 100), and the piece moves by the same amount from (10, 10).
    EXPECT_EQ(piece.position(), (Vec2{60, 110}));
    // To the right the piece may start at 500 - 50 = 450 in the root, which is 350 inside area;
    // upwards it stops at 100, which is 0 inside area.
    root.touchMove({900, -50});  // far outside: kept inside the bounds
    EXPECT_EQ(piece.position(), (Vec2{350, 0}));
    root.touchEnd({900, -50});
    EXPECT_EQ(moves, 2);
    EXPECT_THAT(journal, ElementsAre("piece.TouchBegin", "piece.TouchEnd"));
}

TEST_F(UiInputTest, AScrollingViewMasksTouchesAndItsInvertedMaskCutsTheViewOut) {
    auto& root = ui->root();
    auto& pane = box(root, "pane", {30, 40, 100, 100});
    pane.enableScrolling(ScrollType::Vertical);
    box(pane, "shown", {10, 10, 50, 50});
    box(pane, "below", {0, 150, 100, 50});  // content past the view
    EXPECT_FALSE(box(root, "plain", {300, 0, 10, 10}).mask()) << "only a scrolling component masks";
    const struct {
        bool inverted;
        const char* atShown;
        const char* atBelow;
    } cases[] = {{false, "shown", "root"}, {true, "root", "below"}};
    // Taken from the pane's corner (30, 40), the two points are (20, 20), in shown, and (20, 170),
    // in below. The normal mask lets only the first through and the inverted one only the second.
    for (const auto& c : cases) {
        pane.setMaskInverted(c.inverted);
        ASSERT_TRUE(pane.mask());
        // The pane gives its mask in its own coordinates, hence the corner at 0, 0.
        EXPECT_EQ(pane.mask()->area, (Rect{0, 0, 100, 100}));
        EXPECT_EQ(pane.mask()->inverted, c.inverted);
        EXPECT_EQ(root.hitTest({50, 60})->name(), c.atShown) << c.inverted;
        EXPECT_EQ(root.hitTest({50, 210})->name(), c.atBelow) << c.inverted;
    }
    // The mask above an object, in root coordinates.
    const auto above = Component::maskAbove(*pane.getChild("below"));
    ASSERT_TRUE(above);
    EXPECT_EQ(above->area, (Rect{30, 40, 100, 100}));
    // Still inverted from the last row of the table, so the order of the rows matters here.
    EXPECT_TRUE(above->inverted);
    // Only masks of ancestors count: the pane's own mask does not apply to the pane itself.
    EXPECT_FALSE(Component::maskAbove(pane));
}

TEST_F(UiInputTest, ScrollingByTouchRaisesScrollAndScrollEnd) {
    auto& root = ui->root();
    auto& pane = box(root, "pane", {0, 0, 200, 200});
    box(pane, "content", {0, 0, 200, 1000});
    pane.enableScrolling(ScrollType::Vertical);
    int scrolls = 0, ends = 0;
    auto s1 = pane.on(events::kScroll).add([&](EventContext&) { ++scrolls; });
    auto s2 = pane.on(events::kScrollEnd).add([&](EventContext&) { ++ends; });
    // The finger goes up from 150 to 50, which scrolls the content by 100. At that position
    // content y 150 shows at 50 in the root.
    root.touchBegin({100, 150});
    root.touchMove({100, 100});
    root.touchMove({100, 50});
    root.touchEnd({100, 50});
    EXPECT_EQ(pane.scrollPane()->posY(), 100);
    EXPECT_GE(scrolls, 1);
    EXPECT_EQ(ends, 1);
    // Children stand in content coordinates: the scrolled view hits lower content.
    EXPECT_EQ(pane.getChild("content")->localToRoot({0, 150}), (Vec2{0, 50}));
    // Outside the view nothing of the content is hit.
    EXPECT_EQ(root.hitTest({100, 250})->name(), "root");

    auto& scroll = *pane.scrollPane();
    // The position runs from 0 to 1000 - 200 = 800, the content less the view, so 100 / 800 =
    // 0.125.
    EXPECT_NEAR(scroll.percY(), 0.125f, 0.0001f);
    scroll.scrollBottom();
    EXPECT_EQ(scroll.posY(), 800);
    scroll.setPosY(5000);  // kept inside the content
    EXPECT_EQ(scroll.posY(), 800);
    // The argument asks for an animated scroll: it is still under way after 0.1 s and done after
    // 0.35 s.
    scroll.scrollTop(true);
    frame(0.1);
    EXPECT_TRUE(scroll.animating());
    frame(0.25);
    EXPECT_EQ(scroll.posY(), 0);
    // One end came from the touch, so the two jumps and the animated scroll together add just one
    // more.
    EXPECT_EQ(ends, 2);
}

TEST_F(UiInputTest, SwipeAndLongPressGestures) {
    auto& area = box(ui->root(), "area", {0, 0, 750, 600});
    SwipeGesture swipe(area, 50);
    std::vector<float> velocities;
    swipe.onAction().set([&](EventContext&) { velocities.push_back(swipe.velocity().x); });
    probe::swipe(area, {-120, 0}, 6, 0.1);  // 120 px in 6 frames of 1/60 s
    probe::swipe(area, {30, 0});            // too short
    ASSERT_EQ(velocities.size(), 1u);
    // The velocity is in units per frame: -120 over 6 frames gives -20. Per second it would be
    // -1200.
    EXPECT_NEAR(velocities[0], -20, 0.5f);

    LongPressGesture press(area, 1.0, false, 0.5);
    int actions = 0;
    press.onAction().set([&](EventContext&) { ++actions; });
    ui->root().touchBegin({10, 10});
    for (int i = 0; i < 8; ++i) frame(0.25);  // 1.0 s, then every 0.5 s
    // Eight frames of 0.25 s make 2 s, so the action comes at 1.0, 1.5 and 2.0 s. After the
    // release the repeats must stop.
    EXPECT_EQ(actions, 3);
    ui->root().touchEnd({10, 10});
    frame(0.25);
    frame(0.25);
    EXPECT_EQ(actions, 3);
    // A press that moves away is no long press.
    ui->root().touchBegin({10, 10});
    // The new point is still inside the area, so it is the distance of 190 that ends the press and
    // not leaving the object. The 1.5 s that follow would otherwise be long enough.
    ui->root().touchMove({200, 10});
    for (int i = 0; i < 6; ++i) frame(0.25);
    EXPECT_EQ(actions, 3);
    ui->root().touchEnd({200, 10});
}

TEST_F(UiInputTest, TheRootScalesTheDesignSizeToTheScreen) {
    const struct {
        int w, h;
        float dpi;
        float scale;
        Vec2 rootSize;
    } cases[] = {
        {750, 1334, 326, 1.0f, {750, 1334}},          // the design screen
        {1080, 1920, 480, 1.44f, {750, 1333.33f}},    // a phone: width matched
        {1536, 2048, 264, 1.5352f, {1000.5f, 1334}},  // a tablet: width or height, whichever is smaller
    };
    // On the tablet the ratios are 1536 / 750 = 2.048 and 2048 / 1334 = 1.5352. The smaller one
    // keeps the whole design on the screen and leaves the root 1536 / 1.5352 = 1000.5 wide.
    for (const auto& c : cases) {
        engine->device().setScreenSize(c.w, c.h);
        engine->device().setDpi(c.dpi);
        ui->setDesignSize();
        EXPECT_NEAR(ui->root().contentScale(), c.scale, 0.001f) << c.w;
        EXPECT_NEAR(ui->root().width(), c.rootSize.x, 0.5f) << c.w;
        EXPECT_NEAR(ui->root().height(), c.rootSize.y, 0.5f) << c.w;
    }
    // Screen pixels and root units.
    auto& b = box(ui->root(), "b", {100, 100, 10, 10});
    // Relies on the tablet being the last row: 100 root units times 1.5352 are 153.52 pixels.
    EXPECT_NEAR(b.localToGlobal({0, 0}).x, 153.52f, 0.01f);
    EXPECT_NEAR(b.globalToLocal({153.52f, 153.52f}).x, 0, 0.01f);
}

TEST_F(UiInputTest, TheEnginesPointerDrivesTheUi) {
    // The fixture switched this off. Each change of input is followed by a frame, so that press
    // and release are seen as separate steps.
    ui->setInputEnabled(true);
    auto& b = box(ui->root(), "b", {100, 100, 100, 100});
    record(b);
    auto& input = engine->input();
    input.setMousePosition({150, 150});
    input.pressMouseButton(0);
    frame();
    input.releaseMouseButton(0);
    frame();
    input.setTouches({{1, runtime::TouchPhase::Began, {120, 120}}});
    frame();
    input.setTouches({{1, runtime::TouchPhase::Ended, {121, 120}}});
    frame();
    // Takes the ended touch out of the input. Mouse and finger must have produced the same three
    // events.
    input.setTouches({});
    EXPECT_THAT(journal, ElementsAre("b.TouchBegin", "b.TouchEnd", "b.Click", "b.TouchBegin", "b.TouchEnd",
                                     "b.Click"));
}

TEST_F(UiInputTest, PanelsFitTheScreen) {
    engine->device().setScreenSize(1536, 2048);
    engine->device().setDpi(264);
    ui->setDesignSize();  // a tablet: the root is wider than the design
    auto& panel = engine->createObject("p").addComponent<Panel>();
    const struct {
        FitScreen fit;
        Rect expected;
    } cases[] = {
        {FitScreen::FitSize, {0, 0, 1000.5f, 1334}},
        {FitScreen::FitHeightAndSetCenter, {125.25f, 0, 750, 1334}},
        {FitScreen::FitWidthAndSetMiddle, {0, 0, 1000.5f, 1334}},
    };
    // The root is 1000.5 by 1334 here. Centring a width of 750 leaves (1000.5 - 750) / 2 = 125.25
    // on the left; the other two fill the root.
    for (const auto& c : cases) {
        panel.setFitScreen(c.fit);
        const auto& box = panel.container();
        EXPECT_NEAR(box.x(), c.expected.x, 0.5f);
        EXPECT_NEAR(box.y(), c.expected.y, 0.5f);
        EXPECT_NEAR(box.width(), c.expected.width, 0.5f);
        EXPECT_NEAR(box.height(), c.expected.height, 0.5f);
    }
}

// A shape added loose to the root takes the root's order of loose children unless it sets its own: with
// the root's above the panel's it is what the player sees and taps over the panel's own shape.
TEST_F(UiInputTest, ALooseChildOfTheRootTakesTheRootsOrderForLooseChildren) {
    // The panel stands at order 20. A loose shape with no order of its own takes the root's, so 0
    // is under and 1000 is over. The optional keeps "not set" apart from an explicit 0, which
    // beats the root's 1000.
    struct Case {
        int rootOrder;
        std::optional<int> own;
        bool looseOnTop;
    } cases[] = {{0, std::nullopt, false}, {1000, std::nullopt, true}, {1000, 0, false}, {0, 21, true}};
    const auto shape = [&](const char* name, Color fill) {
        auto made = std::make_unique<Graph>();
        made->setName(name);
        made->setSize(200, 200);
        made->drawRect(fill);
        return made;
    };
    for (const auto& c : cases) {
        auto& object = engine->createObject("window");
        auto& panel = object.addComponent<Panel>();
        panel.setSortingOrder(20);
        auto& own = panel.container().add(shape("own", {0, 0, 200, 255}));
        // Set before the loose shape is added; an order of its own is applied afterwards and has
        // the last word.
        ui->root().setChildSortingOrder(c.rootOrder);
        auto& loose = ui->root().add(shape("loose", {200, 0, 0, 255}));
        if (c.own) loose.setSortingOrder(*c.own);
        const Vec2 at{100, 100};
        const auto screen = probe::drawn();
        const DrawnElement* seen = probe::seenAt(screen, at);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->object, c.looseOnTop ? &loose : &own) << c.rootOrder << " seen: " << seen->path;
        EXPECT_EQ(probe::seenAt(screen, at, panel.container()), !c.looseOnTop) << c.rootOrder;
        // The drawn picture and the hit test must agree, or a player would tap something other
        // than what is seen.
        EXPECT_EQ(ui->root().hitTest(at), c.looseOnTop ? &loose : &own) << c.rootOrder;
        // The loose shape belongs to the root and not to the window object, so destroying the
        // object would leave it lying over the next round.
        loose.dispose();
        object.destroy();
        frame();
    }
}

TEST_F(UiInputTest, PanelsStackBySortingOrderAndFollowTheirObject) {
    addCommon();
    auto& lowObject = engine->createObject("low");
    auto& low = lowObject.addComponent<Panel>();
    auto& high = engine->createObject("high").addComponent<Panel>();
    low.setContent("common", "Panel");
    high.setContent("common", "Panel");
    // Despite the names, low gets the higher order. Both panels show the same content in the same
    // place, so its button covers the other one.
    low.setSortingOrder(21);
    high.setSortingOrder(20);
    UiObject* lowOk = low.container().getChildByPath("Panel.btn_ok");
    ASSERT_NE(lowOk, nullptr);
    EXPECT_TRUE(probe::click(*lowOk));  // the higher order is on top
    EXPECT_FALSE(probe::click(*high.container().getChildByPath("Panel.btn_ok")));
    // An inactive object takes its panel off the display, which lets the click through to the
    // panel behind.
    lowObject.setActive(false);
    EXPECT_FALSE(low.container().displayed());
    EXPECT_TRUE(probe::click(*high.container().getChildByPath("Panel.btn_ok")));
    // The weak handle watches the content without keeping it alive. It is read after a frame, so
    // that the destruction has been carried out by then.
    runtime::Weak<UiObject> content(low.content());
    lowObject.destroy();
    frame();
    EXPECT_FALSE(content);
}

}  // namespace
}  // namespace engine::ui::testing
