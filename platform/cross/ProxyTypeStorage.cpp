#include "platform/cross/ProxyTypeStorage.h"

#include "platform/cross/CrossContext.h"
#include "platform/cross/Exceptions.h"

namespace Parral::Cross::Impl {

void ProxyTypeStorage::Put(const Export::ProxyMap& map) {
    Dict.insert_or_assign(map.ApiType,
                          ProxyTypeData{map.ApiType, map.ApiName, map.Getter, map.ImplName, map.MethodsDic});
}

const ProxyTypeData* ProxyTypeStorage::GetProxyTypeData(const CrossType& type) const {
    if (type.definition) {
        const ProxyTypeData* data = Find(*type.definition);
        if (!data) throw KeyNotFoundException("type(" + type.name + ") not found!");
        return data;
    }
    return Find(type.id);
}

const ProxyTypeData* ProxyTypeStorage::Find(std::type_index type) const {
    auto it = Dict.find(type);
    return it == Dict.end() ? nullptr : &it->second;
}

std::function<void()> ProxyTypeStorage::OnProvide(CrossContext& context) {
    context.Storage = this;
    return [] {};
}

}  // namespace Parral::Cross::Impl
