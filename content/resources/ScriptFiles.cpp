/*
 * Checks a path or URL that a script passed in and gives back a usable result, or logs why it was
 * refused. A path is tested in a fixed order: no ".." part, then inside the data folder by its
 * text, then no link on the way that leads out. The link walk takes the first two results for
 * granted, since it steps down from the folder part by part.
 */
#include "content/resources/ScriptFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "content/resources/ResMgr.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Log.h"

namespace vell::content {

namespace {

namespace fs = std::filesystem;

void refuse(std::string_view member, std::string_view what, std::string_view given, std::string_view why) {
    engine::runtime::Log::error(std::string(member) + " refused the " + std::string(what) + " \"" +
                                std::string(given) + "\": " + std::string(why));
}

// Why `full`, inside `data` by its text, leads out through a link; empty when it does not.
std::string linkOut(const fs::path& data, const fs::path& full) {
    std::error_code ec;
    // Link targets below are fully resolved, so the folder must be too, or a data folder itself
    // reached through a link would match none of them.
    const fs::path base = fs::weakly_canonical(data, ec);
    fs::path walk = data;
    for (const auto& part : full.lexically_relative(data)) {
        if (part.empty() || part == ".") continue;
        walk /= part;
        const auto status = fs::symlink_status(walk, ec);
        // Nothing below a missing part can be a link, so a file still to be created passes.
        if (ec || !fs::exists(status)) return {};
        if (!fs::is_symlink(status)) continue;
        const fs::path target = fs::canonical(walk, ec);
        // A link whose target cannot be resolved counts as leading out.
        if (ec || !engine::assets::isInsideFolder(target, base))
            return walk.string() + " is a link out of the data folder";
    }
    return {};
}

}  // namespace

std::optional<std::string> scriptDataPath(std::string_view member, std::string_view path) {
    std::string text(path);
    // Done before the split into parts, so that "a\..\b" shows its ".." on every platform.
    std::replace(text.begin(), text.end(), '\\', '/');
    const fs::path given(text);
    if (std::any_of(given.begin(), given.end(), [](const fs::path& part) { return part == ".."; })) {
        refuse(member, "path", path, "it climbs with \"..\"");
        return std::nullopt;
    }
    const fs::path& folder = ResMgr::store().persistentFolder();
    std::error_code ec;
    const fs::path data = folder.empty() ? fs::path() : fs::absolute(folder, ec).lexically_normal();
    const fs::path full = given.is_absolute() ? given : data / given;
    if (data.empty() || ec || !engine::assets::isInsideFolder(full, data)) {
        refuse(member, "path", path, "it is outside the data folder " + data.string());
        return std::nullopt;
    }
    if (const std::string why = linkOut(data, full.lexically_normal()); !why.empty()) {
        refuse(member, "path", path, why);
        return std::nullopt;
    }
    return full.string();
}

bool scriptDownloadUrl(std::string_view member, std::string_view url) {
    const auto scheme = url.find("://");
    std::string lower(url.substr(0, scheme == std::string_view::npos ? 0 : scheme));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web =
        (lower == "http" || lower == "https") && url.size() > scheme + 3 && url[scheme + 3] != '/';
    if (!web) refuse(member, "URL", url, "a download must be http or https");
    return web;
}

}  // namespace vell::content
