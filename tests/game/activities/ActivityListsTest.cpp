// The limited-time, ranking and recharge activity windows: their phase, rank, progress and sort
// rules, the requests they send and the replies and pushes they follow, on small tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "core/AudioMgr.h"
#include "core/Language.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/limited/LimitTimeActivityViews.h"
#include "game/activities/lists/ActivityListRules.h"
#include "game/activities/ranking/RankingActivityDetailView.h"
#include "game/activities/ranking/RankingActivityView.h"
#include "game/activities/recharge/RechargeActivityView.h"
#include "model/ActivityDataMgr.h"
#include "model/HeadIconLoader.h"
#include "model/RedPointSys.h"
#include "model/RedPointUI.h"
#include "tests/game/DrawnCounts.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"

namespace {

using vell::core::Language;
using vell::ui::ViewType;
using Detail = RankingActivityDetailViewCxtData;
using Recharge = ReChargeActivityViewCxtData;
using Goals = LimitTimeActivityDetailViewCxtData;

// Noon UTC on day 20000 of the epoch, which is 1728043200. It still fits 32 bits, so activity()
// can narrow times around it, a day or two either way, without loss. Tests write their phases as
// offsets from this moment.
constexpr std::int64_t kNow = 20000LL * 86400 + 12 * 3600;

// Builds one condition of an activity. The meaning of the params depends on who reads them: a rank
// tier of type 3 takes its first and last rank, a score threshold or limited goal takes one
// target, and a recharge tier takes its target and then the amount from which it is listed. Their
// order therefore matters.
moraline::ActivityConditionInfo condition(int type, int id, const char* reward,
                                          std::vector<std::string> params) {
    moraline::ActivityConditionInfo c;
    c.set_type(type);
    c.set_id(id);
    c.set_reward(reward);
    for (auto& p : params) c.add_paramlist(p);
    return c;
}

TEST(ActivityListRules, ScorePointsFillBetweenThresholdsAndZeroStepsHaveNoDivisor) {
    // The expected fill is (current - threshold) / (threshold - previous), so it is measured from
    // the threshold and not from the previous one. For 250 between 100 and 200 it is (250 - 200) /
    // 100 = 0.5. Short of the threshold it goes negative: 250 between 200 and 400 gives -150 / 200
    // = -0.75.
    struct Case {
        double current, threshold, previous, fill;
    };
    // The later rows have a step of zero or a threshold of zero. There the quotient is not used:
    // the fill is 1 when the score is above the threshold and 0 otherwise. With a threshold of 0
    // after 200, the formula would give 5 / -200, but the expected fill is 1.
    for (const auto& c : {Case{250, 100, 0, 1.5}, Case{250, 200, 100, 0.5}, Case{250, 400, 200, -0.75},
                          Case{5, 0, 0, 1}, Case{0, 0, 0, 0}, Case{150, 100, 100, 1}, Case{50, 100, 100, 0},
                          Case{5, 0, 200, 1}, Case{0, 0, 200, 0.0}})
        EXPECT_DOUBLE_EQ(activitylists::scoreProgress(c.current, c.threshold, c.previous), c.fill)
            << c.current << " between " << c.previous << " and " << c.threshold;
}

// Both ends of a phase are exclusive. With the end at 1000 and the claim end at 2000, 999 is
// running and counts towards 1000, 1001 is claiming and counts towards 2000, and the seconds 1000
// and 2000 themselves belong to no phase, so an activity drops out of the lists for that one
// second.
TEST(ActivityListRules, PhasesRankTextsAndTierNames) {
    moraline::ActivityInfo info;
    info.set_endtime(1000);
    info.set_endrewardtime(2000);
    struct Case {
        std::int64_t now;
        bool listed;
        activitylists::Phase phase;
        std::int64_t target;
    };
    for (const auto& c : {Case{999, true, activitylists::Phase::Running, 1000}, Case{1000, false, {}, 0},
                          Case{1001, true, activitylists::Phase::Claiming, 2000}, Case{2000, false, {}, 0}}) {
        const auto clock = activitylists::phaseAt(c.now, info);
        // The phase and target of an unlisted case are placeholders, so once the missing clock is
        // confirmed the loop moves on before dereferencing it.
        ASSERT_EQ(clock.has_value(), c.listed) << c.now;
        if (!clock) continue;
        EXPECT_EQ(clock->phase, c.phase) << c.now;
        EXPECT_EQ(clock->target, c.target) << c.now;
    }
    // The two rank texts differ at both ends. The list caps from 9999 on and writes rank 0 as "0".
    // The detail below still writes 9999 in full, caps from 10000 on, and uses the given fallback
    // text for rank 0.
    for (auto [rank, text] : {std::pair{0, "0"}, {9998, "9998"}, {9999, "9999+"}, {12000, "9999+"}})
        EXPECT_EQ(activitylists::listRankText(rank), text) << rank;
    for (auto [rank, text] : {std::pair{0, "none"}, {9999, "9999"}, {10000, "9999+"}})
        EXPECT_EQ(Detail::rankText(rank, "none"), text) << rank;
    // A tier whose first and last rank are equal is named by that one number; otherwise the name
    // is the range, so 2 and 3 become "2-3".
    for (auto [first, last, name] : {std::tuple{"1", "1", "1"}, {"2", "3", "2-3"}, {"4", "10", "4-10"}})
        EXPECT_EQ(Detail::tierName(condition(3, 1, "", {first, last})), name);
}

TEST(ActivityListRules, LimitedGoalsSortClaimableFirstAndColourTheirProgress) {
    std::vector<Goals::ActivityItemCxtData> goals;
    // Pairs of goal id and status. Status 1 is claimable, 0 not yet met and 2 already claimed, so
    // neither rising nor falling status gives the wanted order 1, 0, 2. Goals 3 and 4 share a
    // status and must keep their order, which gives 3, 4, 2, 1.
    for (auto [id, status] : {std::pair{1, 2}, {2, 0}, {3, 1}, {4, 1}})
        goals.push_back({id, "", "", {}, static_cast<Goals::RewardStatus>(status)});
    Goals::sortGoals(goals);
    std::vector<std::int32_t> order;
    for (const auto& g : goals) order.push_back(g.idx);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 4, 2, 1}));
    // A default row of the type table is enough here. The colour depends on the two numbers:
    // reaching the target counts as met, so 100 of 100 gets colour 24 while 99.5 of 100 gets
    // colour 6. The value's own text is shown as it came, fraction included.
    const vellGameData::TC_ACTIVITY_TYPE type;
    EXPECT_EQ(Goals::progressText(type, "150", "100"), "[color=24](150/100)");
    EXPECT_EQ(Goals::progressText(type, "100", "100"), "[color=24](100/100)");
    EXPECT_EQ(Goals::progressText(type, "99.5", "100"), "[color=6](99.5/100)");
}

TEST(ActivityListRules, RechargeTiersListFromTheirThresholdAndRoundProgressUp) {
    moraline::ActivityInfo info;
    info.set_id(7);
    *info.add_condition() = condition(1, 1, "4001,1", {"100", "50"});
    struct Case {
        const char* value;
        bool listed;
        const char* text;
        float progress;
    };
    // The tier has target 100 and is listed from 50. An amount of 30 leaves it out, and 50 lists
    // it at exactly its threshold with 50 percent. An amount of 200 passes the target: the text
    // loses its colour and the progress is 200, so the percentage is not clamped to 100.
    for (const auto& c : {Case{"30", false, "", 0}, Case{"50", true, "[color=22](50/100)", 50},
                          Case{"200", true, "(200/100)", 200}}) {
        moraline::UserActivityData user;
        auto* mine = user.add_conditiondata();
        mine->set_id(1);
        mine->set_value(c.value);
        const auto tiers = Recharge::tiers(info, user, nullptr);
        ASSERT_EQ(tiers.size(), c.listed ? 1u : 0u) << c.value;
        // An unlisted tier leaves the vector empty, so tiers[0] must not be read for it.
        if (!c.listed) continue;
        EXPECT_EQ(tiers[0].value, c.text);
        EXPECT_FLOAT_EQ(tiers[0].progress, c.progress);
    }
    // A second activity checks order and rounding. Every tier has target 3, is listed from 0 and
    // has reached 1, so status and id alone decide the order: claimable 3 and 4, then the unmet 2,
    // then the claimed 1. One of three is 33.3 percent, shown as 34.
    moraline::ActivityInfo days;
    moraline::UserActivityData user;
    for (auto [id, status] : {std::pair{1, 2}, {2, 0}, {3, 1}, {4, 1}}) {
        *days.add_condition() = condition(1, id, "", {"3", "0"});
        auto* mine = user.add_conditiondata();
        mine->set_id(id);
        mine->set_value("1");
        mine->set_status(status);
    }
    const auto tiers = Recharge::tiers(days, user, nullptr);
    ASSERT_EQ(tiers.size(), 4u);
    std::vector<std::int32_t> order;
    for (const auto& t : tiers) order.push_back(t.id);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 4, 2, 1}));
    EXPECT_FLOAT_EQ(tiers[0].progress, 34) << "1 of 3 rounds up";
    // A target that is no number leaves its tier out instead of failing the list.
    *days.add_condition() = condition(1, 5, "", {"lots", "0"});
    auto* odd = user.add_conditiondata();
    odd->set_id(5);
    odd->set_value("1");
    EXPECT_EQ(Recharge::tiers(days, user, nullptr).size(), 4u);
    // A target or an amount reached that is no amount (a sign, a fraction) is refused.
    struct Refused {
        const char *target, *value;
    };
    // One side of each pair is a plain 6, so the other side must cause the refusal. The two long
    // numbers are the smallest 32-bit and 64-bit values, whose negation does not fit their own
    // type. "+6" shows that even a plus sign is refused, although many parsers would read it as 6.
    for (const auto& c : {Refused{"-2147483648", "6"}, Refused{"-1", "6"}, Refused{"6", "-1"},
                          Refused{"6", "-9223372036854775808"}, Refused{"+6", "6"}}) {
        moraline::ActivityInfo one;
        *one.add_condition() = condition(1, 1, "", {c.target, "0"});
        moraline::UserActivityData mine;
        auto* data = mine.add_conditiondata();
        data->set_id(1);
        data->set_value(c.value);
        EXPECT_TRUE(Recharge::tiers(one, mine, nullptr).empty()) << c.target << " " << c.value;
    }
}

