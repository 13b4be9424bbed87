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

}  // namespace commerce
