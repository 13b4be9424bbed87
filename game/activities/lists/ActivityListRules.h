#pragma once
// Plain rules shared by the activity list and detail windows: an activity's phase at a moment, its
// period texts, rank texts, the fill of a score bar between two thresholds, and the reply check of a
// claim.

#include <cstdint>
#include <optional>
#include <string>

#include "net/messages/activities.pb.h"

namespace activitylists {

enum class Phase : std::int32_t { Running = 0, Claiming = 1 };

struct PhaseClock {
    Phase phase = Phase::Running;
    // Unix seconds the phase ends at.
    std::int64_t target = 0;
};

// Running while now < endTime, claiming while endTime < now < endRewardTime; none otherwise (also
// at now == endTime).
std::optional<PhaseClock> phaseAt(std::int64_t now, const moraline::ActivityInfo& info);

// Start and end as "yyyy.MM.dd HH:mm" joined by "-".
std::string periodText(const moraline::ActivityInfo& info);
// Start and end as "yyyy-MM-dd HH:mm" joined by "-".
std::string dashedPeriodText(const moraline::ActivityInfo& info);

// "9999+" from 9999 on, else the number.
std::string listRankText(std::int32_t rank);

// The fill of a score point at threshold t after the previous threshold. A zero step (equal
// thresholds, or a first threshold 0) is full when the score reaches t and is above 0, else empty;
// a threshold 0 after a higher one is full for any score above 0.
double scoreProgress(double current, double threshold, double previous);

// Whether a claim reply grants its rewards; a refused one has had its error text already.
bool granted(const moraline::GetActivityRewardResp& reply);

}  // namespace activitylists
