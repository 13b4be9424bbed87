#pragma once
// The HTTP transports of the mock gateway, both over the engine's HTTP client (the network layer's
// HTTP service).

#include <string>

#include "platform/mock/Customs.h"
#include "platform/mock/MockInfra.h"

namespace Orrin::Mock {

// Posts through the engine's HTTP: form content type, fails with "请求失败" on an HTTP or network error.
class EngineNetService : public Customs::INetService, public Singleton<EngineNetService> {
  public:
    std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> HttpPost(
        const Customs::HttpRequestInfo& info) override;
};

// Posts with a cookie store of its own; the reply reaches the promise through the mock runner, its
// headers' values joined by ";" under each name.
class MockNetService : public Customs::INetService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> HttpPost(
        const Customs::HttpRequestInfo& info) override;
};

// Case-insensitive header lookup.
const std::string* findHeader(const Customs::Headers& headers, const std::string& name);

}  // namespace Orrin::Mock
