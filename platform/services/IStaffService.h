/*
 * Declares one call that shows the platform's staff window for the player a StaffInfo describes.
 */
#pragma once
// The platform SDK's "StaffService" service.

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

class IStaffService {
  public:
    static std::string CrossName() { return "Orrin.Services.IStaffService"; }
    static constexpr const char* NativeAlias = "StaffService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"showStaffWindow", "ShowStaffWindow"},
        };
    }

    virtual ~IStaffService() = default;
    // An FAQInfo fits this parameter too, but code that writes it as a StaffInfo leaves out its
    // StaffFlag, which is not in the base's jsonFields().
    virtual void ShowStaffWindow(const StaffInfo& info) = 0;
};

}  // namespace Orrin::Services
