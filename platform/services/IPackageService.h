/*
 * Declares what the running package is and offers: the providers behind its services, its version,
 * languages, retail id and app key, along with SDK start-up and a few settings. Start-up, the
 * version and the language list are awaitable; the other calls answer directly.
 */
#pragma once
// The platform SDK's "PackageService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class IPackageService {
  public:
    static std::string CrossName() { return "Orrin.Services.IPackageService"; }
    static constexpr const char* NativeAlias = "PackageService";
    // Abbreviations keep their capitals in the aliases, as in initializeSDK and setGDPRPermission,
    // so a lookup that changes case beyond the first letter would not find them.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"getLoginServiceProviders", "GetLoginServiceProviders"},
            {"getShareServiceProviders", "GetShareServiceProviders"},
            {"getPayServiceProviders", "GetPayServiceProviders"},
            {"getServiceProviders", "GetServiceProviders"},
            {"isQoAccountAvailable", "IsQoAccountAvailable"},
            {"getVersionInfo", "GetVersionInfo"},
            {"isServiceExists", "IsServiceExists"},
            {"initializeSDK", "InitializeSDK"},
            {"setEngineLanguage", "SetEngineLanguage"},
            {"setGDPRPermission", "SetGDPRPermission"},
            {"getPackageLanguageList", "GetPackageLanguageList"},
            {"getRetailId", "GetRetailId"},
            {"getAppKey", "GetAppKey"},
            {"provideExitUI", "ProvideExitUI"},
            {"getRecommendedLanguage", "GetRecommendedLanguage"},
        };
    }

    virtual ~IPackageService() = default;
    virtual std::vector<std::string> GetLoginServiceProviders() = 0;
    virtual std::vector<std::string> GetShareServiceProviders() = 0;
    virtual std::vector<std::string> GetPayServiceProviders() = 0;
    // Takes the service as text, where the calls above fix it to login, share or pay.
    virtual std::vector<std::string> GetServiceProviders(const std::string& service) = 0;
    virtual bool IsQoAccountAvailable() = 0;
    virtual std::shared_ptr<Base::Api::IAwaitable<std::string>> GetVersionInfo() = 0;
    // Lets a caller test for a service before asking IServiceManager for it, which may answer with
    // null.
    virtual bool IsServiceExists(const std::string& serviceName, const std::string& extra) = 0;
    // Start-up is finished when the awaitable completes, not when this call returns.
    virtual std::shared_ptr<Base::Api::IAwaitable<Base::Boxed::CrossVoid>> InitializeSDK() = 0;
    virtual void SetEngineLanguage(const std::string& lang) = 0;
    // One method carries both answers, so withdrawing consent is the same call with false.
    virtual void SetGDPRPermission(bool accept) = 0;
    // Has to be awaited, while GetRecommendedLanguage() returns directly, so a caller that checks
    // one against the other waits for this list first.
    virtual std::shared_ptr<Base::Api::IAwaitable<std::vector<std::string>>> GetPackageLanguageList() = 0;
    virtual std::string GetRetailId() = 0;
    virtual std::string GetAppKey() = 0;
    virtual bool ProvideExitUI() = 0;
    virtual std::string GetRecommendedLanguage() = 0;
};

}  // namespace Orrin::Services
