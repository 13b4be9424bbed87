/*
 * Splits what a login leaves behind between two stores: the login type goes to the plain settings,
 * the token to a protected store. The protected store is chosen at each access from state kept for
 * the run, so installing another one takes effect on the next call.
 */
#include "login/LoginStore.h"

#include <memory>

#include "core/EngineAccess.h"
#include "core/Run.h"
#include "engine/assets/AssetFolders.h"
#include "engine/script/MethodHooks.h"
#include "platform/mock/ProtectedStore.h"

namespace {

// The run's protected store: the installed one, else one in the persistent folder made on first use.
struct SecretsRun {
    Orrin::Mock::ProtectedStore* installed = nullptr;
    std::unique_ptr<Orrin::Mock::ProtectedStore> own;
};

SecretsRun& run() {
    return vell::core::Run::state<SecretsRun>();
}

}  // namespace

Orrin::Mock::ProtectedStore& LoginStore::secrets() {
    auto& r = run();
    if (r.installed) return *r.installed;
    // Created once and kept even while another store is installed, so uninstalling returns to the
    // same object.
    if (!r.own)
        r.own = std::make_unique<Orrin::Mock::ProtectedStore>(
            engine::assets::AssetFolders::fromEnvironment().persistent() / "credentials");
    return *r.own;
}

void LoginStore::installSecrets(Orrin::Mock::ProtectedStore* store) {
    SCRIPT_HOOK_STATIC(LoginStore, installSecrets, store);
    // Only the pointer is kept: the store must outlive its use here, or be replaced with null
    // first.
    run().installed = store;
}

std::optional<std::string> LoginStore::lastLoginType() {
    SCRIPT_HOOK_STATIC(LoginStore, lastLoginType);
    const auto& settings = vell::core::settingsStore();
    // Testing the key tells "never logged in" apart from a stored empty string.
    if (!settings.hasKey(kLastLoginType)) return std::nullopt;
    return settings.getString(kLastLoginType);
}

void LoginStore::rememberLogin(std::string_view loginType, std::string_view token) {
    SCRIPT_HOOK_STATIC(LoginStore, rememberLogin, loginType, token);
    auto& settings = vell::core::settingsStore();
    settings.setString(kLastLoginType, loginType);
    settings.save();
    secrets().Set(kLastLoginToken, token);
}

std::string LoginStore::setting(std::string_view key) {
    SCRIPT_HOOK_STATIC(LoginStore, setting, key);
    return vell::core::settingsStore().getString(key);
}

bool LoginStore::isTestPassword(std::string_view password) {
    SCRIPT_HOOK_STATIC(LoginStore, isTestPassword, password);
    const std::string configured = setting(kTestPassword);
    // The emptiness test comes first, so an empty password does not match an unset setting.
    return !configured.empty() && configured == password;
}

std::string LoginStore::testOpenId(std::string_view userName) {
    SCRIPT_HOOK_STATIC(LoginStore, testOpenId, userName);
    // With the prefix "t_" the user "bob" gives "t_bob"; with no prefix set, just "bob".
    return setting(kTestOpenIdPrefix) + std::string(userName);
}
