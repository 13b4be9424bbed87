// The rules of the mini-game activity pages: the daily window and the page status, the ranking
// preview and rank texts, the rank reward tiers and their status, the reward track's bars and rows,
// and the top track's price.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "model/ActivityPageRules.h"
#include "tests/content/TableFixture.h"
#include "tests/core/EngineFixture.h"

namespace {

using namespace minipages;

constexpr std::int64_t kDay = 86400;
// At 20000 whole days this is 1728000000 seconds, so the dates the tests place a few days around
// it still fit the 32-bit casts in activity().
constexpr std::int64_t kZero = 20000 * kDay;  // a midnight
// Both are seconds after midnight, 36000 and 79200. They must agree with the "10:00-22:00" of
// activity()'s default parameters, since the window test compares the parsed text with them.
constexpr std::int32_t kOpen = 10 * 3600, kClose = 22 * 3600;

// Parameters are read by position: 0 is the recharge item's id, 1 the extra reward text and 3 the
// daily window. A test that passes a shorter list thereby leaves the later ones unset, which is a
// case of its own.
moraline::ActivityInfo activity(std::int64_t start, std::int64_t end, std::int64_t endReward,
                                std::vector<std::string> param = {"7", "", "", "10:00-22:00"}) {
    moraline::ActivityInfo info;
    info.set_id(9001);
    info.set_type(90001);
    info.set_starttime(static_cast<std::int32_t>(start));
    info.set_endtime(static_cast<std::int32_t>(end));
    info.set_endrewardtime(static_cast<std::int32_t>(endReward));
    for (auto& p : param) info.add_param(p);
    return info;
}

// The reward text is "id,count" entries joined by ";". What params means depends on the type:
// first and last rank for the rank types, one threshold for Normal and TOP.
void addCondition(moraline::ActivityInfo& info, int type, int id, const std::string& reward,
                  std::vector<std::string> params) {
    auto* c = info.add_condition();
    c->set_type(type);
    c->set_id(id);
    c->set_reward(reward);
    for (auto& p : params) c->add_paramlist(p);
}

// An entry belongs to the condition with the same type and id, so both must match those given to
// addCondition. A status of 2 stands for a reward already claimed, as the rank status test shows.
void addUser(moraline::UserActivityData& user, int type, int id, const std::string& value, int status) {
    auto* c = user.add_conditiondata();
    c->set_type(type);
    c->set_id(id);
    c->set_value(value);
    c->set_status(status);
}

class ActivityPageRulesTest : public EngineFixture {
  protected:
    // Looks for a part of a logged line, because the messages carry more than the piece a test
    // cares about. It searches everything gathered since errors was last cleared, so clear it
    // before the call under test.
    bool errorContains(std::string_view text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ActivityPageRulesTest, TheDailyWindowDecidesStatusAndCountdown) {
    struct Case {
        const char* what;
        std::int64_t now, start, end, endReward;
        std::optional<PageStatus> status;
        std::int64_t countdown;
    };
    // The activity runs from five days before the reference midnight to five days after it, with
    // one more day for collecting rewards.
    const std::int64_t start = kZero - 5 * kDay, end = kZero + 5 * kDay, reward = end + kDay;
    for (const auto& c : {
             // Here the hour lies inside the window but the activity starts only at the next
             // midnight. The countdown goes to the first opening, not to the start: 86400 + 36000
             // - 36060 = 86340, which is kDay - 60. The later rows fix the edges: the opening
             // second already plays, while the closing second already waits 43200 seconds for
             // tomorrow's opening, and the end of the reward period gives no clock at all.
             Case{"before the start, whatever the hour", kZero + kOpen + 60, kZero + kDay, end, reward,
                  PageStatus::Waiting, kDay - 60},
             Case{"before today's opening", kZero + 3600, start, end, reward, PageStatus::Waiting,
                  kOpen - 3600},
             Case{"at the opening", kZero + kOpen, start, end, reward, PageStatus::Playing, kClose - kOpen},
             Case{"at the closing", kZero + kClose, start, end, reward, PageStatus::Waiting,
                  kOpen + kDay - kClose},
             Case{"at the end", end, start, end, reward, PageStatus::Rewarding, reward - end},
             Case{"after the reward period", reward, start, end, reward, std::nullopt, 0},
         }) {
        // The midnight stays kZero even for the rows whose time is days later, so the end and
        // reward rows show that those dates are decided without regard to the daily window.
        const auto clock = pageClock(c.now, kZero, activity(c.start, c.end, c.endReward), {kOpen, kClose});
        ASSERT_EQ(clock.has_value(), c.status.has_value()) << c.what;
        // Past the reward period both sides are empty, and reading either one below would be
        // undefined.
        if (!clock) continue;
        EXPECT_EQ(clock->status, *c.status) << c.what;
        EXPECT_EQ(clock->countdown, c.countdown) << c.what;
    }
    // A window closing before it opens is never open.
    for (std::int64_t hour = 0; hour < 24; ++hour)
        EXPECT_NE(pageClock(kZero + hour * 3600, kZero, activity(start, end, reward), {22 * 3600, 2 * 3600})
                      ->status,
                  PageStatus::Playing);
}

TEST_F(ActivityPageRulesTest, ABadDailyWindowIsLoggedAndGivesNone) {
    // Only three parameters, so there is no entry at position 3. This case has its own message,
    // checked word for word next.
    EXPECT_FALSE(dailyWindow(activity(0, 1, 2, {"7", "", ""})));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "活动没有配置时间段"), errors.end());
    // In turn: no closing time, hours without minutes, an hour that is no number, and an entry
    // that is present but empty. Errors are cleared for each, so every text has to log something
    // itself.
    for (const char* text : {"10:00", "10-22", "ab:00-22:00", ""}) {
        errors.clear();
        EXPECT_FALSE(dailyWindow(activity(0, 1, 2, {"7", "", "", text}))) << text;
        EXPECT_FALSE(errors.empty()) << text;
    }
    const auto window = dailyWindow(activity(0, 1, 2));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->open, kOpen);
    EXPECT_EQ(window->close, kClose);
}