// The tests play the server. They deliver activity pushes, player records and replies through the
// helpers below, then look at the view-model, the requests sent and what is drawn. The usual order
// is push, then record, then opening the window, because the window builds its first content from
// what has already arrived.
class ActivityListsTest : public heroestest::HeroGrowthFixture {
  protected:
    // A player's tap on a tab, through the hit test; the message says what the finger met instead.
    static ::testing::AssertionResult tapped(engine::ui::UiObject& tab) {
        const auto tap = engine::ui::probe::tap(tab);
        if (tap) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << tap.fault;
    }
    ActivityListsTest() {
        vell::content::ResMgr::AddPackage("bnd/activity", true);
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        // Each tuple is id, class, order and type, where a type of 0 stands for the id itself.
        // Class 1 holds the rankings, 2 the limited-time activities and 4 the three recharge tabs.
        // Row 96004 alone has a type of its own, 10006, and the union ranking test relies on it.
        for (auto [id, cls, order, kind] : {std::tuple{96001, 1, 5, 0},
                                            {96003, 1, 9, 0},
                                            {96004, 1, 1, 10006},
                                            {96002, 2, 2, 0},
                                            {40001, 4, 1, 0},
                                            {40002, 4, 2, 0},
                                            {40003, 4, 3, 0}}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_class_(cls);
            row->set_type(kind ? kind : id);
            row->set_order_id(order);
            row->set_img("activity_" + std::to_string(id));
            row->set_key_name("activity_type_" + std::to_string(id));
            row->set_key_activity_desc("recharge_desc");
        }
        vell::test::putTable(types);
        texts({{"activity_type_96001", "Star contest"},
               {"activity_txt_hdjxz", "running"},
               {"activity_txt_ljjxz", "claiming"},
               {"activity_txt_wddljtj", "not ranked for rewards"},
               {"activity_btn_lqjl", "claim"},
               {"activity_txt_ylj", "claimed"},
               {"activity_txt_zwpm", "unranked"},
               {"activity_txt_zwjf", "no score"},
               {"activity_txt_jltjts", "ranks 1 to {0} win"},
               {"recharge_desc", "recharge {0}"}});
        // The prompt texts carry their code, so a test can tell from the text of a message box
        // which prompt was raised. In these tests 10002 appears when an activity is not open at
        // the moment it is asked for, and 10003 when it goes away while its window is showing.
        for (int code : {10001, 10002, 10003}) netUi->prompts[code] = {"prompt " + std::to_string(code), 0};
        clock().setNow(engine::runtime::Clock::WallTime{std::chrono::seconds(kNow)});
        // The clip loader is replaced by one that notes the path and returns no clip. A test can
        // then count the sounds asked for without loading audio.
        vell::core::AudioMgr::loadClip() = [this](const std::string& path) -> vell::core::AudioMgr::Clip {
            sounds.push_back(path);
            return nullptr;
        };
    }

    // An activity of a type running from yesterday until `end` seconds from now, claimable for a day
    // after that.
    static moraline::ActivityInfo activity(std::int64_t id, std::int32_t type, std::int64_t end = 86400) {
        // The sign of `end` picks the phase: a positive value is running, a negative one is
        // claiming, and 0 puts the end exactly on the current second, where the activity belongs
        // to no phase. An end of -10 leaves 86400 - 10 = 86390 seconds to claim.
        moraline::ActivityInfo info;
        info.set_id(id);
        info.set_type(type);
        info.set_starttime(static_cast<std::int32_t>(kNow - 86400));
        info.set_endtime(static_cast<std::int32_t>(kNow + end));
        info.set_endrewardtime(static_cast<std::int32_t>(kNow + end + 86400));
        info.set_show(true);
        return info;
    }
    // A ranking with tiers (1,1), (2,3), (4,50) (the first of seven items), thresholds 100, 200, 400 and
    // the extra reward of the first tier.
    static moraline::ActivityInfo ranking(std::int64_t id, std::int64_t end = 86400) {
        // The tiers are added in the order 2, 1, 3, so a reader has to sort them by id. Without
        // that, tier "2-3" would come first in the detail, where the tests expect "1". The seven
        // items of the first tier exist to overflow a line of five.
        auto info = activity(id, 96001, end);
        info.add_param("0");
        info.add_param("4004,1");
        *info.add_condition() = condition(3, 2, "4001,1", {"2", "3"});
        *info.add_condition() =
            condition(3, 1, "4001,1;4002,1;4003,1;4004,1;4006,1;1001,1;1002,1", {"1", "1"});
        *info.add_condition() = condition(3, 3, "4001,1", {"4", "50"});
        // Each score gives two conditions with the same id, one of type 1 and one of type 2. An id
        // alone therefore does not name a condition of a ranking; the type has to go with it, as
        // it does in the player's record.
        for (auto [cid, score] : {std::pair{1, "100"}, {2, "200"}, {3, "400"}}) {
            *info.add_condition() = condition(1, cid, "4001,2", {score});
            *info.add_condition() = condition(2, cid, "4002,1", {score});
        }
        return info;
    }
    // All activities travel in one message. Pushing an id again with changed fields is how a test
    // alters an activity that is already known, for instance to hide it while its window is open.
    void push(std::vector<moraline::ActivityInfo> list) {
        moraline::SyncActivityInfo message;
        for (auto& a : list) *message.add_activityinfo() = a;
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, message);
    }
    // The player's record: {type, id, value, status} entries after the record's values.
    void record(std::int64_t id, std::vector<std::string> values,
                std::vector<std::tuple<int, int, const char*, int>> goals) {
        moraline::SyncUserActivityData message;
        auto* data = message.add_data();
        data->set_id(id);
        for (auto& v : values) data->add_value(v);
        // The tuple order is type, id, value, status, the same type and id pair that names a
        // condition in the pushed activity. A goal's status is given here and not worked out from
        // its value, so a test can make the two disagree.
        for (auto [type, cid, value, status] : goals) {
            auto* c = data->add_conditiondata();
            c->set_type(type);
            c->set_id(cid);
            c->set_value(value);
            c->set_status(status);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, message);
    }
    // A score of 250 has passed 100 and 200 but not 400, which is why ids 1 and 2 of type 1 are
    // claimable and id 3 is not. The second value says whether the track has been bought. The tier
    // entry has id 1 no matter which tier the player's rank falls in.
    void rankingRecord(std::int64_t id, const char* bought = "0", int tierStatus = 0) {
        record(id, {"250", bought, "0"},
               {{1, 1, "250", 1},
                {1, 2, "250", 1},
                {1, 3, "250", 0},
                {2, 1, "250", 1},
                {3, 1, "0", tierStatus}});
    }
    // `titles` go to the first row.
    void answerRank(std::vector<std::pair<const char*, int>> rows, int myRank, const char* myScore,
                    std::vector<int> titles = {}) {
        // The player's own rank and score are separate fields of the answer. They need not match
        // any row, and an answer with no rows still updates them.
        moraline::RespActivityRankData answer;
        for (auto [name, rank] : rows) {
            auto* row = answer.add_data();
            // The row has just been added, so a size of 1 means this is the first one.
            if (answer.data_size() == 1)
                for (int title : titles) row->add_titles(title);
            // User ids are derived from the rank, so two rows of one answer with different ranks
            // get different players.
            row->set_userid(500 + rank);
            row->set_name(name);
            row->set_rankidx(rank);
            row->set_value("10");
            row->set_headicon("1001");
            row->set_headframeicon("1");
        }
        answer.set_rankidx(myRank);
        answer.set_myscore(myScore);
        deliver(ProtoColID::S_GET_ACTIVITY_RANK, answer);
    }
    // A `ret` of 0 grants the claim and any other value used here refuses it. The reward is filled
    // in both cases, so when a refused claim shows nothing, it is because of the code and not
    // because there was nothing to show.
    void answerClaim(int ret) {
        moraline::GetActivityRewardResp answer;
        answer.set_ret(ret);
        auto* reward = answer.mutable_reward()->add_reward();
        reward->set_itemid(4001);
        reward->set_value("2");
        deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, answer);
    }
    // A window that was never created and one that is created but hidden both count as not shown.
    bool isShown(ViewType id) const {
        auto* w = ui->GetGameWindow(id);
        return w && w->isShown;
    }
    // Opens the detail and lets 30 frames pass, so that the opening has finished before a test
    // taps or looks at what is drawn. The result can be null, so callers check it before use.
    RankingActivityDetailView* openDetail(std::int64_t id) {
        showRankingActivityDetailView(*ui, id);
        frames(30);
        return ui->GetGameWindow<RankingActivityDetailView>(ViewType::RankingActivityDetail);
    }
    // The detail of ranking 21 with the player's record, turned by a tap to its score track; none when
    // the tap misses.
    RankingActivityDetailView* openScoreTrack() {
        // The ranking and its record have to be there before the window opens, or the score track
        // would have no thresholds and no score to show.
        push({ranking(21)});
        rankingRecord(21);
        auto* w = openDetail(21);
        if (!w) return nullptr;
        // The leaderboard the window asked for comes back, and the loading veil with it goes.
        answerRank({}, 0, "0");
        return tapped(*w->getUI<Bnd::activity::UIRankingActivityDetailView>()->btn_winner) ? w : nullptr;
    }
    // Counts only clips under the effect folder, so music or other clips loaded meanwhile do not
    // disturb a before and after comparison.
    int effectSounds() const {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) {
            return s.starts_with("audio/effect/");
        }));
    }
    // Paths of the clips asked for since the fixture was built, in order. Nothing here clears it,
    // so tests compare counts rather than expect it to be empty.
    std::vector<std::string> sounds;
};

