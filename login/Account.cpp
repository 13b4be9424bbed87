/*
 * Takes the game connection from a known player id to the running game and back to the enter
 * screen. Network events reach the handlers by name: a connected socket sends the login request,
 * and the login success sets the clock, marks the connection in-game and starts the heartbeat.
 * Each ping answer corrects the clock and arms the next ping. Status codes from several sources
 * meet in one switch, which closes the connection, shows a box or schedules a silent relogin. The
 * ways back share closeNet and backToEnter, and the latter registers the enter-game handler again
 * for the next login.
 */
#include "login/Account.h"

#include <limits>

#include "core/DebugTool.h"
#include "core/TimeCounter.h"
#include "core/TimeUtil.h"
#include "engine/script/MethodHooks.h"
#include "login/ChannelMgr.h"
#include "login/GameLoggerSys.h"
#include "login/LoginLaunchers.h"
#include "login/LoginUi.h"
#include "model/AreaHooks.h"
#include "model/Data.h"
#include "model/MainRolerDataMgr.h"
#include "net/Event.h"
#include "net/GameNetEvent.h"
#include "net/NetServices.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/FeatureHooks.h"

namespace rt = engine::runtime;
using vell::core::ConnectState;
using vell::core::DebugTool;
using vell::core::Event;
using vell::core::NetServices;
using vell::core::SocketMgr;

// Built once on the first call and shared afterwards. The handler names that initEvent passes to
// registerIn are looked up as plain strings, so renaming a handler means changing the string here
// and there together.
const vell::core::MethodTable& Account::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(),
        {method("onConnectSuccess", &Account::onConnectSuccess), method("onError", &Account::onError),
         method("onGetOpenIdSucess", &Account::onGetOpenIdSucess),
         method("onDisconnect", &Account::onDisconnect),
         method("InvestmentDataMsg", &Account::InvestmentDataMsg),
         method("onCreateRolerSuccess", &Account::onCreateRolerSuccess),
         method("LoginSuccessMsg", &Account::LoginSuccessMsg), method("KickOutMsg", &Account::KickOutMsg),
         method("PingDataMsg", &Account::PingDataMsg), method("LoginCheckMsg", &Account::LoginCheckMsg),
         method("StartConnectToScoket", &Account::StartConnectToScoket),
         method("PlayerDataMsg", &Account::PlayerDataMsg), method("GoldDataMsg", &Account::GoldDataMsg),
         method("SyncCurrencyData", &Account::SyncCurrencyData),
         method("LoginAddGoldMsg", &Account::LoginAddGoldMsg), method("SyncLoginDay", &Account::SyncLoginDay),
         method("onEnterGame", &Account::onEnterGame)});
    return table;
}

void Account::initEvent() {
    SCRIPT_HOOK(Account, initEvent);
    Event::registerIn(eventName(GameNetEvent::OPEN), *this, "onConnectSuccess");
    Event::registerIn(eventName(GameNetEvent::ERROR), *this, "onError");
    Event::registerIn(eventName(GameNetEvent::GETOPENID), *this, "onGetOpenIdSucess");
    Event::registerIn(eventName(GameNetEvent::Disconnect), *this, "onDisconnect");
    Event::registerIn("LoginAddGoldMsg", *this, "LoginAddGoldMsg");
    Event::registerIn("GoldDataMsg", *this, "GoldDataMsg");
    Event::registerIn("SyncCurrencyData", *this, "SyncCurrencyData");
    Event::registerIn("PlayerDataMsg", *this, "PlayerDataMsg");
    Event::registerIn("InvestmentDataMsg", *this, "InvestmentDataMsg");
    Event::registerIn(eventName(GameNetEvent::CreateRolerSuccess), *this, "onCreateRolerSuccess");
    Event::registerIn("LoginSuccessMsg", *this, "LoginSuccessMsg");
    Event::registerIn("KickOutMsg", *this, "KickOutMsg");
    Event::registerIn("PingDataMsg", *this, "PingDataMsg");
    Event::registerIn("SyncLoginDay", *this, "SyncLoginDay");
    Event::registerIn("StartConnectToScoket", *this, "StartConnectToScoket");
    Event::registerIn(eventName(GameNetEvent::LoginSuccess), *this, "onEnterGame");
    // The socket manager keeps this handler, so it holds only a weak reference and does nothing
    // once the account is gone. Without a socket manager at this point, status codes still arrive
    // through onError and KickOutMsg.
    if (SocketMgr* socket = SocketMgr::getInstance()) {
        rt::Weak<Account> self(this);
        socket->serverStatusHandler = [self](std::int32_t code) {
            if (self) self->LogServerStatus(code);
        };
    }
}

