/*
 * Declares one awaitable call that shares a ShareInfo through the platform and completes with a
 * string.
 */
#pragma once
// The platform SDK's "ShareService" service.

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

class IShareService {
  public:
    static std::string CrossName() { return "Orrin.Services.IShareService"; }
    static constexpr const char* NativeAlias = "ShareService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"share", "Share"},
        };
    }

    virtual ~IShareService() = default;
    // The record holds its type and its data as text, so a new kind of share needs no new method
    // or parameter here.
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> Share(const ShareInfo& shareInfo) = 0;
};

}  // namespace Orrin::Services
