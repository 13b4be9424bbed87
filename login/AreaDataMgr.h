#pragma once
// The server list: fetched once the channel information is known, published in the store, and the
// server to log in to chosen from it. Also the display record of one server entry.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Property.h"
#include "core/Subscription.h"
#include "engine/runtime/Routine.h"
#include "login/RetryBackoff.h"
#include "net/BaseNet.h"
#include "net/SocketMgr.h"

enum class AreaStatus : int { NoOpen = 0, Free = 1, Busy = 2, Stop = 3 };

struct ServerInfo {
    std::int64_t serverId = 0;
    std::string serverName;
    int status = 0;
    std::string gameUrl;
    bool isNewServer = false;
};

struct UserLoginDto {
    std::string openId;
    std::int64_t serverId = 0;
    std::string headIcon;
    std::string headFrame;
    int lv = 0;
};

struct ReNoticeData {
    std::string title;
    std::string content;
};

struct ServerListDto {
    std::vector<UserLoginDto> lastLoginList;
    std::vector<ServerInfo> serverInfoList;
    std::int64_t defautlServer = 0;
    ReNoticeData noticeInfo;

    // The entry of the id, or null.
    const ServerInfo* find(std::int64_t serverId) const;
};

struct ReqServerListDto : vell::core::HttpStatusInfo {
    ServerListDto data;
};

// Reads the reply; nullopt for a text that is no reply (a wrong-typed field included).
std::optional<ReqServerListDto> readReqServerListDto(const std::string& text);

// One server entry as the server-select screen shows it.
struct ArenInfo {
    AreaStatus status = AreaStatus::NoOpen;
    std::string statusLabel;
    std::string name;
    std::string lv;
    std::string headId;
    std::string headFrameId;
    std::string serverUrl;
    std::int64_t serverId = 0;
    bool isNew = false;
    bool isCur = false;

    static std::string getStatuText(AreaStatus status);
};

class AreaDataMgr : public BaseNetSingleton<AreaDataMgr> {
  public:
    using ListEntry = Property<std::shared_ptr<const ServerListDto>>;

    // Transport failures of the list request: retried after 1, 2, 4 ... s (at most 30 s) up to this
    // many times, then the network error box offers the retry.
    static constexpr int kMaxRetries = 6;

    std::shared_ptr<ListEntry> serverListInfo;

    void initEvent() override;
    void requestAreaInfoList();
    // The decimal id of the chosen server, "0" while there is no list.
    std::string serverId();
    std::string serverName();
    std::string channelType();
    // The player picks another server: the game-server address becomes its url and the stored list's
    // default its id (every subscriber of the list is told).
    void selectServer(std::int64_t serverId, const std::string& serverUrl);

  private:
    void listRequestFailed();
    void applyList(ServerListDto list);

    RetryBackoff retry_{1, 30, kMaxRetries};
    // Asks for the list once the channel information has arrived.
    vell::core::Subscription channelInfo_;
};
