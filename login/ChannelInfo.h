#pragma once
// The channel information of the channel server, and its reply.

#include <optional>
#include <string>

#include "net/SocketMgr.h"

struct ChannelInfo {
    bool openOuterNotice = false;
    bool verifyStatus = false;
    std::string verifyVersion;
    // "lowest,current": the lowest version that may still play and the current one.
    std::string gameVersion;
    std::string clientFunctionVersion;
    std::string outerNoticeUrl;
    std::string updateUrl;
    std::string hotFixResUrl;
    std::string serverListUrl;
    std::string faceBookUrl;
};

struct ReqChannelInfo : vell::core::HttpStatusInfo {
    ChannelInfo data;
};

// Reads the reply; nullopt for a text that is no reply (a wrong-typed field included).
std::optional<ReqChannelInfo> readReqChannelInfo(const std::string& text);
