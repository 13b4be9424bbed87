#include "platform/mock/MockNet.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/DebugTool.h"

namespace Orrin::Mock {

using Base::Api::Awaitable;
using Base::Api::AwaitAction;
using Base::Api::IAwaiter;
using vell::core::DebugTool;

namespace Customs {
void to_json(nlohmann::json& j, const HttpRequestInfo& r) {
    j = nlohmann::json{{"Url", r.Url}, {"Method", r.Method}, {"Body", r.Body}, {"Header", r.Header}};
}
}  // namespace Customs

namespace {

std::mutex g_transportLock;
HttpTransport g_transport;

HttpExchange exchange(const Customs::HttpRequestInfo& request) {
    HttpTransport transport;
    {
        std::lock_guard guard(g_transportLock);
        transport = g_transport;
    }
    if (!transport) return HttpExchange{0, {}, {}, "no HTTP transport"};
    try {
        return transport(request);
    } catch (const std::exception& e) {
        return HttpExchange{0, {}, {}, e.what()};
    }
}

std::string threadId() {
    std::ostringstream out;
    out << std::this_thread::get_id();
    return out.str();
}

// Runs the request on a worker thread; `deliver` runs on the main thread in the mock runner's next pass.
void postOnWorker(Customs::HttpRequestInfo request, std::function<void(const HttpExchange&)> deliver,
                  bool logThread) {
    std::thread([request = std::move(request), deliver = std::move(deliver), logThread] {
        if (logThread) DebugTool::Log("HttpPost thread_id = " + threadId() + ", " + "isPoolThread = False");
        HttpExchange reply = exchange(request);
        MockMainThreadManager::Instance().Add([reply, deliver] {
            deliver(reply);
            return true;
        });
    }).detach();
}

}  // namespace

void UseHttpTransport(HttpTransport transport) {
    std::lock_guard guard(g_transportLock);
    g_transport = std::move(transport);
}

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
    return Awaitable::Create<Customs::HttpReturnInfo>(AwaitAction<Customs::HttpReturnInfo>(
        [info](std::shared_ptr<IAwaiter<Customs::HttpReturnInfo>> awaiter) {
            Customs::HttpRequestInfo request = info;
            request.Method = "POST";
            request.Header["Content-Type"] = "application/x-www-form-urlencoded";
            postOnWorker(
                request,
                [awaiter](const HttpExchange& reply) {
                    if (!reply.error.empty() || reply.status < 200 || reply.status >= 400) {
                        DebugTool::LogError(
                            "mock gateway post failed: " +
                            (reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error));
                        awaiter->OnError(std::make_exception_ptr(std::runtime_error("请求失败")));
                        return;
                    }
                    awaiter->OnSuccess(Customs::HttpReturnInfo{reply.body, reply.headers});
                },
                false);
        }));
}

std::shared_ptr<Base::Api::IAwaitable<Customs::HttpReturnInfo>> MockNetService::HttpPost(
    const Customs::HttpRequestInfo& info) {
    std::string logged = redactSecrets(nlohmann::json(info).dump());
    logged.erase(std::remove(logged.begin(), logged.end(), '\\'), logged.end());
    DebugTool::Log("req:" + logged);
    return Awaitable::Create<Customs::HttpReturnInfo>(AwaitAction<Customs::HttpReturnInfo>(
        [info](std::shared_ptr<IAwaiter<Customs::HttpReturnInfo>> awaiter) {
            Customs::HttpRequestInfo request = info;
            request.Header["Content-Length"] = std::to_string(request.Body.size());
            request.Header["Content-Type"] = "application/x-www-form-urlencoded";
            postOnWorker(
                request,
                [awaiter](const HttpExchange& reply) {
                    if (!reply.error.empty()) {
                        awaiter->OnError(std::make_exception_ptr(std::runtime_error(reply.error)));
                        return;
                    }
                    awaiter->OnSuccess(Customs::HttpReturnInfo{reply.body, reply.headers});
                },
                true);
        }));
}

}  // namespace Orrin::Mock
