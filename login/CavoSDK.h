#pragma once
// The SDK adapter in use: every adapter operation carried out through the publisher's platform
// services on the Java side, reached through the service manager and answered through one-shot
// promises. Runs the SDK's start-up, its login road, purchases, adverts, customer service,
// language, device data, screen cut-outs, crash logging and analytics.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/Subscription.h"
#include "login/BaseSDK.h"

namespace Orrin::Services {
class IPackageService;
class IAccountService;
class IDeviceService;
class IFAQService;
class IAdService;
class IMonitorService;
class IEventService;
class IObbService;
class IEngineLogService;
class IPayService;
namespace PresetObject {
class IServiceManager;
}
}  // namespace Orrin::Services

// What an SDK error carries; a plain exception has only its message.
struct SdkError {
    bool native = false;
    int Code = 0;
    int SdkCode = 0;
    std::string Msg;
    std::string CodeStack;

    static SdkError of(const std::exception_ptr& error);
};

class CavoSDK : public BaseSDK {
  public:
    using BaseSDK::Login;
    using BaseSDK::LoginToGameServer;

    // Token-login errors after which the typed login runs (the SDK's token is stale).
    static constexpr int kTokenExpired = 102010;
    static constexpr int kTokenInvalid = 102011;
    static constexpr int kBindTip = 102009;
    static constexpr int kPayCancelled = 107017;

    void CopyToClipboard(const std::string& input) override;
    void Login() override;
    void Login(const std::string& type, SdkCallback callback) override;
    void showGMView() override;
    bool isNotchScreen() override;
    void LoginOut() override;
    void showStaffWindow() override;
    void LogEvent(const std::string& trackName, const std::string& trackId,
                  std::optional<nlohmann::json> userDataEx) override;
    void LogToAppsflyer(const std::string& trackName, const nlohmann::json& data) override;
    void LogEvent2(const std::string& type, const nlohmann::json& data) override;
    void Pay(const std::string& orderNo, int rechargeId) override;
    void CheckConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile) override;
    void ConsumeOrder(int rechargeId, SdkCallback success, SdkCallback faile) override;
    std::string getChannelName() override;
    int getUserType() override;
    std::optional<std::vector<std::string>> getBindingList(StringListAction action) override;
    std::vector<std::string> GetLoginServiceProviders() override;
    void BindingAccount(const std::string& platform, SdkCallback callback) override;
    void GetAdStatus(SdkCallback success, SdkCallback faile) override;
    void showAD(SdkCallback success, SdkCallback faile) override;
    moraline::ClientInfoMsg getClientInfo() override;
    std::vector<std::string> getPackageLanguageList(StringListAction action) override;
    void setEngineLanguage(const std::string& lang) override;
    int notchHeight() override;
    int notchBottom() override;
    void init(SdkCallback callback) override;

    void SetServiceManager(std::shared_ptr<Orrin::Services::PresetObject::IServiceManager> manager);
    void checkObbExit(SdkCallback next);
    void initSDK(SdkCallback callback);
    void SDKLogin(SdkCallback callback);
    std::string getLastLoginType();
    void tokenLogin(const std::string& type, SdkCallback callback);
    void onLoginSuccess(const std::string& channelName);
    void onLoginError(std::exception_ptr error);
    void startLog();

    // The services, looked up again on every access; null when the SDK has none.
    std::shared_ptr<Orrin::Services::IPackageService> packageService();
    std::shared_ptr<Orrin::Services::IAccountService> accountService();
    std::shared_ptr<Orrin::Services::IDeviceService> deviceInfo();
    std::shared_ptr<Orrin::Services::IFAQService> faqService();
    std::shared_ptr<Orrin::Services::IAdService> adService();
    std::shared_ptr<Orrin::Services::IMonitorService> monitorService(const std::string& extra = "cavo");
    std::shared_ptr<Orrin::Services::IEventService> eventService();
    std::shared_ptr<Orrin::Services::IObbService> obbService();
    std::shared_ptr<Orrin::Services::IEngineLogService> engineLogService();

  protected:
    void onDestroy() override;

  private:
    template <class T>
    std::shared_ptr<T> service(const std::string& extra);
    std::shared_ptr<Orrin::Services::IPayService> payService();
    void onSDKInitSuccess(SdkCallback callback);
    void onSDKInitError(std::exception_ptr error);
    void logError(const SdkError& error);
    void showMessageBox(const std::string& text);
    void payWith(std::shared_ptr<Orrin::Services::IPayService> pay);
    void onPaySuccess(const std::string& sdkOrderNo);
    void onPayError(std::exception_ptr error);
    void HandleLog(const std::string& condition, const std::string& stackTrace, int logType);

    std::shared_ptr<Orrin::Services::PresetObject::IServiceManager> _sdker;
    engine::runtime::Subscription logListener_;
};
