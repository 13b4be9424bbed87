#pragma once
// What scripts see of the SDK side: the device operations of GameSDKImp (replaceable as
// "GameSDKImp.<member>"), an adapter's isNotchScreen ("BaseSDK.isNotchScreen"), and the adapters the
// game itself never makes: LocalTestSDK() (test builds), BasicPaySDK() and IAPSDKClient(), each a
// component on a new object of its own name that starts as the engine starts components.

#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/ScriptClass.h"
#include "login/BaseSDK.h"
#include "login/BasicPaySDK.h"
#include "login/GameSDKImp.h"
#include "login/LocalTestSDK.h"

namespace login::script {

// A new component T on a new object `name`; none without an engine.
template <class T>
T* newComponent(const char* name) {
    auto* engine = engine::runtime::Engine::current();
    return engine ? &engine->createObject(name).addComponent<T>() : nullptr;
}

}  // namespace login::script

template <>
struct engine::script::ScriptClass<GameSDKImp> {
    static constexpr const char* name = "GameSDKImp";
    static constexpr const char* hook = "GameSDKImp";
    template <class D>
    static void members(D& d) {
        d.function("CopyToClipboard", &GameSDKImp::CopyToClipboard);
        d.function("Shake", &GameSDKImp::Shake);
        d.function("hasWriteAuthority", &GameSDKImp::hasWriteAuthority);
        d.function("hasNotchInScreen", &GameSDKImp::hasNotchInScreen);
        d.function("getNotchTopHeight", &GameSDKImp::getNotchTopHeight);
        d.function("getNotchBottomHeight", &GameSDKImp::getNotchBottomHeight);
        d.function("checkInIpad", &GameSDKImp::checkInIpad);
        d.value("hasInIphone", &GameSDKImp::hasInIphone);
    }
};

template <>
struct engine::script::ScriptClass<BaseSDK> {
    static constexpr const char* name = "BaseSDK";
    static constexpr const char* hook = "BaseSDK";
    template <class D>
    static void members(D& d) {
        d.method("isNotchScreen", &BaseSDK::isNotchScreen);
    }
};

#ifdef VELL_TEST_ADAPTER
template <>
struct engine::script::ScriptClass<LocalTestSDK> {
    static constexpr const char* name = "LocalTestSDK";
    using base = BaseSDK;
    template <class D>
    static void members(D& d) {
        d.constructor([] { return login::script::newComponent<LocalTestSDK>("LocalTestSDK"); });
    }
};
#endif

template <>
struct engine::script::ScriptClass<BasicPaySDK> {
    static constexpr const char* name = "BasicPaySDK";
    template <class D>
    static void members(D& d) {
        d.constructor([] { return login::script::newComponent<BasicPaySDK>("BasicPaySDK"); });
    }
};

template <>
struct engine::script::ScriptClass<IAPSDKClient> {
    static constexpr const char* name = "IAPSDKClient";
    template <class D>
    static void members(D& d) {
        d.constructor([] { return login::script::newComponent<IAPSDKClient>("IAPSDKClient"); });
    }
};

namespace login::script {

// The SDK side's declarations, in binding order.
#ifdef VELL_TEST_ADAPTER
using SdkClasses =
    engine::script::ScriptClasses<GameSDKImp, BaseSDK, LocalTestSDK, BasicPaySDK, IAPSDKClient>;
#else
using SdkClasses = engine::script::ScriptClasses<GameSDKImp, BaseSDK, BasicPaySDK, IAPSDKClient>;
#endif

}  // namespace login::script
