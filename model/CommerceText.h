#pragma once
// Small text rules of the commerce windows.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace commerce {

// The language text of `key` with "{0}", "{1}"... replaced by the arguments in order.
std::string format(std::string_view key, std::initializer_list<std::string> args);
// The icon path of an item's table row; empty for an unknown item.
std::string itemIconOf(std::int64_t itemId);
// The display name of an item's table row; empty for an unknown item.
std::string itemNameOf(std::int64_t itemId);
// The integer a text from the server or a table reads as; none (logged with `what`) otherwise.
bool parseInt(std::string_view text, std::int64_t& out, std::string_view what);
// A good's purchase-limit label: "[color=24]", the text of "shop_txt_xg2", the purchases left, "/" and the
// limit, optionally in brackets; "[color=6]" with 0 left once all are bought. A bought count outside
// 0..limit is refused (logged) and counts none; a limit below 0 (no limit) counts nothing down.
std::string limitLabel(std::int64_t bought, std::int64_t limit, bool brackets);

}  // namespace commerce
