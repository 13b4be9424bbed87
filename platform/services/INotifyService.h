/*
 * Declares a subscription to platform notifications: Observe() registers a listener and returns a
 * string, which the caller keeps to hand to Remove().
 */
#pragma once
// The platform SDK's "NotifyService" service.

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

class INotifyService {
  public:
    static std::string CrossName() { return "Orrin.Services.INotifyService"; }
    static constexpr const char* NativeAlias = "NotifyService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"observe", "Observe"},
            {"remove", "Remove"},
        };
    }

    virtual ~INotifyService() = default;
    // The listener takes three strings that the type leaves unnamed. An implementation that calls
    // it after Observe() returns must hold its own copy.
    virtual std::string Observe(
        const std::function<void(std::string, std::string, std::string)>& listener) = 0;
    virtual void Remove(const std::string& identify) = 0;
};

}  // namespace Orrin::Services