TEST_F(ActivityPageRulesTest, ThePreviewFillsOnlyRowsWhoseRankMatchesAndEscapesNames) {
    moraline::RespActivityRankData answer;
    // Rank 3 is put second in the answer, at the position of the preview's second row. That row
    // wants rank 2, so it must stay "none" rather than show Tobi.
    for (auto [rank, name] : {std::pair{1, "[color=6]Mira"}, std::pair{3, "Tobi"}}) {
        auto* row = answer.add_data();
        row->set_rankidx(rank);
        row->set_name(name);
        row->set_value(std::to_string(100 * rank));
    }
    const auto rows = rankPreview(answer, "none");
    // The preview has four rows however few the answer holds.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].idx, "1");
    EXPECT_EQ(rows[0].score, "100");
    // The name comes from a player and is shown as rich text, so its markup must not survive as a
    // tag. Only the absence of the tag is checked, not the exact escaped form.
    EXPECT_EQ(rows[0].name.find("[color"), std::string::npos) << rows[0].name;
    // Row 2 (index 1) meets a wrong rank, and the last two have no entry at their position. All
    // keep their own number and show the placeholder twice.
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(rows[k].idx, std::to_string(k + 1));
        EXPECT_EQ(rows[k].name, "none");
        EXPECT_EQ(rows[k].score, "none");
    }
    // Rank 0 means unranked. The largest rank written out is 9999, and from 10000 on the text
    // stays "9999+".
    for (auto [rank, text] : {std::pair{0, "none"}, {9999, "9999"}, {10000, "9999+"}, {123456, "9999+"}})
        EXPECT_EQ(rankText(rank, "none"), text) << rank;
}

