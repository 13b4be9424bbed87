#pragma once
// Opens the bridge to the Java side: the proxy classes, the converter presets, and the remote
// service manager on the reserved reference -1.

#include <memory>
#include <vector>

#include "platform/cross/CrossContext.h"
#include "platform/services/IServiceManager.h"

namespace Orrin::Adapter {

struct AheadSetting {
    static Parral::Cross::Impl::DefaultConverter::FromRemoteDict fromRemote(
        Parral::Cross::Impl::CrossContext& context);
    static Parral::Cross::Impl::DefaultConverter::ToRemoteDict toRemote(
        Parral::Cross::Impl::CrossContext& context);
    // The promise interfaces and the cancel handle.
    static const std::vector<Parral::Cross::Export::ProxyMap>& baseProxyTypes();
    // The 18 services, the service manager and the base proxies.
    static const std::vector<Parral::Cross::Export::ProxyMap>& serviceMap();
};

class SDK {
  public:
    // The remote service manager over the current activity; it keeps its bridge alive.
    static std::shared_ptr<Services::PresetObject::IServiceManager> GetServiceManager();
};

}  // namespace Orrin::Adapter
