/*
 * Drives the chat window as a player would and compares what is drawn, sent and stored. The row
 * tests need no window: they call the functions that place and word the time rows directly. The
 * window tests open the chat on the world channel in their constructor, then push lines or use the
 * input field, the send button and the tabs. Sent text does not appear by itself; rows come only
 * from lines the server pushes.
 */
#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/street/GameMainCxtData.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/TalkView.h"
#include "tests/game/tasks/ChatFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using chattest::Line;
using vell::ui::ViewType;

constexpr std::int64_t kDay = 1700000000;  // 22:13:20 UTC

class ChatRowsTest : public chattest::ChatFixture {};

TEST_F(ChatRowsTest, TimeRowsStandBetweenLinesMoreThanAMinuteApart) {
    // Writes the rows as letters, T for a time row and L for any line, so the order can be
    // compared as one string.
    const auto rows = [](std::int64_t now, std::initializer_list<std::int32_t> stamps) {
        TalkDataMgr::MsgList list;
        for (auto s : stamps) list.push_back(chattest::ChatFixture::line({.content = "x", .sendTime = s}));
        std::string kinds;
        for (const auto& r : TalkSysCxtData::buildRows(list, now, 0))
            kinds += r.type == TalkMsgType::Time ? 'T' : 'L';
        return kinds;
    };
    EXPECT_EQ(rows(kDay, {}), "");
    // The first line is measured against the running time: 61 seconds apart gives a time row,
    // while exactly 60, as in the next case, does not.
    EXPECT_EQ(rows(kDay, {kDay + 61}), "TL");
    EXPECT_EQ(rows(kDay, {kDay - 60, kDay}), "LL");
    // The second line is 61 seconds after the first and gets a time row before it; the third is 60
    // seconds after the second and gets none.
    EXPECT_EQ(rows(kDay, {kDay, kDay + 61, kDay + 121}), "LTLL");
    // Without a running time no first row is added.
    EXPECT_EQ(rows(0, {kDay}), "L");
}

TEST_F(ChatRowsTest, ATimeRowShowsTheDateOnlyAcrossDays) {
    // 8 characters are a time alone, as in 22:15:00; 19 have the date in front, starting with the
    // year. 100 seconds later is still the same day, 86400 seconds later is the next.
    EXPECT_EQ(TalkSysCxtData::timeRowText(kDay + 100, kDay).size(), 8u);
    EXPECT_EQ(TalkSysCxtData::timeRowText(kDay + 86400, kDay).size(), 19u);
    EXPECT_EQ(TalkSysCxtData::timeRowText(kDay + 86400, kDay).substr(0, 4), "2023");
}

class ChatWindowTest : public chattest::ChatFixture {
  protected:
    // The frames let the window finish opening before it is looked up. Tests check window for null
    // before they use it, as binding() reads through it.
    ChatWindowTest() {
        startChat();
        showTalkSys(*ui, TalkType::World);
        frames(30);
        window = ui->GetGameWindow<TalkView>(ViewType::TalkSys);
    }
    Bnd::enter::UITalkSysUI* binding() const { return window->getUI<Bnd::enter::UITalkSysUI>(); }
    // Null when the list has no such child, so callers test the result.
    Bnd::enter::UITalkItem* row(int i) const {
        auto* item = binding()->list_talk->getChildAt(i);
        return item ? item->as<Bnd::enter::UITalkItem>() : nullptr;
    }
    void send(const std::string& text) {
        binding()->txt_msg->setText(text);
        engine::ui::probe::press(*binding()->btn_send);
    }
    std::int64_t now() const { return vell::core::TimeCounter::now(); }

    TalkView* window = nullptr;
};

