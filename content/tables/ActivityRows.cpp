/*
 * Derives display texts, asset paths and parsed values from activity and hall of fame rows.
 * Nothing is kept between calls: each result is computed anew from the row's columns, with
 * rows::text resolving text keys and rows::asset building art paths. The `system` column carries
 * two values, which systemType and paramStr read separately.
 */
#include "content/tables/ActivityRows.h"

#include <fmt/format.h>

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

std::string menuIcon(const TC_ACTIVITY_COORDINATE& row) {
    return rows::asset(ResIconType::Activity_MenuIcon, row.icon());
}
std::string realName(const TC_ACTIVITY_COORDINATE& row) {
    return rows::text(row.key_name());
}

// Takes part 0 of the list: "12,3" gives 12, and paramStr gives "3" for the same row.
std::optional<int32_t> systemType(const TC_ACTIVITY_COORDINATE& row) {
    return rows::intEntry("TC_ACTIVITY_COORDINATE", "system", row.system(), ',', 0);
}

std::string paramStr(const TC_ACTIVITY_COORDINATE& row) {
    const auto param = vell::content::listEntry(row.system(), ',', 1);
    return param ? std::string(*param) : std::string("1");
}

std::string realName(const TC_ACTIVITY_TYPE& row) {
    return rows::text(row.key_name());
}
std::string thumb(const TC_ACTIVITY_TYPE& row) {
    return rows::asset(ResIconType::Activity_Thumb, row.img());
}
std::string bgImage(const TC_ACTIVITY_TYPE& row) {
    // Activity backgrounds use the same resource type as hero backgrounds.
    return rows::asset(ResIconType::Hero_ImageBg, row.background_img());
}

// The row only selects the overload; its columns are not read.
std::optional<double> getValue(const TC_ACTIVITY_TYPE&, std::string_view value) {
    const auto number = vell::content::parseDouble(value);
    if (!number) rows::logBad("TC_ACTIVITY_TYPE", "value", fmt::format("\"{}\" is not a number", value));
    return number;
}

std::optional<int> compare(const TC_ACTIVITY_TYPE& row, std::string_view currentValue,
                           std::string_view targetValue) {
    // Both texts are parsed before either result is tested, so two bad texts give two log lines.
    // "9" against "10" gives -1, where text order would give the opposite.
    const auto current = getValue(row, currentValue);
    const auto target = getValue(row, targetValue);
    if (!current || !target) return std::nullopt;
    return *current < *target ? -1 : (*current > *target ? 1 : 0);
}

std::string heroImage(const TC_FAME_HALL& row) {
    return rows::asset(ResIconType::Hero_Image, row.img());
}
std::string real_Fame_hall_name(const TC_FAME_HALL& row) {
    return rows::text(row.key_fame_hall_name());
}
std::string realName(const TC_FAME_HALL& row) {
    return rows::text(row.key_name());
}
std::string realTitle(const TC_FAME_HALL& row) {
    return rows::text(row.key_title());
}
std::string cupName(const TC_FAME_HALL&) {
    return {};
}

}  // namespace vellGameData
