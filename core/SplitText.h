// Texts split on a separator and checked decimal conversions, as config values and list texts are
// read. "-1" and the empty text mean "no list" for the tolerant list parsers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vell::core {

// Splits on one separator, keeping empty pieces ("a,,b" gives three pieces, "" gives one).
std::vector<std::string_view> splitText(std::string_view text, char sep);

// The text without the blanks (space, tab, line breaks) around it.
std::string_view trimBlanks(std::string_view text);

// True for the two texts that mean "no list": "-1" and "".
bool isNoneText(std::string_view text);

// Checked decimal conversions: the whole text must be the number (blanks around it allowed).
std::optional<int32_t> parseInt32(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// Tolerant parsers: "-1" and "" give an empty list; a piece that is not a number is a failure.
std::optional<std::vector<int32_t>> toIntList(std::string_view text, char sep = ',');
std::optional<std::vector<float>> toFloatList(std::string_view text, char sep = ',');
std::vector<std::string> toList(std::string_view text, char sep = ',');

// Entry `index` (0-based) of `text` split on `sep`; nullopt when the list is shorter.
std::optional<std::string_view> listEntry(std::string_view text, char sep, int index);

}  // namespace vell::core