TEST_F(ChatWindowTest, RowsFollowTheChannelWithOwnLinesAndHonours) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(binding()->list_talk->numItems(), 0);
    // The lines are 5 seconds apart and start at the current time, so no time row comes between
    // them and the list has exactly two rows.
    const auto t = static_cast<std::int32_t>(now());
    pushLines(
        {{.content = "mine", .sendTime = t, .userId = 77, .nickName = "Me"},
         {.content = "[b]yours", .sendTime = t + 5, .userId = 9, .nickName = "Bo", .honours = {4001, 4002}},
         {.type = 1, .content = "union only", .sendTime = t, .userId = 9, .nickName = "Bo"}});
    ASSERT_EQ(binding()->list_talk->numItems(), 2);
    const auto& rows = *window->contextData->curMsgList;
    EXPECT_EQ(rows[0].type, TalkMsgType::Self);
    EXPECT_EQ(rows[1].type, TalkMsgType::Other);
    EXPECT_EQ(rows[1].msg, "[\u2060b]yours");
    EXPECT_EQ(rows[1].honours.size(), 2u);
    // The list shows its bottom: the player's own line and the other player's with its two honours.
    using engine::ui::probe::drawnText;
    Bnd::enter::UITalkItem *other = nullptr, *mine = nullptr;
    // Rows are found by the name they draw, not by position. A row has two sets of fields:
    // txt_name and txt_msg1 for other players, txt_name2 and txt_msg2 for the player's own lines;
    // the unused set draws nothing.
    for (int i = 0; i < binding()->list_talk->numChildren(); ++i) {
        auto* r = row(i);
        if (r && drawnText(*r->txt_name) == "Bo") other = r;
        if (r && drawnText(*r->txt_name2) == "Me") mine = r;
    }
    ASSERT_TRUE(other && mine);
    EXPECT_EQ(drawnText(*mine->txt_name), "");
    EXPECT_EQ(drawnText(*mine->txt_msg2), "mine");
    // Another player's line stands right of its head, the player's own left of it.
    const auto screen = engine::ui::probe::drawn();
    EXPECT_LT(drawnlayout::drawnBox(*other->mc_head, screen).x,
              drawnlayout::drawnBox(*other->txt_msg1, screen).x);
    EXPECT_GT(drawnlayout::drawnBox(*mine->mc_head, screen).x,
              drawnlayout::drawnBox(*mine->txt_msg2, screen).right());
    // The honours stand on their plate; a line without honours has none.
    const auto plate = [](const Bnd::enter::UITalkItem& r) {
        for (const auto& e : engine::ui::probe::drawnOf(r))
            if (e.path.ends_with("/bg_honor1") || e.path.ends_with("/bg_honor2")) return true;
        return false;
    };
    EXPECT_TRUE(plate(*other));
    EXPECT_FALSE(plate(*mine));
    EXPECT_EQ(other->list_honor1->numItems(), 2);
    EXPECT_EQ(engine::ui::probe::drawnText(*other->txt_msg1), "[\u2060b]yours");
    EXPECT_EQ(engine::ui::probe::drawnText(*other->txt_name), "Bo");
    // A tap on the head asks for that player's card.
    ASSERT_TRUE(engine::ui::probe::press(*other->mc_head));
    const auto card = lastSent<moraline::ShowUserDataReq>(ProtoColID::S_SHOW_USER_DATA);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->userid(), 9);
    EXPECT_EQ(card->serverid(), 0);

    // The union tab shows the union channel only.
    {
        const auto tap = engine::ui::probe::tap(*binding()->btn_rank);  // the union tab
        ASSERT_TRUE(tap) << tap.fault;
    }
    EXPECT_EQ(window->contextData->curChannel, TalkType::Union);
    ASSERT_EQ(binding()->list_talk->numItems(), 1);
    EXPECT_EQ(window->contextData->curMsgList->front().msg, "union only");
    // A line for world arrives while the union tab is open, and must not add a row to the list on
    // show.
    pushLines({{.type = 0, .content = "world again", .sendTime = t, .userId = 9, .nickName = "Bo"}});
    EXPECT_EQ(binding()->list_talk->numItems(), 1);
}

TEST_F(ChatWindowTest, ANewsShortOfAParameterTakesNoRow) {
    ASSERT_NE(window, nullptr);
    const auto t = static_cast<std::int32_t>(now());
    // Format 1 needs two parameters, so of the three news lines only the last gets a row. The
    // check for '{' makes sure that no half-filled format is drawn.
    pushLines({{.sendTime = t, .msgId = 1, .params = {"Ada"}},
               {.sendTime = t, .msgId = 1},
               {.sendTime = t, .msgId = 1, .params = {"Ada", "Lina"}}});
    ASSERT_EQ(binding()->list_talk->numItems(), 1);
    const std::string drawn = engine::ui::probe::drawnText(*binding()->list_talk);
    EXPECT_NE(drawn.find("Ada recruited Lina!"), std::string::npos) << drawn;
    EXPECT_EQ(drawn.find('{'), std::string::npos) << drawn;
    EXPECT_TRUE(loggedError("parseSysMsg: news 1 lacks parameter 1; not shown"));
}