TEST_F(ActivityPageRulesTest, AScoreThatIsNoAmountShowsZeroInThePreviewAndTheOwnLine) {
    // Negative numbers, exponent notation and empty text are not amounts. "0" is one, so it shows
    // the same as the refused texts but without an error.
    for (const auto& [score, shown] :
         {std::pair{"880", "880"}, std::pair{"0", "0"}, std::pair{"-1", "0"}, std::pair{"-2147483648", "0"},
          std::pair{"-9223372036854775808", "0"}, std::pair{"1e9", "0"}, std::pair{"", "0"}}) {
        SCOPED_TRACE(score);
        moraline::RespActivityRankData answer;
        auto* row = answer.add_data();
        // Rank 1 lets the preview's first row find the entry, and user id 6 lets ownScore find the
        // same one.
        row->set_rankidx(1);
        row->set_userid(6);
        row->set_value(score);
        errors.clear();
        EXPECT_EQ(rankPreview(answer, "none")[0].score, shown);
        EXPECT_EQ(ownScore(answer, 6), shown);
        // An error is expected exactly when the shown text differs from the score. The std::string
        // is needed because comparing two char pointers would compare addresses.
        EXPECT_EQ(errors.empty(), std::string(score) == shown) << ::testing::PrintToString(errors);
    }
}

TEST_F(ActivityPageRulesTest, TiersCutRewardsInFivesAndTakeTheExtraLineFirst) {
    std::string twelve;
    // Builds "4001,1;4002,1;" and so on up to 4012, twelve entries, so that cutting in fives
    // leaves a remainder.
    for (int k = 1; k <= 12; ++k) twelve += (twelve.empty() ? "" : ";") + std::to_string(4000 + k) + ",1";
    auto info = activity(0, 1, 2, {"7", "6069,1;6070,2", "", "10:00-22:00"});
    // Id 2 is added before id 1, yet the tier of id 1 is expected first, so the result does not
    // follow the order of adding.
    addCondition(info, ConditionType::Single_Rank, 2, "4001,1;4002,1;4003,1;4004,1;4005,1", {"4", "10"});
    addCondition(info, ConditionType::Single_Rank, 1, twelve, {"4", "4"});
    addCondition(info, ConditionType::Total_Rank, 1, "4001,1", {"1", "3"});
    const auto single = rankTiers(info, ConditionType::Single_Rank);
    ASSERT_EQ(single.size(), 2u);
    // Equal first and last ranks collapse to one number, while 4 and 10 give "4-10" below.
    EXPECT_EQ(single[0].name, "4");
    ASSERT_EQ(single[0].rewardList.size(), 4u);  // the extra line, then 5, 5, 2
    EXPECT_EQ(single[0].rewardList[0].rewardList.size(), 2u);
    EXPECT_EQ(single[0].rewardList[1].rewardList.size(), 5u);
    EXPECT_EQ(single[0].rewardList[3].rewardList.size(), 2u);
    EXPECT_EQ(single[1].name, "4-10");
    // The second tier gets no extra line, and its five rewards fill one line exactly without an
    // empty one after it.
    ASSERT_EQ(single[1].rewardList.size(), 1u);
    EXPECT_EQ(single[1].rewardList[0].rewardList.size(), 5u);
    EXPECT_EQ(rankTiers(info, ConditionType::Total_Rank)[0].rewardList.size(), 2u);  // each tab's first tier
    EXPECT_EQ(lastRewardedRank(info, ConditionType::Single_Rank), 10);
    // A malformed entry of the extra text or the reward text is left out and logged with its text; the
    // tier keeps what it can show.
    auto bad = activity(0, 1, 2, {"7", "6069;x", "", "10:00-22:00"});
    addCondition(bad, ConditionType::Single_Rank, 1, "4001,1;oops", {"1", "1"});
    errors.clear();
    const auto kept = rankTiers(bad, ConditionType::Single_Rank);
    ASSERT_EQ(kept.size(), 1u);
    // Both entries of the extra text are bad, so no extra line is made, not even an empty one. The
    // single line left is the tier's own.
    ASSERT_EQ(kept[0].rewardList.size(), 1u);
    ASSERT_EQ(kept[0].rewardList[0].rewardList.size(), 1u);
    EXPECT_EQ(kept[0].rewardList[0].rewardList[0].itemId, "4001");
    for (const char* text :
         {"\"6069;x\": entry \"6069\"", "\"6069;x\": entry \"x\"", "\"4001,1;oops\": entry \"oops\""})
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.find(text) != std::string::npos; }),
                  1)
            << text << ::testing::PrintToString(errors);
    // An empty extra text and a missing parameter both mean no extra line. The daily window is
    // missing here too, which the tiers do not need.
    for (auto param : {std::vector<std::string>{"7", ""}, std::vector<std::string>{"7"}}) {
        auto plain = activity(0, 1, 2, param);
        addCondition(plain, ConditionType::Single_Rank, 1, "4001,1", {"1", "1"});
        EXPECT_EQ(rankTiers(plain, ConditionType::Single_Rank)[0].rewardList.size(), 1u);
    }
}

