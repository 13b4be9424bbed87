#pragma once
// Forwards every operation of IAdService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IAdService.h"

namespace Orrin::Services::Gen {

class GenClass_IAdService : public Parral::Cross::Impl::BaseNativeProxy, public Orrin::Services::IAdService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> GetStatus() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>>(context(), nativeRef,
                                                                            "getStatus");
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Show(const std::string& adName) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, std::string>(context(), nativeRef,
                                                                                         "show", adName);
    }
};

}  // namespace Orrin::Services::Gen
