/*
 * Turns rows of the text tables into the strings they stand for: an accessor picks one key column
 * and hands it to rows::text. For spoken lines the column depends on a random draw, for the
 * worship dialog on the ranking type. The one state kept here is a fallback random generator for
 * calls made without a running engine.
 */
#include "content/tables/TextRows.h"

#include <random>

#include "content/tables/RowSupport.h"
#include "engine/runtime/Engine.h"

namespace vellGameData {

namespace {

// 0, 1 or 2 with equal chance: the engine's random numbers while an engine runs.
int drawOfThree() {
    if (auto* engine = engine::runtime::Engine::current()) return engine->random().range(0, 3);
    // Seeded once, on the first draw without an engine, then kept, so later draws continue one
    // sequence. The distribution's bounds are inclusive, hence 2 here against 3 above.
    static std::mt19937 fallback{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 2)(fallback);
}

}  // namespace

std::string oneLines(const TC_LINES& row) {
    switch (drawOfThree()) {
        case 0:
            return rows::text(row.key_lines_1());
        case 1:
            return rows::text(row.key_lines_2());
        // Takes the draw 2 and gives every path a return value.
        default:
            return rows::text(row.key_lines_3());
    }
}

std::string realTitle(const TC_MAIL& row) {
    return rows::text(row.key_headline());
}
std::string realDetail(const TC_MAIL& row) {
    return rows::text(row.key_detail());
}

std::string last_name(const TC_RANDOM_NAME& row) {
    return rows::text(row.key_last_name());
}
std::string male_name(const TC_RANDOM_NAME& row) {
    return rows::text(row.key_male_name());
}
std::string female_name(const TC_RANDOM_NAME& row) {
    return rows::text(row.key_female_name());
}

std::string getLine(const TC_RANK_WORSHIP_LINES& row, int32_t type) {
    return rows::text(type == static_cast<int32_t>(GameRankType::Local)
                          ? row.key_service_worship_lines()
                          : row.key_cross_service_worship_lines());
}

}  // namespace vellGameData
