/*
 * Checks how the text of a list cell becomes numbers, pairs, points or strings, with std::nullopt
 * standing for a refused text. Splitting keeps empty pieces, and the parsers agree with that: an
 * empty piece is refused where a number is needed and kept where a string is. A blank text and a
 * lone -1 divide the parsers, since the strict item and reward lists refuse them where
 * parseRewardItems and toIntList return an empty list. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/tables/ListText.h"

using namespace vell::content;

namespace {

using Ints = std::vector<int32_t>;

TEST(ListText, SplitKeepsEmptyPieces) {
    EXPECT_EQ(splitText("a,,b", ','), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(splitText("", ','), (std::vector<std::string_view>{""}));
    EXPECT_EQ(splitText("1;", ';'), (std::vector<std::string_view>{"1", ""}));
}

TEST(ListText, CheckedNumbers) {
    struct Case {
        std::string text;
        std::optional<int32_t> value;
    };
    // A bad character refuses the whole text instead of yielding its leading digits, so "1a" is
    // not 1. Outer spaces and one sign are allowed; 2147483648 is one past the int32 maximum and
    // is refused, not wrapped.
    const std::vector<Case> cases = {
        {"7", 7},
        {"-1", -1},
        {" 12 ", 12},
        {"+5", 5},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"1a", std::nullopt},
        {"1.5", std::nullopt},
        {"- 1", std::nullopt},
        {"++1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseInt32(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(parseInt64("123456789012345"), 123456789012345LL);
    EXPECT_EQ(parseFloat("2500"), 2500.0f);
    EXPECT_EQ(parseDouble("99.5"), 99.5);
    EXPECT_EQ(parseDouble("inf"), std::nullopt);
    EXPECT_EQ(parseDouble("nan"), std::nullopt);
}

TEST(ListText, StrictItemList) {
    struct Case {
        std::string text;
        std::optional<std::vector<NeedItemData>> want;
    };
    const std::vector<Case> cases = {
        {"101,2", std::vector<NeedItemData>{{101, 2}}},
        {"101,2,7", std::vector<NeedItemData>{{101, 2}}},  // fields past the count are ignored
        {"1,10;2,20", std::vector<NeedItemData>{{1, 10}, {2, 20}}},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"1,10;", std::nullopt},  // empty entry after a trailing ';'
        {"101", std::nullopt},    // entry without ','
        {"101,x", std::nullopt},
        {"101,99999999999", std::nullopt},  // count beyond 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ(parseItemList(c.text), c.want) << '"' << c.text << '"';
}

TEST(ListText, RewardListKeepsCountText) {
    struct Case {
        std::string text;
        std::optional<std::vector<RewardItemData>> want;
    };
    // Counts stay text, so values beyond 64 bits survive unchanged, yet they must still read as an
    // integer: "-3" passes and "abc" does not.
    const std::vector<Case> cases = {
        {"1,100;2,123456789012", std::vector<RewardItemData>{{1, "100"}, {2, "123456789012"}}},
        {"2,99999999999999999999999", std::vector<RewardItemData>{{2, "99999999999999999999999"}}},
        {"5,-3", std::vector<RewardItemData>{{5, "-3"}}},
        {"5,abc", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"5", std::nullopt},
        {"x,1", std::nullopt},
        {"1,1;;2,2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseRewardItemList(c.text), c.want) << '"' << c.text << '"';
}

TEST(ListText, TolerantParsers) {
    // The result is flat id, count pairs, and a missing count becomes 0, so "101;102,3" gives 101,
    // 0, 102, 3.
    EXPECT_EQ(parseRewardItems("101;102,3"), (Ints{101, 0, 102, 3}));
    EXPECT_EQ(parseRewardItems("5,10;6"), (Ints{5, 10, 6, 0}));
    EXPECT_EQ(parseRewardItems("-1"), Ints{});
    EXPECT_EQ(parseRewardItems(""), Ints{});
    EXPECT_EQ(parseRewardItems("5,10;"), std::nullopt);

    EXPECT_EQ(toIntList("1,2,3"), (Ints{1, 2, 3}));
    EXPECT_EQ(toIntList("1|2", '|'), (Ints{1, 2}));
    EXPECT_EQ(toIntList("-1"), Ints{});
    EXPECT_EQ(toIntList(""), Ints{});
    // -1 means an empty list only when it is the whole text; among other pieces it is a value.
    EXPECT_EQ(toIntList("-1,-1,5"), (Ints{-1, -1, 5}));
    EXPECT_EQ(toIntList("1,,3"), std::nullopt);
    EXPECT_EQ(toIntList("1,2,"), std::nullopt);

    EXPECT_EQ(toFloatList("1.0,1.5"), (std::vector<float>{1.0f, 1.5f}));
    EXPECT_EQ(toFloatList("-1"), std::vector<float>{});
    // The default separator is ',', so this is two numbers and not 1.5.
    EXPECT_EQ(toFloatList("1,5"), (std::vector<float>{1.0f, 5.0f}));
    EXPECT_EQ(toFloatList("1;5", ';'), (std::vector<float>{1.0f, 5.0f}));
    EXPECT_EQ(toFloatList("1.5.2"), std::nullopt);

    EXPECT_EQ(toList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(toList("-1"), std::vector<std::string>{});
    // The marker is matched without trimming, so the spaces make it an ordinary string.
    EXPECT_EQ(toList(" -1 "), std::vector<std::string>{" -1 "});
}

TEST(ListText, Points) {
    EXPECT_EQ(toVector2List("10,20;30,40"), (std::vector<ListPoint>{{10, 20}, {30, 40}}));
    EXPECT_EQ(toVector2List("-1"), std::vector<ListPoint>{});
    EXPECT_EQ(toVector2List("10,20;"), std::nullopt);
    EXPECT_EQ(parseVector2("-5,7"), (ListPoint{-5, 7}));
    EXPECT_EQ(parseVector2("5"), std::nullopt);
    EXPECT_EQ(parseVector2("1,2,3"), std::nullopt);
    EXPECT_EQ(parseVector2("1.5,2"), std::nullopt);
}

TEST(ListText, EntryByIndex) {
    EXPECT_EQ(listEntry("a,b,c", ',', 0), "a");
    EXPECT_EQ(listEntry("a,b,c", ',', 2), "c");
    // An index outside the pieces gives nullopt, which stays distinct from the empty piece found
    // at index 0 of an empty text.
    EXPECT_EQ(listEntry("a,b,c", ',', 3), std::nullopt);
    EXPECT_EQ(listEntry("a,b,c", ',', -1), std::nullopt);
    EXPECT_EQ(listEntry("", ',', 0), "");
}

}  // namespace
