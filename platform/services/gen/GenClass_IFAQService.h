#pragma once
// Forwards every operation of IFAQService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IFAQService.h"

namespace Orrin::Services::Gen {

class GenClass_IFAQService : public Parral::Cross::Impl::BaseNativeProxy,
                             public Orrin::Services::IFAQService {
  public:
    void ShowFAQ(const FAQInfo& info) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, FAQInfo>(
            context(), nativeRef, "showFAQ", info);
    }
};

}  // namespace Orrin::Services::Gen
