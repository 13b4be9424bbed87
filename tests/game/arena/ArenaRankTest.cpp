// The arena ranking: the own place, the medal pages, the board it takes, the minute-long cache and
// the board id asked for across servers.
#include <gtest/gtest.h>

#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Text.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaRankUIView.h"
#include "model/UserData.h"
#include "tests/game/arena/ArenaFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

class ArenaRankTest : public arenatest::ArenaFixture {
  protected:
    // Builds a ranking answer whose entries are already in order: place i has user id 1000 + i,
    // name "Player i" and score 500 - i, so the first holds 499. `myRank` is independent of the
    // entries, so a test can give place 12 on a board of four. The type is a parameter so that a
    // test can also send a board the screen did not ask for.
    static moraline::GetRankListResp board(std::int32_t type, std::int32_t myRank, int players) {
        moraline::GetRankListResp resp;
        resp.set_myrank(myRank);
        resp.mutable_rankmsg()->set_ranktype(type);
        for (int i = 1; i <= players; ++i) {
            auto* p = resp.mutable_rankmsg()->add_rankinfo();
            p->set_userid(1000 + i);
            p->set_nickname("Player " + std::to_string(i));
            p->set_level(1);
            p->set_value(std::to_string(500 - i));
            p->set_headicon("1");
            p->set_serverid(3);
            p->set_headframe("1");
        }
        return resp;
    }
    // Goes through the launcher as the game does, then runs 30 frames so that the window is up and
    // its request sent. Callers check the result for null before using it.
    ArenaRankUIView* open() {
        showArenaRankUIView(*ui, GameRankType::Local, SubRankType::Arena);
        frames(30);
        return shownWindow<ArenaRankUIView>(ViewType::ArenaRankUI);
    }
    // Moves the server clock instead of waiting. The steps add up: 30 and then 31 put the clock 61
    // seconds ahead.
    void later(std::int64_t seconds) { data->offServerTime += seconds; }
};

TEST_F(ArenaRankTest, TheOwnPlaceReadsUpTo9999) {
    // The cases stand on both edges: 9999 is the last place written out and 10000 the first that
    // is cut. Place 0 also reads "9999+", never "0".
    for (auto [rank, label] : {std::pair{0, "9999+"}, {1, "1"}, {9999, "9999"}, {10000, "9999+"}}) {
        SCOPED_TRACE(rank);
        ArenaRankUICxtData model(GameRankType::Local, SubRankType::Arena);
        model.GetRankListResp(board(5, rank, 1));
        EXPECT_EQ(model.myRankLabel, label);
    }
}

TEST_F(ArenaRankTest, TheFirstThreePlacesWearMedalsAndTheFourthItsNumber) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    // Type 5 is what a local arena board asks for, and the answers that this screen should take
    // carry the same type.
    const auto asked = lastSent<moraline::GetRankListReq>(ProtoColID::S_CR_GET_RANK_DATA);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->ranktype(), 5);
    auto* list = w->getUI<Bnd::rank::UIArenaRankUI>()->list_rank;
    // Tall enough for every row to be drawn.
    list->setSize(list->width(), 4000);
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(5, 12, 4));
    ASSERT_EQ(list->numItems(), 4);
    frames(2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<Bnd::rank::UIRandItem*>(list->getChildAt(i));
        ASSERT_NE(row, nullptr);
        // Places 1 to 3 wear their medals, the others none.
        std::string medal;
        // The name after the last slash is kept, for example "medal_2". It stays empty when no
        // medal is drawn, which is what the fourth row must give.
        for (const auto& e : engine::ui::probe::drawnOf(*row))
            if (e.path.find("/medal_") != std::string::npos) medal = e.path.substr(e.path.rfind('/') + 1);
        EXPECT_EQ(medal, i < 3 ? "medal_" + std::to_string(i + 1) : "");
        // A medal row leaves its number empty, so a place is not shown twice.
        EXPECT_EQ(row->txt_idx->var("value").value_or(""), i == 3 ? "4" : "");
        EXPECT_EQ(row->txt_name->var("value").value_or(""), "Player " + std::to_string(i + 1));
    }
    // The own place comes from the answer's own field: 12 shows although only four players are
    // listed.
    EXPECT_EQ(w->getUI<Bnd::rank::UIArenaRankUI>()->com_myInfo->txt_rank->var("value").value_or(""), "12");
}

