/*
 * Checks which id and count pairs rewardEntries keeps from a reward text, and that each refused
 * entry costs one logged error. The fixture collects DebugTool lines, and the table-driven test
 * clears them before each text so the counts don't mix.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/tables/RewardText.h"
#include "core/DebugTool.h"

namespace {

using vell::content::rewardEntries;
using vell::content::RewardItemData;
using vell::core::DebugTool;

class RewardText : public ::testing::Test {
  protected:
    RewardText() {
        DebugTool::setSink([this](auto, std::string_view line, std::string_view) { log.emplace_back(line); });
    }
    // The sink captures this, so it must be replaced before the log vector goes away.
    ~RewardText() override { DebugTool::setSink({}); }
    std::vector<std::string> log;
};

// Each odd entry is left out with one error naming the whole text; the good entries stay in order.
TEST_F(RewardText, OddEntriesAreLeftOutWithAnErrorNamingTheText) {
    struct Case {
        std::string text;
        std::vector<RewardItemData> kept;
        std::size_t errors;
    };
    // Counts are kept as text: thirty digits survive, while "+7" and "007" both become "7". Ids
    // are numbers, so 99999999999 is refused as too large. An empty text or a lone -1 means no
    // reward and logs nothing, and a third field is ignored.
    const std::vector<Case> cases = {
        {"4001,2;4002,5", {{4001, "2"}, {4002, "5"}}, 0},
        {"-1", {}, 0},
        {"", {}, 0},
        {" -1 ", {}, 0},
        {"-4001,-5", {}, 1},
        {"4001,-5", {}, 1},
        {"-4001,5", {}, 1},
        {"0,5", {}, 1},
        {"4001,0", {}, 1},
        {"4001,000", {}, 1},
        {"4001,-0", {}, 1},
        {"4001,2;-4001,-5;4002,1", {{4001, "2"}, {4002, "1"}}, 1},
        {"4001,2;", {{4001, "2"}}, 1},
        {";4001,2", {{4001, "2"}}, 1},
        {"4001", {}, 1},
        {"4001,", {}, 1},
        {",5", {}, 1},
        {"abc,5", {}, 1},
        {"4001,1.5", {}, 1},
        {"4001,5x", {}, 1},
        {"99999999999,5", {}, 1},
        {"4001, 7 ", {{4001, "7"}}, 0},
        {"4001,+7", {{4001, "7"}}, 0},
        {"4001,007", {{4001, "7"}}, 0},
        {"4001,123456789012345678901234567890", {{4001, "123456789012345678901234567890"}}, 0},
        {"4001,2,9", {{4001, "2"}}, 0},
        {"-4001,-5;0,0;x,y", {}, 3},
    };
    for (const auto& c : cases) {
        log.clear();
        EXPECT_EQ(rewardEntries(c.text), c.kept) << '"' << c.text << '"';
        EXPECT_EQ(log.size(), c.errors) << '"' << c.text << '"' << ::testing::PrintToString(log);
        for (const auto& line : log) EXPECT_NE(line.find("\"" + c.text + "\""), std::string::npos) << line;
    }
}

}  // namespace
