/*
 * Pins down the text helpers: display width and cutting, durations, Chinese money units, number
 * parsing, placeholder filling and time phrases. Width is the notion the cutting tests share: a
 * CJK ideograph takes two columns and other characters one, so results differ from byte and
 * character counts. The first group of tests calls static functions with no preparation, while the
 * time phrases need words that TimeWordsTest loads before each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/ServiceFixture.h"
#include "core/StringFormat.h"
#include "core/StringUtils.h"

using vell::core::StringFormat;
using vell::core::StringUtils;

namespace {

struct WidthCase {
    const char* text;
    int width;
};

// Characters from U+4E01 to U+9FA5 are wide, so abc中文 is 3 + 2 * 2 = 7 columns.
TEST(StringUtilsTest, DisplayWidthCountsWideCjkTwice) {
    const WidthCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"abc中文", 7},
        {"\u4e00", 1},  // the first code of the block is narrow
        {"\u4e01", 2},
        {"\u9fa5", 2},
        {"\u9fa6", 1},
        {"\xe3\x80\x82", 1},  // ideographic full stop
        {"\xff\xe4\xb8", 2},  // a stray byte and a cut-off sequence count one each
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::getStrLength(c.text), c.width) << c.text;
}

TEST(StringUtilsTest, RightIndexIsFirstCharacterThatOverflows) {
    // a and b use 2 columns and 中 brings the sum to 4, past 3, so its index 2 is returned. The
    // index counts characters, not bytes.
    EXPECT_EQ(StringUtils::getStrRightIndex("ab中cd", 3), 2);
    EXPECT_EQ(StringUtils::getStrRightIndex("ab中cd", 4), 3);
    // When nothing overflows the last index comes back, so a result of 2 alone doesn't tell
    // whether the text fitted.
    EXPECT_EQ(StringUtils::getStrRightIndex("abc", 10), 2);
    EXPECT_EQ(StringUtils::getStrRightIndex("", 10), -1);
}

// Text that fits is returned whole, but abcdef cut at 4 keeps only three letters. A wide character
// is not split: 中 at width 1 leaves an empty text.
TEST(StringUtilsTest, InsideTextCutsToWidth) {
    struct Case {
        const char* text;
        int max;
        const char* expected;
    };
    const Case cases[] = {
        {"中文字符串", 4, "中文"}, {"abcdef", 4, "abc"}, {"abcd", 4, "abcd"},
        {"中中", 3, "中"},         {"a中b", 3, "a中"},   {"中", 1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::getInSideText(c.text, c.max), c.expected) << c.text;
}

TEST(StringUtilsTest, DurationTexts) {
    EXPECT_EQ(StringUtils::GetTime(3725), "01:02:05");
    // Hours are not folded into days: 360000 / 3600 = 100, and the field grows to three digits.
    EXPECT_EQ(StringUtils::GetTime(360000), "100:00:00");
    EXPECT_EQ(StringUtils::GetTime(0), "00:00:00");
    EXPECT_EQ(StringUtils::GetTimeStrBySeconds(3725, "hh时mm分ss秒"), "01时02分05秒");
    EXPECT_EQ(StringUtils::GetTimeStrBySeconds(360061, "mm:ss (hh)"), "01:01 (100)");
    // The argument counts ten-millionths of a second and the fraction is cut: 12.3456789 gives 12.
    EXPECT_EQ(StringUtils::getTimeSec(123456789), 12);
}

// Quotients are cut, not rounded: 234567 / 10000 gives 23, and 999999999 stays at 9亿. From
// 1000000000 on the unit is 十亿.
TEST(StringUtilsTest, ChineseMoneyUnits) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {234567, "23万"},   {9999, "9999"},     {10000, "1万"},        {-5, "-5"},
        {100000000, "1亿"}, {999999999, "9亿"}, {1000000000, "1十亿"}, {2147483647, "2十亿"}};
    for (const auto& c : cases) EXPECT_EQ(StringUtils::toMoneyFormatEx(c.value), c.expected) << c.value;
    EXPECT_EQ(StringUtils::toMoneyFormat(1234567), "1234567");
}

TEST(StringUtilsTest, NumberArraysOfSplitPieces) {
    const std::vector<std::string> mixed{"", "7", " -3 ", "+4"};
    EXPECT_EQ(StringUtils::toIntArray(mixed), (std::vector<int>{0, 7, -3, 4}));
    // For no pieces the array form yields a single zero, while the list form yields an empty
    // result.
    EXPECT_EQ(StringUtils::toIntArray({}), (std::vector<int>{0}));
    EXPECT_TRUE(StringUtils::toIntList({}).empty());
    EXPECT_EQ(StringUtils::toIntList(mixed), (std::vector<int>{0, 7, -3, 4}));
    const std::vector<std::string> floats{"1.5", "", "-0.25"};
    EXPECT_EQ(StringUtils::toFloatArray(floats), (std::vector<float>{1.5f, 0.f, -0.25f}));
    EXPECT_EQ(StringUtils::toDoubletArray(floats), (std::vector<double>{1.5, 0., -0.25}));
    EXPECT_EQ(StringUtils::toFloatArray({}), (std::vector<float>{0.f}));

    // A piece has to be an int to its last character: trailing letters, a fraction or a value
    // beyond 32 bits throws, even after a good first piece.
    for (const char* bad : {"x", "1x", "1.5", "99999999999"}) {
        const std::vector<std::string> pieces{"1", bad};
        EXPECT_ANY_THROW(StringUtils::toIntArray(pieces)) << bad;
    }
    const std::vector<std::string> badFloat{"1,5"};
    EXPECT_THROW(StringUtils::toFloatArray(badFloat), std::invalid_argument);
}

TEST(StringUtilsTest, PlaceholderFilling) {
    const std::vector<std::string> xy{"x", "y"};
    EXPECT_EQ(StringUtils::toRexText("[p0] and {p1} and [p0]", xy, "p"), "x and y and x");
    EXPECT_EQ(StringUtils::toRexText("[q0]", xy, "p"), "[q0]");
    // One pass over the template: what a parameter brings in is never filled again.
    const struct {
        const char* msg;
        std::vector<std::string> params;
        const char* filled;
    } once[] = {
        {"{0} wrote {1}", {"A{1}", "B"}, "A{1} wrote B"},
        {"{0} wrote {1}", {"[1]", "B"}, "[1] wrote B"},
        {"{0}:{1}", {"{0}", "[0]"}, "{0}:[0]"},
        {"[0]{1}{2}", {"x", "y"}, "xy{2}"},
        {"{01} {1 } {-1} {", {"x", "y"}, "{01} {1 } {-1} {"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
    };
    // A placeholder stays in the text when its index has no parameter, as {2} with two of them, or
    // is not written as a plain number, as {01} and {-1}.
    for (const auto& c : once) EXPECT_EQ(StringUtils::toRexText(c.msg, c.params, ""), c.filled) << c.msg;

    const std::vector<std::string> twelve{"1", "2"};
    const std::vector<std::string> one{"1"};
    // Filling a{}b first gives a<{}>b, and the {} brought in then takes z.
    const std::vector<std::string> nested{"<{}>", "z"};
    EXPECT_EQ(StringUtils::toRexText_Server("a{}b{}", twelve), "a1b2");
    EXPECT_EQ(StringUtils::toRexText_Server("a{}b{}", one), "a1b{}");
    EXPECT_EQ(StringUtils::toRexText_Server("plain", twelve), "plain");
    EXPECT_EQ(StringUtils::toRexText_Server("a{}b", nested), "a<z>b");  // searched again from the start

    EXPECT_EQ(StringUtils::toGameText("hi [@User]! [@User]", "Ann", 0), "hi Ann! Ann");
    EXPECT_EQ(StringUtils::toMessageRexText("[@User]"), "[@User]");
}

// Despite the name, true means an ordinary character. Surrogate halves, D800 to DFFF, which UTF-16
// uses in pairs for code points beyond FFFF, give false.
TEST(StringUtilsTest, CharacterClassRejectsSurrogates) {
    for (char16_t c :
         {u'\0', u'\t', u'\n', u'\r', u' ', u'a', char16_t(0xD7FF), char16_t(0xE000), char16_t(0xFFFD)}) {
        EXPECT_TRUE(StringUtils::isEmojiCharacter(c)) << int(c);
    }
    for (char16_t c : {char16_t(0x1), char16_t(0x1F), char16_t(0xD800), char16_t(0xDFFF), char16_t(0xFFFE)}) {
        EXPECT_FALSE(StringUtils::isEmojiCharacter(c)) << int(c);
    }
}

enum class Colour { Red = 3 };

TEST(StringUtilsTest, ListAndEnumHelpers) {
    const std::vector<int> values{1, 2};
    EXPECT_EQ(StringUtils::toList<int>(values), values);
    EXPECT_TRUE(StringUtils::toList<int>({}).empty());
    EXPECT_EQ(StringUtils::ToInt(Colour::Red), 3);
}

}  // namespace

namespace {

class TimeWordsTest : public ::testing::Test {
  protected:
    void SetUp() override { vell::test::putTimeWords(); }
};

// Once a larger unit appears the smaller ones follow even at zero, and hours run past 24: 90061 =
// 25 * 3600 + 60 + 1.
TEST_F(TimeWordsTest, DurationsInWords) {
    const std::pair<int, const char*> cases[] = {
        {0, "0秒"},
        {59, "59秒"},
        {60, "1分0秒"},
        {3599, "59分59秒"},
        {3600, "1小时0分0秒"},
        {3605, "1小时0分5秒"},
        {90061, "25小时1分1秒"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(StringUtils::GetTimeForLoinAddGold(seconds), text) << seconds;
}

// The value is itself the elapsed time and is not reduced by lastOnline: 60 with lastOnline 1
// already reads as one minute. A lastOnline of 0 means online, even for 500000.
TEST_F(TimeWordsTest, LastSeenTexts) {
    struct Case {
        std::int64_t value, lastOnline;
        const char* text;
    };
    const Case cases[] = {
        {500000, 0, "在线"},  {59, 1, "在线"},        {60, 1, "1分钟前"},  {3599, 1, "59分钟前"},
        {3600, 1, "1小时前"}, {86399, 1, "23小时前"}, {86400, 1, "1天前"}, {864000, 1, "10天前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::getTimeToText(c.value, c.lastOnline), c.text) << c.value;
}

// Seconds are dropped and zero units left out, so 7259 s reads as two hours and 59 s gives an
// empty text.
TEST_F(TimeWordsTest, HourAndMinuteTexts) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {3599, "59分"}, {7200, "2小时"}, {59, ""}, {3660, "1小时1分"}, {7259, "2小时"}, {60, "1分"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(StringFormat::getTimeFormat(value), text) << value;
    EXPECT_EQ(StringFormat::getSeconds(59), "");
    EXPECT_EQ(StringFormat::getSeconds(150), "2分");
}

}  // namespace