// The player id is stored in the socket manager and the user data before the request goes out.
// Either may be absent, and the login is sent all the same.
void Account::onConnectSuccess(std::int64_t playerID, const std::string& loginKey) {
    SCRIPT_HOOK(Account, onConnectSuccess, playerID, loginKey);
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->playerID = playerID;
    if (Data* root = Data::getInstance()) root->userData().userId = playerID;
    moraline::LoginReq req;
    req.set_userid(playerID);
    req.set_loginkey(loginKey);
    *req.mutable_clientinfo() = NetServices::login().clientInfo();
    // The heartbeat starts with the login success, so a slow login loses none.
    stopHeart();
    sendMsg(ProtoColID::Login, &req, true);
}

void Account::onError(const std::string& code) {
    SCRIPT_HOOK(Account, onError, code);
    // The code arrives as text: "8" becomes 8 and takes the same road as a numeric status.
    // std::stoi throws on text without a leading number and on one too large for an int; both end
    // in the log instead of leaving the handler.
    try {
        LogServerStatus(std::stoi(code));
    } catch (const std::exception&) {
        DebugTool::LogError("Account.onError: not a status code: " + code);
    }
}

void Account::onGetOpenIdSucess(const vell::core::ReqAccountInfo& info) {
    SCRIPT_HOOK(Account, onGetOpenIdSucess, info);
    // An empty nickname means there is no role to log in with yet. The loading screen makes way
    // for the name window, and no socket is opened here; onCreateRolerSuccess connects later with
    // the address it receives.
    if (info.data.nickName.empty()) {
        NetServices::ui().closeLongTimeLoading();
        LoginUi::get().showCreateName();
        return;
    }
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->connectTo(info.data.gatewayAddress, {});
}

void Account::onCreateRolerSuccess(const std::string& serverUrl) {
    SCRIPT_HOOK(Account, onCreateRolerSuccess, serverUrl);
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->connectTo(serverUrl, {});
}

void Account::onDisconnect() {
    SCRIPT_HOOK(Account, onDisconnect);
    // The connection is shut down before the box appears, so the heartbeat is already stopped
    // while the player reads it. The box may outlive this object, hence the weak reference in its
    // callback.
    closeNet();
    rt::Weak<Account> self(this);
    NetServices::ui().showMessageBox(
        "网络连接失败,请检查网络!",
        [self] {
            if (self) self->gotoLoginView();
        },
        true);
}

void Account::StartConnectToScoket() {
    SCRIPT_HOOK(Account, StartConnectToScoket);
    NetServices::login().clearChat();
}

void Account::KickOutMsg(const moraline::KickOutMsg& msg) {
    SCRIPT_HOOK(Account, KickOutMsg, msg);
    // A kick-out carries its reason as a status code, so it shares the switch with the codes from
    // the socket and from onError.
    LogServerStatus(msg.type());
}

void Account::LoginCheckMsg(const moraline::LoginCheckMsg& msg) {
    SCRIPT_HOOK(Account, LoginCheckMsg, msg);
    // Only a refusal needs work here. A permitted login goes on with LoginSuccessMsg.
    if (msg.canlogin()) return;
    rt::Weak<Account> self(this);
    NetServices::ui().showMessageBox(
        "登陆失败!!!",
        [self] {
            if (self) self->LogOut();
        },
        false);
}

