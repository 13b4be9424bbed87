#pragma once
// Forwards every operation of IStaffService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IStaffService.h"

namespace Orrin::Services::Gen {

class GenClass_IStaffService : public Parral::Cross::Impl::BaseNativeProxy,
                               public Orrin::Services::IStaffService {
  public:
    void ShowStaffWindow(const StaffInfo& info) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, StaffInfo>(
            context(), nativeRef, "showStaffWindow", info);
    }
};

}  // namespace Orrin::Services::Gen