TEST_F(ActivityListsTest, TheRankingListAsksForScoresAndListsOpenActivitiesByPriority) {
    showRankingActivityView(*ui);
    frames(30);
    // The window asks for scores even when no ranking is open, with an empty id list. This request
    // stays in the record, so the next opening is checked as the second one, at index 1.
    auto empty = requests<moraline::ReqActivityMsg>(ProtoColID::S_GET_ACTIVITY_BASE_MSG);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].ids_size(), 0) << "no open ranking: an empty id list";
    ui->GetGameWindow(ViewType::RankingActivity)->back();

    // 11 ends now, 12 ended a second ago, 13 runs with the larger order id; 12 has no reply entry.
    auto ending = ranking(11, 0);
    // The three activities sit around the phase limits: 11 ends on this very second, 12 ended one
    // second ago and can still be claimed, and 13 has one second left. Type 96003 has order 9
    // against 5 for 96001, so 13 is listed above 12.
    auto ended = ranking(12, -1);
    auto running = ranking(13, 1);
    running.set_type(96003);
    push({ending, ended, running});
    showRankingActivityView(*ui);
    frames(30);
    auto sent = requests<moraline::ReqActivityMsg>(ProtoColID::S_GET_ACTIVITY_BASE_MSG);
    ASSERT_EQ(sent.size(), 2u);
    // The request names all three ids, 11 among them, although the list built from the reply
    // leaves 11 out for being between its phases.
    EXPECT_EQ(sent[1].ids_size(), 3);
    moraline::RespActivityMsg reply;
    for (auto [id, rank] : {std::pair{11, 3}, {13, 9999}}) {
        auto* entry = reply.add_data();
        entry->set_id(id);
        entry->set_value("70");
        entry->set_rankidx(rank);
    }
    deliver(ProtoColID::S_GET_ACTIVITY_BASE_MSG, reply);
    auto* w = ui->GetGameWindow<RankingActivityView>(ViewType::RankingActivity);
    ASSERT_NE(w, nullptr);
    // A reference into the view-model, so it reads the list as it stands after the reply.
    const auto& rows = w->model()->activityList;
    ASSERT_EQ(rows.size(), 2u) << "the activity ending right now is left out";
    EXPECT_EQ(rows[0].activityId, 13);
    EXPECT_EQ(rows[0].rank, "9999+");
    EXPECT_EQ(rows[0].statusLabel, "running");
    ASSERT_NE(rows[0].leftTimer, nullptr);
    // The timer holds the seconds left to the end of the current phase: 13 ends at one second past
    // now.
    EXPECT_EQ(rows[0].leftTimer->cellTime, 1);
    EXPECT_EQ(rows[1].activityId, 12);
    EXPECT_EQ(rows[1].statusLabel, "claiming");
    // Activity 12 had no entry in the reply, so its rank stays an empty text, which is different
    // from the "0" of an entry that gives rank 0.
    EXPECT_TRUE(rows[1].rank.empty());
    EXPECT_EQ(rows[1].redPoint, "Activity12");
    EXPECT_EQ(w->getUI<Bnd::activity::UIRankingActivityView>()->list_rush->numItems(), 2);
    // The claiming activity's row lights its red dot.
    RedPointSys::getInstance()->updata(RedPointType::Activity, 12, RedPointStatus::Show);
    auto* claiming = dynamic_cast<Bnd::activity::UIRushEnterItem*>(
        w->getUI<Bnd::activity::UIRankingActivityView>()->list_rush->getChildAt(1));
    ASSERT_NE(claiming, nullptr);
    auto* dot = RedPointUI::of(claiming->mcRed);
    ASSERT_TRUE(dot && dot->img_red);
    EXPECT_TRUE(dot->img_red->visible());

    // A tapped activity that closed meanwhile only tells so.
    w->onClickItem(99);
    // Id 99 was not pushed at all. The click raises prompt 10002 in place of the detail, while the
    // click on 13 below goes through.
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "prompt 10002");
    EXPECT_FALSE(isShown(ViewType::RankingActivityDetail));
    w->onClickItem(13);
    frames(5);
    EXPECT_TRUE(isShown(ViewType::RankingActivityDetail));
}

TEST_F(ActivityListsTest, TheDetailShowsTiersEscapedLeaderboardAndOwnRank) {
    push({ranking(21)});
    rankingRecord(21);
    auto* w = openDetail(21);
    ASSERT_NE(w, nullptr);
    // A reference kept for the whole test, so later checks see what each new record and reply has
    // changed in the view-model.
    auto& m = *w->model();
    EXPECT_EQ(m.title, "Star contest");
    // The highest tier id is 3 and its range ends at 50. That figure is also what fills the
    // placeholder of the description below.
    EXPECT_EQ(m.reward_amount, 50) << "the last tier by id ends at 50";
    EXPECT_EQ(m.descript, "ranks 1 to 50 win");
    ASSERT_EQ(m.rankRewardList.size(), 3u);
    EXPECT_EQ(m.rankRewardList[0].name, "1");
    EXPECT_EQ(m.rankRewardList[1].name, "2-3");
    EXPECT_EQ(m.rankRewardList[2].name, "4-50");
    // Seven items are laid out five to a line, so 7 becomes 5 and 2, and the extra reward of the
    // first tier takes a line above them. The other tiers have one item and no extra reward, so
    // one line each.
    ASSERT_EQ(m.rankRewardList[0].rewardList.size(), 3u) << "the extra line, then 5 and 2 items";
    EXPECT_EQ(m.rankRewardList[0].rewardList[1].rewardList.size(), 5u);
    EXPECT_EQ(m.rankRewardList[0].rewardList[2].rewardList.size(), 2u);
    EXPECT_EQ(m.rankRewardList[1].rewardList.size(), 1u);
    EXPECT_EQ(m.label1, "running");
    auto sent = requests<moraline::ReqActivityRankData>(ProtoColID::S_GET_ACTIVITY_RANK);
    ASSERT_EQ(sent.size(), 1u) << "the first record already asks for the leaderboard";
    EXPECT_EQ(sent[0].activityid(), 21);
    EXPECT_EQ(sent[0].type(), 3);

    // The answer covers three texts at once: a name carrying colour markup, which must not reach
    // the text field as markup; a rank of 10000, just past the detail's limit; and a score of "0",
    // which shows as no score.
    answerRank({{"[color=6]Ines[/color]", 1}, {"Oskar", 2}}, 10000, "0");
    ASSERT_EQ(m.rankList.size(), 2u);
    EXPECT_EQ(m.rankList[0].name.find("[color"), std::string::npos) << m.rankList[0].name;
    EXPECT_EQ(m.rankList[1].idx, 2);
    EXPECT_EQ(m.myPaiMing, "9999+");
    EXPECT_EQ(m.myScore, "no score");
    auto& bound = *w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    // Each tier ends with its last line of rewards: a tier of one line leaves no gap before the next.
    ASSERT_TRUE(bound.list_reward && bound.list_reward->numChildren() == 3);
    auto* single = dynamic_cast<Bnd::common::UIRushRewardListItem*>(bound.list_reward->getChildAt(1));
    auto* next = bound.list_reward->getChildAt(2);
    ASSERT_TRUE(single && single->list_rewards && next);
    EXPECT_LT(drawnlayout::rootBox(*next).y - drawnlayout::rootBox(*single->list_rewards).bottom(), 30);
    // A fresh record and then an answer with rank 0 and a real score swap the two fallbacks: now
    // the rank shows its "unranked" text and the score its number.
    rankingRecord(21);
    answerRank({}, 0, "250");
    EXPECT_EQ(m.myPaiMing, "unranked");
    EXPECT_EQ(m.myScore, "250");

    // The score track: the bars of 100, 200, 400 at 250; the claimable rows light the tab.
    ASSERT_EQ(m.selectedProgressList.size(), 3u);
    EXPECT_DOUBLE_EQ(m.selectedProgressList[0].progress, 1.5);
    EXPECT_DOUBLE_EQ(m.selectedProgressList[2].progress, -0.75);
    EXPECT_TRUE(m.selectedProgressList[2].isLast);
    EXPECT_TRUE(m.redPoint2);
    EXPECT_TRUE(m.hasSelecteReward);
    // The drawn dots are compared with the flags in the view-model, not with fixed values, so the
    // check is that the window follows its model on both tabs.
    for (auto [holder, lit] : {std::pair{bound.mcRed1, m.redPoint1}, std::pair{bound.mcRed2, m.redPoint2}}) {
        auto* dot = holder ? holder->getChild("mc") : nullptr;
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->visible(), lit);
    }
    // Page 1 asks again; the union board shows none of the players' rows.
    ASSERT_TRUE(tapped(*w->getUI<Bnd::activity::UIRankingActivityDetailView>()->btn_rank));
    // The count runs from the opening of the window. One request had been sent by then, and two
    // more have gone out by the time this tap is done.
    EXPECT_EQ(requests<moraline::ReqActivityRankData>(ProtoColID::S_GET_ACTIVITY_RANK).size(), 3u);
    // The leaderboard page: each row shows the player's head in its frame.
    answerRank({{"Ines", 1}, {"Oskar", 2}}, 5, "10", {4101, 4102});
    frames(2);
    auto* first = dynamic_cast<Bnd::activity::UIRankItem*>(bound.list_rank->getChildAt(0));
    ASSERT_TRUE(first && first->rankItemMc);
    auto* head = dynamic_cast<HeadIconLoader*>(first->rankItemMc->headMc);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->headId, 1001);
    EXPECT_EQ(head->frameId, 1);

    // A player with titles shows their icons in place of the level name.
    ASSERT_TRUE(first->titleListMc && first->titleListMc->list_title);
    // Asks which of the two parts are drawn and expects exactly one. Had the level name been drawn
    // as well, the set would hold two names and the test would fail.
    EXPECT_EQ(drawnparts::drawnOfThese(*first, {"titleStrip", "txt_levelName"}),
              std::set<std::string>{"titleStrip"});
    auto& titles = *first->titleListMc->list_title;
    ASSERT_EQ(titles.numChildren(), 2);
    // The icons follow the order of the titles in the answer: cell 0 shows the item icon of 4101
    // and cell 1 that of 4102.
    for (int k = 0; k < 2; ++k) {
        auto* cell = dynamic_cast<Bnd::activity::UITitleItem*>(titles.getChildAt(k));
        ASSERT_TRUE(cell && cell->loader_img) << k;
        const auto* shown = w->getResInfo(cell->loader_img);
        ASSERT_NE(shown, nullptr) << k;
        EXPECT_EQ(shown->url, vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::ItemIcon,
                                                                   std::to_string(4101 + k)));
    }
}