// Stores the distance between server and device time. With a server time of 1000 and a device time
// of 940 the offset is 60, to be added to the device time. Data keeps it in 64 bits, TimeUtil in
// 32, and TimeUtil is updated even when Data is absent.
void Account::setClock(std::int64_t serverTime) {
    SCRIPT_HOOK(Account, setClock, serverTime);
    Data* data = Data::getInstance();
    const std::int64_t device = vell::core::TimeUtil::dataTimeToInt(vell::core::TimeUtil::deviceNow());
    const std::int64_t offset = serverTime - device;
    if (data) {
        data->serverTime = serverTime;
        data->offServerTime = offset;
    }
    vell::core::TimeUtil::timeOffset() = static_cast<std::int32_t>(offset);
}

void Account::LoginSuccessMsg(const moraline::LoginSuccessMsg& info) {
    SCRIPT_HOOK(Account, LoginSuccessMsg, info);
    if (Data* data = Data::getInstance()) data->lastLoginTime = info.lastlogintime();
    // The clock is set before the LoginSuccess event is fired, so its listeners already work with
    // server time.
    setClock(info.curtime());
    NetServices::ui().closeLongTimeLoading();
    if (SocketMgr* socket = SocketMgr::getInstance()) {
        socket->networker->tryConnectNum = 0;
        // sendHeart gives up in any state but CS_INGAME, so this must be set before the heartbeat
        // armed below comes due.
        socket->curConState = ConnectState::CS_INGAME;
    }
    // A login that worked ends the row of certificate failures; the next failure starts again with
    // the shortest delay.
    certificateRelogins_ = 0;
    Event::fireIn(eventName(GameNetEvent::LoginSuccess), {});
    // closeNet and LogOutGame raise this flag. If it is still up, a message box from the lost
    // connection may be open over a game that is connected again, so the box is closed.
    if (logout) {
        logout = false;
        NetServices::ui().closeMessageBox();
    }
    armHeart(heartTime);
}

void Account::PingDataMsg(const moraline::PingDataMsg& data) {
    SCRIPT_HOOK(Account, PingDataMsg, data);
    // The answer has come, so the watch must not send a second ping.
    if (pingWatch_) stopRoutine(pingWatch_);
    pingWatch_ = {};
    std::int64_t serverTime = data.curtime();
    // The server's time is already old by the way back, estimated as half the round trip. A ping
    // sent at 100 and answered at 104 with server time 102 gives 102 + 2 = 104. After a resend,
    // sendTime is that of the latest ping.
    if (sendTime != 0) serverTime += (vell::core::TimeCounter::now() - sendTime) / 2;
    setClock(serverTime);
    armHeart(heartTime);
}

void Account::PlayerDataMsg(const moraline::PlayerDataMsg& info) {
    SCRIPT_HOOK(Account, PlayerDataMsg, info);
    Data* root = Data::getInstance();
    if (!root) return;
    UserData& user = root->userData();
    user.nickName->Value(info.nickname());
    // A level outside 0 to the highest level is dropped and the old one stays, while the other
    // fields of the message are still taken.
    if (auto level = vell::core::server::inRange("PlayerDataMsg.level", info.level(), 0,
                                                 MainRolerDataMgr::highestLevel()))
        user.level->Value(*level);
    user.headIcon->Value(info.headicon());
    user.userId = info.userid();
    user.headFrame->Value(info.headframe());
}

void Account::GoldDataMsg(const moraline::GoldDataMsg& info) {
    SCRIPT_HOOK(Account, GoldDataMsg, info);
    Data* root = Data::getInstance();
    if (!root) return;
    // Money travels as decimal text: a text that is no amount is refused and the last one kept.
    if (!vell::core::server::amount("GoldDataMsg.gold", info.gold()) ||
        !vell::core::server::amount("GoldDataMsg.goldSpeed", info.goldspeed()))
        return;
    // Both texts were checked before either is written, so a bad speed also keeps the old gold and
    // the two values stay from the same message.
    root->userData().gold->Value(info.gold());
    root->userData().goldSpeed->Value(info.goldspeed());
}