TEST_F(ActivityPageRulesTest, ATierRankOrThresholdThatIsNoneIsRefusedAndShowsNone) {
    struct Case {
        std::vector<std::string> ranks;
        const char* name;             // the tier shown
        std::optional<int> lastRank;  // the last rewarded rank
        const char* refusal;          // empty: none
    };
    // The name needs both ranks, but the last rewarded rank needs only the second. So
    // "-2147483648" with "3" shows no name and still gives 3, while "1" with "-1" gives neither.
    for (const Case& c :
         {Case{{"2", "3"}, "2-3", 3, ""}, Case{{"5", "5"}, "5", 5, ""},
          Case{{"-2147483648", "3"}, "", 3, "rank -2147483648 is outside 1..2147483647"},
          Case{{"1", "-1"}, "", std::nullopt, "rank -1 is outside 1..2147483647"},
          Case{{"0", "0"}, "", std::nullopt, "rank 0 is outside"},
          Case{{"9223372036854775807", "1"}, "", 1, "rank \"9223372036854775807\" is no number"},
          Case{{"1", "1\n\x1b"}, "", std::nullopt, "is no number"}}) {
        SCOPED_TRACE(c.ranks[0] + "," + c.ranks[1]);
        auto info = activity(0, 1, 2);
        addCondition(info, ConditionType::Single_Rank, 1, "4001,1", c.ranks);
        errors.clear();
        const auto tiers = rankTiers(info, ConditionType::Single_Rank);
        ASSERT_EQ(tiers.size(), 1u);
        EXPECT_EQ(tiers[0].name, c.name);
        EXPECT_EQ(lastRewardedRank(info, ConditionType::Single_Rank), c.lastRank);
        if (*c.refusal) {
            EXPECT_TRUE(errorContains(c.refusal)) << ::testing::PrintToString(errors);
        }
        // Runs for the good rows too, where the refusal is empty, and there it demands that no
        // message about a rank was logged.
        EXPECT_EQ(errorContains("rank"), *c.refusal != 0) << ::testing::PrintToString(errors);
    }
    // A refused threshold blanks the score but keeps the row and its point, so the reward is still
    // listed. The last text begins with a digit, yet the control characters after it make it no
    // number.
    for (const auto& [threshold, shown] : {std::pair{"100", "100"}, std::pair{"-1", ""},
                                           std::pair{"-9223372036854775808", ""}, std::pair{"1\n\x1b", ""}}) {
        SCOPED_TRACE(threshold);
        auto info = activity(0, 1, 2);
        addCondition(info, ConditionType::Normal, 1, "4001,2", {threshold});
        moraline::UserActivityData user;
        user.add_value("50");
        errors.clear();
        const auto track = rewardTrack(info, user);
        ASSERT_EQ(track.rows.size(), 1u);
        EXPECT_EQ(track.rows[0].score, shown);
        EXPECT_EQ(track.points[0].score, shown);
        EXPECT_EQ(errorContains("threshold"), !*shown) << ::testing::PrintToString(errors);
    }
}