// Each tab of a ranking's detail tapped open shows the parts of its own page only (the bottom line of
// the tiers, the unlock button and tips of the score track), and what it draws reads apart.
TEST_F(ActivityListsTest, EachPageOfTheRankingDetailShowsOnlyItsOwnParts) {
    push({ranking(21)});
    rankingRecord(21);
    auto* w = openDetail(21);
    ASSERT_NE(w, nullptr);
    answerRank({{"Ines", 1}, {"Oskar", 2}, {"Ann", 5}}, 5, "250");
    frames(2);
    auto& bound = *w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    struct Case {
        engine::ui::UiObject* tab;
        int page;
    };
    // The window opens on page 0, so the reward tab comes last. That way page 0 is also reached by
    // a tap, after the other two pages have had the chance to leave something behind.
    for (const auto& c : {Case{bound.btn_rank, 1}, Case{bound.btn_winner, 2}, Case{bound.btn_reward, 0}}) {
        ASSERT_TRUE(tapped(*c.tab)) << c.page;
        // A reply follows every tap so that no loading veil is left over the window when its parts
        // are looked at or the next tab is tapped.
        answerRank({{"Ines", 1}, {"Oskar", 2}, {"Ann", 5}}, 5, "250");
        frames(2);
        const auto drawn = [](const engine::ui::UiObject& o) {
            return !engine::ui::probe::drawnOf(o).empty();
        };
        EXPECT_EQ(drawn(*bound.list_reward), c.page == 0) << c.page;
        EXPECT_EQ(drawn(*bound.bottomInfoMc), c.page == 0) << c.page;
        EXPECT_EQ(drawn(*bound.list_rank), c.page == 1) << c.page;
        EXPECT_EQ(drawn(*bound.btn_unlock), c.page == 2) << c.page;
        EXPECT_EQ(drawn(*bound.txt_tips), c.page == 2) << c.page;
        // Checked on every page, since texts that sit well on one page can overlap on another.
        for (const auto& fault : drawnlayout::readingFaults(*w->getUI<engine::ui::Component>()))
            ADD_FAILURE() << "page " << c.page << ": " << fault;
    }
}

// The score track's tab shows only for a ranking that has a track, and its unlock only until the
// track is bought.
TEST_F(ActivityListsTest, TheRankingDetailOffersTheTrackOnlyWhenItHasOneAndItsUnlockUntilBought) {
    // A ranking with one rank tier and no score thresholds, which makes it a ranking without a
    // track. Its own id, 22, keeps it apart from ranking 21 of the other two cases.
    auto plain = ranking(22);
    plain.clear_condition();
    *plain.add_condition() = condition(3, 1, "4001,1", {"1", "1"});
    struct Case {
        moraline::ActivityInfo info;
        const char* bought;
        bool track, unlock;
    };
    for (const auto& c : {Case{ranking(21), "0", true, true}, Case{ranking(21), "1", true, false},
                          Case{plain, "0", false, false}}) {
        const auto id = c.info.id();
        push({c.info});
        // The record has to match the conditions of the activity. The plain ranking has no
        // thresholds, so its record holds just the tier entry.
        if (c.track)
            rankingRecord(id, c.bought);
        else
            record(id, {"250", c.bought, "0"}, {{3, 1, "0", 0}});
        auto* w = openDetail(id);
        ASSERT_NE(w, nullptr);
        answerRank({{"Ines", 1}}, 1, "250");
        frames(2);
        auto& bound = *w->getUI<Bnd::activity::UIRankingActivityDetailView>();
        const auto where = "ranking " + std::to_string(id) + ", bought " + c.bought;
        EXPECT_EQ(drawnparts::drawnOfThese(bound, {"btn_winner"}).size(), c.track ? 1u : 0u) << where;
        // This tap does two jobs. It checks that the tab can be reached exactly when there is a
        // track, and where there is one it turns to the page on which the unlock button is looked
        // for next.
        EXPECT_EQ(static_cast<bool>(engine::ui::probe::tap(*bound.btn_winner)), c.track) << where;
        frames(2);
        EXPECT_EQ(drawnparts::drawnOfThese(bound, {"btn_unlock"}).size(), c.unlock ? 1u : 0u) << where;
        // Each case needs a newly opened window, because the next one pushes another activity or
        // another bought state.
        ui->closeWindow(ViewType::RankingActivityDetail);
        frames(30);
    }
}

// The cases build on each other. The first is valid and puts rank 7 and score 250 on screen; each
// later one has one bad field, and the expected texts stay 7 and 250 because the refused field
// keeps its last good value.
TEST_F(ActivityListsTest, AnOwnRankOrScoreThatIsNoneIsRefusedAndTheLastShown) {
    push({ranking(21)});
    rankingRecord(21);
    auto* w = openDetail(21);
    ASSERT_NE(w, nullptr);
    auto& m = *w->model();
    struct Case {
        int rank;
        const char* score;
        const char* refusal;
    };
    for (const Case& c :
         {Case{7, "250", ""}, Case{-1, "250", "RespActivityRankData.rankIdx -1 is outside"},
          Case{std::numeric_limits<std::int32_t>::min(), "250", "RespActivityRankData.rankIdx"},
          Case{7, "-1", "RespActivityRankData.myScore \"-1\" is no amount"},
          Case{7, "-9223372036854775808", "RespActivityRankData.myScore"}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + c.score);
        rankingRecord(21);
        // Clearing the log just before the answer makes sure that a matching refusal comes from
        // this case and not from an earlier one.
        errors.clear();
        answerRank({}, c.rank, c.score);
        EXPECT_EQ(m.myPaiMing, "7");
        EXPECT_EQ(m.myScore, "250");
        // An empty refusal marks the valid case, for which no error is looked up.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        }
    }
    // The ranking list's row of an activity: a negative rank shows none.
    w->back();
    showRankingActivityView(*ui);
    frames(30);
    moraline::RespActivityMsg reply;
    auto* entry = reply.add_data();
    entry->set_id(21);
    entry->set_value("70");
    entry->set_rankidx(-1);
    errors.clear();
    deliver(ProtoColID::S_GET_ACTIVITY_BASE_MSG, reply);
    auto* list = ui->GetGameWindow<RankingActivityView>(ViewType::RankingActivity);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->model()->activityList.size(), 1u);
    EXPECT_EQ(list->model()->activityList[0].rank, "0");
    EXPECT_TRUE(loggedError("UserActivityBaseMsg.rankIdx -1 is outside")) << ::testing::PrintToString(errors);
}

