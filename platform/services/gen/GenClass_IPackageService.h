#pragma once
// Forwards every operation of IPackageService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IPackageService.h"

namespace Orrin::Services::Gen {

class GenClass_IPackageService : public Parral::Cross::Impl::BaseNativeProxy,
                                 public Orrin::Services::IPackageService {
  public:
    std::vector<std::string> GetLoginServiceProviders() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::vector<std::string>>(
            context(), nativeRef, "getLoginServiceProviders");
    }
    std::vector<std::string> GetShareServiceProviders() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::vector<std::string>>(
            context(), nativeRef, "getShareServiceProviders");
    }
    std::vector<std::string> GetPayServiceProviders() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::vector<std::string>>(
            context(), nativeRef, "getPayServiceProviders");
    }
    std::vector<std::string> GetServiceProviders(const std::string& service) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::vector<std::string>, std::string>(
            context(), nativeRef, "getServiceProviders", service);
    }
    bool IsQoAccountAvailable() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool>(context(), nativeRef,
                                                                          "isQoAccountAvailable");
    }
    std::shared_ptr<Base::Api::IAwaitable<std::string>> GetVersionInfo() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::string>>>(context(), nativeRef, "getVersionInfo");
    }
    bool IsServiceExists(const std::string& serviceName, const std::string& extra) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool, std::string, std::string>(
            context(), nativeRef, "isServiceExists", serviceName, extra);
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> InitializeSDK() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>>(context(), nativeRef,
                                                                            "initializeSDK");
    }
    void SetEngineLanguage(const std::string& lang) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, std::string>(
            context(), nativeRef, "setEngineLanguage", lang);
    }
    void SetGDPRPermission(bool accept) override {
        Parral::Cross::Impl::NativeInvocationHandler::Invoke<Base::Boxed::CrossVoid, bool>(
            context(), nativeRef, "setGDPRPermission", accept);
    }
    std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetPackageLanguageList() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>>>(context(), nativeRef,
                                                                              "getPackageLanguageList");
    }
    std::string GetRetailId() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getRetailId");
    }
    std::string GetAppKey() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getAppKey");
    }
    bool ProvideExitUI() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<bool>(context(), nativeRef,
                                                                          "provideExitUI");
    }
    std::string GetRecommendedLanguage() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getRecommendedLanguage");
    }
};

}  // namespace Orrin::Services::Gen
