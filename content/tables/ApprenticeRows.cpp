/*
 * Resolves the star grade's name and the title text that fits the player's sex, straight from the
 * row's text keys.
 */
#include "content/tables/ApprenticeRows.h"

#include "content/tables/RowSupport.h"
#include "core/GameConfig.h"

namespace vellGameData {

std::string realName(const TC_APPRENTICE_STAR& row) {
    return rows::text(row.key_name());
}

std::string getTitle(const TC_APPRENTICE_TITLE& row, int32_t sex) {
    // Only the female value is tested, so an unknown sex such as 0 or 2 falls back to the male
    // title.
    const bool female = sex == static_cast<int32_t>(vell::core::GameConfig::RolerGender::female);
    return rows::text(female ? row.key_female_apprentice_title() : row.key_male_apprentice_title());
}

}  // namespace vellGameData
