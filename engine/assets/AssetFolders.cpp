/*
 * Works out both folders from environment variables, where a variable that is set but empty counts
 * as unset, and falls back to folders beside the running executable when none applies.
 */
#include "engine/assets/AssetFolders.h"

#include <cstdlib>
#include <system_error>

namespace engine::assets {

namespace {

std::filesystem::path programFolder() {
    std::error_code ec;
    // The link names the executable itself, so the result does not depend on where the program was
    // started; the working directory stands in only when the link cannot be read.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

// Stops at one character: "/data//" becomes "/data", but "/" stays the root instead of turning
// into an empty path.
std::filesystem::path withoutTrailingSlash(std::filesystem::path p) {
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

AssetFolders AssetFolders::fromEnvironment() {
    std::filesystem::path builtin;
    if (const char* v = std::getenv("VELL_RESOURCES"); v && *v)
        builtin = v;
    else
        builtin = programFolder() / "resources";
    std::filesystem::path persistent;
    if (const char* v = std::getenv("VELL_DATA"); v && *v)
        persistent = v;
    else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x)
        persistent = std::filesystem::path(x) / "vell";
    else if (const char* h = std::getenv("HOME"); h && *h)
        persistent = std::filesystem::path(h) / ".local/share/vell";
    else
        persistent = programFolder() / "data";
    return {withoutTrailingSlash(builtin), withoutTrailingSlash(persistent)};
}

}  // namespace engine::assets
