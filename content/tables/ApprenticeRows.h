// Computed accessors of the apprentice star grades and titles.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/TC_APPRENTICE_STAR.pb.h"
#include "content/tables/TC_APPRENTICE_TITLE.pb.h"

namespace vellGameData {

std::string realName(const TC_APPRENTICE_STAR& row);
// The female title for sex 1, the male title for any other value.
std::string getTitle(const TC_APPRENTICE_TITLE& row, int32_t sex);

}  // namespace vellGameData
