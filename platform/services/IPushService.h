/*
 * Declares opening and closing a push connection. The caller gives ConnectPush() a listener, and
 * connection changes and messages come back through it, since neither call returns anything.
 */
#pragma once
// The platform SDK's "PushService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/IPushListener.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class IPushService {
  public:
    static std::string CrossName() { return "Orrin.Services.IPushService"; }
    static constexpr const char* NativeAlias = "PushService";
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"connectPush", "ConnectPush"},
            {"disconnectPush", "DisconnectPush"},
        };
    }

    virtual ~IPushService() = default;
    // An implementation that stores the shared_ptr keeps the listener alive even after the caller
    // drops its own pointer.
    virtual void ConnectPush(const nlohmann::json& info,
                             const std::shared_ptr<IPushListener>& pushListener) = 0;
    virtual void DisconnectPush() = 0;
};

}  // namespace Orrin::Services
