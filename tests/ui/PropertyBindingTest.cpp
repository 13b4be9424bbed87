/*
 * Checks how values in the keyed Property entries reach text fields and image loaders. A test
 * binds an element to a key, writes the entry through getProperty, and reads the element back:
 * binding shows the current value at once, later writes follow, and unbinding leaves the last text
 * standing. Entries are reached by key through static calls, so a value written in one place is
 * seen by whatever binds that key afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/Property.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Text.h"

namespace {

class PropertyBindingTest : public ::testing::Test {};

TEST_F(PropertyBindingTest, TextFollowsTheValueInTheKeysFormat) {
    struct Case {
        const char* key;
        std::int64_t value;
        const char* shown;
    };
    // The key picks the format: 1050 / 1000 gives "1.05K" for a money key, while other keys show
    // the plain digits. "UserValue" needs something after it, as in "UserValue1", to count as
    // money.
    const Case cases[] = {
        {"totalMoney", 1050, "1.05K"},                                     // money keys
        {"totalGoldSpeed", 1050, "1.05K"}, {"UserValue1", 1050, "1.05K"},  // a per-currency entry
        {"UserValue", 1050, "1050"},                                       // the bare prefix is not one
        {"HeroLevel", 1050, "1050"},
    };
    for (const auto& c : cases) {
        engine::ui::TextField txt;
        txt.setText("{value=}");
        // Written before the bind, so the "7" below can only come from binding itself. It is under
        // a thousand and reads the same in both formats.
        Property<std::int64_t>::getProperty(c.key)->Value(7);
        Property<std::int64_t>::bindText(txt, c.key);
        EXPECT_EQ(txt.text(), "7") << c.key;
        Property<std::int64_t>::getProperty(c.key)->Value(c.value);
        EXPECT_EQ(txt.text(), c.shown) << c.key;
        Property<std::int64_t>::unBindText(txt, c.key);
        // A listener left behind would turn the text into "5".
        Property<std::int64_t>::getProperty(c.key)->Value(5);
        EXPECT_EQ(txt.text(), c.shown) << c.key << ": unbound";
    }
}

TEST_F(PropertyBindingTest, FlagsShowTheirWords) {
    engine::ui::TextField txt;
    txt.setText("{value=}");
    Property<bool>::bindText(txt, "flag");
    // Nothing has written this entry yet, so the bind shows the default value, false.
    EXPECT_EQ(txt.text(), "False");
    Property<bool>::getProperty("flag")->Value(true);
    EXPECT_EQ(txt.text(), "True");
    Property<bool>::unBindText(txt, "flag");
}

TEST_F(PropertyBindingTest, AnElementTakesOneBindingAndASecondSubscribesNothing) {
    engine::ui::TextField txt;
    Property<std::string>::bindText(txt, "a");
    EXPECT_THROW(Property<std::string>::bindText(txt, "b"), std::invalid_argument);
    engine::ui::Loader img;
    Property<std::string>::bindImage(img, "icon");
    EXPECT_THROW(Property<std::string>::bindImage(img, "other"), std::invalid_argument);
    Property<std::string>::getProperty("other")->Value("ui://x/y");
    EXPECT_NE(img.url(), "ui://x/y");  // the refused binding left no listener behind
    Property<std::string>::getProperty("icon")->Value("ui://pkg/icon");
    EXPECT_EQ(img.url(), "ui://pkg/icon");
    Property<std::string>::unBindText(txt, "a");
    Property<std::string>::unBindImage(img, "icon");

    // Unbinding under another key still ends the binding: no listener stays on the bound entry.
    engine::ui::TextField field;
    // With the placeholder in place, a listener left on "a" would show up as "later" in the text.
    field.setText("{value=}");
    Property<std::string>::bindText(field, "a");
    Property<std::string>::unBindText(field, "not-a");
    Property<std::string>::getProperty("a")->Value("later");
    EXPECT_NE(field.text(), "later");
    EXPECT_NO_THROW(Property<std::string>::bindText(field, "a"));
    Property<std::string>::unBindText(field, "a");
}

TEST_F(PropertyBindingTest, ADestroyedElementIsNeitherWrittenNorBlocking) {
    {
        // Destroyed while still bound, with no unbind call: the binding has to end with the
        // element.
        auto txt = std::make_unique<engine::ui::TextField>();
        Property<std::string>::bindText(*txt, "name");
    }
    Property<std::string>::getProperty("name")->Value("after");  // must not touch the freed field
    engine::ui::TextField next;
    next.setText("{value=}");
    Property<std::string>::bindText(next, "name");
    EXPECT_EQ(next.text(), "after");
    Property<std::string>::unBindText(next, "name");
}

TEST_F(PropertyBindingTest, TheBothFlagChangesNothing) {
    // What the user types stays in the field; the entry and the other bound field keep the value.
    for (const bool both : {false, true}) {
        SCOPED_TRACE(both);
        engine::ui::InputTextField input;
        engine::ui::TextField echo;
        echo.setText("{value=}");
        // The entry outlives each pass, so both start again from 5.
        Property<int>::getProperty("count")->Value(5);
        Property<int>::bindText(input, "count", both);
        Property<int>::bindText(echo, "count");
        input.typeText("42");
        EXPECT_EQ(Property<int>::getProperty("count")->Value(), 5);
        EXPECT_EQ(echo.text(), "5");
        EXPECT_EQ(input.text(), "42");
        Property<int>::unBindText(input, "count", both);
        Property<int>::unBindText(echo, "count");
    }
}

}  // namespace
