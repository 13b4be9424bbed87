/*
 * Declares requests sent through a gateway and the choice of its region. Sending, listing and
 * choosing are awaitable, while the current region is read directly. DistributeTo() names a region
 * for one request, and Distribute() leaves it out.
 */
#pragma once
// The platform SDK's "GatewayService" service.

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

class IGatewayService {
  public:
    static std::string CrossName() { return "Orrin.Services.IGatewayService"; }
    static constexpr const char* NativeAlias = "GatewayService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"distribute", "Distribute"},
            {"distributeTo", "DistributeTo"},
            {"getRegionList", "GetRegionList"},
            {"chooseRegion", "ChooseRegion"},
            {"getCurrentRegion", "GetCurrentRegion"},
        };
    }

    virtual ~IGatewayService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>> Distribute(
        const GatewayRequestInfo& info) = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>> DistributeTo(
        const GatewayRequestInfo& info, const std::string& regionName) = 0;
    // Gives strings, where GetCurrentRegion() gives a RegionInfo that has a numeric id as well.
    virtual std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetRegionList() = 0;
    // The choice may still be under way when this returns, so await it before relying on
    // GetCurrentRegion().
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> ChooseRegion(
        const std::string& region) = 0;
    virtual RegionInfo GetCurrentRegion() = 0;
};

}  // namespace Orrin::Services
