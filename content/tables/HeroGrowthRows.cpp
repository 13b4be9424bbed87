/*
 * Picks one level's value out of the list columns of halos and intimacy skills, and resolves the
 * names of talents, halos and skills. Two ways of indexing are in use: bonus columns start at
 * level 1 and are read at level - 1, while cost columns hold the price of leaving a level and are
 * read at the level itself, so level 0 has a cost but no bonus. Hero id lists are parsed once and
 * kept in the run's state.
 */
#include "content/tables/HeroGrowthRows.h"

#include <fmt/format.h>

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"
#include "core/Run.h"

namespace vellGameData {

namespace {

constexpr float kRate = 10000.0f;  // GameConfig.Rate

// The fields of entry `level` of a "id,count;id,count" column.
std::optional<int32_t> costField(const TC_HERO_HALO& row, int level, int field) {
    // Splits twice, by ';' for the level and by ',' for the field: in "5,10;5,20", level 1 and
    // field 1 give 20.
    const auto entry = rows::entry("TC_HERO_HALO", "need_item", row.need_item(), ';', level);
    if (!entry) return std::nullopt;
    return rows::intEntry("TC_HERO_HALO", "need_item", *entry, ',', field);
}

}  // namespace

std::string realName(const TC_HERO_TALENT& row) {
    return rows::text(row.key_name());
}
std::string realName(const TC_HERO_TALENT_TYPE& row) {
    return rows::text(row.key_name());
}

bool isSingleType(const TC_HERO_HALO& row) {
    return row.halo_type() == 1;
}
std::string realName(const TC_HERO_HALO& row) {
    return rows::text(row.key_name());
}

const std::vector<int32_t>* heroIds(const TC_HERO_HALO& row) {
    // A type of its own selects a separate state object, so these lists do not mix with the kept
    // skill lists of heroes. The caller gets a pointer into that state and must not free it.
    struct HaloHeroLists : rows::KeptLists {};
    return vell::core::Run::state<HaloHeroLists>().get(&row, row.hero_id(), [](const std::string& ids) {
        return rows::intPieces("TC_HERO_HALO", "hero_id", ids);
    });
}

int32_t getAddtion(const TC_HERO_HALO& row, int level) {
    // Levels outside the range return early, so asking for level 0 does not cause a log line.
    if (level <= 0 || level > row.max_level()) return 0;
    return rows::intEntry("TC_HERO_HALO", "hero_halo_add", row.hero_halo_add(), ',', level - 1).value_or(0);
}

int32_t getNeedItemId(const TC_HERO_HALO& row, int level) {
    if (row.need_item() == "-1") return 1;
    return costField(row, level, 0).value_or(0);
}

int32_t getNeedItemNums(const TC_HERO_HALO& row, int level) {
    return costField(row, level, 1).value_or(0);
}

std::string realName(const TC_HERO_INTIMATE_SKILL& row) {
    return rows::text(row.key_name());
}
std::string unLockDes(const TC_HERO_INTIMATE_SKILL& row) {
    return rows::text(row.key_unlock_intimacy_desc());
}

std::string getFashion(const TC_HERO_INTIMATE_SKILL& row, int level) {
    // "-1" in the fixed column marks a skill whose bonus is a percentage; any other text is
    // returned as it stands.
    if (row.intimate_fixed_add() != "-1")
        return rows::entryText("TC_HERO_INTIMATE_SKILL", "intimate_fixed_add", row.intimate_fixed_add(), ',',
                               level - 1);
    const auto value = rows::floatEntry("TC_HERO_INTIMATE_SKILL", "intimate_percentage_add",
                                        row.intimate_percentage_add(), ',', level - 1);
    if (!value) return {};
    const float percent = *value / kRate * 100.0f;
    // Seven significant digits hide float rounding noise, and the g format drops trailing zeros,
    // so "200" prints as "2%".
    return fmt::format("{:.7g}%", percent);
}

bool isFullOrNot(const TC_HERO_INTIMATE_SKILL& row, int level) {
    // With three costs, level 2 still has entry 2 and is not full, but level 3 is. The sum is done
    // in 64 bits so that the largest level cannot overflow.
    return static_cast<int64_t>(vell::content::splitText(row.need_item(), ',').size()) < int64_t{level} + 1;
}

std::string getNeedItemNums(const TC_HERO_INTIMATE_SKILL& row, int level) {
    return rows::entryText("TC_HERO_INTIMATE_SKILL", "need_item", row.need_item(), ',', level);
}

}  // namespace vellGameData
