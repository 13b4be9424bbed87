/*
 * Checks how bracket tags in game text become the markup a text field understands, and which input
 * is left as plain text. Colour tags take a hex value or an id looked up in ColorUtils, icon tags
 * go through a feature hook when one is set, and a colour with an outline also changes the field
 * handed to parse. Text written by players is escaped before parsing, so its tags have no effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ColorUtils.h"
#include "core/Language.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/ui/WindowFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/framework/UBBParser.h"

using vell::ui::FeatureHooks;
using vell::ui::UBBParser;

namespace {

struct UBBParserTest : vell::ui::test::WindowFixture {
    UBBParserTest() {
        // Colour 3 is a plain colour without an outline. The cases that write "=3" expect its
        // #00ff00.
        vell::core::ColorUtils::colors()[3] = {
            3, vell::core::ColorUtils::ColorType::Normal, {"#00ff00"}, {}, 0};
    }
};

TEST_F(UBBParserTest, TagsAndMalformedAttributes) {
    UBBParser& parser = UBBParser::inst();
    EXPECT_EQ(&engine::ui::Ui::get().bracketParser(), &parser);
    // A tag whose attribute is refused stays in the text as written, with angle brackets escaped.
    // 44444444444 is above the int limit of 2147483647, 99999999999 does not fit in 32 bits, and
    // 55296 is 0xD800, the first surrogate.
    struct Case {
        const char* text;
        const char* markup;
    } cases[] = {
        {"[clr=#ff0000]A[/clr]", "<font color=\"#ff0000\">A</font>"},
        {"[color=#ff0000]A[/color]", "<font color=\"#ff0000\">A</font>"},
        {"[clr=3]A[/clr]", "<font color=\"#00ff00\">A</font>"},
        {"[color=3]A[/color]", "<font color=\"#00ff00\">A</font>"},
        // Attributes that are not a colour or an id list stay as text.
        {"[clr=red\" onclick=\"x]A", "[clr=red\" onclick=\"x]A"},
        {"[clr=#ff00]A", "[clr=#ff00]A"},
        {"[clr=#gg0000]A", "[clr=#gg0000]A"},
        {"[clr=3,x]A", "[clr=3,x]A"},
        {"[clr=1,44444444444]A", "[clr=1,44444444444]A"},  // an id past int range
        {"[clr=><b>]A", "[clr=&gt;&lt;b&gt;]A"},
        {"[icon=abc]", "[icon=abc]"},
        {"[icon=-1]", "[icon=-1]"},
        {"[icon=99999999999]", "[icon=99999999999]"},
        {"[icon=55296]", "[icon=55296]"},  // a surrogate is no code point
        {"[lan=no_such_key][/lan]", "lost KeyName=no_such_key"},
        {"a < b", "a &lt; b"},
    };
    for (const auto& c : cases) EXPECT_EQ(parser.parse(c.text), c.markup) << c.text;
}

TEST_F(UBBParserTest, ItemIconBecomesTheEmojiOfItsId) {
    // With no hook set, the id itself is taken as the code point: 1 gives the character '\x01'.
    EXPECT_EQ(UBBParser::inst().parse("x[icon=1]y"), std::string("x") + '\x01' + "y");
    std::vector<std::uint32_t> asked;
    FeatureHooks::current().itemToEmoji = [&](std::uint32_t id) {
        asked.push_back(id);
        return std::string("<item>");
    };
    EXPECT_EQ(UBBParser::inst().parse("[icon=9731]"), "<item>");
    EXPECT_EQ(asked, std::vector<std::uint32_t>{9731});
    // The hook holds a reference to the local vector, so it has to be cleared before the test
    // returns.
    FeatureHooks::current().itemToEmoji = nullptr;
}

TEST_F(UBBParserTest, AnOutlinedColourRaisesTheFieldsOutlineAndNeverLowersIt) {
    using Set = vell::core::ColorUtils::ColorSet;
    // Colour 5 carries a red outline of width 2, given as fractions where 1.0 stands for 255.
    vell::core::ColorUtils::colors()[5] =
        Set{5, vell::core::ColorUtils::ColorType::Stroke, {"#111111"}, {1.0f, 0.0f, 0.0f, 1.0f}, 2};
    const engine::ui::Color red{255, 0, 0, 255};
    const engine::ui::Color blue{0, 0, 255, 255};
    struct Case {
        int width;
        const char* text;
        int outline;
        engine::ui::Color colour;
    } cases[] = {
        {0, "[color=5]A[/color]", 2, red},  // raised to the colour's width
        {1, "[color=5]A[/color]", 2, red},
        {3, "[color=5]A[/color]", 3, red},   // a wider outline stays, in the colour's outline colour
        {3, "[color=3]A[/color]", 3, blue},  // a colour without an outline leaves the field alone
    };
    // The resulting width is the larger of the two: 0 and 1 become 2, while 3 stays 3. Starting
    // from blue shows whether the outline colour was replaced.
    for (const auto& c : cases) {
        engine::ui::TextField field;
        field.setStroke(c.width, blue);
        UBBParser::inst().parse(c.text, &field);
        EXPECT_EQ(field.stroke(), c.outline) << c.width << " " << c.text;
        EXPECT_EQ(field.strokeColor().r, c.colour.r) << c.width << " " << c.text;
        EXPECT_EQ(field.strokeColor().b, c.colour.b) << c.width << " " << c.text;
    }
}

TEST_F(UBBParserTest, PlayerTextOpensNoTag) {
    const std::string chat = UBBParser::escapePlayerText("[clr=#ff0000]hi[/clr] [icon=1]");
    const std::string markup = UBBParser::inst().parse(chat);
    // The parsed result is checked, not the escaped form, so the way of escaping may change as
    // long as no tag opens.
    EXPECT_EQ(markup.find("<font"), std::string::npos);
    EXPECT_EQ(markup.find('\x01'), std::string::npos);
    EXPECT_NE(markup.find("hi"), std::string::npos);
    EXPECT_EQ(UBBParser::escapePlayerText("plain"), "plain");
}

}  // namespace
