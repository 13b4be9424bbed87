#include "platform/mock/MockServiceManager.h"

#include <stdexcept>

#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "platform/mock/MockPreference.h"

namespace Orrin::Mock {

using vell::core::DebugTool;

void MockServiceManager::Init(ConfigSource getConfigValue) {
    SCRIPT_HOOK(MockServiceManager, Init, getConfigValue);
    MockMainThreadManager::Instance();
    MockMainThreadComponent::Instance();  // its scene object, when an engine runs
    MockPreference::Instance();
    for (const MockClass& mock : MockClasses()) {
        Getter getter = [mock, getConfigValue] {
            MockObject object = mock.create();
            for (const MockConfig& config : mock.configs) {
                std::any value = getConfigValue ? getConfigValue(config.Route) : std::any();
                if (!value.has_value())
                    throw std::runtime_error("config(key:" + config.Route + ") not found!");
                config.set(object.object.get(), value);
            }
            return object;
        };
        if (mock.isSingleTon) {
            auto cache = std::make_shared<Cache<MockObject>>(getter);
            getter = [cache] { return cache->GetSingleton(); };
        }
        Put(mock.type, mock.extra, getter);
    }
}

std::shared_ptr<void> MockServiceManager::GetService(const Services::PresetObject::ServiceType& type,
                                                     const std::string& extra) {
    SCRIPT_HOOK_FORM(MockServiceManager, GetService, type, extra);
    MockObject object = GetService(type.type->id, extra);
    return object.type == type.type->id ? object.object : nullptr;
}

MockObject MockServiceManager::GetService(std::type_index type, const std::string& extra) {
    SCRIPT_HOOK_FORM(MockServiceManager, GetService, type, extra);
    DebugTool::Log("GetService " + Parral::Cross::demangledName(type) + " " + extra + " " +
                   std::to_string(map.size()));
    auto byType = map.find(type);
    if (byType == map.end()) throw std::runtime_error("[Mock:ServiceManager]找不到该服务1");
    auto byExtra = byType->second.find(extra);
    if (byExtra == byType->second.end()) throw std::runtime_error("[Mock|ServiceManager]找不到该服务2");
    return byExtra->second();
}

void MockServiceManager::Put(std::type_index type, const std::string& extra, Getter getter) {
    SCRIPT_HOOK_FORM(MockServiceManager, Put, type, extra, getter);
    DebugTool::Log("type: " + Parral::Cross::demangledName(type) + ", extra: " + extra +
                   ", getter: function");
    map[type][extra] = std::move(getter);
}

void MockServiceManager::Put(std::type_index type, const std::string& extra, MockObject object) {
    SCRIPT_HOOK_FORM(MockServiceManager, Put, type, extra, object);
    map[type][extra] = [object] { return object; };
}

std::map<std::string, std::string> MockServiceManager::GetConfigDict() {
    SCRIPT_HOOK_STATIC(MockServiceManager, GetConfigDict);
    std::map<std::string, std::string> dict;
    for (const MockClass& mock : MockClasses())
        for (const MockConfig& config : mock.configs) dict.emplace(config.Route, config.TypeName);
    return dict;
}

}  // namespace Orrin::Mock
