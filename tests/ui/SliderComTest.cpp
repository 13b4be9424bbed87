/*
 * Drives the count slider the way a player would, through its two step buttons, its grip and its
 * bar, and compares the value, the title, the bar's fill and the numbers told to the callback. The
 * fixture builds the slider from the "common" package and gives it fixed sizes, so that a distance
 * in pixels converts to a value by simple arithmetic. Each test calls init first, since that sets
 * the maximum, the current value and the callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/ui/EffectsFixture.h"
#include "ui/framework/SliderCom.h"

namespace {

using ::testing::ElementsAre;
using vell::ui::SliderCom;
namespace events = engine::ui::events;

class SliderComTest : public vell::ui::test::EffectsFixture {
  protected:
    SliderComTest() {
        Bnd::common::commonBinder::BindAll();
        // Comes after BindAll, so that the subclass replaces the generated class bound to this
        // item. Created in the other order, the cast below would give null.
        ui->factory().setExtension<SliderCom>(Bnd::common::UISlider::URL);
        auto object = ui->factory().createFromUrl(Bnd::common::UISlider::URL);
        // The pointer is taken before the root becomes the owner. It stays null when creation
        // fails, which is why the tests assert it first.
        slider = object ? object->as<SliderCom>() : nullptr;
        if (!slider) return;
        ui->root().addChild(std::move(object));
        slider->setSize(480, 40);
        slider->slider->setPosition(40, 0);
        slider->slider->setSize(420, 40);
        // The bar's 400 pixels are the full range: with a maximum of 10, one step is 40 pixels.
        slider->slider->bar->setSize(400, 10);
        slider->slider->btn_grip->setSize(20, 20);
    }
    std::string title() const { return slider->slider->txt_title->text(); }
    float fill() const { return slider->slider->bar->fillAmount(); }
    // Sends the event straight to the target with no hit test, so the caller decides which part is
    // touched.
    void touch(engine::ui::UiObject& target, std::string_view type, engine::ui::Vec2 at) {
        engine::ui::EventContext context;
        context.type = type;
        context.initiator = &target;
        context.position = at;
        target.dispatch(type, context);
    }
    engine::ui::Vec2 gripAt() const { return slider->slider->btn_grip->localToRoot({0, 0}); }

    SliderCom* slider = nullptr;
    std::vector<long> got;
    vell::core::Callback<long> record{[this](long v) { got.push_back(v); }};
};

TEST_F(SliderComTest, InitShowsValueMaximumBarAndGrip) {
    ASSERT_NE(slider, nullptr);
    struct Case {
        double max, current;
        bool enabled;
        float fill;
        std::string title;
        double value;
    };
    // A current value of 0 is raised to 1 when the maximum allows it. 25 of 10 keeps its number in
    // the title and value while the bar stops at full. 1 of 1000 would fill 0.001, but the bar
    // shows at least 0.01. A maximum of 0 or 1 leaves nothing to choose, so the slider is
    // disabled.
    const std::vector<Case> cases = {
        {1, 1, false, 1.0f, "1/1", 1},     {0, 0, false, 0.0f, "0/0", 0},
        {10, 0, true, 0.1f, "1/10", 1},    {10, 5, true, 0.5f, "5/10", 5},
        {10, 25, true, 1.0f, "25/10", 25}, {1000, 1, true, 0.01f, "1/1000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        slider->init(c.max, c.current);
        EXPECT_EQ(title(), c.title);
        EXPECT_NEAR(fill(), c.fill, 1e-6);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_EQ(slider->slider->btn_grip->enabled(), c.enabled);
        EXPECT_EQ(slider->slider->enabled(), c.enabled);
        // The grip follows the fill shown: at 0.5 it stands at 0.5 * 400 - 5 = 195.
        EXPECT_NEAR(slider->slider->btn_grip->x(), c.fill * 400 - 5, 1e-3);
    }
}

TEST_F(SliderComTest, ButtonsStepByOneWithinOneAndTheMaximum) {
    ASSERT_NE(slider, nullptr);
    slider->init(10, 10, record);
    slider->btn_add->fireClick();
    EXPECT_EQ(slider->value(), 10);
    slider->btn_cut->fireClick();
    EXPECT_EQ(slider->value(), 9);
    EXPECT_EQ(title(), "9/10");
    slider->init(10, 1, record);
    slider->btn_cut->fireClick();
    EXPECT_EQ(slider->value(), 1);
    // A press at either limit still calls back, with the unchanged value: 10 at the top and 1 at
    // the bottom.
    EXPECT_THAT(got, ElementsAre(10, 9, 1));
}

TEST_F(SliderComTest, RepeatedInitReplacesTheCallbackOnTheButtonsToo) {
    ASSERT_NE(slider, nullptr);
    std::vector<long> first;
    slider->init(10, 5, vell::core::Callback<long>([&](long v) { first.push_back(v); }));
    for (int i = 0; i < 3; ++i) slider->init(10, 5, record);
    slider->btn_add->fireClick();
    EXPECT_EQ(slider->value(), 6);  // one step, however many inits
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(got, ElementsAre(6));
    slider->init(10, 5);  // without a callback the last one stays
    slider->btn_cut->fireClick();
    EXPECT_THAT(got, ElementsAre(6, 4));
}

TEST_F(SliderComTest, DraggingTheGripSetsTheValueAndTellsTheWholeNumber) {
    ASSERT_NE(slider, nullptr);
    auto& grip = *slider->slider->btn_grip;
    int ends = 0;
    auto end = slider->onGripTouchEnd().add([&](engine::ui::EventContext&) { ++ends; });

    slider->init(7, 0, record);  // shows 1
    engine::ui::Vec2 start = gripAt();
    touch(grip, events::kTouchBegin, start);
    // From 1/7 to 0.5 of the bar is about 143 pixels. Half of 7 is 3.5, which the value keeps,
    // while the title and the callback take the whole number 3.
    touch(grip, events::kTouchMove, {start.x + (0.5f - 1.0f / 7) * 400, start.y});
    EXPECT_NEAR(slider->value(), 3.5, 1e-4);
    EXPECT_EQ(title(), "3/7");
    touch(grip, events::kTouchMove, {start.x + 1000, start.y});
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(title(), "7/7");
    touch(grip, events::kTouchEnd, {start.x + 1000, start.y});
    EXPECT_EQ(ends, 1);
    // Ending the touch tells nothing further; the numbers come from the two moves.
    EXPECT_THAT(got, ElementsAre(3, 7));

    // A touch on the bar beside the grip moves the value there.
    got.clear();
    slider->init(10, 5, record);
    // The grip is 20 wide, so 110 from its left edge is 100 past its middle. That is a quarter of
    // the bar, or 2.5 of 10, and 5 becomes 7.5.
    const engine::ui::Vec2 at = grip.localToRoot({110, 0});
    touch(*slider->slider, events::kTouchBegin, at);
    EXPECT_NEAR(slider->value(), 7.5, 1e-4);
    EXPECT_THAT(got, ElementsAre(7));
    slider->changeOnClick = false;
    touch(*slider->slider, events::kTouchBegin, grip.localToRoot({300, 0}));
    EXPECT_NEAR(slider->value(), 7.5, 1e-4);
}

}  // namespace
