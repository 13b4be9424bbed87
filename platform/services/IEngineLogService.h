/*
 * Declares a channel that hands log lines and crash texts to the platform. Both calls take one
 * finished string and return nothing, so the return value tells the caller nothing about delivery.
 */
#pragma once
// The platform SDK's "EngineLogService" service.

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

class IEngineLogService {
  public:
    static std::string CrossName() { return "Orrin.Services.IEngineLogService"; }
    static constexpr const char* NativeAlias = "EngineLogService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"log", "Log"},
            {"logCrash", "LogCrash"},
        };
    }

    virtual ~IEngineLogService() = default;
    virtual void Log(const std::string& log) = 0;
    // Crash texts have a method of their own because Log() takes no level or kind that could mark
    // them.
    virtual void LogCrash(const std::string& crash) = 0;
};

}  // namespace Orrin::Services
