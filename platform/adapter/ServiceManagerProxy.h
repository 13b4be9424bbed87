#pragma once
// The remote service manager: asks the Java side for a service by its name and an extra text, and
// answers a new forwarding proxy each time.

#include <map>
#include <string>
#include <typeindex>

#include "platform/services/IServiceManager.h"

namespace Orrin::Services::PresetObject {

class ServiceManagerProxy : public Parral::Cross::Impl::BaseNativeProxy, public IServiceManager {
  public:
    using IServiceManager::GetService;
    // Fails with "type:{name} not found!" for a type that is not a service, sending nothing.
    std::shared_ptr<void> GetService(const ServiceType& type, const std::string& extra) override;

    // Service interface -> Java service name, for the 18 services.
    static const std::map<std::type_index, std::string>& ApiNameMappings();
    static std::string Type2ApiName(const Parral::Cross::CrossType& type);
};

}  // namespace Orrin::Services::PresetObject
