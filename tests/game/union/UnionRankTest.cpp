/*
 * Follows the union ranking window from the request sent on opening, through a delivered answer,
 * to the rows it draws. One helper builds a union as the server would send it, and another packs
 * such unions and an optional own union into an answer. The tests then compare the context data
 * with what the probe reports as drawn, since a row can hold the right data and still draw the
 * wrong part. The window must be open before an answer is delivered, and frames must run before
 * drawn rows are read.
 */
#include <gtest/gtest.h>

#include "engine/ui/Probe.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/rank/UnionRankView.h"
#include "tests/game/union/UnionBuildingsFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

// Name and lord are derived from the id, so id 12 gives "u12" and "lord12", which later checks
// rely on. The defaults describe a union that can be joined: 10 of 30 members and status 1.
moraline::UnionDataMsg ranked(std::int64_t id, std::int32_t rank, std::int32_t members = 10,
                              std::int32_t maxMembers = 30, std::int32_t status = 1) {
    moraline::UnionDataMsg u;
    u.set_unionid(id);
    u.set_unionname("u" + std::to_string(id));
    u.set_lv(2);
    u.set_banner(1);
    u.set_lordname("lord" + std::to_string(id));
    u.set_membernum(members);
    u.set_outermanifesto("hello");
    u.set_rank(rank);
    u.set_totalfashion("1500");
    u.set_maxmembernum(maxMembers);
    u.set_status(status);
    return u;
}

class UnionRankTest : public uniontest::UnionBuildingsFixture {
  protected:
    // Gives null if the window is not shown after its frames, so callers assert on the result
    // before using it.
    UnionRankView* openRank() {
        showUnionRank(*ui);
        frames(30);
        return window<UnionRankView>(ViewType::UnionRank);
    }
    // A null own union leaves that field unset in the message, which is how a player outside any
    // union is told apart from one whose union has rank 0.
    void answer(std::initializer_list<moraline::UnionDataMsg> rows, const moraline::UnionDataMsg* mine) {
        moraline::UnionRankInfoResp resp;
        for (const auto& r : rows) *resp.add_data() = r;
        if (mine) *resp.mutable_mydata() = *mine;
        deliver(ProtoColID::S_UNION_RANK_INFO, resp);
        frames(2);
    }
};

TEST_F(UnionRankTest, TheRankTextAndRowPageFollowTheRank) {
    const struct {
        std::int32_t rank;
        const char* text;
        int page;
    } cases[] = {{1, "1", 0},       {2, "2", 1},         {3, "3", 2},    {4, "4", 3},
                 {9999, "9999", 3}, {10000, "9999+", 3}, {0, "9999+", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(unionRankText(c.rank), c.text) << c.rank;
        // The page is worked out from the text, not from the number: 10000 becomes "9999+", which
        // is none of "1", "2" or "3" and so lands on page 3.
        EXPECT_EQ(unionRankPage(unionRankText(c.rank)), c.page) << c.rank;
    }
}

TEST_F(UnionRankTest, TheRankingListsTheRowsAndTheOwnUnionApart) {
    auto* w = openRank();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_UNION_RANK_INFO), 1u);
    auto* b = w->view();
    // The own union's row, drawn only for a player in a union.
    const auto ownRowDrawn = [b] { return !engine::ui::probe::drawnText(*b->txt_idx).empty(); };
    EXPECT_FALSE(ownRowDrawn());

    // Full and with status 0, so the row must show the coloured count and offer no application.
    // The bracketed name checks that markup does not get through to the row.
    auto full = ranked(11, 1, 30, 30, 0);
    full.set_unionname("[b]Loom[/b]");
    auto mine = ranked(12, 0);
    answer({full, ranked(13, 2, 29, 30), ranked(14, 3), ranked(15, 4, 10, 30, 2)}, &mine);
    // A reference into the context data's list, taken after the answer has filled it.
    const auto& rows = *w->contextData->rankListData;
    ASSERT_EQ(rows.size(), 4u);
    // The colour mark appears when the count reaches the maximum: 30 of 30 has it, 29 of 30 has
    // not.
    EXPECT_EQ(rows[0].memberTotalLabel, "[clr=3]30/30");
    EXPECT_EQ(rows[1].memberTotalLabel, "29/30");
    EXPECT_EQ(rows[0].name.find("[b]"), std::string::npos) << rows[0].name;
    // The manifesto "hello" was sent with this union, yet the row is expected to leave it empty.
    EXPECT_TRUE(rows[0].outerManifesto.empty());
    EXPECT_EQ(rows[0].status, UnionApplyStatus::CannotJoin);
    EXPECT_EQ(rows[1].status, UnionApplyStatus::CanJoin);
    ASSERT_EQ(b->list_rank->numChildren(), 4);
    frames(2);
    // The first three rows wear their medals, the fourth its number.
    for (int i = 0; i < 4; ++i) {
        auto* item = row<Bnd::rank::UIUnionRandItem>(b->list_rank, i);
        ASSERT_NE(item, nullptr);
        // Places 1 to 3 show their medals, the others their number; the row offers to apply only
        // while it can be joined.
        std::string medal;
        // Keeps the last part of a drawn path, so one ending in "/medal_2" gives "medal_2". With
        // no medal drawn the string stays empty, as the fourth row needs.
        for (const auto& e : engine::ui::probe::drawnOf(*item))
            if (e.path.find("/medal_") != std::string::npos) medal = e.path.substr(e.path.rfind('/') + 1);
        EXPECT_EQ(medal, i < 3 ? "medal_" + std::to_string(i + 1) : "") << i;
        EXPECT_EQ(engine::ui::probe::drawnText(*item->txt_idx), i == 3 ? "4" : "") << i;
        EXPECT_EQ(engine::ui::probe::drawnOf(*item->btn_join).empty(),
                  rows[i].status != UnionApplyStatus::CanJoin)
            << i;
    }
    // A union applied to says so where its apply button stood.
    EXPECT_NE(engine::ui::probe::drawnText(*row<Bnd::rank::UIUnionRandItem>(b->list_rank, 3)).find("已申请"),
              std::string::npos);
    EXPECT_EQ(engine::ui::probe::drawnText(*row<Bnd::rank::UIUnionRandItem>(b->list_rank, 0)).find("已申请"),
              std::string::npos);
    // Reads the variable given to the text, where the colour mark is still visible as characters.
    EXPECT_EQ(row<Bnd::rank::UIUnionRandItem>(b->list_rank, 0)->txt_member->var("value").value_or(""),
              "[clr=3]30/30");

    // The own union: the rank 0 reads 9999+, no member count, no apply state.
    const auto& own = w->contextData->myRankData;
    // The message held 10 of 30 members and status 1, the same as a joinable list row, so the
    // empty count and the refused status come from treating the own union differently.
    EXPECT_EQ(own.unionId, 12);
    EXPECT_TRUE(own.memberTotalLabel.empty());
    EXPECT_EQ(own.status, UnionApplyStatus::CannotJoin);
    frames(2);
    EXPECT_TRUE(ownRowDrawn());
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_idx), "9999+");
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_leader), "lord12");

    // An answer without the own union keeps the row; an empty one empties the list.
    w->contextData->UnionRankInfoReq();
    // Covers both cases at once: no rows, and no own union.
    answer({}, nullptr);
    EXPECT_TRUE(w->contextData->rankListData->empty());
    EXPECT_EQ(b->list_rank->numChildren(), 0);
    EXPECT_EQ(w->contextData->myRankData.unionId, 12);
}

