// Shared pieces of the computed accessors of config rows: language texts, asset paths and checked
// reads of list-text entries that log what is wrong with a column instead of failing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/resources/ResIconType.h"

namespace vellGameData::rows {

// The display text of a language key in the current language.
std::string text(std::string_view key);
// The resource path of an asset of `kind` named `name`.
std::string asset(vell::content::ResIconType kind, std::string_view name);

// Logs a bad column of a row: "TC_PET.pet_fixed_add: ..." to the error log.
void logBad(std::string_view row, std::string_view column, std::string_view what);

// Entry `index` (0-based) of `value` split at `sep`; logs and gives none when the list is shorter.
std::optional<std::string_view> entry(std::string_view row, std::string_view column, std::string_view value,
                                      char sep, int index);
// The same entry as an integer; logs and gives none when it is missing or not a number.
std::optional<int32_t> intEntry(std::string_view row, std::string_view column, std::string_view value,
                                char sep, int index);
std::optional<int64_t> int64Entry(std::string_view row, std::string_view column, std::string_view value,
                                  char sep, int index);
std::optional<float> floatEntry(std::string_view row, std::string_view column, std::string_view value,
                                char sep, int index);
// The text as an integer; logs and gives none when it is not one.
std::optional<int32_t> intValue(std::string_view row, std::string_view column, std::string_view value);

// Each piece of `value` split at ',' as an integer, an empty piece counting as 0; none (logged) when
// a piece is not a number.
std::optional<std::vector<int32_t>> intPieces(std::string_view row, std::string_view column,
                                              std::string_view value);

// The whole text or the entry of `index`, as text; "" (logged) when the list is shorter.
std::string entryText(std::string_view row, std::string_view column, std::string_view value, char sep,
                      int index);

// Integer lists computed from a row's column once and kept: later calls for the same row answer the
// same list object. A kept list is made again when the row's text has changed (a reloaded table may
// put a new row where an old one was).
class KeptLists {
  public:
    using Make = std::function<std::optional<std::vector<int32_t>>(const std::string&)>;
    // The list of `row` made from `source`; null when `make` found the text malformed.
    const std::vector<int32_t>* get(const void* row, const std::string& source, const Make& make);

  private:
    struct Kept {
        std::string source;
        std::optional<std::vector<int32_t>> list;
    };
    std::unordered_map<const void*, Kept> kept_;
};

}  // namespace vellGameData::rows
