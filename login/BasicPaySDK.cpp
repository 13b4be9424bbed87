/*
 * Registers the purchase component as the current instance when it starts and unregisters it when
 * it is destroyed. onStart calls the virtual init, so an IAPSDKClient loads its credentials and
 * registers under both pointers in RunState.
 */
#include "login/BasicPaySDK.h"

#include "core/Run.h"
#include "engine/script/MethodHooks.h"
#include "login/LoginStore.h"

BasicPaySDK::RunState& BasicPaySDK::runState() {
    return vell::core::Run::state<RunState>();
}

std::string BasicPaySDK::channelName() const {
    SCRIPT_HOOK(BasicPaySDK, channelName);
    return "default";
}

int BasicPaySDK::channelCode() const {
    SCRIPT_HOOK(BasicPaySDK, channelCode);
    return 0;
}

void BasicPaySDK::onStart() {
    SCRIPT_HOOK(BasicPaySDK, onStart);
    init();
}

void BasicPaySDK::onDestroy() {
    SCRIPT_HOOK(BasicPaySDK, onDestroy);
    // The pointer is cleared only if it still names this component: if a second one was
    // initialised later, destroying the first leaves the second registered.
    if (Instance() == this) Instance() = nullptr;
}

void BasicPaySDK::init() {
    SCRIPT_HOOK(BasicPaySDK, init);
    Instance() = this;
}

void BasicPaySDK::PayRMB(int mId, const std::string& productNo, int areaId) {
    SCRIPT_HOOK(BasicPaySDK, PayRMB, mId, productNo, areaId);
}

void BasicPaySDK::exit() {
    SCRIPT_HOOK(BasicPaySDK, exit);
}

void IAPSDKClient::init() {
    SCRIPT_HOOK(IAPSDKClient, init);
    instance() = this;
    appID = LoginStore::setting(LoginStore::kIapAppId);
    appKey = LoginStore::setting(LoginStore::kIapAppKey);
    // The base init fills Instance(), so both pointers name this object.
    BasicPaySDK::init();
}

void IAPSDKClient::OnFinishBuyProduce(const std::string& appStoreID) {
    SCRIPT_HOOK(IAPSDKClient, OnFinishBuyProduce, appStoreID);
}

void IAPSDKClient::onDestroy() {
    SCRIPT_HOOK(IAPSDKClient, onDestroy);
    if (instance() == this) instance() = nullptr;
    BasicPaySDK::onDestroy();
}
