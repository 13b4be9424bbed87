#include "login/LoginStore.h"

#include <memory>

#include "core/EngineAccess.h"
#include "engine/assets/AssetFolders.h"
#include "engine/script/MethodHooks.h"
#include "platform/mock/ProtectedStore.h"

namespace {

Orrin::Mock::ProtectedStore* installed = nullptr;

}  // namespace

Orrin::Mock::ProtectedStore& LoginStore::secrets() {
    if (installed) return *installed;
    static std::unique_ptr<Orrin::Mock::ProtectedStore> store = std::make_unique<Orrin::Mock::ProtectedStore>(
        engine::assets::AssetFolders::fromEnvironment().persistent() / "credentials");
    return *store;
}

void LoginStore::installSecrets(Orrin::Mock::ProtectedStore* store) {
    SCRIPT_HOOK_STATIC(LoginStore, installSecrets, store);
    installed = store;
}

std::string LoginStore::setting(std::string_view key) {
    SCRIPT_HOOK_STATIC(LoginStore, setting, key);
    return vell::core::settingsStore().getString(key);
}

bool LoginStore::isTestPassword(std::string_view password) {
    SCRIPT_HOOK_STATIC(LoginStore, isTestPassword, password);
    const std::string configured = setting(kTestPassword);
    return !configured.empty() && configured == password;
}

std::string LoginStore::testOpenId(std::string_view userName) {
    SCRIPT_HOOK_STATIC(LoginStore, testOpenId, userName);
    return setting(kTestOpenIdPrefix) + std::string(userName);
}
