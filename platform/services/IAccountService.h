/*
 * Declares the account operations a platform implements: registering, logging in, binding to
 * another platform and reading the current login. Operations that have to be waited for return an
 * IAwaitable, while the token, login type and user type come back directly. The static members
 * carry the names used by the cross-language layer.
 */
#pragma once
// The platform SDK's "AccountService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class IAccountService {
  public:
    static std::string CrossName() { return "Orrin.Services.IAccountService"; }
    static constexpr const char* NativeAlias = "AccountService";
    // Each pair is a lower-camel name and the C++ method it stands for, both as text. The compiler
    // does not tie them to the methods, so a renamed method needs its entry changed by hand.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"getBindingList", "GetBindingList"},
            {"quickRegister", "QuickRegister"},
            {"accountRegister", "AccountRegister"},
            {"login", "Login"},
            {"bind", "Bind"},
            {"getUserToken", "GetUserToken"},
            {"getCurrentLoginType", "GetCurrentLoginType"},
            {"tokenLogin", "TokenLogin"},
            {"getUserType", "GetUserType"},
            {"unBind", "UnBind"},
        };
    }

    virtual ~IAccountService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetBindingList() = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<AccountInfo>> QuickRegister() = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> AccountRegister(
        const AccountInfo& info) = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Login(const AccountInfo& info) = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Bind(
        const std::string& platform) = 0;
    virtual std::string GetUserToken() = 0;
    virtual std::string GetCurrentLoginType() = 0;
    // Takes no credentials, unlike Login(), so the implementation has to find the token itself.
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> TokenLogin() = 0;
    virtual int GetUserType() = 0;
    // Completes with a string, where Bind() completes with a CrossVoid.
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> UnBind(const std::string& platform) = 0;
};

}  // namespace Orrin::Services
