#pragma once
// Forwards every operation of ILoginService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/ILoginService.h"

namespace Orrin::Services::Gen {

class GenClass_ILoginService : public Parral::Cross::Impl::BaseNativeProxy,
                               public Orrin::Services::ILoginService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<std::string>> Login() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::string>>>(context(), nativeRef, "login");
    }
};

}  // namespace Orrin::Services::Gen
