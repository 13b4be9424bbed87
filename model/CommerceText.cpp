/*
 * Builds short strings for the commerce windows: filled-in language texts, item names and icons
 * from the item table, and purchase-limit labels, plus strict reading of integers. The functions
 * keep no state of their own, and a failed item lookup gives an empty string.
 */
#include "model/CommerceText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "content/tables/ItemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "model/BagDataMgr.h"
#include "net/ServerNumbers.h"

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
    // The whole text has to be consumed, so "12x" is refused. from_chars has by then already
    // stored 12 in out, so a caller must go by the result and not by out.
    if (ec == std::errc() && ptr == end && !text.empty()) return true;
    vell::core::DebugTool::LogError(std::string(what) + ": not an integer: " + std::string(text));
    return false;
}

std::string limitLabel(std::int64_t bought, std::int64_t limit, bool brackets) {
    const std::string open = brackets ? "(" : "";
    const std::string close = brackets ? ")" : "";
    const std::string caption = vell::core::Language::getText("shop_txt_xg2");
    const std::string of = "/" + std::to_string(limit) + close;
    if (limit < 0) return "[color=24]" + open + caption + std::to_string(limit) + of;
    // The bound is capped before the cast, since a limit of 5000000000 does not fit in 32 bits.
    // With limit 5, 3 bought gives "2/5", while a refused 7 counts as 0 and gives "5/5".
    const auto most =
        static_cast<std::int32_t>(std::min<std::int64_t>(limit, std::numeric_limits<std::int32_t>::max()));
    const std::int64_t left =
        limit - vell::core::server::inRange("bought count", bought, 0, most).value_or(0);
    if (left == 0) return "[color=6]" + open + caption + "0" + of;
    return "[color=24]" + open + caption + std::to_string(left) + of;
}

}  // namespace commerce
