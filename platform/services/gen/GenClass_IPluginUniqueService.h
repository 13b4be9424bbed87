#pragma once
// Forwards every operation of IPluginUniqueService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IPluginUniqueService.h"

namespace Orrin::Services {

class GenClass_IPluginUniqueService : public Parral::Cross::Impl::BaseNativeProxy,
                                      public IPluginUniqueService {
  public:
    std::map<std::string, std::string> GetPluginExtraInfo() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::map<std::string, std::string>>(
            context(), nativeRef, "getPluginExtraInfo");
    }
};

}  // namespace Orrin::Services
