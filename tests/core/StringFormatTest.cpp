/*
 * Checks how numbers become short texts: money with unit letters, plain decimals, rounded damage
 * and shortened strings, plus the comparison of whole numbers given as text. Money may arrive as a
 * text, so values far beyond 64 bits are covered too. The tests call static functions directly and
 * need no engine or table data.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/StringFormat.h"

namespace {

using vell::core::StringFormat;

struct MoneyCase {
    std::string value;
    std::string expected;
};

// The integer part picks the unit in steps of three digits, and decimals after the third are cut,
// not rounded: 7654321 gives 7.654M.
TEST(StringFormatTest, MoneyLadderOfTexts) {
    const MoneyCase cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"45.6789012", "45.6789"},  // three-character integer part: first seven characters
        {"1000", "1K"},
        {"1050", "1.05K"},
        {"5000.75", "5K"},
        {"-1234", "-1.234K"},
        {"999999", "999.999K"},
        {"1000000", "1M"},
        {"7654321", "7.654M"},
        {"987654321098", "987.654B"},
        {"100000000000000", "100T"},
        {"1" + std::string(33, '0'), "1BTT"},
        {"12" + std::string(47, '0'), "1.2TTTT"},
        {"1" + std::string(60, '0'), "1" + std::string(12, '0') + "TTTT"},  // beyond the ladder's top
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::getMoneyFormat(c.value), c.expected) << c.value;
}

TEST(StringFormatTest, MoneyOfNumbersUsesPlainDigits) {
    EXPECT_EQ(StringFormat::getMoneyFormat(1050.0), "1.05K");
    EXPECT_EQ(StringFormat::getMoneyFormat(12.5), "12.5");
    EXPECT_EQ(StringFormat::getMoneyFormat(1e20), "100MT");
    EXPECT_EQ(StringFormat::plainDecimal(1e20), "100000000000000000000");
    // Fifteen significant digits are kept and the rest becomes zeros; the same limit turns
    // 0.30000000000000004 into 0.3.
    EXPECT_EQ(StringFormat::plainDecimal(123456789012345678.0), "123456789012346000");
    EXPECT_EQ(StringFormat::plainDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(StringFormat::plainDecimal(-0.00012), "-0.00012");
    EXPECT_EQ(StringFormat::getExpFormat(1234567), "1.234M");
    EXPECT_EQ(StringFormat::getFashionFormat(std::int64_t{2000}), "2K");
    EXPECT_EQ(StringFormat::getArenaScoreFormat(999), "999");
    EXPECT_EQ(StringFormat::getItemNumsFormat("3000"), "3K");
}

TEST(StringFormatTest, DamageRoundsHalvesAwayFromZero) {
    EXPECT_EQ(StringFormat::getDamageFormat(2.5), "3");
    EXPECT_EQ(StringFormat::getDamageFormat(-2.5), "-3");
    EXPECT_EQ(StringFormat::getDamageFormat(2.4999), "2");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(StringFormat::getDamageFormat(-0.4), "0");
    EXPECT_EQ(StringFormat::getDamageFormat(1234567.0), "1234567");
}

// abcd and 中文 are both four columns wide and stay whole at index 2, while a中文b with six is cut.
TEST(StringFormatTest, TextFormatCutsAtWidthAndAddsDots) {
    struct Case {
        const char* text;
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {"abcdefgh", 2, "abc..."}, {"中文字符串", 3, "中文..."}, {"abcd", 2, "abcd"},
        {"中文", 2, "中文"},       {"a中文b", 2, "a..."},
    };
    for (const auto& c : cases) EXPECT_EQ(StringFormat::getTextFormat(c.text, c.index), c.expected) << c.text;
}

TEST(StringFormatTest, CompareDecimalTexts) {
    EXPECT_EQ(StringFormat::CompareTo("10", "9"), 1);
    EXPECT_EQ(StringFormat::CompareTo("-10", "9"), -1);
    EXPECT_EQ(StringFormat::CompareTo("9223372036854775807", "9223372036854775807"), 0);
    EXPECT_ANY_THROW(StringFormat::CompareTo("1e3", "1"));
    // Twenty digits exceed a signed 64-bit integer, so this throws instead of wrapping.
    EXPECT_ANY_THROW(StringFormat::CompareTo("99999999999999999999", "1"));
}

}  // namespace
