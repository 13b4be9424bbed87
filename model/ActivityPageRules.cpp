/*
 * Turns an activity's server record, the player's progress and the ranking answers into what the
 * activity pages show: countdowns, rank rows and tiers, tab states and reward tracks. The
 * functions hold no state between calls; the page passes in the clock and the messages. A goal is
 * split over two messages, its definition in the activity and its status in the user data, and the
 * two halves are joined by condition type and id. Server text is parsed and range-checked here,
 * and a value that fails gives way to an empty text, a zero or no result. Returned condition
 * pointers point into the message passed in.
 */
#include "model/ActivityPageRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/ListText.h"
#include "content/tables/RechargeRows.h"
#include "content/tables/RewardText.h"
#include "core/DebugTool.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "model/ActivityDataMgr.h"
#include "net/ServerNumbers.h"
#include "ui/framework/UBBParser.h"

using vell::core::DebugTool;
using vell::ui::GameTool;

namespace minipages {

namespace {

constexpr std::size_t kLineSize = 5;

std::string activityName(const moraline::ActivityInfo& info) {
    return "activity " + std::to_string(info.id());
}

// Every entry of the reward text gets the same status, because a goal is claimed as a whole and
// not item by item.
std::vector<vell::ui::SelectedItemCxtData> selectedItems(const std::string& reward, std::int32_t status) {
    std::vector<vell::ui::SelectedItemData> items;
    for (const auto& item : vell::content::rewardEntries(reward))
        items.push_back({item.itemId, item.itemNums, status});
    return GameTool::SelectedItemDataToCxt(items);
}

// The first condition with this type and id, or null. The pointer is into `info`, so it must not
// outlive the message.
const moraline::ActivityConditionInfo* conditionOf(const moraline::ActivityInfo& info, std::int32_t type,
                                                   std::int32_t id) {
    for (const auto& c : info.condition())
        if (c.type() == type && c.id() == id) return &c;
    return nullptr;
}

}  // namespace

// Reads the fourth parameter as two times of day and returns them as seconds since midnight:
// "10:00-22:30" gives 36000 and 81000. Too few parameters or a malformed text is logged and gives
// no window.
std::optional<DailyWindow> dailyWindow(const moraline::ActivityInfo& info) {
    if (info.param_size() < 4) {
        DebugTool::LogError("活动没有配置时间段");
        return std::nullopt;
    }
    const auto parts = vell::content::splitText(info.param(3), '-');
    // The size test comes before the indexing, so a text that does not split into exactly two
    // parts ends in the error branch below instead of reading past the vector.
    const auto open = parts.size() == 2 ? ActivityDataMgr::getTime(parts[0]) : std::nullopt;
    const auto close = parts.size() == 2 ? ActivityDataMgr::getTime(parts[1]) : std::nullopt;
    if (!open || !close) {
        DebugTool::LogError(activityName(info) + ": daily window \"" + info.param(3) +
                            "\" is not HH:mm-HH:mm");
        return std::nullopt;
    }
    return DailyWindow{*open, *close};
}

// The status together with the seconds until it changes. `dayZero` is the timestamp of today's
// midnight, in the same clock as `now`. With a window of 36000 to 81000, 30000 seconds into the
// day gives Waiting with 6000 left, 40000 gives Playing with 41000 left, and 82000 gives Waiting
// with 36000 + 86400 - 82000 = 40400 left.
std::optional<PageClock> pageClock(std::int64_t now, std::int64_t dayZero, const moraline::ActivityInfo& info,
                                   const DailyWindow& window) {
    const std::int64_t open = dayZero + window.open;
    const std::int64_t close = dayZero + window.close;
    if (now < info.starttime())
        return PageClock{PageStatus::Waiting,
                         info.starttime() + static_cast<std::int64_t>(window.open) - now};
    // The daily window counts just between start and end time. The opening second already plays
    // and the closing second already waits for the next day.
    if (now < info.endtime()) {
        if (now >= close) return PageClock{PageStatus::Waiting, open + 86400 - now};
        if (now < open) return PageClock{PageStatus::Waiting, open - now};
        return PageClock{PageStatus::Playing, close - now};
    }
    // Once the activity has ended the time of day no longer matters; the count runs to the end of
    // claiming. From that second on there is no clock at all.
    if (now < info.endrewardtime()) return PageClock{PageStatus::Rewarding, info.endrewardtime() - now};
    return std::nullopt;
}

// Always four rows, ranks 1 to 4, so the page layout does not depend on how many players are
// ranked. Rows that the answer does not fill keep the placeholder as name and score.
std::vector<RankRow> rankPreview(const moraline::RespActivityRankData& answer,
                                 const std::string& placeholder) {
    std::vector<RankRow> rows;
    for (int k = 1; k <= 4; ++k) rows.push_back({std::to_string(k), placeholder, placeholder});
    for (int k = 0; k < answer.data_size() && k < 4; ++k) {
        const auto& entry = answer.data(k);
        // An entry is taken just where its rank matches its position. If the answer holds ranks 1,
        // 3 and 4, the second and third entries are skipped and only the first row is filled.
        if (entry.rankidx() != k + 1) continue;
        rows[static_cast<std::size_t>(k)] = {std::to_string(entry.rankidx()),
                                             vell::ui::UBBParser::escapePlayerText(entry.name()),
                                             scoreOf(entry)};
    }
    return rows;
}

// The score stays text as the server sent it. One that fails the amount check shows as "0".
std::string scoreOf(const moraline::ActivityRankData& row) {
    return vell::core::server::amount("ActivityRankData.value", row.value()) ? row.value() : "0";
}

// 9999 is the last rank printed exactly; 10000 and above share one text. Rank 0 stands for
// unranked and shows the caller's text.
std::string rankText(std::int32_t rank, const std::string& none) {
    if (rank >= 10000) return "9999+";
    return rank == 0 ? none : std::to_string(rank);
}

// The label of a tier from its first two parameters: 1 and 3 give "1-3", 5 and 5 give "5", and a
// single parameter stands alone. One unusable rank empties the whole label, so half a range is
// never shown.
std::string tierRanks(const moraline::ActivityConditionInfo& tier, std::string_view what) {
    std::vector<std::string> ranks;
    for (int k = 0; k < tier.paramlist_size() && k < 2; ++k) {
        const auto rank = vell::content::parseInt32(tier.paramlist(k));
        if (!rank) {
            DebugTool::LogError(std::string(what) + ": rank \"" + tier.paramlist(k) + "\" is no number");
            return "";
        }
        if (!vell::core::server::inRange(std::string(what) + ": rank", *rank, 1,
                                         std::numeric_limits<std::int32_t>::max()))
            return "";
        ranks.push_back(std::to_string(*rank));
    }
    if (ranks.size() < 2 || ranks[0] == ranks[1]) return ranks.empty() ? "" : ranks[0];
    return ranks[0] + "-" + ranks[1];
}

// The lower bound is 0 here, not 1 as for tiers, because 0 is the valid answer for an unranked
// player.
std::optional<std::int32_t> ownRank(const moraline::RespActivityRankData& answer) {
    return vell::core::server::inRange("RespActivityRankData.rankIdx", answer.rankidx(), 0,
                                       std::numeric_limits<std::int32_t>::max());
}

// Searches just the rows the answer carries, so a player who is not among them gets "0".
std::string ownScore(const moraline::RespActivityRankData& answer, std::int64_t userId) {
    for (const auto& row : answer.data())
        if (row.userid() == userId) return scoreOf(row);
    return "0";
}

std::string dateRange(const moraline::ActivityInfo& info, std::string_view between) {
    using vell::core::kpUtility;
    return kpUtility::StampToDateTimeStr2(std::to_string(info.starttime())) + std::string(between) +
           kpUtility::StampToDateTimeStr2(std::to_string(info.endtime()));
}

// The conditions of one type in ascending id, equal ids in message order. rankTiers and
// lastRewardedRank rely on this order to find the first and the last tier. The pointers are into
// `info`.
std::vector<const moraline::ActivityConditionInfo*> conditionsOf(const moraline::ActivityInfo& info,
                                                                 std::int32_t type) {
    std::vector<const moraline::ActivityConditionInfo*> list;
    for (const auto& c : info.condition())
        if (c.type() == type) list.push_back(&c);
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    return list;
}

// The player's half of a condition. A null user and a goal without a record both give null, which
// callers treat as status 0.
const moraline::UserActivityConditionData* userCondition(const moraline::UserActivityData* user,
                                                         std::int32_t type, std::int32_t id) {
    if (!user) return nullptr;
    for (const auto& c : user->conditiondata())
        if (c.type() == type && c.id() == id) return &c;
    return nullptr;
}

// One tier per condition, its rewards broken into lines of kLineSize: 12 entries become lines of
// 5, 5 and 2.
std::vector<RankTier> rankTiers(const moraline::ActivityInfo& info, std::int32_t type) {
    std::vector<RankTier> tiers;
    for (const auto* c : conditionsOf(info, type)) {
        RankTier tier;
        const auto entries = GameTool::RewardItemDataToCxt(c->reward());
        tier.rewardList.emplace_back();
        for (const auto& entry : entries) {
            // A new line is started before adding, not after filling, so exactly five entries
            // leave no empty line behind them.
            if (tier.rewardList.back().rewardList.size() == kLineSize) tier.rewardList.emplace_back();
            tier.rewardList.back().rewardList.push_back(entry);
        }
        // `tiers` is empty just while the first tier is built, so the extra reward goes to the top
        // tier alone. It stands as a line of its own ahead of the others and is not split by five.
        if (tiers.empty() && info.param_size() >= 2 && !info.param(1).empty())
            if (auto extra = GameTool::RewardItemDataToCxt(info.param(1)); !extra.empty())
                tier.rewardList.insert(tier.rewardList.begin(), {std::move(extra)});
        // Logged, yet the tier is kept: its rewards still show, with a name made from whatever
        // rank there is.
        if (c->paramlist_size() < 2)
            DebugTool::LogError(activityName(info) + ": rank tier " + std::to_string(c->id()) +
                                " has no ranks");
        tier.name = tierRanks(*c, activityName(info));
        tiers.push_back(std::move(tier));
    }
    return tiers;
}

// The upper rank of the tier with the highest id: tiers 1-1, 2-3 and 4-10 give 10. No tier, or a
// last tier without a second parameter, gives none without logging.
std::optional<std::int32_t> lastRewardedRank(const moraline::ActivityInfo& info, std::int32_t type) {
    const auto list = conditionsOf(info, type);
    if (list.empty() || list.back()->paramlist_size() < 2) return std::nullopt;
    const auto last = vell::content::parseInt32(list.back()->paramlist(1));
    if (!last) {
        DebugTool::LogError(activityName(info) + ": last rank \"" + list.back()->paramlist(1) +
                            "\" is no number");
        return std::nullopt;
    }
    return vell::core::server::inRange(activityName(info) + ": last rank", *last, 1,
                                       std::numeric_limits<std::int32_t>::max());
}

// Sets both tabs from the phase the activity is in. From endrewardtime on neither is written, so
// the caller's values stay. `copyRule` makes the running phase depend on the player's rank;
// without it everyone sees the begun text.
void rankStatus(std::int64_t now, std::int64_t opening, const moraline::ActivityInfo& info,
                const moraline::UserActivityData* user, std::int32_t rank, std::int32_t rewardAmount,
                const RankTexts& texts, bool copyRule, TabStatus& single, TabStatus& total) {
    auto both = [&](RankStatus status, const std::string& tips) {
        single = {tips, status};
        total = {tips, status};
    };
    // Rank 0 fails the lower bound, so an unranked player never counts as rewarded.
    const bool ranked = rank >= 1 && rank <= rewardAmount;
    if (now < info.starttime()) {
        both(RankStatus::NotBegin, "[color=22]" + texts.notBegin);
    } else if (now < info.endtime()) {
        if (now < opening)
            both(RankStatus::NotBegin, "[color=22]" + texts.notBegin);
        else if (!copyRule || ranked)
            both(RankStatus::Begining, texts.begun);
        else
            both(RankStatus::NoCondition, "[color=22]" + texts.noCondition);
    } else if (now < info.endrewardtime()) {
        // Here the tabs can differ, as each ranking is claimed separately. Only the status is set;
        // the tips keep what the caller put there. Without user data nothing counts as claimed.
        if (ranked) {
            auto claimed = [user](std::int32_t type) {
                if (!user) return false;
                for (const auto& c : user->conditiondata())
                    if (c.type() == type && c.status() == 2) return true;
                return false;
            };
            single.status = claimed(ConditionType::Single_Rank) ? RankStatus::Already : RankStatus::EndReward;
            total.status = claimed(ConditionType::Total_Rank) ? RankStatus::Already : RankStatus::EndReward;
        } else {
            both(RankStatus::NotGet, "[color=22]" + texts.notGet);
        }
    }
}

double trackProgress(double current, double threshold, double previous) {
    // Guards the division below. rewardTrack passes equal values for a row without a usable
    // threshold, and a first threshold of 0 does the same.
    if (threshold == previous) return current >= threshold ? 1.0 : 0.0;
    return (current - threshold) / (threshold - previous);
}

// Builds one row and one point per Normal condition, at the same index in both lists. They follow
// message order, not id order, and each bar segment starts at the threshold before it.
Track rewardTrack(const moraline::ActivityInfo& info, const moraline::UserActivityData& user) {
    Track track;
    const auto score = user.value_size() > 0 ? vell::content::parseDouble(user.value(0)) : std::nullopt;
    // The track is still built, with the score taken as 0, so the rewards remain visible.
    if (!score) DebugTool::LogError(activityName(info) + ": the player's score is no number");
    const double current = score.value_or(0);
    double previous = 0;
    std::vector<const moraline::ActivityConditionInfo*> normals;
    for (const auto& c : info.condition())
        if (c.type() == ConditionType::Normal) normals.push_back(&c);
    for (std::size_t k = 0; k < normals.size(); ++k) {
        const auto& c = *normals[k];
        const auto* normal = userCondition(&user, ConditionType::Normal, c.id());
        const auto* topUser = userCondition(&user, ConditionType::TOP, c.id());
        const auto* top = conditionOf(info, ConditionType::TOP, c.id());
        TrackRow row;
        row.id = c.id();
        row.score = c.paramlist_size() > 0 ? c.paramlist(0) : "";
        row.normalStatus = normal ? normal->status() : 0;
        row.topStatus = topUser ? topUser->status() : 0;
        row.normalRewardList = selectedItems(c.reward(), row.normalStatus);
        // The TOP reward is paired with the Normal one through their shared id. Without a partner
        // the list stays empty.
        row.topRewardList = top ? selectedItems(top->reward(), row.topStatus) : decltype(row.topRewardList){};
        // A threshold is an amount: one that is none is refused and shows none.
        const bool amount = vell::core::server::amount(activityName(info) + ": threshold", row.score);
        if (!amount) row.score.clear();
        // Without a threshold the bar takes the one before and the status compares with 0.
        double step = previous, mark = 0;
        if (const auto threshold = amount ? vell::content::parseDouble(row.score) : std::nullopt) {
            step = *threshold;
            mark = *threshold;
        }
        TrackPoint point;
        point.score = row.score;
        point.progress = trackProgress(current, step, previous);
        // A row without a threshold leaves this unchanged: after 100, an unusable one and then
        // 300, the third segment still starts at 100.
        previous = step;
        const double reached = normal ? vell::content::parseDouble(normal->value()).value_or(0) : 0;
        point.status = reached <= mark ? ActivityProgressStatus::Blue : ActivityProgressStatus::Yellow;
        point.isLast = k + 1 == normals.size();
        // Status 1 is finished but not yet rewarded; one such half in any row is enough.
        track.claimable = track.claimable || row.topStatus == 1 || row.normalStatus == 1;
        track.rows.push_back(std::move(row));
        track.points.push_back(point);
    }
    return track;
}

// The table is indexed by the normal status, then the top status. A rewarded top half gives page 4
// whatever the normal one is; otherwise a claimable normal half gives 1, even if the top half is
// claimable too. Clamping keeps statuses outside 0 to 2 within the table.
std::int32_t trackRowPage(std::int32_t normalStatus, std::int32_t topStatus) {
    static constexpr std::int32_t kPages[3][3] = {{0, 3, 4}, {1, 1, 4}, {2, 3, 4}};
    const auto clamp = [](std::int32_t s) { return std::clamp(s, 0, 2); };
    return kPages[clamp(normalStatus)][clamp(topStatus)];
}

// The same rewards as in rewardTrack, as one flat list: for each Normal condition its items, then
// those of the TOP condition with the same id. Unlike there, `user` may be null, and all statuses
// are then 0.
std::vector<vell::ui::SelectedItemCxtData> trackItems(const moraline::ActivityInfo& info,
                                                      const moraline::UserActivityData* user) {
    std::vector<vell::ui::SelectedItemCxtData> items;
    for (const auto& c : info.condition()) {
        if (c.type() != ConditionType::Normal) continue;
        const auto* normal = userCondition(user, ConditionType::Normal, c.id());
        const auto* topUser = userCondition(user, ConditionType::TOP, c.id());
        for (auto& item : selectedItems(c.reward(), normal ? normal->status() : 0)) items.push_back(item);
        if (const auto* top = conditionOf(info, ConditionType::TOP, c.id()))
            for (auto& item : selectedItems(top->reward(), topUser ? topUser->status() : 0))
                items.push_back(item);
    }
    return items;
}

namespace {

// Follows the first parameter to a recharge item and from its recharge_id to the price row. A
// failure at any step carries null through to the single error below.
const vellGameData::TC_RECHARGE* topTrackRecharge(const moraline::ActivityInfo& info) {
    auto& db = vell::content::ProtoDatabase::getInstance();
    const auto itemId = info.param_size() > 0 ? vell::content::parseInt32(info.param(0)) : std::nullopt;
    const auto* item = itemId ? db.GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(*itemId) : nullptr;
    const auto* recharge = item ? db.GetTypeAndId<vellGameData::TC_RECHARGE>(item->recharge_id()) : nullptr;
    if (!recharge)
        DebugTool::LogError(activityName(info) + ": param[0] \"" +
                            (info.param_size() > 0 ? info.param(0) : "") +
                            "\" names no recharge item with a price");
    return recharge;
}

}  // namespace

// None, not 0, when the price row is missing, so the caller can tell that from a price.
std::optional<std::int32_t> topTrackAmount(const moraline::ActivityInfo& info) {
    const auto* recharge = topTrackRecharge(info);
    return recharge ? std::optional<std::int32_t>(recharge->amount()) : std::nullopt;
}

std::string topTrackLabel(const moraline::ActivityInfo& info) {
    const auto* recharge = topTrackRecharge(info);
    return recharge ? recharge->amount_rmb() : std::string();
}

// Writes an amount of hundredths as a decimal without trailing zeros: 1250 gives "12.5", 1205
// gives "12.05", 1200 gives "12" and -5 gives "-0.05".
std::string hundredths(std::int64_t amount) {
    const bool negative = amount < 0;
    // Negated as unsigned, since the smallest int64 has no positive counterpart and negating it as
    // signed would overflow.
    const std::uint64_t abs =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string text = std::to_string(abs / 100);
    if (const auto cents = abs % 100; cents != 0) {
        text += fmt::format(".{:02}", cents);
        // One removal is enough: the cents are not 0, so at most the last of the two digits is a
        // zero.
        if (text.back() == '0') text.pop_back();
    }
    return negative ? "-" + text : text;
}

}  // namespace minipages
