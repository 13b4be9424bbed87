/*
 * Takes a player from the HTTP login to an open game connection and repeats the fitting step when
 * the network changes. A readable login reply with ret 0 fills the player id, key and gateway
 * address and raises GETOPENID; connectTo later opens the socket and raises OPEN with that id and
 * key. The HTTP and socket callbacks hold the manager weakly and test it before they use it.
 * onUpdate watches the reachability and chooses between a new login and a new connection by
 * curConState. init has to run before connectTo, reset or sendMsg, which use networker without a
 * test.
 */
#include "net/SocketMgr.h"

#include <nlohmann/json.hpp>

#include "core/DebugTool.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/JsonText.h"
#include "engine/script/MethodHooks.h"
#include "net/BaseNet.h"
#include "net/Errors.h"
#include "net/Event.h"
#include "net/GameNetEvent.h"
#include "net/HttpNetWork.h"
#include "net/NetServices.h"
#include "net/messages/ProtocolCMDList.h"

namespace vell::core {

namespace rt = engine::runtime;
using engine::transport::Reachability;
using nlohmann::json;

const char* toString(ReachNet value) {
    switch (value) {
        case ReachNet::RN_4G:
            return "RN_4G";
        case ReachNet::RN_WIFI:
            return "RN_WIFI";
        case ReachNet::RN_WIFI_4G:
            return "RN_WIFI_4G";
        case ReachNet::RN_DISABLE:
            return "RN_DISABLE";
    }
    return "?";
}

std::optional<HttpStatusInfo> readHttpStatusInfo(const std::string& text) {
    auto doc = engine::runtime::parseJson(text);
    // The tests run left to right, so doc["ret"] is read only from an object that has it.
    // {"ret":0} is accepted; {"ret":"0"} and {"ret":1.0} are not, as neither holds a JSON integer.
    if (!doc.is_object() || !doc.contains("ret") || !doc["ret"].is_number_integer()) return std::nullopt;
    return HttpStatusInfo{doc["ret"].get<int32_t>()};
}

std::optional<ReqAccountInfo> readReqAccountInfo(const std::string& text) {
    auto status = readHttpStatusInfo(text);
    if (!status) return std::nullopt;
    ReqAccountInfo info;
    info.ret = status->ret;
    // A refusal needs no data record: {"ret":7} returns with ret 7 and data at its defaults, so
    // the caller can tell it from an unreadable reply.
    if (info.ret != 0) return info;
    auto doc = engine::runtime::parseJson(text);
    const json* data = doc.contains("data") ? &doc["data"] : nullptr;
    // An absent key gives the empty text, but a value of another type, null included, gives
    // nullopt and fails the whole record. The lambda dereferences data, so it may be called only
    // after the test of data below.
    auto text_of = [&](const char* key) -> std::optional<std::string> {
        if (!data->contains(key)) return std::string();
        if (!(*data)[key].is_string()) return std::nullopt;
        return (*data)[key].get<std::string>();
    };
    if (!data || !data->is_object() || !data->contains("userId") || !(*data)["userId"].is_number_integer()) {
        return std::nullopt;
    }
    auto nick = text_of("nickName");
    auto gateway = text_of("gatewayAddress");
    auto key = text_of("loginKey");
    // The gateway must be present and non-empty, while an absent nickName or loginKey passes as
    // the empty text.
    if (!nick || !gateway || !key || gateway->empty()) return std::nullopt;
    info.data = {(*data)["userId"].get<int64_t>(), *nick, *gateway, *key};
    return info;
}

ReachNet SocketMgr::readReachability() {
    SCRIPT_HOOK_STATIC(SocketMgr, readReachability);
    switch (NetServices::reachability().current()) {
        case Reachability::CarrierData:
            return ReachNet::RN_4G;
        case Reachability::LocalNetwork:
            return ReachNet::RN_WIFI;
        case Reachability::NotReachable:
            return ReachNet::RN_DISABLE;
    }
    // Reached only by a value outside the enumerators above, which then counts as no network.
    return ReachNet::RN_DISABLE;
}

void SocketMgr::init() {
    SCRIPT_HOOK(SocketMgr, init);
    initReachNet();
    networker = std::make_unique<NetworkInterface>(cmdList);
}

void SocketMgr::initReachNet() {
    SCRIPT_HOOK(SocketMgr, initReachNet);
    curReachNet = readReachability();
}

void SocketMgr::loginToHttp(const std::string& url, const std::string& openID) {
    SCRIPT_HOOK(SocketMgr, loginToHttp, url, openID);
    DebugTool::Log("loginToHttp=======start===========");
    loginUrl = url;
    curConState = ConnectState::CS_LOGIN;
    // loginUrl and OpenId keep the attempt for httpLoginFailed and reLoginToHttp. OpenId is set
    // when the request starts; openId only follows once a reply with ret 0 has come, and role
    // creation sends openId.
    OpenId = openID;
    rt::Weak<SocketMgr> self(this);
    HttpNetWork::Get(
        url, HttpNetWork::Params{{"openId", openID}, {"channelId", NetServices::login().channelCode()}},
        [self, openID](const std::string& text) {
            if (!self) return;
            // Tested first so that the loggable text is not built when the log is closed.
            if (DebugTool::isOpen())
                DebugTool::Log("loginToHttp=======retult===========" + HttpNetWork::loggable(text));
            auto info = readReqAccountInfo(text);
            if (!info) {
                // A reply that can't be read is a transport failure.
                DebugTool::LogError("loginToHttp: malformed reply");
                self->httpLoginFailed();
                return;
            }
            if (info->ret != 0) {
                // The handler may be unset, and calling an empty std::function throws. A refused
                // login leaves the stored account fields as they were and raises no event.
                if (self->serverStatusHandler) self->serverStatusHandler(info->ret);
                NetServices::ui().closeLongTimeLoading();
                return;
            }
            self->openId = openID;
            self->playerID = info->data.userId;
            self->LoginKey = info->data.loginKey;
            self->severURL = info->data.gatewayAddress;
            // Raised after the fields are stored, so a listener that reads the manager finds the
            // new account.
            Event::fireAll(eventName(GameNetEvent::GETOPENID), EventArgs{*info});
        },
        [self](const std::string&) {
            if (self) self->httpLoginFailed();
        });
}

void SocketMgr::httpLoginFailed() {
    SCRIPT_HOOK(SocketMgr, httpLoginFailed);
    NetServices::ui().closeLongTimeLoading();
    rt::Weak<SocketMgr> self(this);
    // The retry reads loginUrl and OpenId when the box calls back, so it repeats the latest
    // attempt, not necessarily the one that failed.
    BaseNet::LogError2(Errors::NetError, [self] {
        if (!self) return;
        self->loginToHttp(self->loginUrl, self->OpenId);
        NetServices::ui().showLongTimeLoading();
    });
}

void SocketMgr::reLoginToHttp() {
    SCRIPT_HOOK(SocketMgr, reLoginToHttp);
    DebugTool::Log("reLoginToHttp=====================");
    loginToHttp(loginUrl, OpenId);
}

void SocketMgr::CreateUserToHttp(const std::string& url, const std::string& nickName) {
    SCRIPT_HOOK(SocketMgr, CreateUserToHttp, url, nickName);
    auto info = NetServices::login().clientInfo();
    rt::Weak<SocketMgr> self(this);
    HttpNetWork::Get(
        url,
        HttpNetWork::Params{{"openId", openId},
                            {"nickName", nickName},
                            {"deviceId", info.deviceid()},
                            {"deviceType", info.devicetype()},
                            {"deviceOs", info.deviceos()},
                            {"appKey", info.appkey()},
                            {"logicalRegionId", info.logicalregionid()}},
        [self](const std::string& text) {
            if (!self) return;
            auto status = readHttpStatusInfo(text);
            // An unreadable reply takes Errors::NetError as its code and goes through the same
            // test as a code from the server.
            int32_t ret = status ? status->ret : Errors::NetError;
            if (ret != 0) {
                NetServices::ui().closeLongTimeLoading();
                BaseNet::LogError(ret);
                return;
            }
            NetServices::login().logEvent("roleCreate");
            NetServices::login().logEvent("event_108");
            NetServices::login().logEvent("af_createroler");
            // Passes on the gateway address that the login reply stored, so the login has to come
            // before role creation.
            Event::fireAll(eventName(GameNetEvent::CreateRolerSuccess), EventArgs{self->severURL});
        },
        [self, url, nickName](const std::string&) {
            // Transport failure: the spinner goes and the error box offers the retry.
            if (!self) return;
            NetServices::ui().closeLongTimeLoading();
            BaseNet::LogError2(Errors::NetError, [self, url, nickName] {
                if (!self) return;
                NetServices::ui().showLongTimeLoading();
                self->CreateUserToHttp(url, nickName);
            });
        });
    // Logged for every call whatever the reply turns out to be, and so again for each retry; the
    // three events above need ret 0.
    NetServices::login().logEvent("event_107");
}

void SocketMgr::connectTo(const std::string& url, NetworkInterface::ConnectCallback callback) {
    SCRIPT_HOOK(SocketMgr, connectTo, url, callback);
    // The old connection is reset before the new one starts. The address is kept so that onUpdate
    // can reconnect to it.
    networker->reset();
    gamehostURL = url;
    rt::Weak<SocketMgr> self(this);
    networker->connectTo(url, [self, callback](bool success) {
        // The caller's callback runs before OPEN is raised, and runs even if the manager is gone.
        // It may be empty, as in the reconnect from onUpdate.
        if (callback) callback(success);
        if (self) self->onConnectCallback(success);
    });
}

void SocketMgr::onConnectCallback(bool success) {
    SCRIPT_HOOK(SocketMgr, onConnectCallback, success);
    if (success) Event::fireAll(eventName(GameNetEvent::OPEN), EventArgs{playerID, LoginKey});
}

void SocketMgr::reset() {
    SCRIPT_HOOK(SocketMgr, reset);
    networker->reset();
}

void SocketMgr::sendMsg(int32_t msgId, int64_t playerId, const google::protobuf::Message* message) {
    SCRIPT_HOOK(SocketMgr, sendMsg, msgId, playerId, message);
    networker->sendPacket(msgId, playerId, message);
}

const ProcolData* SocketMgr::getProtocolData(int32_t id) const {
    SCRIPT_HOOK(SocketMgr, getProtocolData, id);
    // Full ids and reduced ids both work here: 21005 and 1005 look up the same key, 1005. The
    // result is null without a row; otherwise it points into the map and stays good while the row
    // is there.
    auto it = cmdList.find(id % 10000);
    return it == cmdList.end() ? nullptr : &it->second;
}

void SocketMgr::addNetListener(int32_t id, EventHandler& obj, const std::string& method) {
    SCRIPT_HOOK(SocketMgr, addNetListener, id, obj, method);
    const ProcolData* row = getProtocolData(id);
    if (!row) {
        DebugTool::LogError("addNetListener: no registry row for " + std::to_string(id));
        return;
    }
    // The listener is bound to the class name, not to the id. removeNetListener therefore takes
    // that name.
    Event::registerIn(row->className(), obj, method);
}

void SocketMgr::removeNetListener(const std::string& eventName, EventHandler& obj,
                                  const std::string& method) {
    SCRIPT_HOOK(SocketMgr, removeNetListener, eventName, obj, method);
    Event::deregisterIn(eventName, obj, method);
}

rt::Routine SocketMgr::checkNetState() {
    // One wait at a time: a second routine ends here without touching the loading display.
    if (checkNetworkStatting) co_return;
    checkNetworkStatting = true;
    double remaining = 15;
    NetServices::ui().showNetLoading(false, false);
    while (remaining > 0) {
        initReachNet();
        if (curReachNet != ReachNet::RN_DISABLE) {
            NetServices::ui().hideNetLoading();
            checkNetworkStatting = false;
            co_return;
        }
        // The wait is measured in frame time, not in passes: with frames of 0.05 it lasts about
        // 300 passes.
        remaining -= engine().time().unscaledDeltaTime();
        co_await rt::nextFrame();
    }
    NetServices::ui().hideNetLoading();
    if (curReachNet == ReachNet::RN_DISABLE) Event::fireIn(eventName(GameNetEvent::Disconnect), {});
}

void SocketMgr::onUpdate() {
    SCRIPT_HOOK(SocketMgr, onUpdate);
    // The reachability is read on one frame in 60; the other frames end here.
    if (engine().time().frameCount() % 60 != 0) return;
    const ReachNet old = curReachNet;
    const ReachNet now = readReachability();
    if (now != old) {
        // The change is kept in a flag because checkNetState also refreshes curReachNet. If Wi-Fi
        // drops and the routine finds it again before the next reading, now equals old there, and
        // only changeNet still leads to the switch below.
        changeNet = true;
        curReachNet = now;
    }
    if (now == ReachNet::RN_DISABLE && !checkNetworkStatting) {
        startRoutine(checkNetState());
        return;
    }
    if (!changeNet) return;
    DebugTool::Log(std::string("tempReachNet==========") + toString(old));
    DebugTool::Log(std::string("curReachNet==========") + toString(curReachNet));
    changeNet = false;
    switch (curConState) {
        case ConnectState::CS_LOGIN:
            DebugTool::Log("curConState == ConnectState.CS_LOGIN===============");
            reLoginToHttp();
            break;
        case ConnectState::CS_INGAME:
            NetServices::ui().showNetLoading(false, false);
            // On success onConnectCallback raises OPEN with the stored player id and key, as for a
            // first connection.
            connectTo(gamehostURL, {});
            break;
        case ConnectState::CS_NONE:
            break;
    }
}

void SocketMgr::onFixedUpdate() {
    SCRIPT_HOOK(SocketMgr, onFixedUpdate);
    Event::processInEvents();
    Event::processOutEvents();
}

}  // namespace vell::core
