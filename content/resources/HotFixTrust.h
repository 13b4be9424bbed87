#pragma once
// Whether a downloaded bundle may be trusted to hold code: it came from an https or loopback hot-fix
// address, and the installed version file lists it with a sha256 digest that matches its bytes.

#include <filesystem>
#include <string>
#include <string_view>

namespace vell::content {

class HotFixTrust {
  public:
    // https://, or http:// to localhost, 127.x.x.x or [::1].
    static bool isTrustedAddress(std::string_view url);
    // The check above for the bundle file under the persistent folder, downloaded from `address`;
    // `why` says what failed.
    static bool verifiedBundle(const std::filesystem::path& bundleFile, std::string_view address,
                               std::string* why = nullptr);
};

}  // namespace vell::content