// The score track of the detail draws each point's dot by its status: the score of 250 has passed
// the thresholds 100 and 200 (yellow), not 400 (blue). The player sees the dot at its middle.
TEST_F(ActivityListsTest, TheDetailsScoreTrackDotsShowWhichThresholdsTheScoreHasPassed) {
    auto* w = openScoreTrack();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    frames(5);
    ASSERT_EQ(view->list_point->numItems(), 3);
    // One picture of the screen serves all three points, so they are compared in the same state of
    // the list.
    const auto screen = engine::ui::probe::drawn();
    const char* dots[] = {"/dot_yellow", "/dot_yellow", "/dot_blue"};
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
        auto* point = view->list_point->itemObject(k);
        ASSERT_NE(point, nullptr) << k;
        // The sample point is half the width of the item and 16 down from its top, turned into
        // screen coordinates, because the probe works on the screen and not within the item.
        const auto at = point->localToGlobal({point->width() / 2, 16});
        if (!engine::ui::probe::seenAt(screen, at, *point)) continue;  // scrolled out of the column
        ++seen;
        // Asks for whatever is topmost at that spot, without limiting it to the point's own parts.
        // A dot covered by something else would give a different path and fail.
        const auto* top = engine::ui::probe::seenAt(screen, at);
        ASSERT_NE(top, nullptr) << k;
        EXPECT_TRUE(top->path.ends_with(dots[k])) << k << ": " << top->path;
    }
    // Points scrolled out of view are skipped above. Without this minimum the loop could skip all
    // three and the test would pass without having checked a dot.
    EXPECT_GE(seen, 2);
}

TEST_F(ActivityListsTest, BackFromAFullScreenWindowTheDetailAndItsViewModelAreOnPageZero) {
    auto* w = openScoreTrack();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    // The test means something only if the window really was on another page before it was
    // covered, so this is required first.
    ASSERT_EQ(w->model()->uiSelected, 2);
    // A full-screen window over the detail, then back.
    showGameRankMain(*ui);
    frames(30);
    ASSERT_FALSE(isShown(ViewType::RankingActivityDetail));
    ui->GetGameWindow(ViewType::GameRankMain)->back();
    frames(30);
    ASSERT_TRUE(isShown(ViewType::RankingActivityDetail));
    // Page 0 on screen: the reward tiers and the bottom bar, not the winners' score table.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->bottomInfoMc).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->txt_score).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->list_point).empty());
    EXPECT_EQ(w->model()->uiSelected, 0) << "the view-model follows the page on screen";
    // A new record refills the page the view-model believes is shown. If it still held page 2
    // while page 0 was on screen, the refill would go by the wrong page; three filled tiers show
    // that the two agree.
    rankingRecord(21);
    ASSERT_EQ(view->list_reward->numItems(), 3) << "the tiers of page 0";
    EXPECT_FALSE(view->list_reward->maskInverted()) << "and they show";
}

// The id is a 32-bit value, widened: a text or a 64-bit id is refused.
TEST_F(ActivityListsTest, AJumpOpensTheDetailOfTheActivityItNamesAndAnIdOfAnotherKindOpensNothing) {
    push({ranking(25)});
    rankingRecord(25);
    EXPECT_FALSE(ui->ShowWindow(ViewType::RankingActivityDetail, std::vector<std::any>{std::string("25")}));
    EXPECT_FALSE(ui->ShowWindow(ViewType::RankingActivityDetail, std::vector<std::any>{std::int64_t{25}}));
    frames(5);
    EXPECT_FALSE(isShown(ViewType::RankingActivityDetail));
    EXPECT_TRUE(ui->ShowWindow(ViewType::RankingActivityDetail, std::vector<std::any>{std::int32_t{25}}));
    frames(30);
    auto* w = ui->GetGameWindow<RankingActivityDetailView>(ViewType::RankingActivityDetail);
    ASSERT_TRUE(w && w->isShown);
    EXPECT_EQ(w->model()->activityID, 25);
}

TEST_F(ActivityListsTest, TheRankClaimFollowsThePhaseAndTheRankAndARefusedClaimShowsNothing) {
    // An end of -10 puts the ranking ten seconds past its end, inside the claim period, which is
    // what lets the rank be claimed at all.
    push({ranking(31, -10)});
    rankingRecord(31);
    auto* w = openDetail(31);
    ASSERT_NE(w, nullptr);
    auto& m = *w->model();
    EXPECT_EQ(m.label1, "claiming");
    EXPECT_TRUE(m.canEnd);
    struct Case {
        int rank;
        int tierStatus;
        Detail::RewardStatus claim;
        const char* tips;
    };
    // The tiers run from 1 to 50. Rank 51 lies just outside and 0 means no rank, so neither has a
    // reward. Rank 3 falls in the tier 2 to 3 and can be claimed until the record gives the tier
    // entry status 2.
    for (const auto& c :
         {Case{51, 0, Detail::RewardStatus::CanNotGetRward, "[color=6]not ranked for rewards"},
          Case{0, 0, Detail::RewardStatus::CanNotGetRward, "[color=6]not ranked for rewards"},
          Case{3, 0, Detail::RewardStatus::CanGetReward, "claim"},
          Case{3, 2, Detail::RewardStatus::GetRewarded, "claimed"}}) {
        // The claim state needs both messages: the record says whether the reward has been taken,
        // and the answer gives the rank.
        rankingRecord(31, "0", c.tierStatus);
        answerRank({}, c.rank, "250");
        EXPECT_EQ(m.canGetReward, c.claim) << c.rank;
        EXPECT_EQ(m.label4, c.tips) << c.rank;
        EXPECT_EQ(m.redPoint1, c.claim == Detail::RewardStatus::CanGetReward) << c.rank;
        // The bottom panel offers the claim only while it waits, and ticks a claimed reward.
        frames(1);
        auto& bottom = *w->getUI<Bnd::activity::UIRankingActivityDetailView>()->bottomInfoMc;
        std::set<std::string> marks;
        // A drawn element is identified by the last part of its path. Only the two names of
        // interest are kept, and the set drops repeats, so the panel may draw them in several
        // pieces.
        for (const auto& e : engine::ui::probe::drawnOf(bottom)) {
            const auto name = e.path.substr(e.path.rfind('/') + 1);
            if (name == "btn_getReward" || name == "claimedTick") marks.insert(name);
        }
        const std::set<std::string> expected =
            c.claim == Detail::RewardStatus::CanGetReward  ? std::set<std::string>{"btn_getReward"}
            : c.claim == Detail::RewardStatus::GetRewarded ? std::set<std::string>{"claimedTick"}
                                                           : std::set<std::string>{};
        EXPECT_EQ(marks, expected) << c.rank;
    }
    // The last case left the reward claimed, yet the call still sends a request: the method itself
    // does not look at the claim state, and it is the panel that withholds the button.
    m.GetActivityRankRewardReq();
    auto claims = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].activityid(), 31);
    // A rank claim carries one parameter, "3". Claims on the score track and on limited goals
    // carry a second one, the id of the condition.
    ASSERT_EQ(claims[0].param_size(), 1);
    EXPECT_EQ(claims[0].param(0), "3");
    // The count is taken just before the refusal, since opening the window may already have asked
    // for sounds of its own.
    const int before = effectSounds();
    answerClaim(7);
    frames(5);
    EXPECT_FALSE(isShown(ViewType::GetReward)) << "a refused claim opens no reward window";
    EXPECT_EQ(effectSounds(), before) << "and plays no sound";
    m.GetActivityRankRewardReq();
    answerClaim(0);
    frames(5);
    EXPECT_TRUE(isShown(ViewType::GetReward));
}

TEST_F(ActivityListsTest, TheSeniorButtonClaimsOnlyOnceTheTrackIsBoughtAndAClosePushEndsTheWindow) {
    push({ranking(41)});
    rankingRecord(41, "0");
    auto* w = openDetail(41);
    ASSERT_NE(w, nullptr);
    // With the track not bought, the click sends no claim and opens the unlock pop-up instead. The
    // list of requests must still be empty here, which the later count of exactly one depends on.
    w->clickContinue(1);
    EXPECT_TRUE(requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD).empty());
    EXPECT_TRUE(isShown(ViewType::UnLockActivityTopReward)) << "not bought: the unlock pop-up opens";
    vell::ui::UIMgr::getInstance()->closeWindow(ViewType::UnLockActivityTopReward);
    frames(5);
    // The purchase reaches the window as a new record whose second value is "1". The open window
    // has to take it up without being opened again.
    rankingRecord(41, "1");
    EXPECT_TRUE(w->model()->buyTopReward);
    EXPECT_EQ(w->model()->status, 1);
    w->clickContinue(2);
    auto claims = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(claims.size(), 1u);
    // The two parameters are "1" and then the id handed to clickContinue, here 2.
    EXPECT_EQ(claims[0].param(0), "1");
    EXPECT_EQ(claims[0].param(1), "2");

    moraline::SyncActivityClose close;
    close.add_idlist(41);
    deliver(ProtoColID::S_NOTICE_ACTIVITY_CLOSE, close);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "prompt 10003");
    EXPECT_TRUE(isShown(ViewType::RankingActivityDetail)) << "the window waits for the prompt";
    // Runs what the player's confirmation would run. The window closes from here, not from the
    // close message itself.
    netUi->boxes.back().callback();
    frames(5);
    EXPECT_FALSE(isShown(ViewType::RankingActivityDetail));
}

