/*
 * Declares one direct query for extra plug-in data, returned as pairs of text.
 */
#pragma once
// The platform SDK's "PluginUniqueService" service.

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

class IPluginUniqueService {
  public:
    static std::string CrossName() { return "Orrin.Services.IPluginUniqueService"; }
    static constexpr const char* NativeAlias = "PluginUniqueService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"getPluginExtraInfo", "GetPluginExtraInfo"},
        };
    }

    virtual ~IPluginUniqueService() = default;
    // The map is returned by value, so the caller owns it and may change it freely. Each key
    // occurs once; look keys up with find(), since operator[] would insert a missing one.
    virtual std::map<std::string, std::string> GetPluginExtraInfo() = 0;
};

}  // namespace Orrin::Services
