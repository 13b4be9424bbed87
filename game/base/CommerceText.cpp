/*
 * Fetches language text and item-table values and parses integers, answering an unknown item with
 * an empty string and a bad number with false plus a log line.
 */
#include "game/base/CommerceText.h"

#include <charconv>
#include <vector>

#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "game/base/BagDataMgr.h"

namespace commerce {

std::string format(std::string_view key, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return vell::core::StringUtils::toRexText(vell::core::Language::getText(key), list, "");
}

std::string itemIconOf(std::int64_t itemId) {
    const auto* row = BagDataMgr::getConfig(itemId);
    return row ? vellGameData::itemIcon(*row) : std::string();
}

std::string itemNameOf(std::int64_t itemId) {
    const auto* row = BagDataMgr::getConfig(itemId);
    return row ? vellGameData::realName(*row) : std::string();
}

bool parseInt(std::string_view text, std::int64_t& out, std::string_view what) {
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be consumed: "12" passes, while "12abc" stops at the "a" and fails, as
    // do an empty text and a leading space. After a failure `out` may already hold the 12, so
    // callers must go by the result.
    if (ec == std::errc() && ptr == end && !text.empty()) return true;
    vell::core::DebugTool::LogError(std::string(what) + ": not an integer: " + std::string(text));
    return false;
}

}  // namespace commerce
