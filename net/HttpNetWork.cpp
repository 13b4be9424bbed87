#include "net/HttpNetWork.h"

#include <fmt/format.h>

#include <memory>

#include "core/DebugTool.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/JsonText.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "net/NetServices.h"

namespace vell::core {

HttpNetWork::RunState& HttpNetWork::runState() {
    return Run::state<RunState>();
}

using engine::transport::formEscape;
using engine::transport::HttpMethod;
using engine::transport::HttpRequest;
using engine::transport::HttpResponse;
using engine::transport::urlWithoutQuery;

namespace {

bool isSecretKey(const std::string& key) {
    static const char* const kSecrets[] = {"loginKey", "token", "password", "pwd", "openId", "sign"};
    for (const char* s : kSecrets)
        if (key == s) return true;
    return false;
}

void mask(nlohmann::json& value) {
    if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            if (isSecretKey(key) && !item.is_structured()) {
                item = "***";
            } else {
                mask(item);
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) mask(item);
    }
}

}  // namespace

namespace {

// The requests of the run: those waiting and the number running (kept across a logout).
struct HttpRun {
    std::deque<engine::runtime::Weak<HttpNetWork>> waiting;
    int running = 0;
};

}  // namespace

std::deque<engine::runtime::Weak<HttpNetWork>>& HttpNetWork::list() {
    SCRIPT_HOOK_STATIC(HttpNetWork, list);
    return Run::state<HttpRun>().waiting;
}

int& HttpNetWork::currentRequestNum() {
    return Run::state<HttpRun>().running;
}

std::string HttpNetWork::buildQuery(const std::string& url, const Params& params) {
    SCRIPT_HOOK_STATIC(HttpNetWork, buildQuery, url, params);
    std::string out = url;
    bool first = true;
    for (const auto& [key, value] : params) {
        out += first ? "?" : "&";
        out += key + "=" + formEscape(value);
        first = false;
    }
    return out;
}

std::string HttpNetWork::loggable(const std::string& text) {
    SCRIPT_HOOK_STATIC(HttpNetWork, loggable, text);
    // Depth-limited, so the masking below recurses a bounded number of levels.
    auto doc = engine::runtime::parseJson(text);
    if (doc.is_discarded()) return fmt::format("({} bytes)", text.size());
    mask(doc);
    return utf8::printable(doc.dump());
}

void HttpNetWork::queue(NetWorkType type, const std::string& url, Params params, nlohmann::json json,
                        std::string contentType, onHttpWorkCallBack callback,
                        onHttpWorkCallBack errorcallback) {
    SCRIPT_HOOK_STATIC(HttpNetWork, queue, type, url, params, json, contentType, callback, errorcallback);
    auto* engine = engine::runtime::Engine::current();
    if (!engine) {
        DebugTool::LogError("HttpNetWork: no engine runs; request to " + std::string(urlWithoutQuery(url)) +
                            " dropped");
        return;
    }
    auto& request = engine->createObject("HttpNetWork").addComponent<HttpNetWork>();
    request.type = type;
    request.url = url;
    request.postData = std::move(params);
    request.postJson = std::move(json);
    request.contentType = std::move(contentType);
    request.callback = std::move(callback);
    request.errorcallback = std::move(errorcallback);
    list().emplace_back(request);
    startReqQuestWebServer();
}

void HttpNetWork::Get(const std::string& url, const std::optional<Params>& params,
                      onHttpWorkCallBack callback, onHttpWorkCallBack errorcallback) {
    SCRIPT_HOOK_STATIC(HttpNetWork, Get, url, params, callback, errorcallback);
    queue(NetWorkType::GET, url, params.value_or(Params{}), {}, "application/json", std::move(callback),
          std::move(errorcallback));
}

void HttpNetWork::Post(const std::string& url, const nlohmann::json& data, onHttpWorkCallBack callback,
                       onHttpWorkCallBack errorcallback) {
    SCRIPT_HOOK_STATIC(HttpNetWork, Post, url, data, callback, errorcallback);
    queue(NetWorkType::POST, url, {}, data, "application/json", std::move(callback),
          std::move(errorcallback));
}

void HttpNetWork::PostForm(const std::string& url, const Params& fields, onHttpWorkCallBack callback,
                           onHttpWorkCallBack errorcallback) {
    SCRIPT_HOOK_STATIC(HttpNetWork, PostForm, url, fields, callback, errorcallback);
    queue(NetWorkType::POST, url, fields, {}, "application/x-www-form-urlencoded", std::move(callback),
          std::move(errorcallback));
}

void HttpNetWork::startReqQuestWebServer() {
    SCRIPT_HOOK_STATIC(HttpNetWork, startReqQuestWebServer);
    auto& waiting = list();
    std::vector<engine::runtime::Weak<HttpNetWork>> taken;
    while (!waiting.empty() && currentRequestNum() < MAX_RequestTimes()) {
        auto next = waiting.front();
        waiting.pop_front();
        if (!next) continue;  // its object was destroyed while it waited
        ++currentRequestNum();
        next->counted_ = true;
        taken.push_back(next);
    }
    for (auto& request : taken) {
        if (request) request->connect();
    }
}

void HttpNetWork::connect() {
    SCRIPT_HOOK(HttpNetWork, connect);
    startRoutine(connectTohttpServer());
}

engine::runtime::Routine HttpNetWork::connectTohttpServer() {
    SCRIPT_HOOK_ROUTINE(HttpNetWork, connectTohttpServer);
    HttpRequest request;
    request.timeout = requestTimeout();
    request.maxBytes = kMaxReplyBytes;
    if (type == NetWorkType::POST) {
        request.method = HttpMethod::Post;
        request.url = url;
        if (contentType == "application/json") {
            request.headers = {{"Content-Type", contentType}};
            request.body = postJson.dump();
        } else {
            request.form = postData;
        }
    } else {
        request.url = buildQuery(url, postData);
    }
    engine::runtime::Weak<HttpNetWork> self(this);
    NetServices::http().send(std::move(request), [self](HttpResponse r) {
        if (self) self->reply_ = std::move(r);
    });
    co_await engine::runtime::waitUntil([this] { return reply_.has_value(); });

    const HttpResponse& response = *reply_;
    // The address goes to the log without its query, which may carry account ids and keys. The masked
    // text is built only when the log is on.
    const std::string shown = DebugTool::isOpen() ? loggable(response.body) : std::string();
    DebugTool::Log("www=== :" + utf8::printable(urlWithoutQuery(url)));
    DebugTool::Log("www=== :" + shown);
    if (!response.ok()) {
        DebugTool::Log("error is :" + utf8::printable(response.error));
        if (errorcallback) errorcallback(response.error);
    } else {
        DebugTool::Log("request result :" + shown);
        if (callback) {
            try {
                callback(response.body);
            } catch (const std::exception& e) {
                DebugTool::Log(std::string("request result :catch error ") + e.what());
            }
        }
    }
    co_await engine::runtime::waitSeconds(0.2);
    gameObject().destroy();
}

void HttpNetWork::onDestroy() {
    SCRIPT_HOOK(HttpNetWork, onDestroy);
    // Also when the object goes with its scene: the slot is given back either way.
    if (!counted_) return;
    counted_ = false;
    --currentRequestNum();
    startReqQuestWebServer();
}

}  // namespace vell::core
