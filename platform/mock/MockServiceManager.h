#pragma once
// A service manager that answers with local mock classes instead of the Java side. Nothing in the
// game selects it; a host hands it to the adapter after Init with a configuration source.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/mock/MockInfra.h"
#include "platform/services/IServiceManager.h"

namespace Orrin::Mock {

// A service object and the interface it was registered as.
struct MockObject {
    std::type_index type = typeid(void);
    std::shared_ptr<void> object;

    template <class I>
    static MockObject Of(std::shared_ptr<I> obj) {
        return MockObject{typeid(I), std::static_pointer_cast<void>(std::move(obj))};
    }
};

// Configuration value of a key; an empty value when the key has none.
using ConfigSource = std::function<std::any(const std::string& key)>;

// One configuration property of a mock class.
struct MockConfig {
    std::string Route;
    std::string TypeName;
    std::function<void(void* object, const std::any& value)> set;
};

// A mock class: the interface it serves, its selector, whether one object serves every request.
struct MockClass {
    std::type_index type;
    std::string extra;
    bool isSingleTon = true;
    std::function<MockObject()> create;
    std::vector<MockConfig> configs;
};

class MockServiceManager : public Services::PresetObject::IServiceManager,
                           public Singleton<MockServiceManager> {
  public:
    using Getter = std::function<MockObject()>;
    using Services::PresetObject::IServiceManager::GetService;

    // Registers every mock class; objects are created on their first request.
    void Init(ConfigSource getConfigValue);
    std::shared_ptr<void> GetService(const Services::PresetObject::ServiceType& type,
                                     const std::string& extra) override;
    MockObject GetService(std::type_index type, const std::string& extra);
    void Put(std::type_index type, const std::string& extra, Getter getter);
    void Put(std::type_index type, const std::string& extra, MockObject object);

    // Configuration key -> property type over every mock class; the first property of a key wins.
    static std::map<std::string, std::string> GetConfigDict();
    static const std::vector<MockClass>& MockClasses();

  private:
    std::map<std::type_index, std::map<std::string, Getter>> map;
};

}  // namespace Orrin::Mock
