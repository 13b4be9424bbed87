/*
 * Turns an activity's timestamps, a rank, a score and a claim reply into the values the list
 * windows show. The functions share no state and call each other nowhere, so they can be used in
 * any order.
 */
#include "game/activities/lists/ActivityListRules.h"

#include <algorithm>

#include "core/kpUtility.h"

using vell::core::kpUtility;

namespace activitylists {

std::optional<PhaseClock> phaseAt(std::int64_t now, const moraline::ActivityInfo& info) {
    if (now < info.endtime()) return PhaseClock{Phase::Running, info.endtime()};
    if (info.endtime() < now && now < info.endrewardtime())
        return PhaseClock{Phase::Claiming, info.endrewardtime()};
    return std::nullopt;
}

std::string periodText(const moraline::ActivityInfo& info) {
    return kpUtility::StampToDateTimeStr(std::to_string(info.starttime())) + "-" +
           kpUtility::StampToDateTimeStr(std::to_string(info.endtime()));
}

std::string dashedPeriodText(const moraline::ActivityInfo& info) {
    auto dashed = [](std::int32_t stamp) {
        auto text = kpUtility::StampToDateTimeStr(std::to_string(stamp));
        std::replace(text.begin(), text.end(), '.', '-');
        return text;
    };
    return dashed(info.starttime()) + "-" + dashed(info.endtime());
}

std::string listRankText(std::int32_t rank) {
    return rank < 9999 ? std::to_string(rank) : "9999+";
}

double scoreProgress(double current, double threshold, double previous) {
    // Equal thresholds have to be caught before the division below, whose divisor would be zero.
    // With current 0 and both thresholds 0 the bar stays empty; with current 5 it is full.
    if (threshold == previous) return current >= threshold && current > 0 ? 1.0 : 0.0;
    if (threshold == 0 && current > 0) return 1.0;
    return (current - threshold) / (threshold - previous);
}

bool granted(const moraline::GetActivityRewardResp& reply) {
    return reply.ret() == 0;
}

}  // namespace activitylists