void Account::SyncCurrencyData(const moraline::SyncCurrencyData& info) {
    SCRIPT_HOOK(Account, SyncCurrencyData, info);
    if (Data* root = Data::getInstance()) root->userData().updateData(info);
}

void Account::LoginAddGoldMsg(const moraline::LoginAddGoldMsg& info) {
    SCRIPT_HOOK(Account, LoginAddGoldMsg, info);
    Data* root = Data::getInstance();
    if (!root) return;
    // Offline earnings: a time and an amount, neither negative.
    const auto time = vell::core::server::inRange("LoginAddGoldMsg.addTime", info.addtime(), 0,
                                                  std::numeric_limits<std::int32_t>::max());
    const std::string& gold = info.addgold();
    // Time and amount belong together: if one is refused, neither is stored. Zero is accepted for
    // the time.
    if (!time || !vell::core::server::amount("LoginAddGoldMsg.addGold", gold)) return;
    root->userData().addGold = gold;
    root->userData().addTime = *time;
}

void Account::SyncLoginDay(const moraline::SyncLoginDay& info) {
    SCRIPT_HOOK(Account, SyncLoginDay, info);
    if (Data* root = Data::getInstance()) root->userData().loginDayTimes = info.logindays();
}

void Account::onEnterGame() {
    SCRIPT_HOOK(Account, onEnterGame);
    GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleLogin, std::nullopt);
    // The handler removes itself, so a later login success, such as one after a silent relogin,
    // does not build the main screen again. backToEnter puts it back when the player returns to
    // the enter screen.
    Event::deregisterIn(eventName(GameNetEvent::LoginSuccess), *this, "onEnterGame");
    LoginUi& ui = LoginUi::get();
    ui.destroyEnter();
    ui.showMainTopBar();
    // A new-player guide that starts opens its own first window instead of the street.
    const AreaHooks& hooks = AreaHooks::current();
    if (hooks.startNewPlayerGuide) hooks.startNewPlayerGuide();
    if (hooks.startLoginPopups) hooks.startLoginPopups();
    const auto& isPlayGuide = vell::ui::FeatureHooks::current().isPlayGuide;
    // Asked only after the guide hook has had its chance to start. Without an isPlayGuide hook the
    // main view is shown.
    if (!isPlayGuide || !isPlayGuide()) ui.showMain();
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_123, "0");
}

void Account::InvestmentDataMsg(const moraline::InvestmentDataMsg& data) {
    SCRIPT_HOOK(Account, InvestmentDataMsg, data);
    Data* root = Data::getInstance();
    if (root && root->investData())
        root->investData()->Value(std::make_shared<moraline::InvestmentDataMsg>(data));
}

// Sends one ping and starts the watch for its answer. Outside CS_INGAME it returns without arming
// anything, so the heartbeat ends there until the next login success arms it.
void Account::sendHeart() {
    SCRIPT_HOOK(Account, sendHeart);
    SocketMgr* socket = SocketMgr::getInstance();
    if (!socket || socket->curConState != ConnectState::CS_INGAME) return;
    if (!socket->networker->valid()) {
        // Reconnecting: try again later rather than report a send on a closed socket.
        armHeart(heartTime);
        return;
    }
    // Taken before the send, so that PingDataMsg measures the whole round trip.
    sendTime = vell::core::TimeCounter::now();
    sendMsg(ProtoColID::S_GAME_PING, nullptr, false);
    pingWatch_ = startRoutine(pingWatch());
}

rt::Routine Account::heartAfter(double seconds) {
    co_await rt::waitSeconds(seconds);
    // The handle is cleared before sendHeart, which may call armHeart and through it stopHeart;
    // with the handle still set, that would stop the very routine this code is running in.
    heart_ = {};
    sendHeart();
}

