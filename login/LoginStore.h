#pragma once
// Where the login keeps what it remembers: credentials (the SDK token, the local login's user name
// and password) in protected storage, never in the plain settings store and never in the log; and
// the settings of the test build (test password, test open-id prefix) and of the purchase client.

#include <optional>
#include <string>
#include <string_view>

namespace Orrin::Mock {
class ProtectedStore;
}

class LoginStore {
  public:
    // Setting keys.
    static constexpr std::string_view kLastLoginType = "LastLoginType";
    static constexpr std::string_view kLastLoginToken = "LastLoginToKen";
    static constexpr std::string_view kLastLoginOpenId = "LastLoginOpenID";
    static constexpr std::string_view kLastUserName = "LastUserName";
    static constexpr std::string_view kLastPassWord = "LastPassWord";
    static constexpr std::string_view kTestPassword = "TestLoginPassword";
    static constexpr std::string_view kTestOpenIdPrefix = "TestOpenIdPrefix";
    static constexpr std::string_view kIapAppId = "IapAppID";
    static constexpr std::string_view kIapAppKey = "IapAppKey";

    // The protected store of the run: the one installed, else one opened on first use in the
    // "credentials" folder of the persistent data folder (owner-only).
    static Orrin::Mock::ProtectedStore& secrets();
    // Observes store (not owned) as the protected store of the run; null goes back to the default.
    static void installSecrets(Orrin::Mock::ProtectedStore* store);

    // The login type of the last login ("device", a channel name); none before any.
    static std::optional<std::string> lastLoginType();
    // Remembers a login: its type in the settings store, saved at once, and its token in protected
    // storage.
    static void rememberLogin(std::string_view loginType, std::string_view token);

    // A setting of the deployment or the test build (the plain settings store); empty when unset.
    static std::string setting(std::string_view key);
    // The test build's login check: false while no test password is configured.
    static bool isTestPassword(std::string_view password);
    // The configured test open-id prefix followed by the user name.
    static std::string testOpenId(std::string_view userName);
};
