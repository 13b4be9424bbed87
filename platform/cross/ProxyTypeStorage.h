#pragma once
// Maps an interface (or a generic interface definition) to its proxy class and the aliases under
// which the Java side names its methods.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/cross/BaseNativeProxy.h"
#include "platform/cross/Interfaces.h"
#include "platform/cross/MethodTable.h"

namespace Parral::Cross::Export {

using ProxyGetter = std::function<std::shared_ptr<Impl::BaseNativeProxy>()>;

struct ProxyMap {
    std::type_index ApiType;  // the interface, or the generic interface definition
    std::string ApiName;
    std::string ImplName;
    ProxyGetter Getter;  // null for a generic definition: the closed interface names its proxy class
    AliasDict MethodsDic;

    // Interface I served by the proxy class C.
    template <CrossInterface I, class C>
    static ProxyMap Of(AliasDict aliases) {
        return ProxyMap{typeid(I), I::CrossName(), demangledName(typeid(C)),
                        [] { return std::static_pointer_cast<Impl::BaseNativeProxy>(std::make_shared<C>()); },
                        std::move(aliases)};
    }
    // A generic interface definition.
    template <class Definition>
    static ProxyMap Generic(std::string apiName, std::string implName, AliasDict aliases) {
        return ProxyMap{typeid(Definition), std::move(apiName), std::move(implName), nullptr,
                        std::move(aliases)};
    }
};

}  // namespace Parral::Cross::Export

namespace Parral::Cross::Impl {

struct ProxyTypeData {
    std::type_index InterfaceType;
    std::string InterfaceName;
    Export::ProxyGetter Getter;
    std::string ClassType;
    std::optional<AliasDict> MethodAliasDict;
};

class ProxyTypeStorage : public Api::IAttachCrossContext {
  public:
    // Replaces any earlier entry of the interface.
    void Put(const Export::ProxyMap& map);
    // A generic type: the entry of its definition, or KeyNotFoundException "type(name) not found!".
    // A non-generic type: its entry or null.
    const ProxyTypeData* GetProxyTypeData(const CrossType& type) const;
    const ProxyTypeData* Find(std::type_index type) const;
    std::function<void()> OnProvide(CrossContext& context) override;

  private:
    std::map<std::type_index, ProxyTypeData> Dict;
};

}  // namespace Parral::Cross::Impl