// Runs out only if no answer stops it within netTimeOut. It then pings again, which starts a new
// watch, so an unanswered ping is repeated about every 10 seconds while the connection counts as
// in-game. The handle is cleared first for the same reason as in heartAfter.
rt::Routine Account::pingWatch() {
    co_await rt::waitSeconds(netTimeOut);
    pingWatch_ = {};
    DebugTool::Log("Account: the ping got no answer; sending another");
    sendHeart();
}

// Stops the pending heartbeat and the ping watch before starting anew, so repeated calls push the
// next ping back rather than add a second heartbeat.
void Account::armHeart(double seconds) {
    SCRIPT_HOOK(Account, armHeart, seconds);
    stopHeart();
    heart_ = startRoutine(heartAfter(seconds));
}

void Account::stopHeart() {
    SCRIPT_HOOK(Account, stopHeart);
    if (heart_) stopRoutine(heart_);
    if (pingWatch_) stopRoutine(pingWatch_);
    heart_ = {};
    pingWatch_ = {};
}

// The handles alone are not enough, since one may still be set after its routine has ended; the
// running state is asked as well.
bool Account::heartArmed() const {
    SCRIPT_HOOK(Account, heartArmed);
    return (heart_ && isRoutineRunning(heart_)) || (pingWatch_ && isRoutineRunning(pingWatch_));
}

// The meeting point for status codes from the socket, onError and KickOutMsg. The loading sign
// goes first, whatever the code; a code without a case is only logged.
void Account::LogServerStatus(std::int32_t code) {
    SCRIPT_HOOK(Account, LogServerStatus, code);
    DebugTool::Log("LogServerStatus code=" + std::to_string(code));
    NetServices::ui().hideNetLoading();
    rt::Weak<Account> self(this);
    switch (static_cast<GameNetEvent>(code)) {
        case GameNetEvent::UN_AUTH_OVER_DURATION:
        case GameNetEvent::UN_AUTH_CURFEW:
        case GameNetEvent::YOUTH_OVER_DURATION:
        case GameNetEvent::YOUTH_CURFEW:
            closeNet();
            break;
        case GameNetEvent::ADMIN_FORBIDDEN:
            Forbiddden();
            break;
        case GameNetEvent::KICK_OUT_SILENT:
            closeNet();
            // Must follow closeNet, which hides the loading sign. It stays up while the relogin
            // waits its two seconds, and no box is shown.
            NetServices::ui().showNetLoading(false, false);
            relogin_ = startRoutine(autoLoginLater(2));
            break;
        case GameNetEvent::LOGIN_OTHER_PLACE:
            LoginOtherPlace();
            break;
        case GameNetEvent::LOGIN_CERTIFICATE_FAile:
            certificateFailed();
            break;
        case GameNetEvent::LoginFail:
        case GameNetEvent::ACCOUNT_ERROR:
            LogError(code);
            break;
        case GameNetEvent::ServerClose: {
            SocketMgr* socket = SocketMgr::getInstance();
            // Past the login stage, the error box also gets a callback that leads back to the
            // enter screen. During login there is no game to leave, so the error is only reported.
            if (socket && socket->curConState != ConnectState::CS_LOGIN) {
                LogError(code, [self] {
                    if (self) self->LogOutGame();
                });
            } else {
                LogError(code);
            }
            break;
        }
        default:
            break;
    }
}

rt::Routine Account::autoLoginLater(double seconds) {
    co_await rt::waitSeconds(seconds);
    // Cleared before the login starts, so that a certificate failure of this very attempt finds no
    // pending relogin and can schedule the next one.
    relogin_ = {};
    AutoLogin();
}

