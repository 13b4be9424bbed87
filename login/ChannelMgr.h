#pragma once
// The game's single entry to the publisher's platform: creates the SDK adapter, fetches the channel
// information, decides whether the client must or may be updated, and forwards login, logout,
// purchase, order and advert calls to the adapter. Keeps the advert counter the server pushes.

#include <memory>
#include <optional>
#include <string>

#include "core/Callback.h"
#include "core/Property.h"
#include "engine/runtime/Routine.h"
#include "login/BaseSDK.h"
#include "login/ChannelInfo.h"
#include "login/RetryBackoff.h"
#include "net/BaseNet.h"
#include "net/messages/shop.pb.h"

class ChannelMgr : public BaseNetSingleton<ChannelMgr> {
  public:
    using ChannelEntry = Property<std::shared_ptr<const ChannelInfo>>;
    using AdEntry = Property<std::shared_ptr<const moraline::SyncAdMsg>>;

    // Transport failures of the channel request: retried after 1, 2, 4 ... s (at most 30 s) up to
    // this many times, then the network error box offers the retry.
    static constexpr int kMaxRetries = 6;

    std::shared_ptr<ChannelEntry> channelInfoP;
    std::shared_ptr<AdEntry> adInfo;

    // Raised once the channel information has arrived and is stored: the server list follows it.
    static vell::core::CallbackList<>& channelInfoArrived();

    void initEvent() override;
    const vell::core::MethodTable& eventMethods() const override;

    void createSdker();
    // The adapter (created first when missing).
    BaseSDK& sdker();
    std::string getChannelCode();
    // The address of the channel request: the channel table's url of the channel code, else the
    // default address of the deployment.
    std::string channelInfoUrl();
    void requestChannelInfo();
    // True when a forced update blocks the game.
    bool checkVersionUpdate();
    void showGotoDownLoadNewVersion(bool mustbe);
    void channelInfo(const ChannelInfo& info);

    bool openOuterNotice();
    std::string outerNoticeUrl();
    std::string hotFixResURL();
    std::string gameServerListURL();
    std::string gameServerURL();
    void gameServerURL(const std::string& base);
    std::string gameCreateRolerServerURL();
    std::string getOpenId();

    void Login();
    void LoginToGameServer(const std::string& openId);
    void LogOut();
    void showLoginView();
    void showGMView();
    moraline::ClientInfoMsg getClientInfo();
    void Pay(const std::string& orderNo, int rechargeId);
    void ConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile);
    void CheckConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile);
    void showAD(SdkCallback success, SdkCallback faile);
    void WatchAdReq();
    void WatchAdFinishResp(const moraline::WatchAdFinishResp& resp);
    void SyncAdMsg(const moraline::SyncAdMsg& msg);

  protected:
    void onCreate() override;
    void onDestroy() override;

  private:
    void channelRequestFailed();
    engine::runtime::Routine quitLater();
    void openUpdatePageAndQuit();

    engine::runtime::Weak<BaseSDK> _sdker;
    RetryBackoff retry_{1, 30, kMaxRetries};
};

// The two bounds of a gameVersion text ("1.0,1.2"; one number serves as both); nullopt when it holds
// no numbers to compare (empty, "-1", or not decimal numbers).
std::optional<std::pair<double, double>> parseGameVersion(const std::string& text);
