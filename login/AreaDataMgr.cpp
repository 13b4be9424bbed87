/*
 * Fetches the list of game servers, publishes it in the store and derives the chosen server from
 * it. Arrival of the channel information triggers requestAreaInfoList; its reply passes through
 * readReqServerListDto to applyList, while a transport failure or an unreadable reply goes to
 * listRequestFailed, which schedules the request again. The choice has no field of its own: it is
 * defautlServer inside the published list, which serverId and serverName read and selectServer
 * replaces. initEvent has to run first, since it sets the store entry the others use.
 */
#include "login/AreaDataMgr.h"

#include <nlohmann/json.hpp>

#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/PropertyType.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"
#include "engine/transport/HttpClient.h"
#include "login/ChannelMgr.h"
#include "login/GameLoggerSys.h"
#include "login/LoginJson.h"
#include "net/Errors.h"
#include "net/HttpNetWork.h"
#include "net/NetServices.h"

namespace rt = engine::runtime;
using vell::core::DebugTool;
using vell::core::GameConfig;
using vell::core::HttpNetWork;
using vell::core::NetServices;

// Linear search in which the first entry wins if an id occurs twice. The pointer leads into
// serverInfoList, so it lasts only as long as that list is alive and unchanged.
const ServerInfo* ServerListDto::find(std::int64_t id) const {
    SCRIPT_HOOK(ServerListDto, find, id);
    for (const auto& s : serverInfoList)
        if (s.serverId == id) return &s;
    return nullptr;
}

std::optional<ReqServerListDto> readReqServerListDto(const std::string& text) {
    return readReply<ReqServerListDto>(text, [](JsonReader& in, ServerListDto& list) {
        in.read("defautlServer", list.defautlServer);
        // Each element of the named list, read by `row` into a new entry of `out`.
        auto rows = [&in](const char* key, auto& out, auto row) {
            const auto* items = in.child(key, true);
            // A null child leaves the list empty without rejecting the reply, whereas a single
            // element that is no object, or that has a bad field, rejects the reply as a whole.
            if (!items) return true;
            for (const auto& item : *items) {
                if (!item.is_object()) return false;
                JsonReader fields(item);
                row(fields, out.emplace_back());
                if (!fields.ok()) return false;
            }
            return true;
        };
        const bool roles = rows("lastLoginList", list.lastLoginList, [](JsonReader& r, UserLoginDto& dto) {
            r.read("openId", dto.openId);
            r.read("serverId", dto.serverId);
            r.read("headIcon", dto.headIcon);
            r.read("headFrame", dto.headFrame);
            r.read("lv", dto.lv);
        });
        const bool servers = rows("serverInfoList", list.serverInfoList, [](JsonReader& r, ServerInfo& info) {
            r.read("serverId", info.serverId);
            r.read("serverName", info.serverName);
            r.read("status", info.status);
            r.read("gameUrl", info.gameUrl);
            r.read("isNewServer", info.isNewServer);
        });
        if (const auto* notice = in.child("noticeInfo", false)) {
            JsonReader r(*notice);
            r.read("title", list.noticeInfo.title);
            r.read("content", list.noticeInfo.content);
            if (!r.ok()) return false;
        }
        return roles && servers;
    });
}

std::string ArenInfo::getStatuText(AreaStatus status) {
    SCRIPT_HOOK_STATIC(ArenInfo, getStatuText, status);
    using vell::core::Language;
    switch (status) {
        case AreaStatus::NoOpen:
            return "未开放";
        case AreaStatus::Free:
            return Language::getText("login_txt_tj");
        case AreaStatus::Busy:
            return Language::getText("login_txt_bm");
        // Stop shares the final return with values outside the enum: a status cast from the
        // integer 7 also gives the "login_txt_wh" text.
        case AreaStatus::Stop:
            break;
    }
    return Language::getText("login_txt_wh");
}

void AreaDataMgr::initEvent() {
    SCRIPT_HOOK(AreaDataMgr, initEvent);
    // The entry is resolved before the subscription is made because applyList writes the reply
    // through it.
    serverListInfo = ListEntry::getProperty(PropertyType::AreaInfoList);
    channelInfo_ = ChannelMgr::channelInfoArrived().add([this] { requestAreaInfoList(); });
    BaseNet::initEvent();
}

