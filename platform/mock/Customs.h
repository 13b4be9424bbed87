#pragma once
// The mock services' own gateway and net interfaces and records (distinct from the SDK's ones of
// the same names).

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/base/Promise.h"

namespace Orrin::Mock::Customs {

using Headers = std::map<std::string, std::string>;

struct GatewayRequestInfo {
    std::string Body;
    Headers Header;
    std::string ServicePath;
    std::string HttpPath;
    bool OneWay = false;
};

struct GatewayRespondInfo {
    std::string Body;
    Headers Header;
};

struct HttpRequestInfo {
    std::string Url;
    std::string Method;
    std::string Body;
    Headers Header;
};

struct HttpReturnInfo {
    std::string Body;
    Headers Header;
};

void to_json(nlohmann::json& j, const HttpRequestInfo& r);

class IGatewayService {
  public:
    static std::string CrossName() { return "Orrin.Mock.Customs.IGatewayService"; }
    virtual ~IGatewayService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<GatewayRespondInfo>> Distribute(
        const GatewayRequestInfo& info) = 0;
};

class INetService {
  public:
    static std::string CrossName() { return "Orrin.Mock.Customs.INetService"; }
    virtual ~INetService() = default;
    virtual std::shared_ptr<Base::Api::IAwaitable<HttpReturnInfo>> HttpPost(const HttpRequestInfo& info) = 0;
};

}  // namespace Orrin::Mock::Customs
