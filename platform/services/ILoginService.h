/*
 * Declares a single login call without parameters, whose awaitable completes with a string.
 */
#pragma once
// The platform SDK's "LoginService" service.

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

class ILoginService {
  public:
    static std::string CrossName() { return "Orrin.Services.ILoginService"; }
    static constexpr const char* NativeAlias = "LoginService";
    // IAccountService uses the alias "login" too, for a method with other parameters and another
    // result, so an alias identifies a method only together with its service.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"login", "Login"},
        };
    }

    virtual ~ILoginService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> Login() = 0;
};

}  // namespace Orrin::Services
