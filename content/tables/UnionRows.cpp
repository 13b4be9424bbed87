/*
 * Reads the union tables for display and for permission checks: text keys become strings, icon
 * columns become asset addresses of the matching ResIconType, and right columns become booleans.
 * The shop functions read union_max_num, a ','-separated list with one purchase limit per union
 * level, where -1 means not sold at that level. Nothing is cached, so a call works from the row it
 * is given.
 */
#include "content/tables/UnionRows.h"

#include <fmt/format.h>

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

std::string realName(const TC_UNION_JOB& row) {
    return rows::text(row.key_naem());
}
std::string postIcon(const TC_UNION_JOB& row) {
    return rows::asset(ResIconType::UnionPostIcon, row.icon());
}
bool detailAuthority(const TC_UNION_JOB& row) {
    return row.detail() == 1;
}
bool applicationAuthority(const TC_UNION_JOB& row) {
    return row.application() == 1;
}
bool memberManagementAuthority(const TC_UNION_JOB& row) {
    return row.member_management() == 1;
}
bool passWordAuthority(const TC_UNION_JOB& row) {
    return row.password() == 1;
}
bool transferAuthority(const TC_UNION_JOB& row) {
    return row.lord_transfer() == 1;
}
bool disbandAuthority(const TC_UNION_JOB& row) {
    return row.disband() == 1;
}

std::string IconUrl(const TC_UNION_BANNER& row) {
    return rows::asset(ResIconType::UnionBanner, row.icon());
}

std::string realName(const TC_UNION_CONSTRUCTION& row) {
    return rows::text(row.key_name());
}
std::string iconUrl(const TC_UNION_CONSTRUCTION& row) {
    return rows::asset(ResIconType::UnionConstruct, row.icon());
}

std::string realName(const TC_UNION_BOSS& row) {
    return rows::text(row.key_name());
}
std::string heroImage(const TC_UNION_BOSS& row) {
    return rows::asset(ResIconType::Hero_Image, row.img());
}

int32_t getCanBuyNum(const TC_UNION_SHOP& row, int level) {
    // Levels count from 1 and entries from 0: with "-1,5,10", level 2 reads entry 1 and gives 5.
    // The fallback equals the list's own -1, so callers handle one "not sold" value.
    return rows::intEntry("TC_UNION_SHOP", "union_max_num", row.union_max_num(), ',', level - 1).value_or(-1);
}

int32_t getLockLevel(const TC_UNION_SHOP& row) {
    if (const auto limits = vell::content::toIntList(row.union_max_num(), ',')) {
        // Stops at the first entry other than -1: "-1,-1,5" gives i = 2 and so level 3. A limit of
        // 0 also counts as sold here. When every entry is -1 the loop runs out and the case is
        // logged below.
        for (size_t i = 0; i < limits->size(); ++i)
            if ((*limits)[i] != -1) return static_cast<int32_t>(i + 1);
    }
    rows::logBad("TC_UNION_SHOP", "union_max_num",
                 fmt::format("no level sells the good: \"{}\"", row.union_max_num()));
    return 0;
}

}  // namespace vellGameData