TEST_F(ActivityPageRulesTest, TheRankStatusFollowsTimeRankAndClaims) {
    const std::int64_t start = kZero - kDay, end = kZero + kDay, reward = end + kDay, opening = kZero + kOpen;
    const RankTexts texts{"wait", "on", "nothing", "short"};
    moraline::UserActivityData user;
    // The single reward is already claimed and the total one is not, so at the same time and rank
    // the two tabs must come out differently.
    addUser(user, ConditionType::Single_Rank, 1, "0", 2);
    addUser(user, ConditionType::Total_Rank, 1, "0", 0);
    struct Case {
        const char* what;
        std::int64_t now;
        std::int32_t rank;
        bool copy;
        RankStatus single, total;
    };
    // The 10 passed below is the last rewarded rank and is included: rank 10 gets its reward, 11
    // does not. Rank 0 is below 10 as a number but means unranked, so it gets nothing. The copy
    // flag matters during play, where an unranked player has NoCondition instead of Begining.
    for (const auto& c : {
             Case{"before the start", start - 1, 1, false, RankStatus::NotBegin, RankStatus::NotBegin},
             Case{"a second before the opening", opening - 1, 1, false, RankStatus::NotBegin,
                  RankStatus::NotBegin},
             Case{"at the opening", opening, 0, false, RankStatus::Begining, RankStatus::Begining},
             Case{"copy, unranked during play", opening, 0, true, RankStatus::NoCondition,
                  RankStatus::NoCondition},
             Case{"copy, ranked during play", opening, 10, true, RankStatus::Begining, RankStatus::Begining},
             Case{"rewarded at the last rank", end, 10, false, RankStatus::Already, RankStatus::EndReward},
             Case{"one rank too low", end, 11, false, RankStatus::NotGet, RankStatus::NotGet},
             Case{"not ranked", end, 0, false, RankStatus::NotGet, RankStatus::NotGet},
         }) {
        TabStatus single, total;
        rankStatus(c.now, opening, activity(start, end, reward), &user, c.rank, 10, texts, c.copy, single,
                   total);
        EXPECT_EQ(single.status, c.single) << c.what;
        EXPECT_EQ(total.status, c.total) << c.what;
    }
    // Once the reward period is over the call leaves both tabs as they were. They start with
    // values of their own so that any writing would show.
    TabStatus single{"kept", RankStatus::Already}, total{"kept", RankStatus::NotGet};
    rankStatus(reward, opening, activity(start, end, reward), &user, 1, 10, texts, false, single, total);
    EXPECT_EQ(single.status, RankStatus::Already);
    EXPECT_EQ(total.tips, "kept");
}

TEST_F(ActivityPageRulesTest, AZeroStepIsFullAtOrAboveItsThresholdElseEmpty) {
    struct Case {
        double current, threshold, previous, fill;
    };
    // The fill is (current - threshold) / (threshold - previous), so it is 0 on reaching the
    // threshold and negative before it: 150 with 200 after 100 gives -50 / 100 = -0.5. It is not
    // clamped. When threshold and previous are equal the division is impossible, and the result is
    // 1 or 0 by whether current has reached the threshold.
    for (const auto& c :
         {Case{150, 100, 0, 0.5}, Case{150, 200, 100, -0.5}, Case{150, 300, 200, -1.5}, Case{0, 0, 0, 1},
          Case{5, 0, 0, 1}, Case{300, 300, 300, 1}, Case{299, 300, 300, 0}}) {
        EXPECT_DOUBLE_EQ(trackProgress(c.current, c.threshold, c.previous), c.fill)
            << c.current << " over " << c.previous << ".." << c.threshold;
    }
}

