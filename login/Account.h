#pragma once
// The login controller of the game connection: the login request on a fresh socket, the heartbeat
// that keeps the clock in step with the server, the server's status codes, and the ways back.

#include <cstdint>
#include <string>

#include "engine/runtime/Routine.h"
#include "net/BaseNet.h"
#include "net/SocketMgr.h"
#include "net/messages/login.pb.h"

class Account : public BaseNetSingleton<Account> {
  public:
    // Seconds between a ping answer and the next ping.
    static constexpr double heartTime = 5;
    // Seconds a ping may go unanswered before it is sent again.
    static constexpr double netTimeOut = 10;
    // Status 8 (login certificate failed): silent relogins, each after this many seconds times its
    // number, at most kMaxCertificateRelogins in a row; then back to the login view.
    static constexpr double kCertificateReloginDelay = 2;
    static constexpr int kMaxCertificateRelogins = 3;

    bool logout = false;
    // Server-adjusted Unix seconds at which the last ping went out; 0 before the first.
    std::int64_t sendTime = 0;

    void initEvent() override;
    const vell::core::MethodTable& eventMethods() const override;

    void onConnectSuccess(std::int64_t playerID, const std::string& loginKey);
    void onError(const std::string& code);
    void onGetOpenIdSucess(const vell::core::ReqAccountInfo& info);
    void onCreateRolerSuccess(const std::string& serverUrl);
    void onDisconnect();
    void StartConnectToScoket();
    void KickOutMsg(const moraline::KickOutMsg& msg);
    void LoginCheckMsg(const moraline::LoginCheckMsg& msg);
    void LoginSuccessMsg(const moraline::LoginSuccessMsg& info);
    void PingDataMsg(const moraline::PingDataMsg& data);
    void InvestmentDataMsg(const moraline::InvestmentDataMsg& data);
    void PlayerDataMsg(const moraline::PlayerDataMsg& info);
    void GoldDataMsg(const moraline::GoldDataMsg& info);
    void SyncCurrencyData(const moraline::SyncCurrencyData& info);
    void LoginAddGoldMsg(const moraline::LoginAddGoldMsg& info);
    void SyncLoginDay(const moraline::SyncLoginDay& info);
    // The road's end: the enter windows go, the top bar and the street come (once per login).
    void onEnterGame();

    void sendHeart();
    void LogServerStatus(std::int32_t code);
    void closeNet();
    void gotoLoginView();
    void LogOutGame();
    void LogOut();
    void AutoLogin();
    // Closes the connection and opens it again (no caller of its own; open to the scripts).
    void AutoReConnect();
    // The HTTP login at the chosen server with this open id (open to the scripts).
    void loginToHttp(const std::string& openId);
    // Status 5 and 7: the connection closes and a box leads back to the login view.
    void Forbiddden();
    void LoginOtherPlace();
    // Status 8 relogins since the last login success.
    int certificateRelogins() const { return certificateRelogins_; }
    // Whether a heartbeat or a ping watch is armed.
    bool heartArmed() const;

  private:
    void armHeart(double seconds);
    void stopHeart();
    void setClock(std::int64_t serverTime);
    // Every window closed, the game state cleared, the enter screen shown, the game entered again on
    // the next login.
    void backToEnter();
    engine::runtime::Routine heartAfter(double seconds);
    engine::runtime::Routine pingWatch();
    engine::runtime::Routine autoLoginLater(double seconds);
    void certificateFailed();

    engine::runtime::RoutineHandle heart_;
    engine::runtime::RoutineHandle pingWatch_;
    engine::runtime::RoutineHandle relogin_;
    int certificateRelogins_ = 0;
};
