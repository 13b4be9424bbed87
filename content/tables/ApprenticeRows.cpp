#include "content/tables/ApprenticeRows.h"

#include "content/tables/RowSupport.h"

namespace vellGameData {

std::string realName(const TC_APPRENTICE_STAR& row) {
    return rows::text(row.key_name());
}

std::string getTitle(const TC_APPRENTICE_TITLE& row, int32_t sex) {
    return rows::text(sex == 1 ? row.key_female_apprentice_title() : row.key_male_apprentice_title());
}

}  // namespace vellGameData
