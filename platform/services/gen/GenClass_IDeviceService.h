#pragma once
// Forwards every operation of IDeviceService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IDeviceService.h"

namespace Orrin::Services::Gen {

class GenClass_IDeviceService : public Parral::Cross::Impl::BaseNativeProxy,
                                public Orrin::Services::IDeviceService {
  public:
    void HideBar() override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid>(context(), nativeRef,
                                                                                     "hideBar");
    }
    std::string GetQoDeviceId() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getQoDeviceId");
    }
    std::string GetDeviceType() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getDeviceType");
    }
    std::string GetDeviceOs() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getDeviceOs");
    }
    std::string GetOsVersion() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getOsVersion");
    }
    std::string GetNetworkType() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getNetworkType");
    }
    std::string GetDeviceLanguage() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getDeviceLanguage");
    }
    bool IsStorageEnough(std::int64_t fileSize) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool, std::int64_t>(
            context(), nativeRef, "isStorageEnough", fileSize);
    }
    bool IsNotchScreen() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool>(context(), nativeRef,
                                                                          "isNotchScreen");
    }
    void CopyClipboard(const std::string& data) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string>(
            context(), nativeRef, "copyClipboard", data);
    }
    std::string PasteClipboard() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "pasteClipboard");
    }
    QoMemory GetCurrentMemory() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<QoMemory>(context(), nativeRef,
                                                                              "getCurrentMemory");
    }
    void SetMemoryWarningMonitor(const std::function<void()>& warningMonitor) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::function<void()>>(
            context(), nativeRef, "setMemoryWarningMonitor", warningMonitor);
    }
    void Exit() override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid>(context(), nativeRef,
                                                                                     "exit");
    }
    std::int64_t GetCPUMaxFrequency() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::int64_t>(context(), nativeRef,
                                                                                  "getCPUMaxFrequency");
    }
    std::int64_t GetCPUMinFrequency() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::int64_t>(context(), nativeRef,
                                                                                  "getCPUMinFrequency");
    }
    std::string GetNetworkCode() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getNetworkCode");
    }
    bool IsPermissionGranted(const std::vector<std::string>& permissions) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool, std::vector<std::string>>(
            context(), nativeRef, "isPermissionGranted", permissions);
    }
    void RequestPermission(const std::vector<std::string>& permissions,
                           const std::function<void(Base::Boxed::CrossBool)>& callback) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::vector<std::string>,
                                                             std::function<void(Base::Boxed::CrossBool)>>(
            context(), nativeRef, "requestPermission", permissions, callback);
    }
    std::string GetDeviceCountryCode() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getDeviceCountryCode");
    }
    void RelaunchApplication() override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid>(context(), nativeRef,
                                                                                     "relaunchApplication");
    }
    SafeRectArea GetSafeRectArea() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<SafeRectArea>(context(), nativeRef,
                                                                                  "getSafeRectArea");
    }
};

}  // namespace Orrin::Services::Gen