// The board reads as a table: each row's place (a medal for the first three), name and score are
// drawn in the columns of their heads.
TEST_F(ArenaRankTest, EachRowsPlaceNameAndScoreAreDrawnUnderTheirHeads) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::rank::UIArenaRankUI>();
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(5, 12, 4));
    ASSERT_EQ(view->list_rank->numItems(), 4);
    frames(2);
    // Taken once after the frames have run, so all cells are measured against the same drawing.
    const auto screen = engine::ui::probe::drawn();
    // Whether the object is drawn with its middle inside the column of a head.
    const auto inColumn = [&](engine::ui::UiObject* cell, engine::ui::UiObject* head) {
        const auto drawn = engine::ui::probe::drawnOf(*cell, screen);
        // A cell that draws nothing fails the check, and `front()` below is not called on an empty
        // list.
        if (drawn.empty()) return false;
        const auto box = drawnlayout::rectOf(drawn.front().rect);
        const auto column = drawnlayout::rootBox(*head);
        // Only the middle counts, so a text wider than its head still passes when it is centred
        // under it.
        const float middle = box.x + box.width / 2;
        return middle >= column.x && middle <= column.right();
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<Bnd::rank::UIRandItem*>(view->list_rank->getChildAt(i));
        ASSERT_NE(row, nullptr);
        auto* place = i < 3 ? row->getChild("medal_" + std::to_string(i + 1)) : row->txt_idx;
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(inColumn(place, view->txt_title1)) << "the place";
        EXPECT_TRUE(inColumn(row->txt_name, view->txt_title2)) << "the name";
        EXPECT_TRUE(inColumn(row->txt_value, view->txt_title3)) << "the score";
    }
}

TEST_F(ArenaRankTest, AnswersForOtherBoardsAreLeftToTheirScreens) {
    auto* w = open();
    ASSERT_NE(w, nullptr);
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(5, 7, 2));
    // This answer differs in type, own place and length. Had the screen taken it, the list would
    // hold five rows and the label would read "1".
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(1, 1, 5));
    EXPECT_EQ(w->contextData->listData.size(), 2u);
    EXPECT_EQ(w->contextData->myRankLabel, "7");
}

TEST_F(ArenaRankTest, TheBoardIsKeptForAMinute) {
    ASSERT_NE(open(), nullptr);
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(5, 7, 2));
    ui->DestroyWindow({ViewType::ArenaRankUI});
    later(30);
    auto* again = open();
    ASSERT_NE(again, nullptr);
    // Nothing was delivered after the second opening, so the two rows can only come from the first
    // answer.
    EXPECT_EQ(again->contextData->listData.size(), 2u) << "the stored board shows at once";
    EXPECT_EQ(sentCount(ProtoColID::S_CR_GET_RANK_DATA), 1u);
    ui->DestroyWindow({ViewType::ArenaRankUI});
    // Now 61 seconds have passed since the answer, just over the minute, so opening asks the
    // server again.
    later(31);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_CR_GET_RANK_DATA), 2u);
}

TEST_F(ArenaRankTest, AcrossServersTheArenaBoardIs25) {
    for (auto sub : {SubRankType::Arena, SubRankType::CrossArena}) {
        // With the cross-server type, the model turns a plain `Arena` into `CrossArena` and leaves
        // `CrossArena` as it is.
        ArenaRankUICxtData model(GameRankType::Cross, sub);
        EXPECT_EQ(model.subRankType, SubRankType::CrossArena);
    }
}

TEST_F(ArenaRankTest, TheOwnScoreIsReadWhenTheScreenOpens) {
    moraline::CurrencyMsg score;
    score.set_itemid(17);
    score.set_value(640);
    data->userData().updateData(score);
    auto* w = open();
    ASSERT_NE(w, nullptr);
    score.set_value(700);
    // The score changes between the opening and the answer. Both checks still expect 640, so
    // neither the update nor the answer may refresh the score of an open screen.
    data->userData().updateData(score);
    deliver(ProtoColID::S_CR_GET_RANK_DATA, board(5, 7, 2));
    EXPECT_EQ(w->contextData->myScore, "640");
    EXPECT_EQ(w->getUI<Bnd::rank::UIArenaRankUI>()->com_myInfo->txt_score->var("value").value_or(""), "640");
}

}  // namespace
