#pragma once
// Plain rules of the mini-game activity pages: the daily play window and the page status it gives,
// the four-row ranking preview, rank texts, the reward tiers of a ranking and their status, the
// reward track's rows and bars, and the top track's price.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/activities.pb.h"
#include "ui/framework/GameTool.h"

namespace minipages {

// The kinds of an activity's conditions.
enum ConditionType : std::int32_t { Normal = 1, TOP = 2, Total_Rank = 3, Single_Rank = 4, Rewards = 5 };

// The daily window of an activity, seconds after local midnight.
struct DailyWindow {
    std::int32_t open = 0;
    std::int32_t close = 0;
};

// param[3] as "HH:mm-HH:mm"; none, logged, for fewer than four entries ("活动没有配置时间段") or
// another text.
std::optional<DailyWindow> dailyWindow(const moraline::ActivityInfo& info);

enum class PageStatus : std::int32_t { Waiting = 0, Playing = 1, Rewarding = 2 };

struct PageClock {
    PageStatus status = PageStatus::Waiting;
    std::int64_t countdown = 0;
};

// The page's status and countdown at `now`; none from endRewardTime on.
std::optional<PageClock> pageClock(std::int64_t now, std::int64_t dayZero, const moraline::ActivityInfo& info,
                                   const DailyWindow& window);

struct RankRow {
    std::string idx;
    std::string name;
    std::string score;
};

// Four rows "1".."4" of the placeholder; entry k fills row k when its rank is k + 1. Names escaped.
std::vector<RankRow> rankPreview(const moraline::RespActivityRankData& answer,
                                 const std::string& placeholder);

// "9999+" from 10000 on, `none` for 0, else the number.
std::string rankText(std::int32_t rank, const std::string& none);

// A rank tier's ranks as shown: "first-last" from its paramList, "first" when both are one; a rank that
// is no number from 1 on is refused with a logged error naming `what`, and the tier shows none.
std::string tierRanks(const moraline::ActivityConditionInfo& tier, std::string_view what);

// The asking player's rank in the answer, 0 when not ranked; a negative one is refused with a logged
// error, and none.
std::optional<std::int32_t> ownRank(const moraline::RespActivityRankData& answer);

// The score of the player's row of the answer, "0" without one.
std::string ownScore(const moraline::RespActivityRankData& answer, std::int64_t userId);
// A ranking row's score: its decimal text when it is an amount; otherwise "0", logged.
std::string scoreOf(const moraline::ActivityRankData& row);

// The dates "yyyy.MM.dd" of the activity's start and end joined by `between`.
std::string dateRange(const moraline::ActivityInfo& info, std::string_view between);

// The conditions of a type, sorted by id.
std::vector<const moraline::ActivityConditionInfo*> conditionsOf(const moraline::ActivityInfo& info,
                                                                 std::int32_t type);

// The player's entry of a condition, or null.
const moraline::UserActivityConditionData* userCondition(const moraline::UserActivityData* user,
                                                         std::int32_t type, std::int32_t id);

// One shown line of a tier's rewards.
struct RankingLineRewardCxtData {
    std::vector<vell::ui::RewardItemCxtData> rewardList;
};

struct RankTier {
    std::string name;
    std::vector<RankingLineRewardCxtData> rewardList;
};

// The tiers of a ranking type: rewards cut in lines of five, param[1] as an extra first line of the
// first tier, names "first" or "first-last".
std::vector<RankTier> rankTiers(const moraline::ActivityInfo& info, std::int32_t type);

// The last rewarded rank of a ranking type (paramList[1] of its last condition), or none.
std::optional<std::int32_t> lastRewardedRank(const moraline::ActivityInfo& info, std::int32_t type);

enum class RankStatus : std::int32_t {
    NotBegin = 0,
    NoCondition = 1,
    Begining = 2,
    EndReward = 3,
    Already = 4,
    NotIn = 5,
    NotGet = 6
};

struct TabStatus {
    std::string tips;
    RankStatus status = RankStatus::NotBegin;
};

// Texts of the tab statuses.
struct RankTexts {
    std::string notBegin;  // before the daily opening
    std::string begun;     // from the opening on
    std::string notGet;    // reward period, rank wins nothing
    std::string noCondition;
};

// Updates both tab statuses by the rank screen's rule; `copyRule` is the merge copy's variant.
void rankStatus(std::int64_t now, std::int64_t opening, const moraline::ActivityInfo& info,
                const moraline::UserActivityData* user, std::int32_t rank, std::int32_t rewardAmount,
                const RankTexts& texts, bool copyRule, TabStatus& single, TabStatus& total);

enum class ActivityProgressStatus : std::int32_t { Yellow = 0, Blue = 1, Pink = 2 };

struct TrackRow {
    std::int32_t id = 0;
    std::string score;
    std::vector<vell::ui::SelectedItemCxtData> normalRewardList;
    std::vector<vell::ui::SelectedItemCxtData> topRewardList;
    std::int32_t normalStatus = 0;
    std::int32_t topStatus = 0;
};

struct TrackPoint {
    std::string score;
    double progress = 0;
    ActivityProgressStatus status = ActivityProgressStatus::Yellow;
    bool isLast = false;
};

// The fill of a bar from `previous` to `threshold`; a zero step is full at or above the threshold.
double trackProgress(double current, double threshold, double previous);

struct Track {
    std::vector<TrackRow> rows;
    std::vector<TrackPoint> points;
    bool claimable = false;
};

// Rows and points of the reward track from the type-1 conditions and their type-2 twins.
Track rewardTrack(const moraline::ActivityInfo& info, const moraline::UserActivityData& user);

// The page of a track row's controller from its normal and top statuses.
std::int32_t trackRowPage(std::int32_t normalStatus, std::int32_t topStatus);

// Every reward item of the track, normal then top for each threshold.
std::vector<vell::ui::SelectedItemCxtData> trackItems(const moraline::ActivityInfo& info,
                                                      const moraline::UserActivityData* user);

// The top track's recharge row: param[0] names a TC_RECHARGE_ITEM whose recharge_id names a
// TC_RECHARGE; its amount in hundredths, or none (logged).
std::optional<std::int32_t> topTrackAmount(const moraline::ActivityInfo& info);
// Its amount_rmb text, or empty (logged).
std::string topTrackLabel(const moraline::ActivityInfo& info);

// Hundredths as a plain decimal number: 600 gives "6", 99 "0.99", 150 "1.5".
std::string hundredths(std::int64_t amount);

}  // namespace minipages
