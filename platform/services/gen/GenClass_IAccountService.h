#pragma once
// Forwards every operation of IAccountService to the Java side.

#include "platform/cross/Exceptions.h"
#include "platform/cross/NativeInvocationHandler.h"
#include "platform/services/IAccountService.h"

namespace Orrin::Services::Gen {

class GenClass_IAccountService : public Parral::Cross::Impl::BaseNativeProxy,
                                 public Orrin::Services::IAccountService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetBindingList() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>>>(context(), nativeRef,
                                                                              "getBindingList");
    }
    std::shared_ptr<Base::Api::IAwaitable<AccountInfo>> QuickRegister() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<AccountInfo>>>(context(), nativeRef, "quickRegister");
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> AccountRegister(
        const AccountInfo& info) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, AccountInfo>(
            context(), nativeRef, "accountRegister", info);
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Login(const AccountInfo& info) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, AccountInfo>(context(), nativeRef,
                                                                                         "login", info);
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Bind(
        const std::string& platform) override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>, std::string>(context(), nativeRef,
                                                                                         "bind", platform);
    }
    std::string GetUserToken() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getUserToken");
    }
    std::string GetCurrentLoginType() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<std::string>(context(), nativeRef,
                                                                                 "getCurrentLoginType");
    }
    std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> TokenLogin() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<
            std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>>>(context(), nativeRef,
                                                                            "tokenLogin");
    }
    int GetUserType() override {
        return Parral::Cross::Impl::NativeInvocationHandler::Invoke<int>(context(), nativeRef, "getUserType");
    }
    std::shared_ptr<Base::Api::IAwaitable<std::string>> UnBind(const std::string&) override {
        throw Parral::Cross::NotImplementedException();
    }
};

}  // namespace Orrin::Services::Gen
