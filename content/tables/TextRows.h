// Computed accessors of the text tables: spoken lines, mail templates, random names and the lines of
// the ranking's worship dialog.
#pragma once

#include <cstdint>
#include <string>

#include "content/tables/TC_LINES.pb.h"
#include "content/tables/TC_MAIL.pb.h"
#include "content/tables/TC_RANDOM_NAME.pb.h"
#include "content/tables/TC_RANK_WORSHIP_LINES.pb.h"

namespace vellGameData {

// One of the three lines, drawn with equal chance from the engine's random numbers on every call.
std::string oneLines(const TC_LINES& row);

std::string realTitle(const TC_MAIL& row);
std::string realDetail(const TC_MAIL& row);

std::string last_name(const TC_RANDOM_NAME& row);
std::string male_name(const TC_RANDOM_NAME& row);
std::string female_name(const TC_RANDOM_NAME& row);

// The ranking kinds of the worship dialog.
enum class GameRankType : int32_t { Local = 1, Cross = 2 };

// Local (1) gives the local server's line; any other value the cross-server line.
std::string getLine(const TC_RANK_WORSHIP_LINES& row, int32_t type);

}  // namespace vellGameData
