/*
 * Checks what the chat model keeps from pushed lines and what it tells its observers, with no chat
 * window open. The tests deliver a push, then read back the list of a type, the two preview values
 * or the text made by getScrollText(). Types 0, 1 and 2 are channels whose lines reach the
 * preview, and type 1 also feeds the union preview. Types 100 and 101 leave both previews alone.
 */
#include <gtest/gtest.h>

#include "tests/game/tasks/ChatFixture.h"

namespace {

using chattest::Line;

class ChatModelTest : public chattest::ChatFixture {
  protected:
    ChatModelTest() { startChat(); }
    // Returns a copy, so a list taken here does not change with later pushes. A type without a
    // value yet counts as empty.
    TalkDataMgr::MsgList list(std::int32_t type) const {
        const auto& value = TalkDataMgr::ListEntry::getProperty(TalkDataMgr::listKey(type))->Value();
        return value ? *value : TalkDataMgr::MsgList{};
    }
    std::string first() const {
        const auto& m = talk->firstMsgData->Value();
        return m ? m->content() : "<none>";
    }
    std::string unionFirst() const {
        const auto& m = talk->unionFirstMsgData->Value();
        return m ? m->content() : "<none>";
    }
};

TEST_F(ChatModelTest, AChannelKeepsItsLastFiftyLines) {
    moraline::SyncTalkDataMsg push;
    // One line more than a channel holds, all in one push: l1 drops out and l2 to l51 remain,
    // oldest first. The type defaults to 0, so channel 1 stays empty.
    for (int i = 1; i <= 51; ++i)
        *push.add_data() = line({.content = "l" + std::to_string(i), .nickName = "a"});
    deliver(ProtoColID::S_SYNC_WORLD_TALK, push);
    const auto world = list(0);
    ASSERT_EQ(world.size(), 50u);
    EXPECT_EQ(world.front().content(), "l2");
    EXPECT_EQ(world.back().content(), "l51");
    EXPECT_TRUE(list(1).empty());
}

TEST_F(ChatModelTest, BroadcastKindsKeepTheNewestAndLeaveThePreviews) {
    // w0 gives type 100 a value before the subscription below. The call marked isFirst is skipped,
    // so w0 never gets into told.
    pushLines({{.type = 0, .content = "hello"}, {.type = 100, .content = "w0"}});
    std::vector<std::string> told;
    auto sub = TalkDataMgr::ListEntry::onProperValueChanged(
        "TalkMsgData100", [&](const auto&, const auto& current, bool isFirst) {
            if (!isFirst && current && current->size() == 1) told.push_back(current->front().content());
        });
    // Three lines in a single push: a model that set its list once per push would tell only w3,
    // although the final list would look the same.
    pushLines(
        {{.type = 100, .content = "w1"}, {.type = 100, .content = "w2"}, {.type = 100, .content = "w3"}});
    const auto wins = list(100);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins.front().content(), "w3");
    EXPECT_EQ(told, (std::vector<std::string>{"w1", "w2", "w3"})) << "each message is told as it comes";
    EXPECT_EQ(first(), "hello");
    EXPECT_EQ(unionFirst(), "<none>");
}

TEST_F(ChatModelTest, ThePreviewsTakeTheLastChannelAndUnionLines) {
    pushLines({{.type = 0, .content = "world"}, {.type = 1, .content = "union"}});
    EXPECT_EQ(first(), "union");
    EXPECT_EQ(unionFirst(), "union");
    pushLines({{.type = 2, .content = "cross"}, {.type = 101, .content = "apprentice"}});
    EXPECT_EQ(first(), "cross");
    EXPECT_EQ(unionFirst(), "union");
}

TEST_F(ChatModelTest, DisplayTextsEscapeEachServerTextAndNeverThrow) {
    // A player's line reads name, colon, content; in a news line {n} takes params[n]. Format 12
    // has no {1}, so its "x" is not shown. The invisible U+2060 after an opening bracket keeps
    // player text from being read as a tag, as in "[b]Al".
    const struct {
        Line line;
        const char* text;
    } cases[] = {
        {{.content = "hi", .nickName = "ab"}, "ab:hi"},
        // Player texts never become tags, one by one.
        {{.content = "[color=#f00]x", .nickName = "[b]Al"}, "[\u2060b]Al:[\u2060color=#f00]x"},
        {{.msgId = 1, .params = {"Ada", "Lina"}}, "Ada recruited Lina!"},
        {{.msgId = 1, .params = {"[i]Ada", "Lina"}}, "[\u2060i]Ada recruited Lina!"},
        // The table's own tags stay; 12 names its value 1 or 2, any other value stays.
        {{.msgId = 12, .params = {"Bo", "x", "1"}}, "[b]Bo[/b] opened the union shop"},
        {{.msgId = 12, .params = {"Bo", "x", "2"}}, "[b]Bo[/b] opened the boss"},
        {{.msgId = 12, .params = {"Bo", "x", "3"}}, "[b]Bo[/b] opened 3"},
        {{.msgId = 100, .params = {"Ada", "4001"}}, "Ada won Silk Scarf"},
        {{.msgId = 6, .params = {"Ada", "Bo", "2"}}, "Ada Bo became Deputy"},
        // Fewer parameters than the format or the name lookup uses: no news, nothing throws.
        {{.msgId = 1, .params = {"Ada"}}, ""},
        {{.msgId = 1, .params = {}}, ""},
        {{.msgId = 6, .params = {"Ada"}}, ""},
        {{.msgId = 100, .params = {"Ada", "9999"}}, "Ada won 9999"},
        // A news id without a row has no text.
        {{.msgId = 55, .params = {"Ada"}}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TalkDataMgr::getScrollText(line(c.line)), c.text) << c.text;
    EXPECT_TRUE(loggedError("parseSysMsg: no TC_SYSTEM_NEWS row 55"));
    // This comes from the case with no parameters at all; with "Ada" alone, {0} is filled and
    // parameter 1 is the one reported.
    EXPECT_TRUE(loggedError("parseSysMsg: news 1 lacks parameter 0; not shown"));
}

TEST_F(ChatModelTest, SendingAwaitsNothingAndClearEmptiesTheChannelsOnly) {
    talk->SendTalkReq("  hi  ", 1);
    const auto req = lastSent<moraline::SendTalkReq>(ProtoColID::S_SEND_WORLD_TALK);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->content(), "  hi  ");
    EXPECT_EQ(req->type(), 1);
    EXPECT_FALSE(netUi->maskUp);

    pushLines({{.type = 0, .content = "w"}, {.type = 1, .content = "u"}, {.type = 100, .content = "t"}});
    int told = 0;
    auto sub = TalkDataMgr::ListEntry::onProperValueChanged(
        TalkDataMgr::listKey(0), [&](const auto&, const auto& current, bool isFirst) {
            // Counts only changes to an empty list, so clear() has to tell the observers of
            // channel 0 exactly once.
            if (!isFirst && current && current->empty()) ++told;
        });
    talk->clear();
    EXPECT_TRUE(list(0).empty());
    EXPECT_TRUE(list(1).empty());
    EXPECT_EQ(list(100).size(), 1u);
    EXPECT_EQ(told, 1);
    // clear() does not touch the previews. The last channel line was "u", since "t" of type 100
    // never became a preview.
    EXPECT_EQ(first(), "u");
}

}  // namespace
