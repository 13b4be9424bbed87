#pragma once
// Forwards every operation of IEventService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IEventService.h"

namespace Orrin::Services::Gen {

class GenClass_IEventService : public Parral::Cross::Impl::BaseNativeProxy,
                               public Orrin::Services::IEventService {
  public:
    void SendEvent(const std::string& eventName, const nlohmann::json& data) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string,
                                                             nlohmann::json>(context(), nativeRef,
                                                                             "sendEvent", eventName, data);
    }
};

}  // namespace Orrin::Services::Gen
