/*
 * Checks the built-in text palette and the ways to turn an id or a text into colours. init() fills
 * the shared palette, parse() looks up entries and can also set a text field's outline, and
 * parseHtmlColor() reads a single "#" colour.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ColorUtils.h"

namespace {

using vell::core::ColorUtils;
using Type = ColorUtils::ColorType;

class ColorUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override { ColorUtils::init(); }
};

TEST_F(ColorUtilsTest, PaletteAsWritten) {
    ASSERT_EQ(ColorUtils::colors().size(), 68u);
    // The three counts below must add up to the whole palette: 35 + 2 + 31 = 68.
    int normal = 0, gradient = 0, stroke = 0;
    for (const auto& [id, set] : ColorUtils::colors()) {
        EXPECT_EQ(id, set.Id);
        (set.type == Type::Normal ? normal : set.type == Type::Gradient ? gradient : stroke)++;
        if (set.type == Type::Stroke) {
            EXPECT_EQ(set.strokeSize, id == 57 ? 2 : 1) << id;
        } else {
            EXPECT_EQ(set.strokeSize, 0) << id;
        }
    }
    EXPECT_EQ(normal, 35);
    EXPECT_EQ(gradient, 2);
    EXPECT_EQ(stroke, 31);
    EXPECT_EQ(ColorUtils::colors().at(19).type, Type::Gradient);
    EXPECT_EQ(ColorUtils::colors().at(21).type, Type::Gradient);
    // Texts stay as written, also where an entry lacks a comma or a "#".
    EXPECT_EQ(ColorUtils::colors().at(50).colors, (std::vector<std::string>{"#fffdf6#ffc78b"}));
    EXPECT_EQ(ColorUtils::colors().at(47).colors, (std::vector<std::string>{"#feedd1", "ffb986"}));
    EXPECT_EQ(ColorUtils::colors().at(56).stroke, ColorUtils::Color{});  // "##f7faff" is no colour
    ColorUtils::init();                                                  // a second call keeps the palette
    EXPECT_EQ(ColorUtils::colors().size(), 68u);
}

TEST_F(ColorUtilsTest, ParseById) {
    ColorUtils::TextStroke field;
    EXPECT_EQ(ColorUtils::parse(57, &field), "#ffc77c,#d59057");
    // The outline starts at 0 and is raised to the 2 of entry 57; its colour is written as well.
    EXPECT_EQ(field.stroke, 2);
    EXPECT_NEAR(field.strokeColor.r, 1.0f, 1e-6);
    EXPECT_NEAR(field.strokeColor.g, 0xf9 / 255.0f, 1e-6);
    EXPECT_NEAR(field.strokeColor.b, 0xf1 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(field.strokeColor.a, 1.0f);

    // Entry 17 has an outline of at most 1, so the field's 4 stays, yet its colour is still
    // replaced.
    ColorUtils::TextStroke wide{4, {}};
    ColorUtils::parse(17, &wide);  // outline width is raised, never lowered
    EXPECT_EQ(wide.stroke, 4);
    EXPECT_NEAR(wide.strokeColor.r, 0x6a / 255.0f, 1e-6);

    ColorUtils::TextStroke untouched{3, {0.1f, 0.2f, 0.3f, 0.4f}};
    EXPECT_EQ(ColorUtils::parse(12, &untouched), "#543f77");
    // An unknown id gives an empty text and, like the plain colour 12, leaves the field's outline
    // alone.
    EXPECT_EQ(ColorUtils::parse(999, &untouched), "");
    EXPECT_EQ(untouched.stroke, 3);
    EXPECT_EQ(untouched.strokeColor, (ColorUtils::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(ColorUtils::parse(57, nullptr), "#ffc77c,#d59057");
}

TEST_F(ColorUtilsTest, ParseBySign) {
    // Ids in a list are looked up one by one and joined with commas; a text starting with "#" is
    // passed through; anything else must be a number.
    EXPECT_EQ(ColorUtils::parse("3,12", nullptr), "#6a718e,#543f77");
    EXPECT_EQ(ColorUtils::parse("#123456", nullptr), "#123456");
    EXPECT_EQ(ColorUtils::parse("12", nullptr), "#543f77");
    EXPECT_THROW(ColorUtils::parse("red", nullptr), std::invalid_argument);
}

TEST_F(ColorUtilsTest, HtmlColours) {
    ColorUtils::Color c;
    EXPECT_TRUE(ColorUtils::parseHtmlColor("#ff0080", c));
    EXPECT_EQ(c, (ColorUtils::Color{1.0f, 0.0f, 128 / 255.0f, 1.0f}));
    // In the short form each digit is doubled, so f00 reads as ff0000. Eight digits add the alpha.
    EXPECT_TRUE(ColorUtils::parseHtmlColor("#f00", c));
    EXPECT_EQ(c, (ColorUtils::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(ColorUtils::parseHtmlColor("#00000000", c));
    EXPECT_FLOAT_EQ(c.a, 0.0f);
    // In order: empty, no "#", five digits, digits that are not hex, and a doubled "#".
    for (const char* bad : {"", "ff0080", "#ff008", "#gg0080", "##f7faff"}) {
        EXPECT_FALSE(ColorUtils::parseHtmlColor(bad, c)) << bad;
    }
}

}  // namespace
