/*
 * Declares one call that sends a named event with a JSON payload to the platform and returns
 * nothing.
 */
#pragma once
// The platform SDK's "EventService" service.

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

class IEventService {
  public:
    static std::string CrossName() { return "Orrin.Services.IEventService"; }
    static constexpr const char* NativeAlias = "EventService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"sendEvent", "SendEvent"},
        };
    }

    virtual ~IEventService() = default;
    // The payload is free-form JSON and not a record, so no jsonFields() list fixes its keys.
    // Objects of this json type keep their keys sorted, not in the order of insertion.
    virtual void SendEvent(const std::string& eventName, const nlohmann::json& data) = 0;
};

}  // namespace Orrin::Services
