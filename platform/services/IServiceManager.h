#pragma once
// The service locator: the implementation of a service interface that an extra text selects
// (the empty text selects the default one).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/cross/CrossContext.h"

namespace Orrin::Services::PresetObject {

// A requested service type: its descriptor and how the Java side's answer is read as it.
struct ServiceType {
    const Parral::Cross::CrossType* type = nullptr;
    std::function<std::shared_ptr<void>(Parral::Cross::Impl::DefaultConverter&,
                                        const std::optional<std::string>&)>
        readRemote;

    template <Parral::Cross::CrossInterface T>
    static ServiceType Of() {
        return ServiceType{
            &Parral::Cross::crossType<std::shared_ptr<T>>(),
            [](Parral::Cross::Impl::DefaultConverter& conv, const std::optional<std::string>& text) {
                return std::static_pointer_cast<void>(conv.StringToValue<std::shared_ptr<T>>(text));
            }};
    }
};

class IServiceManager {
  public:
    static std::string CrossName() { return "Orrin.Services.PresetObject.IServiceManager"; }
    virtual ~IServiceManager() = default;

    template <Parral::Cross::CrossInterface T>
    std::shared_ptr<T> GetService(const std::string& extra) {
        return std::static_pointer_cast<T>(GetService(ServiceType::Of<T>(), extra));
    }
    // The service as a pointer to the requested interface, or null.
    virtual std::shared_ptr<void> GetService(const ServiceType& type, const std::string& extra) = 0;
};

}  // namespace Orrin::Services::PresetObject