// Retries with growing pauses: the first three failures in a row wait 2, 4 and 6 seconds, and the
// fourth resets the count and goes to the login view. While a relogin is pending, further failures
// close the connection but neither count nor schedule another.
void Account::certificateFailed() {
    SCRIPT_HOOK(Account, certificateFailed);
    closeNet();
    if (relogin_) return;  // a relogin is already on its way
    if (certificateRelogins_ >= kMaxCertificateRelogins) {
        DebugTool::LogError("Account: the login certificate keeps failing; back to the login view");
        certificateRelogins_ = 0;
        gotoLoginView();
        return;
    }
    ++certificateRelogins_;
    NetServices::ui().showNetLoading(false, false);
    relogin_ = startRoutine(autoLoginLater(kCertificateReloginDelay * certificateRelogins_));
}

void Account::AutoLogin() {
    SCRIPT_HOOK(Account, AutoLogin);
    // The old connection goes first; the open id kept in the socket manager then lets the login
    // run without asking the player.
    closeNet();
    if (SocketMgr* socket = SocketMgr::getInstance()) NetServices::login().loginToGameServer(socket->OpenId);
}

void Account::Forbiddden() {
    SCRIPT_HOOK(Account, Forbiddden);
    closeNet();
    rt::Weak<Account> self(this);
    NetServices::ui().showMessageBox(
        "您的账号已被管理员封禁!",
        [self] {
            if (self) self->gotoLoginView();
        },
        true);
}

void Account::LoginOtherPlace() {
    SCRIPT_HOOK(Account, LoginOtherPlace);
    DebugTool::LogError("LoginOtherPlace");
    closeNet();
    rt::Weak<Account> self(this);
    NetServices::ui().showMessageBox(
        "您的账号已在别地登陆!",
        [self] {
            if (self) self->gotoLoginView();
        },
        true);
}

void Account::AutoReConnect() {
    SCRIPT_HOOK(Account, AutoReConnect);
    closeNet();
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->networker->reConnect();
}

void Account::loginToHttp(const std::string& openId) {
    SCRIPT_HOOK(Account, loginToHttp, openId);
    ChannelMgr* channel = ChannelMgr::getInstance();
    SocketMgr* socket = SocketMgr::getInstance();
    if (channel && socket) socket->loginToHttp(channel->gameServerURL(), openId);
}

void Account::closeNet() {
    SCRIPT_HOOK(Account, closeNet);
    SocketMgr* socket = SocketMgr::getInstance();
    // Switched off before closeScoket, so the flag is already down when the socket closes. The
    // state CS_NONE likewise stops a late sendHeart from pinging.
    if (socket) socket->networker->autoReConnect = false;
    logout = true;
    NetServices::ui().hideNetLoading();
    if (socket) {
        socket->curConState = ConnectState::CS_NONE;
        socket->networker->closeScoket();
    }
    stopHeart();
}

// Resets the networker instead of closing the socket through closeNet, then returns to the enter
// screen. The SDK login is left alone; LogOut ends that too.
void Account::LogOutGame() {
    SCRIPT_HOOK(Account, LogOutGame);
    logout = true;
    stopHeart();
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->networker->reset();
    backToEnter();
}

void Account::backToEnter() {
    SCRIPT_HOOK(Account, backToEnter);
    // The order matters: closing all windows after showing the enter screen would take that screen
    // away again.
    NetServices::ui().closeAllWindows();
    NetServices::login().clearGameState();
    NetServices::ui().showEnterScreen();
    Event::registerIn(eventName(GameNetEvent::LoginSuccess), *this, "onEnterGame");
}

void Account::gotoLoginView() {
    SCRIPT_HOOK(Account, gotoLoginView);
    if (SocketMgr* socket = SocketMgr::getInstance()) socket->checkNetworkStatting = false;
    // With the login view already up there is nothing to go back to, and returning here also
    // avoids registering onEnterGame a second time.
    if (NetServices::ui().loginViewShown()) return;
    backToEnter();
}

void Account::LogOut() {
    SCRIPT_HOOK(Account, LogOut);
    LogOutGame();
    NetServices::login().sdkLogOut();
}
