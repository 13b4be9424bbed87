#pragma once
// The game connection manager: HTTP login and role creation, the player id, login key and gateway
// address, the command registry, the connection state, the reachability watch, and the drain of the
// event queues in every fixed step.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/BasicMgr.h"
#include "engine/runtime/Routine.h"
#include "net/EventHandler.h"
#include "net/NetworkInterface.h"
#include "net/messages/ProcolData.h"

namespace vell::core {

enum class ConnectState : int32_t { CS_LOGIN = 0, CS_INGAME = 1, CS_NONE = 2 };
enum class ReachNet : int32_t { RN_4G = 0, RN_WIFI = 1, RN_WIFI_4G = 2, RN_DISABLE = 3 };

const char* toString(ReachNet value);

// The HTTP login reply's account record.
struct ResAccountData {
    int64_t userId = 0;
    std::string nickName;
    std::string gatewayAddress;
    std::string loginKey;
};

// The common HTTP reply envelope, and the login reply.
struct HttpStatusInfo {
    int32_t ret = 0;
};
struct ReqAccountInfo : HttpStatusInfo {
    ResAccountData data;
};
struct ReqLogin {
    std::string openID;
};

// Reads the reply texts; a malformed text, or ret 0 without a well-formed data record, is a
// transport failure (nullopt).
std::optional<HttpStatusInfo> readHttpStatusInfo(const std::string& text);
std::optional<ReqAccountInfo> readReqAccountInfo(const std::string& text);

class SocketMgr : public BasicMgr<SocketMgr> {
  public:
    static constexpr int32_t HEAD_LENGTH = 18;
    static constexpr int16_t HeadShort = 29099;

    std::unique_ptr<NetworkInterface> networker;
    int64_t RECV_BUFFER_MAX = 40960;
    int64_t SEND_BUFFER_MAX = 20480;
    // The command registry: command id modulo 10000 to its row.
    CmdList cmdList;
    int64_t playerID = 0;
    std::string severURL;
    std::string LoginKey;
    std::string openId;
    bool changeNet = false;
    bool checkNetworkStatting = false;
    ReachNet curReachNet = ReachNet::RN_DISABLE;
    ConnectState curConState = ConnectState::CS_NONE;
    std::string loginUrl;
    std::string OpenId;
    std::string gamehostURL;
    // The login subsystem's handling of a non-zero HTTP login ret (set by the account manager).
    std::function<void(int32_t)> serverStatusHandler;

    void initReachNet();
    void loginToHttp(const std::string& url, const std::string& openID);
    void reLoginToHttp();
    void CreateUserToHttp(const std::string& url, const std::string& nickName);
    void connectTo(const std::string& url, NetworkInterface::ConnectCallback callback);
    void onConnectCallback(bool success);
    void reset();
    // Throws std::invalid_argument "invalid socket!" when no socket is open.
    void sendMsg(int32_t msgId, int64_t playerId, const google::protobuf::Message* message);
    const ProcolData* getProtocolData(int32_t id) const;
    void addNetListener(int32_t id, EventHandler& obj, const std::string& method);
    void removeNetListener(const std::string& eventName, EventHandler& obj, const std::string& method);
    virtual engine::runtime::Routine checkNetState();

  protected:
    void init() override;
    void onUpdate() override;
    void onFixedUpdate() override;

  private:
    static ReachNet readReachability();
    // The transport failure box of the HTTP login, whose button tries again.
    void httpLoginFailed();
};

}  // namespace vell::core
