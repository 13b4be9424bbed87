/*
 * Turns the version file's JSON into text entries, maps an entry to a file below the persistent
 * folder and checks downloaded bytes against it. parseVersionFile flattens each JSON value to
 * text, so localFileOf and matchesEntry work on strings alone and treat an empty value like a
 * missing key. No state is shared, and a failure comes back as none or false.
 */
#include "content/resources/VersionFile.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/Digest.h"
#include "engine/assets/Files.h"
#include "engine/runtime/JsonText.h"

namespace vell::content {

namespace {

std::string textOf(const nlohmann::json& value) {
    // dump() would keep the JSON quotes around a string, so strings are taken out directly; a
    // number such as 1024 becomes "1024".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

bool unsafePart(std::string_view part) {
    if (!part.empty() && part.front() == '/') return true;
    for (std::string_view bad : {"..", "\\", ":"})
        if (part.find(bad) != std::string_view::npos) return true;
    // NUL is searched as a character: a "\0" literal in the list above would become an empty view,
    // which find() reports in every text.
    return part.find('\0') != std::string_view::npos;
}

// Folds only A to F, which is enough for hex digits; matchesEntry compares digests as exact text.
std::string lowerHex(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

std::optional<VersionFile> parseVersionFile(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<VersionFile> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string why;
    nlohmann::json doc = engine::runtime::parseJson(text, &why);
    if (doc.is_discarded()) return fail("the version file is " + why);
    if (!doc.is_object()) return fail("the version file is not a JSON object");
    auto version = doc.find("Version");
    if (version == doc.end() || !version->is_string())
        return fail("the version file has no \"Version\" text");
    auto files = doc.find("files");
    if (files == doc.end() || !files->is_array()) return fail("the version file has no \"files\" array");
    VersionFile out;
    out.version = version->get<std::string>();
    for (const auto& element : *files) {
        // One bad entry rejects the whole file, so a caller never gets a partial list.
        if (!element.is_object()) return fail("an entry of \"files\" is not an object");
        VersionEntry entry;
        for (auto it = element.begin(); it != element.end(); ++it)
            entry.emplace(it.key(), textOf(it.value()));
        out.files.push_back(std::move(entry));
    }
    return out;
}

bool isIntegerText(std::string_view text) {
    // Only one sign is dropped, so "+-1" fails in the loop, and a lone "+" is left empty and fails
    // on the next line.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::optional<std::int64_t> smallVersionOf(std::string_view versionText, std::string_view serverVersion) {
    std::string rest(versionText);
    const std::string prefix = std::string(serverVersion) + ".";
    // Each search starts again at the front, so a prefix formed by a removal goes too. With server
    // version "1.0", "1.0.09" leaves "09", which reads as 9.
    for (std::size_t at; (at = rest.find(prefix)) != std::string::npos;) rest.erase(at, prefix.size());
    if (!isIntegerText(rest)) return std::nullopt;
    std::string_view digits = rest;
    // from_chars takes a leading '-' but not a '+'. front() is valid because isIntegerText has
    // refused the empty text.
    if (digits.front() == '+') digits.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The view points into the entry's own string, so it must not outlive the entry.
std::string_view entryValue(const VersionEntry& entry, std::string_view key) {
    auto it = entry.find(key);
    return it == entry.end() ? std::string_view() : std::string_view(it->second);
}

std::optional<std::filesystem::path> localFileOf(const VersionEntry& entry,
                                                 const std::filesystem::path& persistent,
                                                 std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::filesystem::path> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const std::string_view resPath = entryValue(entry, "resPath");
    const std::string_view assetsPath = entryValue(entry, "assetsPath");
    const std::size_t cut = resPath.rfind('_');
    if (cut == std::string_view::npos) return fail("resPath \"" + std::string(resPath) + "\" has no '_'");
    if (unsafePart(resPath) || unsafePart(assetsPath))
        return fail("unsafe path in entry resPath=\"" + std::string(resPath) + "\" assetsPath=\"" +
                    std::string(assetsPath) + "\"");
    const std::filesystem::path root = (persistent / "Assets").lexically_normal();
    // No separator is put between assetsPath and resPath: "ui/" with "main_ab" gives
    // "Assets/ui/main.assetbundle", while "ui" would give "Assets/uimain.assetbundle".
    const std::string joined =
        root.string() + "/" + std::string(assetsPath) + std::string(resPath.substr(0, cut)) + ".assetbundle";
    const std::filesystem::path file = std::filesystem::path(joined).lexically_normal();
    if (!engine::assets::isInsideFolder(file, root))
        return fail("entry resolves outside the persistent folder: " + joined);
    return file;
}

bool matchesEntry(const VersionEntry& entry, std::string_view bytes, std::string* error) {
    if (auto it = entry.find("size"); it != entry.end() && !it->second.empty()) {
        // Sizes are compared as text, so "0123" does not match 123 bytes. This cheap check runs
        // before the digest is computed.
        if (it->second != std::to_string(bytes.size())) {
            if (error) *error = "size " + std::to_string(bytes.size()) + " differs from " + it->second;
            return false;
        }
    }
    if (auto it = entry.find("sha256"); it != entry.end() && !it->second.empty()) {
        if (lowerHex(it->second) != engine::assets::sha256Hex(bytes)) {
            if (error) *error = "sha256 differs from " + it->second;
            return false;
        }
    }
    return true;
}

}  // namespace vell::content