TEST_F(ActivityListsTest, TheListsMasksStayInvertedUntilTheShownPageHasRows) {
    push({ranking(31)});
    rankingRecord(31);
    auto* w = openDetail(31);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    // {list_reward, list_rank, list_InRank, list_unionRank}
    const auto inverted = [view] {
        // The flags come in the order noted above. A false means the list's mask is normal and its
        // rows can be seen; a true keeps it hiding its content while there are no rows to show.
        std::vector<bool> out;
        for (auto* list : {view->list_reward, view->list_rank, view->list_InRank, view->list_unionRank})
            out.push_back(list->maskInverted());
        return out;
    };
    EXPECT_EQ(inverted(), (std::vector<bool>{false, true, true, true})) << "the tiers fill page 0 at once";
    answerRank({}, 0, "0");
    ASSERT_TRUE(tapped(*view->btn_rank));
    // The answer so far had no rows, so turning to the leaderboard does not change its mask. The
    // rows that follow do.
    EXPECT_EQ(inverted(), (std::vector<bool>{false, true, true, true})) << "no leaderboard yet";
    answerRank({{"Ines", 1}}, 1, "10");
    EXPECT_EQ(inverted(), (std::vector<bool>{false, false, true, true}));
    ASSERT_TRUE(tapped(*view->btn_winner));
    // Lists that were filled on earlier pages keep their normal masks. The unions' list stays
    // inverted to the end, because ranking 31 is not a union ranking and gives it no rows.
    EXPECT_EQ(inverted(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ActivityListsTest, AUnionRankingShowsBannersOnItsOwnList) {
    auto info = ranking(51);
    // Only the type is changed. Row 96004 of the table has type 10006, and that makes the detail
    // treat the same tiers and thresholds as a union ranking.
    info.set_type(96004);
    push({info});
    rankingRecord(51);
    auto* w = openDetail(51);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->model()->isUnionRanking);
    // Answers the request made on opening, so that no veil stands between the tap and the tab.
    answerRank({}, 0, "0");
    ASSERT_TRUE(tapped(*w->getUI<Bnd::activity::UIRankingActivityDetailView>()->btn_rank));
    answerRank({{"[b]Guild", 1}, {"Crew", 2}}, 2, "10");
    const auto* view = w->getUI<Bnd::activity::UIRankingActivityDetailView>();
    // The unions' list takes the players' list's place on the leaderboard page.
    EXPECT_EQ(view->list_unionRank->numItems(), 2);
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->list_unionRank).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->list_rank).empty());
    EXPECT_EQ(w->model()->rankList[0].name.find("[b]"), std::string::npos);
    EXPECT_TRUE(w->model()->rankList[0].icon.empty()) << "banner 1001 has no row here";
}

TEST_F(ActivityListsTest, TheLimitedListShowsRunningAndClaimableActivitiesSortedByTheirKeyText) {
    push({activity(9, 96002), activity(10, 96002, -10), activity(11, 96002, 0)});
    showLimitTimeActivityView(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<LimitTimeActivityView>(ViewType::LimitTimeActivity);
    ASSERT_NE(w, nullptr);
    const auto& rows = w->model()->activityList;
    ASSERT_EQ(rows.size(), 2u) << "the activity ending right now is left out";
    EXPECT_EQ(rows[0].activityId, 10) << "\"Activity10\" sorts before \"Activity9\"";
    EXPECT_EQ(rows[0].statusLabel, "claiming");
    // The activity ended ten seconds ago and can be claimed for a day after its end, which leaves
    // 86390 seconds.
    EXPECT_EQ(rows[0].leftTimer->cellTime, 86400 - 10);
    EXPECT_EQ(rows[1].statusLabel, "running");
    EXPECT_EQ(w->getUI<Bnd::activity::UILimitTimeActivityView>()->list_limited->numItems(), 2);
    RedPointSys::getInstance()->updata(RedPointType::Activity, rows[0].activityId, RedPointStatus::Show);
    auto* claiming = dynamic_cast<Bnd::activity::UILimitedRewardItem*>(
        w->getUI<Bnd::activity::UILimitTimeActivityView>()->list_limited->getChildAt(0));
    ASSERT_NE(claiming, nullptr);
    auto* dot = RedPointUI::of(claiming->mcRed);
    ASSERT_TRUE(dot && dot->img_red);
    EXPECT_TRUE(dot->img_red->visible()) << rows[0].redPoint;
}

TEST_F(ActivityListsTest, TheLimitedDetailSortsGoalsClaimsAndClosesOnTheClosePush) {
    auto info = activity(61, 96002);
    for (auto [id, target] : {std::pair{1, "1"}, {2, "5"}, {3, "10"}, {4, "6"}})
        *info.add_condition() = condition(1, id, "4001,1", {target});
    push({info});
    // Statuses and values disagree on purpose in goal 3: it is claimable although 6 is short of
    // its target 10. It still sorts to the front, while its text gets colour 6 for an unmet
    // target, so the order goes by status and the colour by the numbers.
    record(61, {"6"}, {{1, 1, "6", 2}, {1, 2, "6", 0}, {1, 3, "6", 1}, {1, 4, "6", 1}});
    showLimitTimeActivityDetailView(*ui, 61);
    frames(30);
    auto* w = ui->GetGameWindow<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail);
    ASSERT_NE(w, nullptr);
    const auto& goals = w->model()->activityItemList;
    ASSERT_EQ(goals.size(), 4u);
    EXPECT_EQ(goals[0].idx, 3);
    EXPECT_EQ(goals[0].value, "[color=6](6/10)");
    EXPECT_EQ(goals[1].idx, 4);
    EXPECT_EQ(goals[1].value, "[color=24](6/6)");
    // Goal 1 is met by its numbers but already claimed, so it comes last, behind goal 2, which is
    // still unmet.
    EXPECT_EQ(goals[3].idx, 1);
    EXPECT_NE(w->model()->timeCounter, nullptr);
    auto* list = w->getUI<Bnd::activity::UILimitTimeActivityDetailView>()->list_limited;
    ASSERT_EQ(list->numItems(), 4);
    auto* first = dynamic_cast<Bnd::activity::UILimitedRewardDetailItem*>(list->getChildAt(0));
    ASSERT_NE(first, nullptr);
    // The first goal is claimable: its claim button shows, the claimed mark does not.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*first->btn_get).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*first->txt_alreadyGet).empty());

    w->model()->GetActivitySelectedRewardReq(3);
    auto claims = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(claims.size(), 1u);
    // The second parameter is the id of the goal, not its place in the sorted list, where goal 3
    // stands first.
    EXPECT_EQ(claims[0].param(1), "3");
    answerClaim(7);
    frames(5);
    EXPECT_FALSE(isShown(ViewType::GetReward));
    w->model()->GetActivitySelectedRewardReq(3);
    answerClaim(0);
    frames(5);
    EXPECT_TRUE(isShown(ViewType::GetReward));

    moraline::SyncActivityClose close;
    close.add_idlist(61);
    deliver(ProtoColID::S_NOTICE_ACTIVITY_CLOSE, close);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "prompt 10003");
    // The close message raised the prompt. Confirming it is what closes the detail, as with the
    // ranking's window.
    netUi->boxes.back().callback();
    frames(5);
    EXPECT_FALSE(isShown(ViewType::LimitTimeActivityDetail));
}

