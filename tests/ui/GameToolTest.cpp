/*
 * Checks how GameTool turns reward texts and messages into icon records, cuts input to a width
 * limit, and sets variables inside text templates. The record tests first fill the item tables
 * with putItems(), because icon path and quality come from there. The text tests step frames by
 * hand, since a counting value moves with time.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "tests/content/TableFixture.h"
#include "ui/framework/GameTool.h"

using vell::ui::GameTool;
using vell::ui::RewardItemCxtData;
using vell::ui::SelectedItemCxtData;
using namespace vellGameData;

namespace {

// Three items of different types, because the type picks the icon folder: 1 leads to ui/bags, 2 to
// ui/hero and 4 to ui/apparel.
void putItems() {
    TC_ITEM gold, hero, hat;
    gold.set_id(1);
    gold.set_item_type(1);
    gold.set_quality(3);
    hero.set_id(1002);
    hero.set_item_type(2);
    hero.set_quality(5);
    hat.set_id(3001);
    hat.set_item_type(4);
    hat.set_quality(4);
    vell::test::putTable(vell::test::tableOf<TC_ITEM_ARRAY>(gold, hero, hat));
    // Shares id 3001 with the hat. For this type the path ends in the icon name from this row,
    // "hat", and not in the item id.
    TC_APPAREL apparel;
    apparel.set_id(3001);
    apparel.set_icon("hat");
    vell::test::putTable(vell::test::tableOf<TC_APPAREL_ARRAY>(apparel));
}

TEST(GameTool, RewardTextToIconRecords) {
    putItems();
    // The first count has 21 digits, more than 64 bits can hold, so it has to travel as text.
    const auto records = GameTool::RewardItemDataToCxt("1,123456789012345678901;1002,1;3001,2;77,5");
    const std::vector<RewardItemCxtData> want = {
        {"1", "ui/bags/icon/1", 3, "123456789012345678901"},
        {"1002", "ui/hero/icon/1002", 5, "1"},
        {"3001", "ui/apparel/icon/hat", 4, "2"},
        {"77", "ui/bags/icon/77", 0, "5"},  // no config row
    };
    EXPECT_EQ(records, want);
    // Refused here are a lone id without a count, a negative count and a negative id, besides the
    // empty text and "-1".
    for (const char* bad : {"-1", "", "1", "1,-5", "-1,5"})
        EXPECT_TRUE(GameTool::RewardItemDataToCxt(bad).empty()) << bad;
    // A bad entry is left out; the good ones beside it stay.
    EXPECT_EQ(GameTool::RewardItemDataToCxt("1,5;"),
              (std::vector<RewardItemCxtData>{{"1", "ui/bags/icon/1", 3, "5"}}));
}

TEST(GameTool, RewardMessagesAndSelections) {
    putItems();
    google::protobuf::RepeatedPtrField<moraline::RewardMsg> msgs;
    auto* msg = msgs.Add();
    msg->set_itemid(1002);
    msg->set_value("3");
    EXPECT_EQ(GameTool::RewardItemDataToCxt(msgs),
              (std::vector<RewardItemCxtData>{{"1002", "ui/hero/icon/1002", 5, "3"}}));
    // The count must be plain digits: a sign, an exponent and even a trailing line break are
    // refused.
    for (const char* bad : {"-1", "", "-9223372036854775808", "1e9", "7\n"}) {
        SCOPED_TRACE(bad);
        msg->set_value(bad);
        EXPECT_TRUE(GameTool::RewardItemDataToCxt(msgs).empty()) << "a count that is no amount has no record";
    }
    // The last number of the selection passes through unchanged, beside the same lookup of path
    // and quality.
    EXPECT_EQ(GameTool::SelectedItemDataToCxt({{1, "10", 2}}),
              (std::vector<SelectedItemCxtData>{{"1", "ui/bags/icon/1", 3, "10", 2}}));
}

TEST(GameTool, InputLimit) {
    struct Case {
        std::string text;
        int limit;
        std::string want;
    };
    // A Chinese character counts as two, a Latin letter as one. "ab" plus four characters is 2 + 8
    // = 10; after "a" the fifth would make 11, so the text stops at 9 and no character is split.
    const std::vector<Case> cases = {
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcdefghij"},
        {"晚宴舞会真", 10, "晚宴舞会真"},
        {"晚宴舞会真丝", 10, "晚宴舞会真"},
        {"ab晚宴舞会真", 10, "ab晚宴舞会"},
        {"a晚宴舞会真", 10, "a晚宴舞会"},
        {"", 10, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GameTool::checkInputTextLimit(c.text, c.limit), c.want) << c.text;
}

}  // namespace

#include "engine/UiFixture.h"
#include "engine/ui/Text.h"

namespace {

// A text field that counts its renders.
class CountingText : public engine::ui::TextField {
  public:
    int renders = 0;

  protected:
    void refresh() override {
        ++renders;
        TextField::refresh();
    }
};

class GameToolText : public engine::ui::testing::UiTest {};

TEST_F(GameToolText, SetTextRendersOnlyOnChange) {
    CountingText txt;
    txt.setText("Lv.{level=1} {label=}");
    // Read after the template is set, so that its own renders do not count.
    const int before = txt.renders;
    GameTool::setTextLevel(txt, "7");
    // The space at the end belongs to the template; the label is still empty.
    EXPECT_EQ(txt.text(), "Lv.7 ");
    EXPECT_EQ(txt.renders, before + 1);
    GameTool::setTextLevel(txt, "7");
    // Setting the value already shown must not cost another render.
    EXPECT_EQ(txt.renders, before + 1);
    GameTool::setTextLabel(txt, "Anna");
    EXPECT_EQ(txt.text(), "Lv.7 Anna");
    GameTool::setTextStr(txt, "plain", "ignored");
    EXPECT_EQ(txt.text(), "plain");
}

TEST_F(GameToolText, ValueCountsUpInWholeNumbers) {
    engine::ui::TextField txt;
    txt.setText("{value=0}");
    GameTool::setTextValue(txt, "10");
    EXPECT_EQ(txt.text(), "10");
    // The flag asks for a running count from the old value to the new one.
    GameTool::setTextValue(txt, "15", true);
    std::vector<std::string> shown{txt.text()};
    for (int i = 0; i < 5; ++i) {
        frame(0.1);
        shown.push_back(txt.text());
    }
    EXPECT_EQ(shown.back(), "15");
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(std::stoi(shown[i - 1]), std::stoi(shown[i]));
        // "12.5" would read back as 12 and print as "12", so a fraction fails here.
        EXPECT_EQ(std::to_string(std::stoi(shown[i])), shown[i]);  // whole numbers
    }
    // After the first 0.1 seconds the count must have left 10, or a value that jumps at the very
    // end would pass.
    EXPECT_GT(std::stoi(shown[1]), 10);

    engine::ui::TextField fresh;
    fresh.setText("{label=x}");
    GameTool::setTextValue(fresh, "1234567891", true);  // no "value" yet: set at once
    EXPECT_EQ(fresh.var("value"), "1234567891");
}

TEST_F(GameToolText, AValueNearThe64BitLimitsShowsAtOnceAndNeverWraps) {
    // The float of these ends lies at or past 2^63: no running number could carry it back.
    const std::pair<const char*, const char*> cases[] = {{"0", "9223372036854775807"},
                                                         {"9223372036854775807", "5"},
                                                         {"0", "-9223372036854775808"},
                                                         {"0", "1e30"}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        engine::ui::TextField txt;
        txt.setText("{value=0}");
        GameTool::setTextValue(txt, from);
        GameTool::setTextValue(txt, to, true);
        EXPECT_EQ(txt.var("value"), to);
        for (int i = 0; i < 5; ++i) {
            frame(0.1);
            // Later frames must not change it either, as a count still running would.
            EXPECT_EQ(txt.var("value"), to);
        }
    }
}

TEST_F(GameToolText, InputLimitCutsAtOnce) {
    engine::ui::InputTextField input;
    GameTool::setInputTextLimit(input, 10);
    input.typeText("abcdefghij");
    EXPECT_EQ(input.text(), "abcdefghij");
    // typeText replaces the whole content, as the last step shows: the Latin text is gone.
    input.typeText("abcdefghijk");
    EXPECT_EQ(input.text(), "abcdefghij");
    input.typeText("晚宴舞会真丝");
    EXPECT_EQ(input.text(), "晚宴舞会真");
}

}  // namespace
