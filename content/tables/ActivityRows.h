// Computed accessors of the activity menu, the activity types and the hall of fame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "content/tables/TC_ACTIVITY_COORDINATE.pb.h"
#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "content/tables/TC_FAME_HALL.pb.h"

namespace vellGameData {

std::string menuIcon(const TC_ACTIVITY_COORDINATE& row);
std::string realName(const TC_ACTIVITY_COORDINATE& row);
// The feature id (a GameSystem value) before the first ',' of `system`; none (logged) when it is
// not an integer.
std::optional<int32_t> systemType(const TC_ACTIVITY_COORDINATE& row);
// The second ','-part of `system`; "1" when there is none.
std::string paramStr(const TC_ACTIVITY_COORDINATE& row);

std::string realName(const TC_ACTIVITY_TYPE& row);
std::string thumb(const TC_ACTIVITY_TYPE& row);
std::string bgImage(const TC_ACTIVITY_TYPE& row);
// The text as a number; none (logged) when it is not one.
std::optional<double> getValue(const TC_ACTIVITY_TYPE& row, std::string_view value);
// -1, 0 or 1 as the first number is smaller, equal or greater (numeric, not text order); none when
// either text is not a number.
std::optional<int> compare(const TC_ACTIVITY_TYPE& row, std::string_view currentValue,
                           std::string_view targetValue);

std::string heroImage(const TC_FAME_HALL& row);
std::string real_Fame_hall_name(const TC_FAME_HALL& row);
std::string realName(const TC_FAME_HALL& row);
std::string realTitle(const TC_FAME_HALL& row);
// Always "".
std::string cupName(const TC_FAME_HALL& row);

}  // namespace vellGameData