void AreaDataMgr::requestAreaInfoList() {
    SCRIPT_HOOK(AreaDataMgr, requestAreaInfoList);
    ChannelMgr* channel = ChannelMgr::getInstance();
    if (!channel) {
        DebugTool::LogError("requestAreaInfoList: no channel manager");
        return;
    }
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_102, "0");
    const std::string url = channel->gameServerListURL();
    DebugTool::Log("requestAreaInfoList " +
                   vell::core::utf8::printable(engine::transport::urlWithoutQuery(url)));
    // The reply may come after the manager is gone, so both handlers hold a weak reference and
    // test it first.
    rt::Weak<AreaDataMgr> self(this);
    HttpNetWork::Get(
        url,
        HttpNetWork::Params{{"channelId", channel->getChannelCode()},
                            {"version", GameConfig::serverVersion()},
                            {"openId", channel->getOpenId()}},
        [self](const std::string& text) {
            if (!self) return;
            auto reply = readReqServerListDto(text);
            if (!reply) {
                DebugTool::LogError("requestAreaInfoList: the reply is no server list");
                self->listRequestFailed();
                return;
            }
            // Reset before ret is looked at, because the back-off counts only failures to get a
            // readable reply. A readable reply with a non-zero ret is logged and not retried.
            self->retry_.reset();
            if (reply->ret != 0) {
                DebugTool::LogError("列表数据获取失败===" + std::to_string(reply->ret));
                return;
            }
            GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_103, "0");
            self->applyList(std::move(reply->data));
        },
        [self](const std::string&) {
            if (self) self->listRequestFailed();
        });
}

void AreaDataMgr::applyList(ServerListDto list) {
    SCRIPT_HOOK(AreaDataMgr, applyList, list);
    // With servers 3 and 5 and a default of 9, the default becomes 3 and the address of server 3
    // is used below. An empty list keeps its default, is still published, and leaves the
    // game-server address as it was.
    if (!list.find(list.defautlServer)) {
        if (list.serverInfoList.empty()) {
            DebugTool::LogError("requestAreaInfoList: the server list is empty; no server to log in to");
        } else {
            DebugTool::LogError("requestAreaInfoList: the default server " +
                                std::to_string(list.defautlServer) +
                                " is not in the list; taking the first one");
            list.defautlServer = list.serverInfoList.front().serverId;
        }
    }
    auto shared = std::make_shared<const ServerListDto>(std::move(list));
    serverListInfo->Value(shared);
    NetServices::ui().closeLongTimeLoading();
    // The pointer leads into the object held by shared, which is why shared is copied into the
    // store above and not moved.
    if (const ServerInfo* server = shared->find(shared->defautlServer)) {
        if (ChannelMgr* channel = ChannelMgr::getInstance()) channel->gameServerURL(server->gameUrl);
    }
}

void AreaDataMgr::listRequestFailed() {
    SCRIPT_HOOK(AreaDataMgr, listRequestFailed);
    rt::Weak<AreaDataMgr> self(this);
    retryAfterFailure(*this, retry_, "requestAreaInfoList", [self] {
        if (self) self->requestAreaInfoList();
    });
}

std::string AreaDataMgr::serverId() {
    SCRIPT_HOOK(AreaDataMgr, serverId);
    const auto& list = serverListInfo ? serverListInfo->Value() : nullptr;
    return list ? std::to_string(list->defautlServer) : "0";
}

std::string AreaDataMgr::serverName() {
    SCRIPT_HOOK(AreaDataMgr, serverName);
    const auto& list = serverListInfo ? serverListInfo->Value() : nullptr;
    // An id set through selectServer is not checked against the list; if it has no entry, the name
    // is empty.
    const ServerInfo* server = list ? list->find(list->defautlServer) : nullptr;
    return server ? server->serverName : std::string();
}

std::string AreaDataMgr::channelType() {
    SCRIPT_HOOK(AreaDataMgr, channelType);
    ChannelMgr* channel = ChannelMgr::getInstance();
    return channel ? channel->getChannelCode() : "0";
}

void AreaDataMgr::selectServer(std::int64_t id, const std::string& serverUrl) {
    SCRIPT_HOOK(AreaDataMgr, selectServer, id, serverUrl);
    if (ChannelMgr* channel = ChannelMgr::getInstance()) channel->gameServerURL(serverUrl);
    // Published lists are shared as const, so the choice is made on a copy and published as a new
    // list; holders of the old one see no change. Before a list has arrived the copy starts blank
    // and carries only the id.
    const auto& current = serverListInfo->Value();
    auto list = std::make_shared<ServerListDto>(current ? *current : ServerListDto{});
    list->defautlServer = id;
    serverListInfo->Value(std::move(list));
}
