#pragma once
// Forwards every operation of INotifyService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/INotifyService.h"

namespace Orrin::Services::Gen {

class GenClass_INotifyService : public Parral::Cross::Impl::BaseNativeProxy,
                                public Orrin::Services::INotifyService {
  public:
    std::string Observe(const std::function<void(std::string, std::string, std::string)>& listener) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::string, std::function<void(std::string, std::string, std::string)>>(context(), nativeRef,
                                                                                     "observe", listener);
    }
    void Remove(const std::string& identify) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string>(
            context(), nativeRef, "remove", identify);
    }
};

}  // namespace Orrin::Services::Gen
