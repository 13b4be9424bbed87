#pragma once
// The base of every SDK adapter: the login state, token, channel code, channel information, the
// chosen game server and the order being paid, and a neutral default for every operation.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "login/ChannelInfo.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"

using SdkCallback = std::function<void()>;
using StringListAction = std::function<void(const std::vector<std::string>&)>;

class IBaseSDK {
  public:
    virtual ~IBaseSDK() = default;
    virtual void Login() = 0;
    virtual void LoginOut() = 0;
    virtual void Pay(const std::string& orderNo, int rechargeId) = 0;
    virtual void PayCallBack() = 0;
    virtual std::string getToken() = 0;
    virtual std::optional<std::string> userName() = 0;
    virtual std::optional<std::string> userId() = 0;
    virtual int getUserType() = 0;
    virtual std::optional<std::vector<std::string>> getBindingList(StringListAction action) = 0;
    virtual std::vector<std::string> GetLoginServiceProviders() = 0;
    virtual void init(SdkCallback callback) = 0;
};

// The store channels among the channel codes.
enum class ChannelType : int { Apple_CN = 2, Apple_HK = 3 };

class BaseSDK : public BaseNet, public IBaseSDK {
  public:
    // An SDK login is under way: the game connection does not connect meanwhile.
    bool waiteLoinging = false;
    std::optional<ChannelInfo> config;
    std::string type;
    std::optional<std::string> _userName;
    std::optional<std::string> _userId;
    std::string _token;
    std::string _gameServerUrl;
    std::string lastLoginType;
    std::string lastLoginToken;
    bool isLogined = false;
    bool isinited = false;
    std::string orderNo;
    int rechargeId = 0;

    virtual void CopyToClipboard(const std::string& input);
    void Login() override;
    virtual void Login(const std::string& channelType, SdkCallback callback);
    virtual void showLoginView();
    virtual void showGMView();
    virtual bool isNotchScreen();
    virtual void LoginSucess();
    void LoginOut() override;
    virtual void showStaffWindow();
    virtual void LogEvent(const std::string& trackName, const std::string& trackId,
                          std::optional<nlohmann::json> userDataEx);
    virtual void LogToAppsflyer(const std::string& appsflyerEvnetType, const nlohmann::json& data);
    virtual void LogEvent2(const std::string& type, const nlohmann::json& data);
    void Pay(const std::string& orderNo, int rechargeId) override;
    virtual void CheckConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile);
    virtual void ConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile);
    void PayCallBack() override;
    std::string getToken() override;
    std::optional<std::string> userName() override;
    std::optional<std::string> userId() override;
    virtual std::string getChannelName() = 0;
    std::string channelCode() const { return type; }
    void channelCode(const std::string& code) { type = code; }
    // The HTTP game login with the SDK token, or with the given open id.
    virtual void LoginToGameServer(const std::string& openId);
    int getUserType() override;
    std::optional<std::vector<std::string>> getBindingList(StringListAction action) override;
    std::vector<std::string> GetLoginServiceProviders() override;
    virtual void BindingAccount(const std::string& channelName, SdkCallback callback);
    virtual void GetAdStatus(SdkCallback success, SdkCallback faile);
    virtual void showAD(SdkCallback success, SdkCallback faile);
    virtual moraline::ClientInfoMsg getClientInfo();
    virtual std::string getRecommendedLanguage();
    virtual std::vector<std::string> getPackageLanguageList(StringListAction action);
    virtual void setEngineLanguage(const std::string& lang);
    virtual int notchHeight();
    virtual int notchBottom();
    void init(SdkCallback callback) override;

    // Read through the channel information (empty before it arrived).
    bool openOuterNotice() const;
    std::string outerNoticeUrl() const;
    std::string hotFixResURL() const;
    std::string faceBookUrl() const;
    std::string gameVersion() const;
    std::string updateUrl() const;
    std::string serverListUrl() const;
    const std::optional<ChannelInfo>& channelConfig() const { return config; }
    void channelConfig(std::optional<ChannelInfo> info) { config = std::move(info); }
    // The chosen server's address followed by "/user/login" and "/user/rename"; both setters store
    // the one base address.
    std::string gameServerURL() const { return _gameServerUrl + "/user/login"; }
    void gameServerURL(const std::string& base) { _gameServerUrl = base; }
    std::string gameCreateRolerServerURL() const { return _gameServerUrl + "/user/rename"; }
    void gameCreateRolerServerURL(const std::string& base) { _gameServerUrl = base; }
    // A store channel: the channel code is Apple_CN or Apple_HK (a code that is no decimal number is
    // none).
    bool isAppStore() const;
    bool isAppStoreVerifyStatus() const;

  protected:
    BaseSDK() = default;
    void onCreate() override { initEvent(); }
    void LoginToGameServer();
};
