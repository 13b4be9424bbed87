#pragma once
// The local game server for development and tests: the account HTTP API (channel information,
// server list, /user/login, /user/rename) and the WebSocket gateway at "/socket.io/" with the
// 18-byte frame, answering from a scenario (a JSON document of replies and pushes per command).
// It implements no game rules. Listens on loopback only; all I/O runs on one thread of its own.
#include <google/protobuf/descriptor.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/ScenarioReplies.h"

namespace devserver {

struct HttpCall {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;  // decoded
    std::string body;
};

struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

class DevServer {
  public:
    using Route = std::function<HttpReply(const HttpCall&)>;

    // `scenario` as read by loadScenario; `port` 0 picks a free one. `host` must be a loopback address.
    explicit DevServer(nlohmann::json scenario, unsigned short port = 0,
                       const std::string& host = "127.0.0.1");
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    static nlohmann::json loadScenario(const std::string& path);
    // Merges the scenario part at `path` into `scenario` as loadScenario merges the parts beside its file.
    static void addScenarioPart(nlohmann::json& scenario, const std::string& path);
    static nlohmann::json defaultScenario() { return loadScenario(VELL_DEVSERVER_SCENARIO); }

    unsigned short port() const { return port_; }
    std::string baseUrl() const;         // http://host:port
    std::string gatewayAddress() const;  // ws://host:port (the client appends "/socket.io/")
    std::string channelInfoUrl() const { return baseUrl() + "/channel/info"; }

    // Adds or replaces the handler of an HTTP path (any thread).
    void addRoute(const std::string& path, Route route);

    // Scripting for tests (any thread; acted on by the I/O thread).
    void push(int32_t msgId, const nlohmann::json& body);  // to every logged-in connection
    void kickOut(int32_t type) { push(5, {{"type", type}}); }
    void dropConnections();  // cut without a closing handshake
    void forgetLoginKeys();  // as a restart does: every login key handed out so far is stale
    void closeConnections(uint16_t code, const std::string& reason);
    void setRefuseLogin(bool refuse);  // LoginCheckMsg canLogin false
    void setAnswerPings(bool answer);
    void holdReplies(bool hold);          // keeps the gateway's answers until let go, then sends them
    void setHttpLoginRet(int ret);        // non-zero refuses /user/login
    void setRefuseUpgrades(bool refuse);  // the gateway answers 503

    // Observations (any thread).
    std::vector<ReceivedFrame> received() const;
    int received(int32_t msgId) const;
    int httpCalls(const std::string& path) const;
    std::optional<HttpCall> lastHttpCall(const std::string& path) const;
    int upgrades() const;
    // The gateway's messages: read from clients (each handled before it counts), queued for them and
    // written to them, and the pushes asked for and not yet queued; the connections held without an
    // answer on purpose (a stalled reply, an upgrade never answered) while their client keeps them open.
    struct Traffic {
        std::int64_t messagesRead = 0;
        std::int64_t messagesQueued = 0;
        std::int64_t messagesWritten = 0;
        std::int64_t pushing = 0;
        std::int64_t held = 0;
        std::int64_t handling = 0;  // frames read off a socket whose handlers have not finished
    };
    Traffic traffic() const;

    struct State;

  private:
    std::shared_ptr<State> state_;
    unsigned short port_ = 0;
    std::string host_;
};

}  // namespace devserver
