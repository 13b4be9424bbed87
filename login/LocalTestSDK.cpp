/*
 * Carries the last open id from one start to the next: a login writes it to the settings store,
 * and event initialisation loads it back into _token. Nothing here is compiled unless
 * VELL_TEST_ADAPTER is defined.
 */
#ifdef VELL_TEST_ADAPTER

#include "login/LocalTestSDK.h"

#include "core/EngineAccess.h"
#include "engine/script/MethodHooks.h"
#include "login/LoginLaunchers.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"

std::string LocalTestSDK::getChannelName() {
    SCRIPT_HOOK(LocalTestSDK, getChannelName);
    return "本地测试";
}

void LocalTestSDK::showLoginView() {
    SCRIPT_HOOK(LocalTestSDK, showLoginView);
    LoginUi::get().showLogin();
}

void LocalTestSDK::LoginToGameServer(const std::string& openId) {
    auto& settings = vell::core::settingsStore();
    settings.setString(LoginStore::kLastLoginOpenId, openId);
    settings.save();
    BaseSDK::LoginToGameServer(openId);
}

void LocalTestSDK::initEvent() {
    SCRIPT_HOOK(LocalTestSDK, initEvent);
    auto& settings = vell::core::settingsStore();
    // Without a stored id _token keeps its value. It is filled before the base's initEvent, which
    // therefore starts with the remembered id.
    if (settings.hasKey(LoginStore::kLastLoginOpenId))
        _token = settings.getString(LoginStore::kLastLoginOpenId);
    BaseSDK::initEvent();
}

#endif