TEST_F(ChatWindowTest, SendingKeepsTheTextAndWaitsThreeSeconds) {
    ASSERT_NE(window, nullptr);
    // Blank text is turned away before anything happens: a tip appears, nothing is sent, and
    // neither the cooldown nor the focus starts.
    send("   ");
    EXPECT_EQ(sentCount(ProtoColID::S_SEND_WORLD_TALK), 0u);
    auto* tip = ui->GetGameWindow(ViewType::TipsWindow);
    EXPECT_TRUE(tip && tip->isShown);
    EXPECT_FALSE(window->contextData->leftTime);
    EXPECT_FALSE(binding()->txt_msg->focused());

    send("  hi  ");
    ASSERT_EQ(sentCount(ProtoColID::S_SEND_WORLD_TALK), 1u);
    // The blank check does not trim what is sent: the spaces around "hi" arrive at the server.
    EXPECT_EQ(lastSent<moraline::SendTalkReq>(ProtoColID::S_SEND_WORLD_TALK)->content(), "  hi  ");
    EXPECT_EQ(lastSent<moraline::SendTalkReq>(ProtoColID::S_SEND_WORLD_TALK)->type(), 0);
    EXPECT_EQ(binding()->txt_msg->text(), "");
    EXPECT_TRUE(binding()->txt_msg->focused());  // emptied and ready for the next line
    // The window adds nothing itself.
    EXPECT_EQ(binding()->list_talk->numItems(), 0);
    // The button counts the whole seconds down and cannot be touched until the cooldown is over.
    std::vector<std::string> titles;
    // leftTime is tested before each frame, so the frame that ends the cooldown still records its
    // title, "Send". The limit of 240 frames stops the loop if the cooldown never ends; the list
    // of titles then fails to match.
    for (int frame = 0; frame < 240 && window->contextData->leftTime; ++frame) {
        frames(1);
        const std::string title = engine::ui::probe::drawnText(*binding()->btn_send);
        // A title is stored only when it differs from the last one, so many frames of "3s" count
        // once.
        if (titles.empty() || titles.back() != title) titles.push_back(title);
        if (title.ends_with("s")) {
            EXPECT_FALSE(binding()->btn_send->touchable()) << title;
            EXPECT_TRUE(binding()->btn_send->grayed()) << title;
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"3s", "2s", "1s", "Send"}));
    EXPECT_TRUE(binding()->btn_send->touchable());
    EXPECT_FALSE(binding()->btn_send->grayed());
    send("again");
    EXPECT_EQ(sentCount(ProtoColID::S_SEND_WORLD_TALK), 2u);
}

TEST_F(ChatWindowTest, TheUnionChannelNeedsAUnion) {
    ASSERT_NE(window, nullptr);
    {
        const auto tap = engine::ui::probe::tap(*binding()->btn_rank);  // the union tab
        ASSERT_TRUE(tap) << tap.fault;
    }
    send("hello union");
    EXPECT_EQ(sentCount(ProtoColID::S_SEND_WORLD_TALK), 0u);
    // back() on an empty list would be undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_TRUE(netUi->boxes.back().text.ends_with("61")) << netUi->boxes.back().text;
    // A refused line starts no cooldown, so the player can send again at once.
    EXPECT_FALSE(window->contextData->leftTime);
}

// By id the chat opens on the world channel; by its launcher's name on the channel given (the union
// home's chat button).
TEST_F(ChatWindowTest, TheDispatcherOpensTheWorldChannelAndTheLauncherTheChannelGiven) {
    ASSERT_NE(window, nullptr);
    // Both ways get the same argument, 1. Opening by id ignores it and shows world; the launcher
    // takes it as the channel, which is union.
    const std::pair<bool, TalkType> cases[] = {{false, TalkType::World}, {true, TalkType::Union}};
    for (const auto& [byName, channel] : cases) {
        SCOPED_TRACE(byName);
        // The constructor has already opened the chat, so it is closed first and each case starts
        // from a new opening. The window pointer is then fetched again.
        ui->closeWindow(ViewType::TalkSys);
        frames(30);
        const std::vector<std::any> args{std::int32_t{1}};
        byName ? ui->showByLauncher("showTalkSys", args) : ui->ShowWindow(ViewType::TalkSys, args);
        frames(30);
        window = ui->GetGameWindow<TalkView>(ViewType::TalkSys);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->contextData->curChannel, channel);
        // The channel's tab is drawn chosen, the other two alike.
        const auto ink = [](const engine::ui::UiObject& tab) {
            for (const auto& e : engine::ui::probe::drawnOf(tab))
                if (e.kind == engine::ui::Kind::Graph && e.color) return e.color->toString();
            return std::string("none");
        };
        // The order matches the values of TalkType, as the channel is used as the index: world is
        // 0 and union is 1.
        engine::ui::UiObject* tabs[] = {binding()->btn_reward, binding()->btn_rank, binding()->btn_winner};
        const auto chosen = ink(*tabs[static_cast<int>(channel)]);
        for (int i = 0; i < 3; ++i)
            if (i != static_cast<int>(channel)) EXPECT_NE(ink(*tabs[i]), chosen) << i;
        // Compares the two tabs that are not chosen: 1 with 2 when world is open, 0 with 2 when
        // union is.
        EXPECT_EQ(ink(*tabs[channel == TalkType::World ? 1 : 0]), ink(*tabs[2]));
    }
}

TEST_F(ChatWindowTest, TheStreetTickerShowsTheNewestLine) {
    GameMainCxtData street;
    // The ticker text changes on a push without another call to street, so initData() has to come
    // before the pushes and dispose() before street goes out of scope.
    street.initData();
    pushLines({{.content = "[i]hi", .userId = 9, .nickName = "Bo"}});
    EXPECT_EQ(street.scrollMsg, "Bo:[\u2060i]hi");
    pushLines({{.type = 100, .content = "win"}});
    // A line of type 100 does not replace the ticker text, just as it leaves the chat previews
    // alone.
    EXPECT_EQ(street.scrollMsg, "Bo:[\u2060i]hi");
    street.dispose();
}

}  // namespace
