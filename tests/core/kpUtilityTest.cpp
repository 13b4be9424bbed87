/*
 * Pins the exact results of kpUtility's static helpers: two text calculators, a splitter, a bit
 * lister, format checks and a keyed text encoder. Tables of inputs run through a loop that prints
 * the failing input beside the mismatch. The tests share no state, so each can run alone or in
 * another order. Several rows fix lenient results, so making a helper stricter would fail here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/kpUtility.h"

using vell::core::kpUtility;

namespace {

// Results are compared as text, so number formatting counts as well as the value.
struct ExprCase {
    const char* expression;
    const char* value;
};

// Operators of equal rank group from the left: 8-3-2 is (8-3)-2 = 3, where grouping from the right
// would give 7.
TEST(kpUtilityExpressionTest, InfixPrecedenceAndParentheses) {
    const ExprCase cases[] = {
        {"10/4", "2.5"},        {"2*(3+4)-5", "9"},       {"8-3-2", "3"},  {"1-2*3+4", "-1"},
        {"(1+2)*3", "9"},       {"7/2", "3.5"},           {"16/4/2", "2"}, {" 1 + 2 ", "3"},
        {"((2))", "2"},         {"12345678", "12345678"},  // a lone number comes back as written
        {"1/3*3", "0.9999999"},                            // every step keeps seven significant digits
        {"2/3", "0.6666667"},   {"10000*10000", "1E+08"}, {"1a+b2", "3"},  // other characters skipped
    };
    for (const auto& c : cases) EXPECT_EQ(kpUtility::calcsExpression(c.expression), c.value) << c.expression;
}

// Values and operators are separated by |, and an operator takes the two values before it. Empty
// pieces are skipped, so 3||4|* still gives 12.
TEST(kpUtilityExpressionTest, PostfixRules) {
    const ExprCase cases[] = {
        {"", "1"},        {"0", "1"},          {"3|4|+", "7"},
        {"3||4|*", "12"}, {"5|-|3", "3"},  // too few values: the operand is dropped
        {"6|2|%", "6"},                    // an unknown operator gives the first operand
        {"1|0|/", "INF"}, {"1 | 2 | -", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kpUtility::calcuExpressionEx(c.expression), c.value) << c.expression;
    // An operator with no value at all before it throws, unlike the one in 5|-|3, which has one
    // value to drop.
    EXPECT_THROW(kpUtility::calcuExpressionEx("+"), std::invalid_argument);
    EXPECT_ANY_THROW(kpUtility::calcuExpressionEx("1x|2|+"));
}

// verifyOP is true when the first operator binds tighter than the second; equal rank, as with *
// and /, gives false.
TEST(kpUtilityExpressionTest, OperatorHelpers) {
    EXPECT_TRUE(kpUtility::verifyOP("*", "+"));
    EXPECT_TRUE(kpUtility::verifyOP("/", "-"));
    EXPECT_FALSE(kpUtility::verifyOP("+", "*"));
    EXPECT_FALSE(kpUtility::verifyOP("*", "/"));
    EXPECT_FLOAT_EQ(kpUtility::calculate(6, 3, "/"), 2);
    EXPECT_FLOAT_EQ(kpUtility::calculate(6, 3, "^"), 6);
}

TEST(kpUtilityTest, SplitWithString) {
    using V = std::vector<std::string>;
    EXPECT_EQ(kpUtility::SplitWithString("a--b--c", "--"), (V{"a", "b", "c"}));
    EXPECT_EQ(kpUtility::SplitWithString("abc", "-"), (V{"abc"}));
    // A separator at either end yields an empty piece there, so two separators always make three
    // pieces.
    EXPECT_EQ(kpUtility::SplitWithString("-a-", "-"), (V{"", "a", ""}));
    EXPECT_EQ(kpUtility::SplitWithString("abc", ""), (V{"abc"}));
}

// 13 is 8+4+1, so bits 0, 2 and 3 are listed. Zero and negative input give an empty list, although
// -4 has bits set.
TEST(kpUtilityTest, MaskListsSetBitsFromTheLowest) {
    using V = std::vector<int>;
    EXPECT_EQ(kpUtility::calcMask(13), (V{0, 2, 3}));
    EXPECT_EQ(kpUtility::calcMask(8), (V{3}));
    EXPECT_EQ(kpUtility::calcMask(6), (V{1, 2}));
    EXPECT_EQ(kpUtility::calcMask(1), (V{0}));
    EXPECT_EQ(kpUtility::calcMask(0x7fffffff).size(), 31u);
    EXPECT_TRUE(kpUtility::calcMask(0).empty());
    EXPECT_TRUE(kpUtility::calcMask(-4).empty());
}

TEST(kpUtilityTest, Validators) {
    struct Case {
        // One pointer type serves the whole table, so each check has to keep this exact signature.
        bool (*check)(std::string_view);
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {kpUtility::IsTelephone, "010-12345678", true},
        {kpUtility::IsTelephone, "1234567", true},
        {kpUtility::IsTelephone, "12-1234567", false},
        {kpUtility::IsTelephone, "123456789", false},
        {kpUtility::IsHandset, "13812345678", true},
        {kpUtility::IsHandset, "1,123456789", true},
        {kpUtility::IsHandset, "12812345678", false},
        {kpUtility::IsHandset, "138123456789x", true},
        {kpUtility::IsIDcard, "123456789012345678", true},
        {kpUtility::IsIDcard, "123456789012345", true},
        {kpUtility::IsIDcard, "1234567890123456", false},
        {kpUtility::IsNumber, "", true},
        {kpUtility::IsNumber, "0123", true},
        {kpUtility::IsNumber, "12a", false},
        {kpUtility::IsPostalcode, "100080", true},
        {kpUtility::IsPostalcode, "10008", false},
        {kpUtility::IsEmail, "a@b.c", true},
        {kpUtility::IsEmail, "say a_1@host.org!", true},
        {kpUtility::IsEmail, "a@b", false},
        {kpUtility::IsEmail, "@b.c", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.check(c.text), c.expected) << c.text;
}

TEST(kpUtilityTest, KeyedEncoderRoundTrips) {
    // Each byte becomes @ and the sum of the byte and the key's byte: A is 65, so key 1 gives @66.
    EXPECT_EQ(kpUtility::encode("AB", "\x01"), "@66@67");
    EXPECT_EQ(kpUtility::encode("\xff", "\xff"), "@510");  // sums may pass 255
    // The texts include bytes above 127, which have to come back unchanged.
    for (const char* text : {"hello", "中文 text", "\xff\x01"}) {
        EXPECT_EQ(kpUtility::decode(kpUtility::encode(text, "key"), "key"), text) << text;
    }
    EXPECT_EQ(kpUtility::encode("abc", ""), "abc");
    EXPECT_EQ(kpUtility::decode("@66@67", ""), "@66@67");
    EXPECT_EQ(kpUtility::decode("", "k"), "");
    EXPECT_EQ(kpUtility::decode("no digits", "k"), "no digits");
    EXPECT_EQ(kpUtility::decode("@99999999999", "k"), "@99999999999");  // a number too big: unchanged
}

// The lists differ in length, so sizes must change hands along with the elements.
TEST(kpUtilityTest, SwapExchangesLists) {
    std::vector<int> a{1}, b{2, 3};
    kpUtility::Swap(a, b);
    EXPECT_EQ(a, (std::vector<int>{2, 3}));
    EXPECT_EQ(b, (std::vector<int>{1}));
}

}  // namespace
