#include "platform/mock/MockNet.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/DebugTool.h"
#include "engine/script/MethodHooks.h"
#include "net/NetServices.h"

namespace Orrin::Mock {

using Base::Api::Awaitable;
using Base::Api::AwaitAction;
using Base::Api::IAwaiter;
using vell::core::DebugTool;
namespace tr = engine::transport;

namespace Customs {
void to_json(nlohmann::json& j, const HttpRequestInfo& r) {
    j = nlohmann::json{{"Url", r.Url}, {"Method", r.Method}, {"Body", r.Body}, {"Header", r.Header}};
}
}  // namespace Customs

namespace {

std::string threadId() {
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

// The request with the form content type in place of any the caller gave.
tr::HttpRequest engineRequest(const Customs::HttpRequestInfo& info, tr::HttpMethod method) {
    tr::HttpRequest request;
    request.method = method;
    request.url = info.Url;
    request.body = info.Body;
    for (const auto& [name, value] : info.Header)
        if (!findHeader({{name, value}}, "Content-Type")) request.headers.emplace_back(name, value);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

// The reply's headers by name; a repeated name keeps its last value.
Customs::Headers lastValues(const tr::HttpFields& fields) {
    Customs::Headers out;
    for (const auto& [name, value] : fields) out[name] = value;
    return out;
}

// The reply's headers by name, a repeated name's values joined by ";".
Customs::Headers joinedValues(const tr::HttpFields& fields) {
    Customs::Headers out;
    for (const auto& [name, value] : fields) {
        auto [it, fresh] = out.try_emplace(name, value);
        if (!fresh) it->second += ";" + value;
    }
    return out;
}

}  // namespace

const std::string* findHeader(const Customs::Headers& headers, const std::string& name) {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return &value;
    }
    return nullptr;
}

std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> EngineNetService::HttpPost(
    const Customs::HttpRequestInfo& info) {
    SCRIPT_HOOK(EngineNetService, HttpPost, info);
    return Awaitable::Create<Customs::HttpReturnInfo>(AwaitAction<Customs::HttpReturnInfo>(
        [info](std::shared_ptr<IAwaiter<Customs::HttpReturnInfo>> awaiter) {
            vell::core::NetServices::http().send(
                engineRequest(info, tr::HttpMethod::Post), [awaiter](tr::HttpResponse reply) {
                    if (!reply.ok()) {
                        DebugTool::LogError("mock gateway post failed: " + reply.error);
                        awaiter->OnError(std::make_exception_ptr(std::runtime_error("请求失败")));
                        return;
                    }
                    awaiter->OnSuccess(Customs::HttpReturnInfo{reply.body, lastValues(reply.headers)});
                });
        }));
}

std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> MockNetService::HttpPost(
    const Customs::HttpRequestInfo& info) {
    SCRIPT_HOOK(MockNetService, HttpPost, info);
    std::string logged = redactSecrets(nlohmann::json(info).dump());
    logged.erase(std::remove(logged.begin(), logged.end(), '\\'), logged.end());
    DebugTool::Log("req:" + logged);
    return Awaitable::Create<Customs::HttpReturnInfo>(AwaitAction<Customs::HttpReturnInfo>(
        [info](std::shared_ptr<IAwaiter<Customs::HttpReturnInfo>> awaiter) {
            DebugTool::Log("HttpPost thread_id = " + threadId() + ", " + "isPoolThread = False");
            auto request =
                engineRequest(info, info.Method == "GET" ? tr::HttpMethod::Get : tr::HttpMethod::Post);
            request.cookieStore = true;
            // The reply reaches the promise in the mock runner's next pass.
            vell::core::NetServices::http().send(std::move(request), [awaiter](tr::HttpResponse reply) {
                MockMainThreadManager::Instance().Add([awaiter, reply = std::move(reply)] {
                    if (!reply.ok()) {
                        awaiter->OnError(std::make_exception_ptr(std::runtime_error(reply.error)));
                    } else {
                        awaiter->OnSuccess(Customs::HttpReturnInfo{reply.body, joinedValues(reply.headers)});
                    }
                    return true;
                });
            });
        }));
}

}  // namespace Orrin::Mock
