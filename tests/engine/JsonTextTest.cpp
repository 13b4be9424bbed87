/*
 * Checks how deeply nested JSON text is measured and that parseJson refuses what exceeds
 * kMaxJsonDepth, with an error that differs from the one for malformed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/JsonText.h"

namespace {

using engine::runtime::jsonDepth;
using engine::runtime::kMaxJsonDepth;
using engine::runtime::parseJson;

// Two levels give "[[]]". With the object opener they give {"a":{"a":}}, which lacks an innermost
// value and so is not valid JSON.
std::string nested(int levels, std::string_view open = "[", std::string_view close = "]") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(JsonText, DepthCountsArraysAndObjectsOutsideStrings) {
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"1", 0},
        {"[]", 1},
        {R"({"a":[{"b":[]}],"c":{}})", 4},
        {R"(["[[[[", "\"[[", "\\"])", 1},
        {R"({"a":"}}}}"})", 1},
        {"[[[", 3},  // malformed, measured as far as it goes
    };
    for (const auto& c : cases) EXPECT_EQ(jsonDepth(c.text), c.depth) << c.text;
    EXPECT_EQ(jsonDepth(nested(50000), 10), 11) << "counting stops past the limit";
}

TEST(JsonText, DeepTextIsRefusedAndEverythingElseParses) {
    std::string error;
    EXPECT_TRUE(parseJson(nested(kMaxJsonDepth), &error).is_array());
    // The malformed object text must report its depth too, so the depth is checked before the text
    // is parsed.
    for (const auto& deep : {nested(kMaxJsonDepth + 1), nested(50000), nested(50000, R"({"a":)", "}")}) {
        EXPECT_TRUE(parseJson(deep, &error).is_discarded());
        EXPECT_EQ(error, "nested deeper than 256 levels");
    }
    EXPECT_TRUE(parseJson("{", &error).is_discarded());
    EXPECT_EQ(error, "invalid JSON");
    EXPECT_EQ(parseJson(R"({"ret":0})")["ret"], 0);
}

}  // namespace
