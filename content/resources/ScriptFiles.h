// Where the members that scripts call on files may reach: the persistent data folder, and downloads
// over http(s). A script's path is taken inside that folder (a relative one joined to it); one that
// climbs with "..", an absolute one elsewhere or one through a link leading out is refused, and so is
// a URL of another scheme, each with a logged error naming the member. C++ callers are not checked.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell::content {

// The path inside the data folder ("\\" read as "/"), or none (logged) when it leads out.
std::optional<std::string> scriptDataPath(std::string_view member, std::string_view path);
// Whether `url` is an http or https address with a host; logged when not.
bool scriptDownloadUrl(std::string_view member, std::string_view url);

}  // namespace vell::content
