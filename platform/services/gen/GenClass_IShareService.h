#pragma once
// Forwards every operation of IShareService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IShareService.h"

namespace Orrin::Services::Gen {

class GenClass_IShareService : public Parral::Cross::Impl::BaseNativeProxy,
                               public Orrin::Services::IShareService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<std::string>> Share(const ShareInfo& shareInfo) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::string>>, ShareInfo>(context(), nativeRef, "share",
                                                                            shareInfo);
    }
};

}  // namespace Orrin::Services::Gen
