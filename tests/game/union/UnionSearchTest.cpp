/*
 * Checks the union search in two stages: first the functions that turn ids, ranks, counts and
 * fashion into row values, with no window, and then the dialog itself. The fixture opens the
 * dialog in its constructor and keeps the pointer, and its helpers hand answers directly to the
 * dialog's context data. Tests tap the buttons, count the messages sent by id and read what is
 * drawn. A join needs a found union first, so tests that look at the join button or the row feed a
 * result beforehand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/StringFormat.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/UnionSearchView.h"
#include "model/TypedId.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/union/UnionFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using vell::ui::ViewType;

TEST(UnionRowTextTest, RankMemberCountAndTypedIds) {
    for (auto [rank, text] :
         {std::pair{0, "9999+"}, {1, "1"}, {9999, "9999"}, {10000, "9999+"}, {-3, "9999+"}})
        EXPECT_EQ(unionRankText(rank), text) << rank;
    // The mark of a full union here is clr=22, whereas the ranking's rows carry clr=3, so the same
    // 30/30 is a different text in the two windows.
    EXPECT_EQ(unionMemberLabel(30, 30), "[clr=22]30/30");
    EXPECT_EQ(unionMemberLabel(29, 30), "29/30");
    // Only plain digits that fit a signed 64-bit number are an id. 9223372036854775807 is the
    // largest; one more gives no id instead of wrapping round. A sign, a blank, a letter or a
    // point anywhere refuses the whole text, while "0" is accepted.
    const struct {
        const char* text;
        std::optional<std::int64_t> id;
    } ids[] = {{"9001", 9001},
               {"0", 0},
               {"9223372036854775807", INT64_MAX},
               {"9223372036854775808", std::nullopt},
               {"", std::nullopt},
               {"-5", std::nullopt},
               {"+5", std::nullopt},
               {" 12", std::nullopt},
               {"12a", std::nullopt},
               {"1.5", std::nullopt}};
    for (const auto& c : ids) EXPECT_EQ(parseTypedId(c.text), c.id) << c.text;
}

// The level, the member counts and the fashion of a union row are counts: one outside a count's range
// (a negative one, or a fashion that is no amount) shows 0.
TEST(UnionRowTextTest, ACountOutsideItsRangeShowsZero) {
    const struct {
        // Used for the level, the member count and the maximum alike. With -1 both halves of the
        // count become 0, and since 0 equals 0 the label also carries the mark of a full union.
        std::int32_t value;
        const char* fashion;
        const char* level;
        const char* members;
        const char* fashionShown;
    } cases[] = {{-1, "-1", "0", "[clr=22]0/0", "0"},
                 {std::numeric_limits<std::int32_t>::min(), "abc", "0", "[clr=22]0/0", "0"},
                 {7, "1200", "7", "[clr=22]7/7", "1200"}};
    for (const auto& c : cases) {
        moraline::UnionDataMsg msg;
        msg.set_lv(c.value);
        msg.set_membernum(c.value);
        msg.set_maxmembernum(c.value);
        msg.set_totalfashion(c.fashion);
        const auto row = UnionCxtData::from(msg);
        EXPECT_EQ(row.level, c.level) << c.value;
        EXPECT_EQ(row.memberTotalLabel, c.members) << c.value;
        // The expected text goes through the same formatter as the row, so the case fixes which
        // amount is shown but not how it is written.
        EXPECT_EQ(row.totalFashion, vell::core::StringFormat::getFashionFormat(c.fashionShown)) << c.value;
    }
}

class UnionSearchTest : public uniontest::UnionFixture {
  protected:
    // An ASSERT cannot end a test from a constructor, so the pointer may be null here and each
    // test that uses it asserts on it first.
    UnionSearchTest() {
        startUnion();
        showUnionSearch(*ui);
        frames(30);
        window = ui->GetGameWindow<UnionSearchView>(ViewType::UnionSearch);
    }
    Bnd::union_::UIUnionSearch* binding() const { return window->getUI<Bnd::union_::UIUnionSearch>(); }
    // The ids are copied into a local first, so that begin and end come from the same container.
    int count(std::int32_t id) const {
        const auto ids = sent();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // Full at 30 of 30 yet with status 1, so a test can see that a full union is still offered for
    // joining. Rank 0 and the bracketed name exercise the fallback text and the removal of markup.
    void found() {
        moraline::SearchUnionResp resp;
        auto* d = resp.mutable_data();
        d->set_unionid(9001);
        d->set_unionname("[b]Silk[/b]");
        d->set_lv(3);
        d->set_banner(2);
        d->set_lordname("Ada");
        d->set_membernum(30);
        d->set_maxmembernum(30);
        d->set_rank(0);
        d->set_totalfashion("1200");
        d->set_status(1);
        window->contextData->SearchUnionResp(resp);
    }
    // Goes past the message delivery, so only the dialog's own handling of the code is tested.
    void applied(int ret) {
        moraline::ApplyJoinUnionResp resp;
        resp.set_ret(ret);
        window->contextData->ApplyJoinUnionResp(resp);
    }

    UnionSearchView* window = nullptr;
};

TEST_F(UnionSearchTest, OnlyADecimalIdIsSearchedAndJoinWaitsForAResult) {
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(binding()->mc_unionInfo->visible());
    // Before any result there is no union to join: the join button is not offered, and nothing goes.
    EXPECT_FALSE(tap(*window, "btn_join"));
    EXPECT_EQ(count(ProtoColID::S_APPLY_JOIN_UNION), 0);
    // Letters, a sign, and twenty digits, which overflow 64 bits. Each tap must land, so that the
    // count of 0 below is the work of the id check and not of a missed button.
    for (const char* bad : {"abc", "-1", "99999999999999999999"}) {
        binding()->input_unionID->setText(bad);
        ASSERT_TRUE(tap(*window, "btn_search"));
    }
    EXPECT_EQ(count(ProtoColID::S_SEARCH_UNION), 0);
    binding()->input_unionID->setText("9001");
    ASSERT_TRUE(tap(*window, "btn_search"));
    // Exactly one in total, which also rules out a late send from the three refused texts.
    EXPECT_EQ(count(ProtoColID::S_SEARCH_UNION), 1);
}

// As drawn, with a union found: no two buttons of the dialog share a pixel, so a tap on one never
// lands on another.
TEST_F(UnionSearchTest, TheDialogsButtonsStandApart) {
    ASSERT_NE(window, nullptr);
    found();
    frames(2);
    auto* b = binding();
    const auto screen = engine::ui::probe::drawn();
    const std::pair<const char*, engine::ui::UiObject*> buttons[] = {
        {"btn_close", b->btn_close}, {"btn_search", b->btn_search}, {"btn_join", b->btn_join}};
    // Starting the inner loop after i compares each pair once and never a button with itself:
    // three buttons give three pairs.
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        for (std::size_t j = i + 1; j < std::size(buttons); ++j) {
            const auto one = drawnlayout::drawnBox(*buttons[i].second, screen);
            const auto other = drawnlayout::drawnBox(*buttons[j].second, screen);
            const auto shared = drawnlayout::intersection(one, other);
            // Both sides must be above zero for an overlap, so buttons that only touch along an
            // edge pass.
            EXPECT_FALSE(shared.width > 0 && shared.height > 0)
                << drawnlayout::describe({buttons[i].first, one}) << " overlaps "
                << drawnlayout::describe({buttons[j].first, other});
        }
}

TEST_F(UnionSearchTest, TheRowShowsTheUnionAndTurnsJoinedOnlyWhenAccepted) {
    ASSERT_NE(window, nullptr);
    found();
    const auto& s = window->contextData->searchData;
    EXPECT_TRUE(binding()->mc_unionInfo->visible());
    EXPECT_EQ(s.rank, "9999+");
    EXPECT_EQ(s.memberTotalLabel, "[clr=22]30/30");
    EXPECT_EQ(s.name.find("[b]"), std::string::npos);
    // Both lambdas look at the drawing again on each call, so they can be asked before and after
    // an answer.
    auto joinShown = [this] { return !engine::ui::probe::drawnOf(*binding()->btn_join).empty(); };
    auto joined = [this] { return engine::ui::probe::drawnText(*binding()->getChild("txt_joined")); };
    EXPECT_TRUE(joinShown()) << "a union that can be joined offers the request";
    EXPECT_EQ(joined(), "");
    EXPECT_EQ(binding()->mc_unionInfo->mc_banner->img_loader->url(), UnionDataMgr::getBannerIcon(2));

    ASSERT_TRUE(tap(*window, "btn_join"));
    EXPECT_EQ(count(ProtoColID::S_APPLY_JOIN_UNION), 1);
    // A refusal leaves the button in place, so the player can ask again.
    applied(12);
    EXPECT_TRUE(joinShown());
    // No frames run between the answer and the checks, so the row has to change within the call
    // itself.
    applied(0);
    EXPECT_FALSE(joinShown()) << "a joined union offers no second request";
    EXPECT_EQ(joined(), "已加入");
}

// Built on the fixture above, so the sweep's cases can use its window pointer and its result
// helper.
struct UnionSearchSweepTest : windowsweep::WindowSweep<UnionSearchTest> {};

TEST_F(UnionSearchSweepTest, TheSearchWithAndWithoutAResultLooksUpNothingItsPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::UnionSearch, "before a search", [this] { showUnionSearch(*ui); }},
        {ViewType::UnionSearch, "a full union found",
         [this] {
             showUnionSearch(*ui);
             // Fetched again after the launcher, because the constructor's pointer may no longer
             // be the window on screen, and the result has to go to the one being swept.
             window = ui->GetGameWindow<UnionSearchView>(ViewType::UnionSearch);
             found();
         }},
    };
    openShown(shown);
    // Comes after the windows were opened, so that warnings raised by either state count.
    failOnWarnings();
}

}  // namespace
