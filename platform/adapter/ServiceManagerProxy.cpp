/*
 * Looks up a service by interface type: the type gives a Java name, the name and the extra text go
 * to the remote method "findService", and the reply is read back by the requested type's own
 * reader.
 */
#include "platform/adapter/ServiceManagerProxy.h"

#include "core/DebugTool.h"
#include "platform/adapter/Services.h"
#include "platform/cross/Exceptions.h"

namespace Orrin::Services::PresetObject {

const std::map<std::type_index, std::string>& ServiceManagerProxy::ApiNameMappings() {
    static const std::map<std::type_index, std::string> mappings = [] {
        std::map<std::type_index, std::string> m;
        // Keyed by interface type; emplace keeps the first name if an interface were listed twice.
        Adapter::forEachService([&m]<class I, class P>() { m.emplace(typeid(I), I::NativeAlias); });
        return m;
    }();
    return mappings;
}

std::string ServiceManagerProxy::Type2ApiName(const Parral::Cross::CrossType& type) {
    auto it = ApiNameMappings().find(type.id);
    if (it == ApiNameMappings().end())
        throw Parral::Cross::KeyNotFoundException("type:" + type.name + " not found!");
    return it->second;
}

std::shared_ptr<void> ServiceManagerProxy::GetService(const ServiceType& type, const std::string& extra) {
    std::string apiName = Type2ApiName(*type.type);
    vell::core::DebugTool::Log("apiName: " + apiName);
    Parral::Cross::Impl::CrossContext& ctx = context();
    // Both texts pass through the converter because Invoke takes encoded arguments; the name comes
    // first.
    Parral::Cross::ArgTexts args{ctx.Converter->ValueToString(apiName), ctx.Converter->ValueToString(extra)};
    return type.readRemote(*ctx.Converter, ctx.RemotePlatform->Invoke(nativeRef, "findService", args));
}

}  // namespace Orrin::Services::PresetObject
