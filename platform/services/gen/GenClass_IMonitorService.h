#pragma once
// Forwards every operation of IMonitorService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IMonitorService.h"

namespace Orrin::Services::Gen {

class GenClass_IMonitorService : public Parral::Cross::Impl::BaseNativeProxy,
                                 public Orrin::Services::IMonitorService {
  public:
    void DoMonitor(const std::string& trackName, const std::string& trackId,
                   const nlohmann::json& data) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string, std::string,
                                                             nlohmann::json>(
            context(), nativeRef, "doMonitor", trackName, trackId, data);
    }
};

}  // namespace Orrin::Services::Gen
