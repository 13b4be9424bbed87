#pragma once
// Forwards every operation of IPushService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IPushService.h"

namespace Orrin::Services {

class GenClass_IPushService : public Parral::Cross::Impl::BaseNativeProxy, public IPushService {
  public:
    void ConnectPush(const nlohmann::json& info,
                     const std::shared_ptr<IPushListener>& pushListener) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, nlohmann::json,
                                                             std::shared_ptr<IPushListener>>(
            context(), nativeRef, "connectPush", info, pushListener);
    }
    void DisconnectPush() override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid>(context(), nativeRef,
                                                                                     "disconnectPush");
    }
};

}  // namespace Orrin::Services