// Each goal is a card of its own: the claim button is drawn only while the goal can be claimed and
// "claimed" only once it is; a tap on the button claims that goal.
TEST_F(ActivityListsTest, EachLimitedGoalCardDrawsItsClaimButtonOrClaimedByItsStatus) {
    auto info = activity(61, 96002);
    for (auto [id, target] : {std::pair{1, "1"}, {2, "10"}, {3, "5"}})
        *info.add_condition() = condition(1, id, "4001,1", {target});
    push({info});
    record(61, {"6"}, {{1, 1, "6", 2}, {1, 2, "6", 0}, {1, 3, "6", 1}});
    showLimitTimeActivityDetailView(*ui, 61);
    frames(30);
    auto* w = ui->GetGameWindow<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::activity::UILimitTimeActivityDetailView>()->list_limited;
    ASSERT_EQ(list->numItems(), 3);
    struct Case {
        int goal;
        bool button, claimed;
    };
    // Claimable goals first, then those not met, then the claimed ones.
    const Case cases[] = {{3, true, false}, {2, false, false}, {1, false, true}};
    // The cards are kept so that each can be measured against the one above it, and the first one
    // tapped once all have been checked.
    std::vector<Bnd::activity::UILimitedRewardDetailItem*> cards;
    for (int k = 0; k < 3; ++k) {
        auto* card = dynamic_cast<Bnd::activity::UILimitedRewardDetailItem*>(list->getChildAt(k));
        ASSERT_TRUE(card && card->btn_get && card->txt_alreadyGet) << k;
        const auto& c = cases[k];
        // The comparison is turned round: the caption must be empty exactly when the case expects
        // no button, and the same goes for the claimed mark on the next line.
        EXPECT_EQ(engine::ui::probe::drawnText(*card->btn_get).empty(), !c.button) << "goal " << c.goal;
        EXPECT_EQ(engine::ui::probe::drawnText(*card->txt_alreadyGet).empty(), !c.claimed)
            << "goal " << c.goal;
        if (k > 0)
            EXPECT_LE(drawnlayout::rootBox(*cards.back()).bottom(), drawnlayout::rootBox(*card).y)
                << "goal " << c.goal << " is drawn over the card above it";
        cards.push_back(card);
    }
    // The claim button's caption is drawn on the button, and the cards' texts apart.
    for (const auto& fault : drawnlayout::readingFaults(*w->getUI<engine::ui::Component>()))
        ADD_FAILURE() << fault;
    // The tapped card is first in the list but belongs to goal 3, so the claim must name 3.
    // Sending the position instead of the id would show up here.
    ASSERT_TRUE(tapped(*cards[0]->btn_get));
    auto claims = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].param(1), "3");
}

TEST_F(ActivityListsTest, ALimitedGoalWhoseTargetOrProgressIsNoCountIsLeftOut) {
    const struct {
        const char *target, *value;
        const char* shown;  // the row's progress; none when refused
        const char* refusal;
    } cases[] = {
        {"6", "6", "[color=24](6/6)", ""},
        {"10", "99.5", "[color=24](99.5/10)", ""},
        {"-2147483648", "6", nullptr, "goal 1 target -2147483648 is no count; refused"},
        {"-1", "6", nullptr, "goal 1 target -1 is no count; refused"},
        {"6", "-2147483648", nullptr, "goal 1 value -2147483648 is no count; refused"},
        {"lots", "6", nullptr, "\"lots\" is not a number"},
    };
    // Each case pairs the goal under test with a second goal that is in order, 1 of 3. One bad
    // goal must drop out alone: the list then holds one entry instead of two, and the window still
    // opens.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.value);
        auto info = activity(62, 96002);
        *info.add_condition() = condition(1, 1, "4001,1", {c.target});
        *info.add_condition() = condition(1, 2, "4001,1", {"3"});
        push({info});
        // Both goals have status 0, so sorting leaves them in the order of their ids and the goal
        // under test is at the front whenever it is shown.
        record(62, {c.value}, {{1, 1, c.value, 0}, {1, 2, "1", 0}});
        errors.clear();
        showLimitTimeActivityDetailView(*ui, 62);
        frames(30);
        auto* w = ui->GetGameWindow<LimitTimeActivityDetailView>(ViewType::LimitTimeActivityDetail);
        ASSERT_NE(w, nullptr);
        const auto& goals = w->model()->activityItemList;
        ASSERT_EQ(goals.size(), c.shown ? 2u : 1u);
        // back() fits both outcomes: it is the second of two entries when the first goal is shown
        // and the single entry when that goal is refused.
        EXPECT_EQ(goals.back().value, "[color=6](1/3)") << "the other goal still shows";
        if (c.shown) {
            EXPECT_EQ(goals.front().value, c.shown);
            EXPECT_FALSE(loggedError("refused") || loggedError("is not a number"))
                << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        }
        // Closing the window makes the next case build its list afresh from its own push and
        // record.
        ui->closeWindow(ViewType::LimitTimeActivityDetail);
        frames(5);
    }
}

TEST_F(ActivityListsTest, RechargeTabsFollowTheirActivityAndARefusedClaimShowsNothing) {
    auto daily = activity(71, 40001);
    *daily.add_condition() = condition(1, 1, "4001,2", {"60", "0"});
    *daily.add_condition() = condition(1, 2, "4001,5", {"300", "0"});
    auto accumulated = activity(72, 40002);
    *accumulated.add_condition() = condition(1, 1, "4001,5", {"600", "0"});
    push({daily, accumulated});
    record(71, {"120"}, {{1, 1, "120", 1}, {1, 2, "120", 0}});
    record(72, {"120"}, {{1, 1, "120", 0}});
    showRechargeActivityView(*ui);
    frames(30);
    EXPECT_TRUE(RedPointSys::getRead("Recharge"));
    auto* w = ui->GetGameWindow<RechargeActivityView>(ViewType::RechargeActivity);
    ASSERT_NE(w, nullptr);
    auto& m = *w->model();
    EXPECT_EQ(m.activityId, 71);
    ASSERT_EQ(m.activityCxtData.listData.size(), 2u);
    // The name is the place in the list, a dot, and the description of the activity type with the
    // tier's target filled in.
    EXPECT_EQ(m.activityCxtData.listData[0].name, "1.recharge 60");
    EXPECT_EQ(m.descript1, Language::getText("activity_txt_mrczbty"));
    EXPECT_EQ(m.descript3, Language::getText("activity_txt_czjemrcz"));
    // The activity itself runs for another full day, but the daily tab counts to the next
    // midnight, so its countdown does not come from the activity's end time.
    EXPECT_EQ(m.activityCxtData.leftTime, vell::core::TimeCounter::nextDayZero() - kNow)
        << "the daily tab counts down to midnight";
    ASSERT_EQ(m.activityRedPoints.size(), 3u);
    auto* view = w->getUI<Bnd::activity::UIRechargeActivityView>();
    EXPECT_EQ(view->list_days->numItems(), 2);
    // Kept from before the switch of tabs, so the test can tell that the other tab runs on a
    // different timer.
    const auto dailyTimer = m.activityCxtData.leftTimer;

    ASSERT_TRUE(tapped(*view->btn_rank));
    EXPECT_EQ(m.activityId, 72);
    EXPECT_EQ(m.descript1, Language::getText("activity_txt_ljczbty"));
    EXPECT_TRUE(m.descript3.empty());
    EXPECT_EQ(m.activityCxtData.listData.size(), 1u);
    EXPECT_NE(m.activityCxtData.leftTimer, dailyTimer) << "the daily countdown stops";
    EXPECT_EQ(view->list_reward->numItems(), 1);
    // The third tab has no activity: it shows no tiers.
    ASSERT_TRUE(tapped(*view->btn_winner));
    EXPECT_EQ(m.activityId, 0);
    EXPECT_TRUE(m.activityCxtData.listData.empty());

    // Goes back to the daily tab first, because the claim is sent for the activity of the tab in
    // front. It must name 71, and on the third tab there would be no activity to name.
    ASSERT_TRUE(tapped(*view->btn_reward));
    m.GetActivitySelectedRewardReq(1);
    auto claims = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].activityid(), 71);
    answerClaim(7);
    frames(5);
    EXPECT_FALSE(isShown(ViewType::GetReward));
    m.GetActivitySelectedRewardReq(1);
    answerClaim(0);
    frames(5);
    EXPECT_TRUE(isShown(ViewType::GetReward));
}

// The activity's picture is a banner under the tabs: it covers none of the tiers, and each tab draws
// only its own list of tiers.
TEST_F(ActivityListsTest, TheRechargePictureCoversNoTierAndEachTabDrawsOnlyItsTiers) {
    auto daily = activity(71, 40001);
    *daily.add_condition() = condition(1, 1, "4001,2", {"60", "0"});
    auto accumulated = activity(72, 40002);
    *accumulated.add_condition() = condition(1, 1, "4001,5", {"600", "0"});
    push({daily, accumulated});
    record(71, {"120"}, {{1, 1, "120", 1}});
    record(72, {"120"}, {{1, 1, "120", 0}});
    showRechargeActivityView(*ui);
    frames(30);
    auto* w = ui->GetGameWindow<RechargeActivityView>(ViewType::RechargeActivity);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UIRechargeActivityView>();
    ASSERT_TRUE(view->loader_bg && view->list_days && view->list_reward);
    for (auto* tab : {view->btn_reward, view->btn_rank}) {
        ASSERT_TRUE(tapped(*tab));
        frames(2);
        // Within the loop `daily` is a flag for the tab in front and hides the activity of the
        // same name above.
        const bool daily = tab == view->btn_reward;
        auto* shown = daily ? view->list_days : view->list_reward;
        auto* hidden = daily ? view->list_reward : view->list_days;
        EXPECT_TRUE(engine::ui::probe::drawnText(*hidden).empty()) << (daily ? "daily" : "accumulated");
        ASSERT_EQ(shown->numItems(), 1);
        // Banner and tier are measured in the same picture of the screen, after the two frames
        // that follow the tap, so neither box dates from the previous tab.
        const auto screen = engine::ui::probe::drawn();
        const auto banner = drawnlayout::drawnBox(*view->loader_bg, screen);
        const auto tier = drawnlayout::drawnBox(*shown->getChildAt(0), screen);
        const auto shared = drawnlayout::intersection(banner, tier);
        // The area is tested, not the width or the height alone, so a banner and a tier that just
        // touch along an edge still count as apart.
        EXPECT_EQ(shared.width * shared.height, 0.0f)
            << "the picture at " << banner.y << " covers the tier at " << tier.y;
        // An empty list could not be covered by anything, so the tier must also have drawn some
        // text for the overlap check to count.
        EXPECT_NE(engine::ui::probe::drawnText(*shown), "");
    }
}

