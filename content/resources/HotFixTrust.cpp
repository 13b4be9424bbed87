/*
 * Checks a bundle file against its download address and the installed version file. verifiedBundle
 * goes from the cheap test to the costly one: address, version file, matching entry, digest
 * present, and last the bundle's bytes. The first failure ends it, with the reason passed out
 * through fail.
 */
#include "content/resources/HotFixTrust.h"

#include <algorithm>
#include <cctype>

#include "content/resources/ResMgr.h"
#include "content/resources/VersionFile.h"
#include "core/GameConfig.h"
#include "engine/assets/Files.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

// Lets a caller store a reason and return false in one statement; why may be null when no reason
// is wanted.
bool fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

}  // namespace

bool HotFixTrust::isTrustedAddress(std::string_view url) {
    SCRIPT_HOOK_STATIC(HotFixTrust, isTrustedAddress, url);
    std::string u(url);
    std::ranges::transform(u, u.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (u.starts_with("https://")) return u.size() > 8;
    if (!u.starts_with("http://")) return false;
    std::string_view rest = std::string_view(u).substr(7);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an "@" is user information, not the host: "localhost@other" names the host
    // "other".
    if (rest.find('@') != std::string_view::npos) return false;
    std::string_view host = rest;
    if (host.starts_with("[")) {
        // An IPv6 host contains colons, so it is cut after its bracket: "[::1]:80" gives "[::1]".
        // Without a "]", npos + 1 wraps to 0 and the host is empty, which is refused.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host == "localhost" || host == "[::1]") return true;
    // 127.a.b.c, digits only
    const bool dotted = host.starts_with("127.") && std::count(host.begin(), host.end(), '.') == 3 &&
                        host.find_first_not_of("0123456789.") == std::string_view::npos &&
                        !host.ends_with(".");
    // Refuses an empty group such as "127..0.1", which has three dots and passes the tests above.
    return dotted && host.find("..") == std::string_view::npos;
}

bool HotFixTrust::verifiedBundle(const std::filesystem::path& bundleFile, std::string_view address,
                                 std::string* why) {
    SCRIPT_HOOK_STATIC(HotFixTrust, verifiedBundle, bundleFile, address, why);
    if (!isTrustedAddress(address)) return fail(why, "the hot-fix address is neither https nor loopback");
    const std::filesystem::path persistent = ResMgr::store().persistentFolder();
    const auto text = engine::assets::readFile(persistent / core::GameConfig::VERSION_FILE_NAME());
    if (!text) return fail(why, "no installed version file");
    std::string error;
    const auto version = parseVersionFile(*text, &error);
    if (!version) return fail(why, "the installed version file is unreadable: " + error);
    // Both sides are normalised as text, so "a/./b" equals "a/b" without touching the disk.
    const auto wanted = bundleFile.lexically_normal();
    for (const auto& entry : version->files) {
        const auto file = localFileOf(entry, persistent);
        // The first entry for this file decides; a later duplicate is not tried.
        if (!file || file->lexically_normal() != wanted) continue;
        if (entryValue(entry, "sha256").empty()) return fail(why, "its version entry has no sha256 digest");
        const auto bytes = engine::assets::readFile(bundleFile);
        if (!bytes) return fail(why, "the bundle cannot be read");
        if (!matchesEntry(entry, *bytes, &error)) return fail(why, "it does not match its entry: " + error);
        return true;
    }
    return fail(why, "the version file does not list it");
}

}  // namespace vell::content
