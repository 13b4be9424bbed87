/*
 * Reads a reward text leniently: each entry passes a chain of checks, and one that fails is logged
 * through refuse and skipped while the rest go on. Entries that pass carry a positive id and a
 * count of plain digits without sign or leading zeros.
 */
#include "content/tables/RewardText.h"

#include <fmt/format.h>

#include <string>

#include "core/DebugTool.h"

namespace vell::content {

namespace {

// A whole number above zero, of any length; a leading '+' is allowed.
bool isPositiveCount(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    bool nonZero = false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        // All digits are still checked after a nonzero one is found, so "10x" is refused, as is
        // "000".
        nonZero = nonZero || c != '0';
    }
    return nonZero;
}

void refuse(std::string_view text, std::string_view entry, std::string_view why) {
    core::DebugTool::LogError(fmt::format("reward \"{}\": entry \"{}\" left out: {}", text, entry, why));
}

}  // namespace

std::vector<RewardItemData> rewardEntries(std::string_view text) {
    std::vector<RewardItemData> out;
    // Trimmed first, so blanks around "-1" or a text of blanks alone also mean no rewards, without
    // an error.
    if (isNoneText(trimBlanks(text))) return out;
    for (const auto entry : splitText(text, ';')) {
        const auto fields = splitText(entry, ',');
        if (fields.size() < 2) {
            refuse(text, entry, "not id,count");
            continue;
        }
        const auto id = parseInt32(fields[0]);
        if (!id) {
            refuse(text, entry, "the id is not a number");
            continue;
        }
        if (*id <= 0) {
            refuse(text, entry, "no item has this id");
            continue;
        }
        const auto count = trimBlanks(fields[1]);
        if (!isPositiveCount(count)) {
            refuse(text, entry, "the count is not positive");
            continue;
        }
        // "+007" is stored as "7". isPositiveCount has proved that a nonzero digit exists; without
        // it the search could give npos and substr would throw.
        out.push_back({*id, std::string(count.substr(count.find_first_not_of("+0")))});
    }
    return out;
}

}  // namespace vell::content
