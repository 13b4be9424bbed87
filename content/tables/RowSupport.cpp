/*
 * Backs the row accessors with language texts, asset paths and checked reads of list columns. The
 * typed readers go through numberEntry, which takes its piece from entry; each failure is logged
 * once, with row and column, and comes back as nullopt, so callers choose their own fallback.
 * KeptLists adds a cache for lists that are costly to make again or whose address callers hold.
 */
#include "content/tables/RowSupport.h"

#include <fmt/format.h>

#include "content/resources/ResMgr.h"
#include "content/tables/ListText.h"
#include "core/DebugTool.h"
#include "core/Language.h"

namespace vellGameData::rows {

using vell::content::listEntry;

std::string text(std::string_view key) {
    // Nothing is kept here, so each call asks Language again.
    return vell::core::Language::getText(key);
}

std::string asset(vell::content::ResIconType kind, std::string_view name) {
    return vell::content::ResMgr::getAssetsPath(kind, name);
}

void logBad(std::string_view row, std::string_view column, std::string_view what) {
    vell::core::DebugTool::LogError(fmt::format("{}.{}: {}", row, column, what));
}

std::optional<std::string_view> entry(std::string_view row, std::string_view column, std::string_view value,
                                      char sep, int index) {
    // The result is a view, not a copy, so use it only while the text behind value lives.
    const auto piece = listEntry(value, sep, index);
    if (!piece) logBad(row, column, fmt::format("no entry {} in \"{}\"", index, value));
    return piece;
}

namespace {

// Shared body of the three typed readers; parse must take a text view and return an optional that
// converts to optional<T>.
template <class T, class Parse>
std::optional<T> numberEntry(std::string_view row, std::string_view column, std::string_view value, char sep,
                             int index, Parse parse) {
    const auto piece = entry(row, column, value, sep, index);
    // entry has already logged the missing piece, so a second message is avoided.
    if (!piece) return std::nullopt;
    const auto number = parse(*piece);
    if (!number) logBad(row, column, fmt::format("entry {} of \"{}\" is not a number", index, value));
    return number;
}

}  // namespace

std::optional<int32_t> intEntry(std::string_view row, std::string_view column, std::string_view value,
                                char sep, int index) {
    return numberEntry<int32_t>(row, column, value, sep, index, vell::content::parseInt32);
}

std::optional<int64_t> int64Entry(std::string_view row, std::string_view column, std::string_view value,
                                  char sep, int index) {
    return numberEntry<int64_t>(row, column, value, sep, index, vell::content::parseInt64);
}

std::optional<float> floatEntry(std::string_view row, std::string_view column, std::string_view value,
                                char sep, int index) {
    return numberEntry<float>(row, column, value, sep, index, vell::content::parseFloat);
}

std::optional<int32_t> intValue(std::string_view row, std::string_view column, std::string_view value) {
    const auto number = vell::content::parseInt32(value);
    if (!number) logBad(row, column, fmt::format("\"{}\" is not a number", value));
    return number;
}

std::optional<std::vector<int32_t>> intPieces(std::string_view row, std::string_view column,
                                              std::string_view value) {
    std::vector<int32_t> out;
    for (const auto piece : vell::content::splitText(value, ',')) {
        // An empty piece holds its place as 0, so later positions do not shift: "3,,5" gives {3,
        // 0, 5}.
        if (piece.empty()) {
            out.push_back(0);
            continue;
        }
        const auto number = vell::content::parseInt32(piece);
        if (!number) {
            logBad(row, column, fmt::format("\"{}\" holds a piece that is not a number", value));
            // One bad piece drops the whole list, since a shortened one would put later values at
            // wrong positions.
            return std::nullopt;
        }
        out.push_back(*number);
    }
    return out;
}

std::string entryText(std::string_view row, std::string_view column, std::string_view value, char sep,
                      int index) {
    const auto piece = entry(row, column, value, sep, index);
    // Copies the piece, so the result no longer depends on the row's text.
    return piece ? std::string(*piece) : std::string();
}

// The row's address is only a key and is never read through. The returned pointer leads into the
// map, whose elements stay in place when it grows, so it lasts until the same row comes with
// another source. Don't hold it across such a change.
const std::vector<int32_t>* KeptLists::get(const void* row, const std::string& source, const Make& make) {
    auto it = kept_.find(row);
    // The address alone is not enough, as another row may now sit there; the stored source tells
    // whether the list still fits.
    if (it == kept_.end() || it->second.source != source) {
        // make runs before the entry is touched, so if it throws the old list stays. It must not
        // call get on this object, because an insertion may invalidate the iterator. A failed
        // result is kept too, so a malformed text is not parsed again on each call.
        Kept fresh{source, make(source)};
        if (it == kept_.end())
            it = kept_.emplace(row, std::move(fresh)).first;
        else
            it->second = std::move(fresh);
    }
    return it->second.list ? &*it->second.list : nullptr;
}

}  // namespace vellGameData::rows
