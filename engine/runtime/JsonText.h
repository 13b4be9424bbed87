#pragma once
// JSON text from outside the program (replies, downloaded and built-in files): read only when its
// arrays and objects nest no deeper than a limit, so nothing that walks the value recurses without
// bound.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::runtime {

// Deep enough for every document the client reads, shallow enough for any stack.
inline constexpr int kMaxJsonDepth = 256;

// How deep the arrays and objects of `text` nest (text inside strings does not count); counting
// stops one past `limit`. Malformed text is measured as far as it goes.
int jsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// The parsed value; a discarded value (is_discarded()) when the text is not JSON or nests deeper
// than kMaxJsonDepth, with `error` saying which.
nlohmann::json parseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine::runtime