TEST_F(ActivityPageRulesTest, TrackRowsPairNormalAndTopRewardsWithTheirStatuses) {
    auto info = activity(0, 1, 2);
    addCondition(info, ConditionType::Normal, 1, "4001,2", {"100"});
    // Both steps share the threshold 100, which makes the second step's length zero and brings the
    // rule of the test above into the track.
    addCondition(info, ConditionType::Normal, 2, "4001,5;4002,1", {"100"});
    addCondition(info, ConditionType::TOP, 1, "6069,1", {"100"});
    addCondition(info, ConditionType::TOP, 2, "6070,1", {"100"});
    moraline::UserActivityData user;
    // This is the player's overall value, used for the progress. The values in the entries below
    // belong to single conditions and decide the colour of each point.
    user.add_value("100");
    addUser(user, ConditionType::Normal, 1, "100", 2);
    addUser(user, ConditionType::TOP, 1, "100", 1);
    addUser(user, ConditionType::Normal, 2, "150", 1);
    addUser(user, ConditionType::TOP, 2, "150", 0);
    const auto track = rewardTrack(info, user);
    // Four conditions make two rows, because Normal and TOP conditions with the same id share one.
    ASSERT_EQ(track.rows.size(), 2u);
    EXPECT_EQ(track.rows[1].normalRewardList.size(), 2u);
    EXPECT_EQ(track.rows[1].normalRewardList[0].status, 1);
    EXPECT_EQ(track.rows[0].topRewardList[0].itemId, "6069");
    EXPECT_EQ(track.points[0].status, ActivityProgressStatus::Blue);    // value equals the threshold
    EXPECT_EQ(track.points[1].status, ActivityProgressStatus::Yellow);  // value above it
    EXPECT_DOUBLE_EQ(track.points[1].progress, 1);                      // the same threshold again
    EXPECT_TRUE(track.points[1].isLast);
    EXPECT_TRUE(track.claimable);
    // Counts single rewards over both tracks: 1 + 2 normal ones and 1 + 1 top ones.
    EXPECT_EQ(trackItems(info, &user).size(), 5u);
    struct Page {
        int normal, top, page;
    };
    // The page is chosen by how many normal and top rewards a row has. Two top rewards give page 4
    // with or without a normal one, while two normal ones give 2 alone and 3 beside a top one.
    for (const auto& p :
         {Page{0, 0, 0}, Page{1, 1, 1}, Page{2, 1, 3}, Page{1, 2, 4}, Page{0, 2, 4}, Page{2, 0, 2}})
        EXPECT_EQ(trackRowPage(p.normal, p.top), p.page) << p.normal << "/" << p.top;
}

TEST_F(ActivityPageRulesTest, TheTopTrackPriceComesFromTheRechargeRowsOrIsLogged) {
    vellGameData::TC_RECHARGE_ITEM_ARRAY items;
    auto* item = items.add_items();
    item->set_id(7);
    // The price is found in two steps: the activity's first parameter "7" names this row, whose
    // recharge id 3 names the price row. Both tables must be in place before the lookups.
    item->set_recharge_id(3);
    vell::test::putTable(items);
    vellGameData::TC_RECHARGE_ARRAY prices;
    auto* price = prices.add_items();
    price->set_id(3);
    price->set_amount(99);
    price->set_amount_rmb("¥0.99");
    vell::test::putTable(prices);
    EXPECT_EQ(topTrackAmount(activity(0, 1, 2)), 99);
    EXPECT_EQ(topTrackLabel(activity(0, 1, 2)), "¥0.99");
    // "x7" is no number, and "8" is a number without a row. Both give no amount and an error.
    for (const char* bad : {"x7", "8"}) {
        errors.clear();
        EXPECT_FALSE(topTrackAmount(activity(0, 1, 2, {bad, "", "", "10:00-22:00"}))) << bad;
        EXPECT_FALSE(errors.empty()) << bad;
    }
    // Zeros at the end of the fraction are dropped along with a bare point, so 600 gives "6" and
    // 150 gives "1.5". A zero inside it stays: 1005 gives "10.05".
    for (auto [amount, text] : {std::pair{600, "6"}, {99, "0.99"}, {150, "1.5"}, {0, "0"}, {1005, "10.05"}})
        EXPECT_EQ(hundredths(amount), text) << amount;
}

}  // namespace
