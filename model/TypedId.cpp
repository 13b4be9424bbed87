/*
 * Turns typed text into an id with a digit scan, then from_chars, which reports overflow.
 */
#include "model/TypedId.h"

#include <charconv>

std::optional<std::int64_t> parseTypedId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars alone would accept a leading minus.
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}
