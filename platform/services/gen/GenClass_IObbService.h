#pragma once
// Forwards every operation of IObbService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IObbService.h"

namespace Orrin::Services {

class GenClass_IObbService : public Parral::Cross::Impl::BaseNativeProxy, public IObbService {
  public:
    void DownloadObb(const std::function<void(int)>& completeAction,
                     const std::function<void(std::int64_t, std::int64_t)>& progressAction) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::function<void(int)>,
                                                             std::function<void(std::int64_t, std::int64_t)>>(
            context(), nativeRef, "downloadObb", completeAction, progressAction);
    }
    bool IsObbExist(int type) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool, int>(context(), nativeRef,
                                                                               "isObbExist", type);
    }
};

}  // namespace Orrin::Services
