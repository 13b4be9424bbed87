#pragma once
// The HTTP transports of the mock gateway. Both post on a worker thread and hand the reply to the
// main thread through the mock runner; the exchange itself is the host's (a test's) transport.

#include <functional>
#include <string>

#include "platform/mock/Customs.h"
#include "platform/mock/MockInfra.h"

namespace Orrin::Mock {

struct HttpExchange {
    long status = 0;
    std::string body;
    Customs::Headers headers;
    std::string error;  // empty on success
};

// Performs one request and blocks until its reply; called on a worker thread.
using HttpTransport = std::function<HttpExchange(const Customs::HttpRequestInfo&)>;

// The transport both net services use; without one every post fails.
void UseHttpTransport(HttpTransport transport);

// Posts through the engine's HTTP: form content type, fails with "请求失败" on an HTTP or network error.
class EngineNetService : public Customs::INetService, public Singleton<EngineNetService> {
  public:
    std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> HttpPost(
        const Customs::HttpRequestInfo& info) override;
};

// Posts over the platform's plain HTTP client; response headers' values joined by ";".
class MockNetService : public Customs::INetService {
  public:
    std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> HttpPost(
        const Customs::HttpRequestInfo& info) override;
};

// Case-insensitive header lookup.
const std::string* findHeader(const Customs::Headers& headers, const std::string& name);

}  // namespace Orrin::Mock