TEST_F(UnionRankTest, ApplyingSendsOneApplicationAndAsksForTheRankingOnceMore) {
    auto* w = openRank();
    ASSERT_NE(w, nullptr);
    answer({ranked(21, 1), ranked(22, 2)}, nullptr);
    frames(2);
    EXPECT_EQ(engine::ui::probe::drawnText(*w->view()->txt_idx), "") << "a player outside any union";
    auto* second = row<Bnd::rank::UIUnionRandItem>(w->view()->list_rank, 1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*second->btn_join));
    EXPECT_EQ(sentCount(ProtoColID::S_APPLY_JOIN_UNION), 1u);
    const auto sent = lastSent<moraline::ApplyJoinUnionReq>(ProtoColID::S_APPLY_JOIN_UNION);
    ASSERT_TRUE(sent);
    // The id must come from the pressed row: the second row holds union 22, while its rank is 2
    // and its index 1.
    EXPECT_EQ(sent->unionid(), 22);
    // Still only the request made on opening, as no answer to the application has arrived yet.
    EXPECT_EQ(sentCount(ProtoColID::S_UNION_RANK_INFO), 1u);
    // Refused or not, the ranking is asked for again, once.
    moraline::ApplyJoinUnionResp refused;
    // Any code other than 0 would do for a refusal; the new ranking request must follow all the
    // same.
    refused.set_ret(17);
    deliver(ProtoColID::S_APPLY_JOIN_UNION, refused);
    EXPECT_EQ(sentCount(ProtoColID::S_UNION_RANK_INFO), 2u);
    EXPECT_EQ(sentCount(ProtoColID::S_APPLY_JOIN_UNION), 1u);
}

// The player sees what the window is at its top, below the top bar, and reads each union's name
// apart from its level, in the list and in the own row.
TEST_F(UnionRankTest, TheRankingIsHeadedByItsTitleAndEachNameReadsApartFromItsLevel) {
    auto* w = openRank();
    ASSERT_NE(w, nullptr);
    auto mine = ranked(12, 7);
    // The same union is sent both as a list row and as the own one.
    answer({ranked(11, 1), ranked(12, 7)}, &mine);
    auto* b = w->view();
    ASSERT_TRUE(b && b->txt_title);
    const auto screen = engine::ui::probe::drawn();
    // The top 120 units are left to the top bar. Taking the same 120 off the height keeps the
    // area's lower edge at the window's own.
    const engine::ui::Rect header{0, 120, b->width(), b->height() - 120};
    EXPECT_EQ(drawnlayout::headingFault(*b->txt_title, header, screen), std::nullopt);

    auto* first = row<Bnd::rank::UIUnionRandItem>(b->list_rank, 0);
    ASSERT_NE(first, nullptr);
    for (const auto& [name, text] : {std::pair{"u11", first->txt_name}, {"u12", b->txt_name}}) {
        const auto drawn = engine::ui::probe::drawnText(*text);
        // The space after the name is what matters: a level 2 set directly against "u11" would
        // read "u112" and fail here.
        EXPECT_TRUE(drawn.starts_with(std::string(name) + " ")) << drawn;
        EXPECT_NE(drawn.find('2'), std::string::npos) << "the level: " << drawn;
    }
    // Compared with an empty list rather than tested for emptiness, so a failure prints the faults
    // found.
    EXPECT_EQ(drawnlayout::readingFaults(*b), std::vector<std::string>{});
}

}  // namespace
