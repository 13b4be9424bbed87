/*
 * Declares the download of the app's OBB files and a direct test for whether one of a given type
 * exists.
 */
#pragma once
// The platform SDK's "ObbService" service.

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

class IObbService {
  public:
    static std::string CrossName() { return "Orrin.Services.IObbService"; }
    static constexpr const char* NativeAlias = "ObbService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"downloadObb", "DownloadObb"},
            {"isObbExist", "IsObbExist"},
        };
    }

    virtual ~IObbService() = default;
    // Nothing to await here: the end comes as an int through completeAction, and progress as two
    // 64-bit numbers through progressAction. Both are references, so an implementation copies them
    // if they must outlive the call.
    virtual void DownloadObb(const std::function<void(int)>& completeAction,
                             const std::function<void(std::int64_t, std::int64_t)>& progressAction) = 0;
    virtual bool IsObbExist(int type) = 0;
};

}  // namespace Orrin::Services
