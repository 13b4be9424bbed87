/*
 * Reads pet rows, whose bonuses and costs are lists in text columns indexed by star. The numeric
 * getters and the text getters read the same columns through the checked readers of rows, which
 * log a bad index or entry. The pet type decides between two schemes: Normal pets go by their
 * level column, others by their star list.
 */
#include "content/tables/PetRows.h"

#include "content/tables/ListText.h"
#include "content/tables/RowSupport.h"

namespace vellGameData {

using vell::content::ResIconType;

namespace {

// Percentage entries count ten-thousandths: 2500 / 10000 gives 0.25.
constexpr float kRate = 10000.0f;  // GameConfig.Rate
constexpr int kNormalMaxLevel = 15;
constexpr const char* kRow = "TC_PET";

}  // namespace

std::string realName(const TC_PET& row) {
    return rows::text(row.key_name());
}
std::string spineUrl(const TC_PET& row) {
    return rows::asset(ResIconType::PetSpine, row.spine());
}
std::string petImage(const TC_PET& row) {
    return rows::asset(ResIconType::PetImage, row.img());
}

int64_t getAddtion(const TC_PET& row, int star) {
    // The whole column is compared, so "-1" means no bonus at any star and is not logged as a
    // short list.
    if (row.pet_fixed_add() == "-1") return 0;
    const auto value = rows::int64Entry(kRow, "pet_fixed_add", row.pet_fixed_add(), ',', star);
    return value && *value > 0 ? *value : 0;
}

float getPercent(const TC_PET& row, int star) {
    if (row.pet_percentage_add() == "-1") return 0;
    const auto value = rows::floatEntry(kRow, "pet_percentage_add", row.pet_percentage_add(), ',', star);
    // Unlike getAddtion, a negative entry is not raised to 0 but gives a negative fraction.
    return value ? *value / kRate : 0;
}

std::string getFixed_add(const TC_PET& row, int star) {
    // "-1" is not special here: star 0 gives the text "-1", and a higher star is logged and gives
    // "".
    return rows::entryText(kRow, "pet_fixed_add", row.pet_fixed_add(), ',', star);
}

std::string getPercentage_add(const TC_PET& row, int star) {
    return rows::entryText(kRow, "pet_percentage_add", row.pet_percentage_add(), ',', star);
}

std::string getAddByType(const TC_PET& row, int lv) {
    // For a Normal pet lv is ignored, and the column is returned uncut, separators included.
    if (row.pet_type() == static_cast<int32_t>(PetType::Normal)) return row.pet_fixed_add();
    return getPercentage_add(row, lv);
}

int32_t getPetType(const TC_PET& row) {
    return row.pet_type() == static_cast<int32_t>(PetType::Normal) ? 0 : 1;
}

std::string getNeedItem(const TC_PET& row, int star) {
    return rows::entryText(kRow, "need_item", row.need_item(), ';', star);
}

bool hasNext(const TC_PET& row, int star) {
    if (row.pet_type() == static_cast<int32_t>(PetType::Normal)) {
        const auto level = rows::intValue(kRow, "level", row.level());
        // A level that is not a number has been logged by intValue and counts as no next step.
        return level && *level < kNormalMaxLevel;
    }
    const auto stars = static_cast<int>(vell::content::splitText(row.star(), ',').size());
    // Three stars have indices 0 to 2, so star 1 has a next one and star 2 has not.
    return star < stars - 1;
}

}  // namespace vellGameData
