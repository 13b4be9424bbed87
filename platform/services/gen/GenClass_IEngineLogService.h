#pragma once
// Forwards every operation of IEngineLogService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IEngineLogService.h"

namespace Orrin::Services::Gen {

class GenClass_IEngineLogService : public Parral::Cross::Impl::BaseNativeProxy,
                                   public Orrin::Services::IEngineLogService {
  public:
    void Log(const std::string& log) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string>(
            context(), nativeRef, "log", log);
    }
    void LogCrash(const std::string& crash) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string>(
            context(), nativeRef, "logCrash", crash);
    }
};

}  // namespace Orrin::Services::Gen
