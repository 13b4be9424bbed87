#pragma once
// The UI packages built into the client (made from the package descriptions), by resource path
// ("bnd/common"): used until real packages are served.

#include <optional>
#include <string_view>
#include <vector>

namespace Bnd {

// The description text of the package at `path`; none when no built-in package has that path.
std::optional<std::string_view> builtinPackage(std::string_view path);
std::vector<std::string_view> builtinPackagePaths();

}  // namespace Bnd
