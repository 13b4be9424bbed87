/*
 * Checks the parts of GameTool that need no window: screen insets, colour filters, cloning and the
 * list test. The inset functions are replaceable and static, so a value set by one test outlives
 * it. Setters that touch an image's filter overwrite the whole filter.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Component.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;

namespace {

struct Notch : ::testing::Test {};

TEST_F(Notch, HeightsAreNeverBelowFifteen) {
    struct Case {
        int sdk, expected;
    } cases[] = {{0, 15}, {14, 15}, {15, 15}, {44, 44}};
    for (const auto& c : cases) {
        // The adapter's answer is raised to 15 when lower: 14 gives 15, while 44 passes through.
        GameTool::notchTopHeight() = [&] { return c.sdk; };
        GameTool::notchBottomHeight() = [&] { return c.sdk; };
        EXPECT_EQ(GameTool::TopFilletHeight(), c.expected) << c.sdk;
        EXPECT_EQ(GameTool::BottomFilletHeight(), c.expected) << c.sdk;
    }
    GameTool::notchTopHeight() = nullptr;
    EXPECT_EQ(GameTool::TopFilletHeight(), 15);  // no adapter
}

TEST(GameToolFilter, EachCallReplacesTheFilter) {
    engine::ui::Component image;
    GameTool::setSaturation(image, -1);
    EXPECT_EQ(image.filter().saturation, -1);
    GameTool::setBrightness(image, 0.5f);
    EXPECT_EQ(image.filter().saturation, 0);
    EXPECT_EQ(image.filter().brightness, 0.5f);
    GameTool::setColorFilter(image, {255, 0, 0, 255}, 0.5f);
    ASSERT_TRUE(image.filter().tint.has_value());
    // Strength becomes the tint's alpha: 0.5 * 255 = 127.5, rounded to 128.
    EXPECT_EQ(image.filter().tint->a, 128);
    EXPECT_EQ(image.filter().brightness, 0);
}

// The virtual destructor lets Clone find an object's real type behind a Base reference.
struct Base {
    virtual ~Base() = default;
    std::vector<int> ids;
};
struct Hero : Base {
    std::string name;
};

TEST(GameToolClone, DeepCopyAsTheAskedType) {
    Hero hero;
    hero.ids = {1, 2};
    hero.name = "Ann";
    const Base& asBase = hero;
    std::optional<Hero> copy = GameTool::Clone<Hero>(asBase);
    ASSERT_TRUE(copy.has_value());
    hero.ids.push_back(3);
    EXPECT_EQ(copy->ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy->name, "Ann");
    Base plain;
    // A plain Base is no Hero, so the result is empty.
    EXPECT_FALSE(GameTool::Clone<Hero>(plain).has_value());

    std::vector<int> none, one{1};
    // The type is spelled out because nullptr gives nothing to deduce it from.
    EXPECT_FALSE(GameTool::vaildList<int>(nullptr));
    EXPECT_FALSE(GameTool::vaildList(&none));
    EXPECT_TRUE(GameTool::vaildList(&one));
}

}  // namespace
