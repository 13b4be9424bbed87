/*
 * Declares two awaitable calls, one for the ad status and one that shows the ad the caller names,
 * together with their cross-language names.
 */
#pragma once
// The platform SDK's "AdService" service.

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

class IAdService {
  public:
    static std::string CrossName() { return "Orrin.Services.IAdService"; }
    static constexpr const char* NativeAlias = "AdService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"getStatus", "GetStatus"},
            {"show", "Show"},
        };
    }

    virtual ~IAdService() = default;
    // Completes with a CrossVoid: a caller learns that the call has finished, not a status value.
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> GetStatus() = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> Show(
        const std::string& adName) = 0;
};

}  // namespace Orrin::Services
