#pragma once
// Local answers in place of the Java-side services: device and package facts from configuration,
// and account, device login, analytics and payment through the publisher's HTTP gateway.

#include <memory>
#include <string>

#include "platform/mock/Customs.h"
#include "platform/services/IAccountService.h"
#include "platform/services/IDeviceService.h"
#include "platform/services/ILoginService.h"
#include "platform/services/IMonitorService.h"
#include "platform/services/IPackageService.h"
#include "platform/services/IPayService.h"

namespace Orrin::Mock {

using Base::Api::IAwaitable;
using Base::Boxed::CrossBool;
using Base::Boxed::CrossVoid;

class DeviceServiceImpl : public Services::IDeviceService {
  public:
    std::string DeviceType, DeviceOs, OsVersion, NetworkType, DeviceLanguage;

    void HideBar() override;
    std::string GetQoDeviceId() override;
    std::string GetDeviceType() override { return DeviceType; }
    std::string GetDeviceOs() override { return DeviceOs; }
    std::string GetOsVersion() override { return OsVersion; }
    std::string GetNetworkType() override { return NetworkType; }
    std::string GetDeviceLanguage() override { return DeviceLanguage; }
    bool IsStorageEnough(std::int64_t) override { return true; }
    bool IsNotchScreen() override { return false; }
    void CopyClipboard(const std::string&) override;
    std::string PasteClipboard() override;
    Services::QoMemory GetCurrentMemory() override;
    void SetMemoryWarningMonitor(const std::function<void()>&) override;
    void Exit() override;
    std::int64_t GetCPUMaxFrequency() override;
    std::int64_t GetCPUMinFrequency() override;
    std::string GetNetworkCode() override { return ""; }
    bool IsPermissionGranted(const std::vector<std::string>&) override;
    void RequestPermission(const std::vector<std::string>&, const std::function<void(CrossBool)>&) override;
    std::string GetDeviceCountryCode() override;
    void RelaunchApplication() override;
    Services::SafeRectArea GetSafeRectArea() override;
};

class PackageServiceImpl : public Services::IPackageService {
  public:
    std::string RetailId;

    std::vector<std::string> GetLoginServiceProviders() override;
    std::vector<std::string> GetShareServiceProviders() override;
    std::vector<std::string> GetPayServiceProviders() override { return {"qo"}; }
    std::vector<std::string> GetServiceProviders(const std::string&) override;
    bool IsQoAccountAvailable() override;
    std::shared_ptr<IAwaitable<std::string>> GetVersionInfo() override;
    bool IsServiceExists(const std::string&, const std::string&) override;
    std::shared_ptr<IAwaitable<CrossVoid>> InitializeSDK() override;
    void SetEngineLanguage(const std::string&) override;
    void SetGDPRPermission(bool) override;
    std::shared_ptr<IAwaitable<std::vector<std::string>>> GetPackageLanguageList() override;
    std::string GetRetailId() override { return RetailId; }
    std::string GetAppKey() override;
    bool ProvideExitUI() override;
    std::string GetRecommendedLanguage() override;
    std::string GetPluginConfig(const std::string& pluginName);
};

class AccountServiceImpl : public Services::IAccountService {
  public:
    std::shared_ptr<IAwaitable<std::vector<std::string>>> GetBindingList() override;
    std::shared_ptr<IAwaitable<Services::AccountInfo>> QuickRegister() override;
    std::shared_ptr<IAwaitable<CrossVoid>> AccountRegister(const Services::AccountInfo& info) override;
    std::shared_ptr<IAwaitable<CrossVoid>> Login(const Services::AccountInfo& info) override;
    std::shared_ptr<IAwaitable<CrossVoid>> Bind(const std::string&) override;
    std::string GetUserToken() override;
    std::string GetCurrentLoginType() override;
    std::shared_ptr<IAwaitable<CrossVoid>> TokenLogin() override;
    int GetUserType() override;
    std::shared_ptr<IAwaitable<std::string>> UnBind(const std::string&) override;
};

class LoginServiceDeviceImpl : public Services::ILoginService {
  public:
    std::shared_ptr<IAwaitable<std::string>> Login() override;
};

class MonitorServiceImpl : public Services::IMonitorService {
  public:
    void DoMonitor(const std::string& trackName, const std::string& trackId,
                   const nlohmann::json& data) override;
};

class PayServiceImpl : public Services::IPayService {
  public:
    std::vector<Services::ProductLocalizePrice> getProductLocalizePrice(
        const std::vector<std::string>&) override;
    std::vector<Services::ProductLocalizePrice> GetProductLocalizePrice();
    std::shared_ptr<IAwaitable<std::string>> Pay(const Services::ClientProduct& p, const Services::Role& r,
                                                 const nlohmann::json& payload) override;
    std::shared_ptr<IAwaitable<CrossBool>> CheckUnconsumedOrder(const std::string&) override;
    std::shared_ptr<IAwaitable<std::string>> ConsumeOrder(const std::string&) override;
};

class GatewayServiceImpl : public Customs::IGatewayService {
  public:
    std::string GWKey, GatewayUrl;
    std::shared_ptr<IAwaitable<Customs::GatewayRespondInfo>> Distribute(
        const Customs::GatewayRequestInfo& info) override;
};

}  // namespace Orrin::Mock
