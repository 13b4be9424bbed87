/*
 * Declares one call that reports a tracking entry to the platform, made of a name, an id and a
 * free-form JSON payload, and returns nothing.
 */
#pragma once
// The platform SDK's "MonitorService" service.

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

class IMonitorService {
  public:
    static std::string CrossName() { return "Orrin.Services.IMonitorService"; }
    static constexpr const char* NativeAlias = "MonitorService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"doMonitor", "DoMonitor"},
        };
    }

    virtual ~IMonitorService() = default;
    // Name and id are both strings, so a call that swaps them still compiles; the name comes
    // first.
    virtual void DoMonitor(const std::string& trackName, const std::string& trackId,
                           const nlohmann::json& data) = 0;
};

}  // namespace Orrin::Services
