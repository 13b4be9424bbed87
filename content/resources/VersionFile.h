// The hot update's version file ("version.txt"): its parsing, the small-version rules and where each
// listed file is stored under the persistent folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vell::content {

// One entry of "files": every key with the text form of its value ("resPath", "assetsPath", and the
// optional "sha256" and "size" that the update checks).
using VersionEntry = std::map<std::string, std::string, std::less<>>;

struct VersionFile {
    std::string version;              // "Version", e.g. "1.0.09"
    std::vector<VersionEntry> files;  // in download order
};

// Parses a version file: a JSON object with a "Version" text and a "files" array of objects. None
// (with `error` set) for anything else.
std::optional<VersionFile> parseVersionFile(std::string_view text, std::string* error = nullptr);

// Whether `text` is an integer text: one or more decimal digits, optionally after '+' or '-'.
bool isIntegerText(std::string_view text);

// The small version of a version text: every occurrence of serverVersion + "." removed, the rest
// read as an integer text; none when it is not one (or does not fit 64 bits).
std::optional<std::int64_t> smallVersionOf(std::string_view versionText, std::string_view serverVersion);

// The local file of an entry: persistent + "/Assets/" + assetsPath + (resPath up to its last '_') +
// ".assetbundle". None (with `error` set) when resPath has no '_', or a part is absolute or holds
// "..", "\\", ":" or NUL, or the result would lie outside persistent + "/Assets".
std::optional<std::filesystem::path> localFileOf(const VersionEntry& entry,
                                                 const std::filesystem::path& persistent,
                                                 std::string* error = nullptr);

// The value of a key of an entry, or the empty text.
std::string_view entryValue(const VersionEntry& entry, std::string_view key);

// Checks downloaded bytes against the entry's optional "size" (decimal bytes) and "sha256" (hex,
// any case); true when every check present passes. `error` names the failed check.
bool matchesEntry(const VersionEntry& entry, std::string_view bytes, std::string* error = nullptr);

}  // namespace vell::content
