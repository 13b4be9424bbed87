// Computed accessors of the pet table: pictures, and the per-star bonus and cost lists. `star` and
// `lv` are 0-based indices into the ','-separated lists; an index past a list, or an entry that is not
// a number, is logged and gives 0, "" or no.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/TC_PET.pb.h"

namespace vellGameData {

enum class PetType : int32_t { None = 0, Normal = 1, Rare = 2, All = 3 };

std::string realName(const TC_PET& row);
std::string spineUrl(const TC_PET& row);
std::string petImage(const TC_PET& row);
// The flat bonus at `star`: 0 for "-1" and for a negative entry.
int64_t getAddtion(const TC_PET& row, int star);
// The percentage bonus at `star` as a fraction (entry / 10000); 0 for "-1".
float getPercent(const TC_PET& row, int star);
std::string getFixed_add(const TC_PET& row, int star);
std::string getPercentage_add(const TC_PET& row, int star);
// Normal pets: the whole flat-bonus text; any other: the percentage entry at `lv`.
std::string getAddByType(const TC_PET& row, int lv);
// 0 for a Normal pet, 1 otherwise.
int32_t getPetType(const TC_PET& row);
std::string getNeedItem(const TC_PET& row, int star);
// Normal pets: level below 15; others: `star` below the star list's last index.
bool hasNext(const TC_PET& row, int star);

}  // namespace vellGameData
