/*
 * Declares one call that shows the platform's FAQ for the player an FAQInfo describes.
 */
#pragma once
// The platform SDK's "FAQService" service.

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

class IFAQService {
  public:
    static std::string CrossName() { return "Orrin.Services.IFAQService"; }
    static constexpr const char* NativeAlias = "FAQService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"showFAQ", "ShowFAQ"},
        };
    }

    virtual ~IFAQService() = default;
    // A plain StaffInfo does not convert to this parameter, although FAQInfo derives from it; the
    // caller has to build the derived record.
    virtual void ShowFAQ(const FAQInfo& info) = 0;
};

}  // namespace Orrin::Services
