#pragma once
// HTTP requests of the account and channel services: at most 4 run at once, the others wait in
// arrival order; each request is a component on an object of its own and calls back with the reply
// text on the main thread. Every request has a client time-out that ends in its error callback.
#include <chrono>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/transport/HttpClient.h"

namespace vell::core {

class HttpNetWork : public engine::runtime::Component {
  public:
    enum class NetWorkType { GET = 0, POST = 1 };
    using onHttpWorkCallBack = std::function<void(const std::string&)>;
    // Parameters in insertion order.
    using Params = std::vector<std::pair<std::string, std::string>>;

    static int& MAX_RequestTimes() { return runState().MAX_RequestTimes; }
    static int& currentRequestNum();
    static std::chrono::milliseconds& requestTimeout() { return runState().requestTimeout; }
    // A longer reply fails like a transport failure.
    static constexpr std::size_t kMaxReplyBytes = 4 << 20;

    static void Get(const std::string& url, const std::optional<Params>& params, onHttpWorkCallBack callback,
                    onHttpWorkCallBack errorcallback);
    // A POST of the JSON text of `data`.
    static void Post(const std::string& url, const nlohmann::json& data, onHttpWorkCallBack callback,
                     onHttpWorkCallBack errorcallback);
    // A POST of a form, one field per parameter.
    static void PostForm(const std::string& url, const Params& fields, onHttpWorkCallBack callback,
                         onHttpWorkCallBack errorcallback);
    static void startReqQuestWebServer();
    // Requests waiting for a slot.
    static std::size_t waiting() { return list().size(); }

    // The GET address with its escaped query.
    static std::string buildQuery(const std::string& url, const Params& params);
    // The reply text for the log, with the values of secret keys masked.
    static std::string loggable(const std::string& text);

    NetWorkType type = NetWorkType::GET;
    std::string url;
    Params postData;
    nlohmann::json postJson;
    onHttpWorkCallBack callback;
    onHttpWorkCallBack errorcallback;
    std::string contentType = "application/json";

    virtual void connect();

  protected:
    void onDestroy() override;

  private:
    bool counted_ = false;  // holds one of the running slots
    std::optional<engine::transport::HttpResponse> reply_;
    static std::deque<engine::runtime::Weak<HttpNetWork>>& list();
    static void queue(NetWorkType type, const std::string& url, Params params, nlohmann::json json,
                      std::string contentType, onHttpWorkCallBack callback, onHttpWorkCallBack errorcallback);
    engine::runtime::Routine connectTohttpServer();

  private:
    // What the run keeps of this class.
    struct RunState {
        int MAX_RequestTimes = 4;
        std::chrono::milliseconds requestTimeout{10000};
    };
    static RunState& runState();
};

}  // namespace vell::core