// No activity has been pushed, so the daily tab on which the window opens has nothing behind it.
// Confirming the prompt takes the player back out.
TEST_F(ActivityListsTest, WithoutTheDailyRechargeTheWindowSaysSoAndBacksOut) {
    showRechargeActivityView(*ui);
    frames(30);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "prompt 10002");
    netUi->boxes.back().callback();
    frames(30);
    EXPECT_FALSE(isShown(ViewType::RechargeActivity));
}

// A recharge activity the server hides is not shown: the window draws none of its tiers, says so, and
// closes once the player confirms; the view-model ends its subscriptions from inside their own calls.
TEST_F(ActivityListsTest, AHiddenRechargeActivityIsNotShownAndItsWindowClosesOnThePrompt) {
    struct Case {
        const char* name;
        bool hiddenBeforeOpening;
        bool accumulatedTab;  // the hidden activity is the accumulated one, reached by its tab
        const char* prompt;
    };
    // The prompt depends on when the activity went away: 10002 if it is already hidden when the
    // window or its tab asks for it, and 10003 if it is hidden while being shown.
    for (const auto& c : {Case{"daily hidden before opening", true, false, "prompt 10002"},
                          Case{"daily hidden while shown", false, false, "prompt 10003"},
                          Case{"accumulated hidden, then its tab tapped", true, true, "prompt 10002"}}) {
        SCOPED_TRACE(c.name);
        auto daily = activity(71, 40001);
        *daily.add_condition() = condition(1, 1, "4001,2", {"60", "0"});
        auto accumulated = activity(72, 40002);
        *accumulated.add_condition() = condition(1, 1, "4001,5", {"600", "0"});
        // Refers to the activity that the case hides, so changing it also changes what later
        // pushes of the pair carry.
        auto& hidden = c.accumulatedTab ? accumulated : daily;
        hidden.set_show(!c.hiddenBeforeOpening);
        push({daily, accumulated});
        record(71, {"120"}, {{1, 1, "120", 1}});
        record(72, {"120"}, {{1, 1, "120", 0}});
        // Boxes from the previous case would otherwise satisfy the check for a prompt, or break
        // the check that there is none yet.
        netUi->boxes.clear();
        showRechargeActivityView(*ui);
        frames(30);
        auto* w = ui->GetGameWindow<RechargeActivityView>(ViewType::RechargeActivity);
        ASSERT_NE(w, nullptr);
        auto* view = w->getUI<Bnd::activity::UIRechargeActivityView>();
        if (c.accumulatedTab) {
            ASSERT_TRUE(netUi->boxes.empty()) << "the daily tab opens as usual";
            ASSERT_TRUE(tapped(*view->btn_rank));
            frames(2);
        } else if (!c.hiddenBeforeOpening) {
            ASSERT_TRUE(netUi->boxes.empty());
            EXPECT_EQ(view->list_days->numItems(), 1) << "the daily tier shows while the activity does";
            // The server hides an activity by sending it again under the same id with its show
            // flag off. The other activity is left out of this push and stays as it was.
            hidden.set_show(false);
            push({hidden});
            frames(2);
        }
        ASSERT_FALSE(netUi->boxes.empty());
        EXPECT_EQ(netUi->boxes.back().text, c.prompt);
        for (auto* list : {view->list_days, view->list_reward})
            EXPECT_TRUE(engine::ui::probe::drawnText(*list).empty()) << engine::ui::probe::drawnText(*list);
        netUi->boxes.back().callback();
        frames(30);
        EXPECT_FALSE(isShown(ViewType::RechargeActivity));
        // Pushes after the window closed reach nothing of it.
        push({daily, accumulated});
        // The value differs from the earlier 120, so this record carries a real change that a
        // subscription left behind would react to.
        record(71, {"130"}, {{1, 1, "130", 1}});
        frames(5);
        EXPECT_FALSE(isShown(ViewType::RechargeActivity));
    }
}

// Rewards the server sends with a negative id or a count that is not positive draw nothing in the
// ranking detail's tiers and track or in the recharge tiers; the good entry beside them draws its count.
TEST_F(ActivityListsTest, TheRewardWindowsGivenOddRewardTextsDrawOnlyTheGoodEntries) {
    // The odd texts cover a negative id, a negative count, both together, a count of zero and an
    // entry with no count at all.
    for (const char* odd : {"-4001,-5", "4001,-5", "-4001,5", "4001,0", "4001"}) {
        // The good entry uses the count 4321, which nothing else here uses, so finding it among
        // the drawn texts shows that this entry survived its bad neighbour.
        const std::string reward = std::string(odd) + ";4001,4321";
        for (bool isRanking : {true, false}) {
            SCOPED_TRACE((isRanking ? "ranking detail given \"" : "recharge given \"") + reward + "\"");
            auto info = isRanking ? ranking(21) : activity(71, 40001);
            if (!isRanking) *info.add_condition() = condition(1, 1, "", {"60", "0"});
            // Every tier and threshold gets the odd text, and for a ranking the extra reward in
            // parameter 1 as well, so all places that read rewards are exercised in one opening.
            // It also replaces the empty reward given to the recharge tier just above.
            for (auto& c : *info.mutable_condition()) c.set_reward(reward);
            if (isRanking) info.set_param(1, reward);
            push({info});
            errors.clear();
            if (isRanking) {
                rankingRecord(21);
                ASSERT_NE(openDetail(21), nullptr);
                answerRank({{"Ines", 1}}, 5, "250");
            } else {
                record(71, {"120"}, {{1, 1, "120", 1}});
                showRechargeActivityView(*ui);
            }
            frames(30);
            const auto window = isRanking ? ViewType::RankingActivityDetail : ViewType::RechargeActivity;
            ASSERT_TRUE(isShown(window));
            EXPECT_EQ(drawncounts::drawnHolding("-5"), std::vector<std::string>{});
            EXPECT_FALSE(drawncounts::drawnHolding("4321").empty()) << "the good entry draws its count";
            // The log must quote the whole reward text, the good entry included, so that the
            // faulty configuration can be found from the message.
            EXPECT_TRUE(loggedError("\"" + reward + "\"")) << ::testing::PrintToString(errors);
            ui->closeWindow(window);
            frames(30);
        }
    }
}

}  // namespace

namespace {

class ActivityListsSweepTest : public windowsweep::WindowSweep<ActivityListsTest> {
  protected:
    // Called by the sweep with the id of a window. The ranking detail is the one window here that
    // waits for a reply, its leaderboard; without it the page would have no rows, and parts that
    // only rows use would not be looked up.
    void answerFor(int id) override {
        if (id != static_cast<int>(ViewType::RankingActivityDetail)) return;
        answerRank({{"Mira", 1}, {"Tobi", 2}, {"Ann", 5}}, 2, "250", {1});
        frames(5);
    }
};

// The ranking, limited-time and recharge activities' lists and details, each page, over running
// activities with the player's records and a ranking answer: no lookup into the package misses.
TEST_F(ActivityListsSweepTest, TheListsAndDetailsOverRunningActivitiesLookUpNothingTheirPackageLacks) {
    auto limited = activity(21, 96002);
    // Two goals at 100 and 300 against a value of 150 give one claimable and one unmet card. The
    // recharge tiers below give one claimed and one unmet, so cards in different states are built
    // during the sweep.
    for (auto [cid, score] : {std::pair{1, "100"}, {2, "300"}})
        *limited.add_condition() = condition(1, cid, "4001,2;4002,1", {score});
    auto recharge = activity(31, 40001);
    for (auto [cid, score] : {std::pair{1, "6"}, {2, "30"}})
        *recharge.add_condition() = condition(1, cid, "4001,2", {score});
    push({ranking(11), ranking(13), limited, recharge});
    rankingRecord(11);
    record(21, {"150"}, {{1, 1, "150", 1}, {1, 2, "150", 0}});
    record(31, {"10"}, {{1, 1, "10", 2}, {1, 2, "10", 0}});
    // Each branch gives a window, a label for messages and the opening arguments, and the last
    // field, where present, names the controller whose pages are gone through. The ids are 32-bit
    // values because the ranking detail refuses to open on a 64-bit one.
    const windowsweep::Branch branches[] = {
        {ViewType::RankingActivity, "two running rankings", {}},
        {ViewType::RankingActivityDetail, "a ranking with its rows, each page", {std::int32_t{11}}, "cPage"},
        {ViewType::LimitTimeActivity, "a limited-time activity", {}},
        {ViewType::LimitTimeActivityDetail, "its goals, one claimable", {std::int32_t{21}}},
        {ViewType::RechargeActivity, "a recharge activity, each page", {}, "cPage"},
    };
    openBranches(branches);
    // The check comes after all branches have been opened, so it covers the warnings of the whole
    // sweep.
    failOnWarnings();
}

}  // namespace
