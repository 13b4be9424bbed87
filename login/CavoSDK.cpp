/*
 * Drives login, purchases, adverts, customer service and analytics through the platform SDK's
 * services, looked up from one service manager at each use. Start-up runs init, checkObbExit,
 * initSDK, onSDKInitSuccess and SDKLogin in that order. Asynchronous calls go through awaitOnce,
 * and handlers that touch the adapter hold a weak reference, so they do nothing once it is gone.
 * Inherited fields carry state between the steps: isLogined and waiteLoinging for a login, orderNo
 * and rechargeId for a purchase. A lookup may yield null, so callers test a service before using
 * it.
 */
#include "login/CavoSDK.h"

#include <thread>

#include "content/ProtoDatabase.h"
#include "content/tables/RechargeRows.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "core/TimeCounter.h"
#include "engine/runtime/Log.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "login/AreaDataMgr.h"
#include "login/GameLoggerSys.h"
#include "login/GameSDKImp.h"
#include "login/LoginStore.h"
#include "login/LoginUi.h"
#include "model/AreaHooks.h"
#include "model/Data.h"
#include "net/NetServices.h"
#include "net/SocketMgr.h"
#include "platform/adapter/SDK.h"
#include "platform/base/NativeEx.h"
#include "platform/mock/ProtectedStore.h"
#include "platform/services/IAccountService.h"
#include "platform/services/IAdService.h"
#include "platform/services/IDeviceService.h"
#include "platform/services/IEngineLogService.h"
#include "platform/services/IEventService.h"
#include "platform/services/IFAQService.h"
#include "platform/services/ILoginService.h"
#include "platform/services/IMonitorService.h"
#include "platform/services/IObbService.h"
#include "platform/services/IPackageService.h"
#include "platform/services/IPayService.h"
#include "platform/services/IServiceManager.h"

namespace rt = engine::runtime;
namespace svc = Orrin::Services;
using Orrin::Base::Api::Awaiter;
using Orrin::Base::Api::AwaiterFlags;
using Orrin::Base::Api::IAwaitable;
using Orrin::Base::Boxed::CrossBool;
using Orrin::Base::Boxed::CrossVoid;
using vell::core::DebugTool;
using vell::core::NetServices;

namespace {

// Subscribes once; a missing promise or an error of the subscription itself reaches onError.
template <class T>
void awaitOnce(const std::shared_ptr<IAwaitable<T>>& promise, std::function<void(T)> onSuccess,
               std::function<void(std::exception_ptr)> onError) {
    try {
        // Thrown to the handler just below, so a caller can pass null for an absent service and
        // still be told through its own onError.
        if (!promise) throw std::runtime_error("the SDK has no such service");
        // onSuccess is moved but onError is copied, because the catch block still needs it when
        // subscribing throws.
        promise->Await(Awaiter::Create<T>(std::move(onSuccess), onError, AwaiterFlags::OneChance));
    } catch (...) {
        if (onError) onError(std::current_exception());
    }
}

struct Product {
    std::string id;
    std::string name;
    double amount = 0;  // yuan
};

std::optional<Product> productOf(int rechargeId) {
    const auto& db = vell::content::ProtoDatabase::getInstance();
    const auto* item = db.GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(rechargeId);
    // The price row is reached in two steps, from the item to its recharge_id and from there to
    // the row. A missing item also leaves price null, so the one test below covers both misses.
    const auto* price = item ? db.GetTypeAndId<vellGameData::TC_RECHARGE>(item->recharge_id()) : nullptr;
    if (!price) {
        DebugTool::LogError("no recharge product for recharge item " + std::to_string(rechargeId));
        return std::nullopt;
    }
    // The table amount is in hundredths of a yuan: 650 becomes 6.5. The divisor must stay 100.0,
    // since an integer division would cut that to 6.
    return Product{price->mark(), vellGameData::realName(*item), price->amount() / 100.0};
}

std::string userIdText() {
    const Data* data = Data::getInstance();
    return std::to_string(data ? data->userData().userId : 0);
}

std::string nickNameText() {
    const Data* data = Data::getInstance();
    return data ? data->userData().nickName->Value() : std::string();
}

std::string vipLevelText() {
    // The hook is a callable that may be unset; the level is then reported as "0".
    const auto& vipLevel = AreaHooks::current().vipLevel;
    return std::to_string(vipLevel ? vipLevel() : 0);
}

std::string vipExpText() {
    const auto& vipExp = AreaHooks::current().vipExp;
    return std::to_string(vipExp ? vipExp() : 0);
}

void closeSpinner() {
    NetServices::ui().closeLongTimeLoading();
}

void showSpinner() {
    NetServices::ui().showLongTimeLoading();
}

// A recharge item's product and the pay service that sells it.
struct Order {
    std::shared_ptr<svc::IPayService> pay;
    Product product;
};

// The order of a recharge item, or none (the spinner closed) without a pay service or a product.
std::optional<Order> orderOf(std::shared_ptr<svc::IPayService> pay, int rechargeId) {
    // The product is looked up only when there is a pay service, so a missing service does not
    // also log a missing product.
    auto product = pay ? productOf(rechargeId) : std::nullopt;
    if (!pay || !product) {
        closeSpinner();
        return std::nullopt;
    }
    return Order{std::move(pay), std::move(*product)};
}

// An edge of the device's safe area in the units of the 750-wide design; 0 without a device or a
// screen width.
int designUnits(const std::shared_ptr<svc::IDeviceService>& device, int svc::SafeRectArea::*edge) {
    const int width = vell::core::engineDevice().screenWidth();
    if (!device || width <= 0) return 0;
    // Pixels are scaled by the ratio of the design width to the screen width, and the fraction is
    // dropped: an edge of 88 on a screen 1125 wide gives 88 * 750 / 1125 = 58.67, so 58.
    return static_cast<int>(static_cast<float>(device->GetSafeRectArea().*edge * 750) /
                            static_cast<float>(width));
}

}  // namespace

SdkError SdkError::of(const std::exception_ptr& error) {
    SCRIPT_HOOK_STATIC(SdkError, of, error);
    SdkError out;
    // An exception_ptr can only be examined by rethrowing it. Handlers are tried from the top, so
    // the one for NativeEx stands first and keeps the error codes. The other handlers fill in the
    // message alone and leave native unset, and a null pointer gives a default SdkError.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Orrin::Base::NativeEx& e) {
        out = {true, e.Code, e.SdkCode, e.Msg, e.CodeStack};
    } catch (const std::exception& e) {
        out.Msg = e.what();
    } catch (...) {
        out.Msg = "unknown error";
    }
    return out;
}

template <class T>
std::shared_ptr<T> CavoSDK::service(const std::string& extra) {
    // A missing manager and a failing lookup both come back as null, so callers have one case to
    // test instead of handling exceptions. Before SetServiceManager has stored a manager, every
    // lookup ends here.
    if (!_sdker) return nullptr;
    try {
        return _sdker->GetService<T>(extra);
    } catch (const std::exception& e) {
        DebugTool::LogError(T::CrossName() + " lookup failed: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<svc::IPackageService> CavoSDK::packageService() {
    SCRIPT_HOOK(CavoSDK, packageService);
    return service<svc::IPackageService>("");
}
std::shared_ptr<svc::IAccountService> CavoSDK::accountService() {
    SCRIPT_HOOK(CavoSDK, accountService);
    return service<svc::IAccountService>("");
}
std::shared_ptr<svc::IDeviceService> CavoSDK::deviceInfo() {
    SCRIPT_HOOK(CavoSDK, deviceInfo);
    return service<svc::IDeviceService>("");
}
std::shared_ptr<svc::IFAQService> CavoSDK::faqService() {
    SCRIPT_HOOK(CavoSDK, faqService);
    return service<svc::IFAQService>("");
}
std::shared_ptr<svc::IAdService> CavoSDK::adService() {
    SCRIPT_HOOK(CavoSDK, adService);
    return service<svc::IAdService>("facebook");
}
std::shared_ptr<svc::IMonitorService> CavoSDK::monitorService(const std::string& extra) {
    SCRIPT_HOOK(CavoSDK, monitorService, extra);
    return service<svc::IMonitorService>(extra);
}
std::shared_ptr<svc::IEventService> CavoSDK::eventService() {
    SCRIPT_HOOK(CavoSDK, eventService);
    return service<svc::IEventService>("");
}
std::shared_ptr<svc::IObbService> CavoSDK::obbService() {
    SCRIPT_HOOK(CavoSDK, obbService);
    return service<svc::IObbService>("");
}
std::shared_ptr<svc::IEngineLogService> CavoSDK::engineLogService() {
    SCRIPT_HOOK(CavoSDK, engineLogService);
    return service<svc::IEngineLogService>("");
}

std::shared_ptr<svc::IPayService> CavoSDK::payService() {
    SCRIPT_HOOK(CavoSDK, payService);
    // The pay service is looked up under the name of a provider, which the package service lists;
    // the first one listed is taken. An absent package service, a failed query and an empty list
    // all end in null.
    auto package = packageService();
    std::vector<std::string> providers;
    try {
        if (package) providers = package->GetPayServiceProviders();
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("GetPayServiceProviders failed: ") + e.what());
    }
    if (providers.empty()) return nullptr;
    return service<svc::IPayService>(providers.front());
}

void CavoSDK::onDestroy() {
    SCRIPT_HOOK(CavoSDK, onDestroy);
    // Releasing the listener ends the log forwarding that startLog set up, so it does not outlast
    // the adapter.
    logListener_ = {};
}

// Start-up.

void CavoSDK::init(SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, init, callback);
    try {
        // The later steps find their services through the manager stored here. If it cannot be
        // obtained, start-up stops and the callback is not run.
        SetServiceManager(Orrin::Adapter::SDK::GetServiceManager());
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("CavoSDK: the platform SDK cannot be reached: ") + e.what());
        return;
    }
    rt::Weak<CavoSDK> self(this);
    checkObbExit([self, callback] {
        if (self) self->initSDK(callback);
    });
}

void CavoSDK::SetServiceManager(std::shared_ptr<svc::PresetObject::IServiceManager> manager) {
    SCRIPT_HOOK(CavoSDK, SetServiceManager, manager);
    _sdker = std::move(manager);
    DebugTool::Log(std::string("SetServiceManager======") + (_sdker ? "set" : "none"));
}

void CavoSDK::checkObbExit(SdkCallback next) {
    SCRIPT_HOOK(CavoSDK, checkObbExit, next);
    // The expansion file is settled before the SDK is initialised. Without such a service, or with
    // the file already present, next runs inside this call; otherwise it waits for the download.
    auto obb = obbService();
    if (!obb) {
        DebugTool::Log("checkObbExit: no expansion-file service");
        next();
        return;
    }
    if (obb->IsObbExist(0)) {
        next();
        return;
    }
    rt::Weak<CavoSDK> self(this);
    obb->DownloadObb(
        [self, next](int status) {
            DebugTool::Log("DownloadObb status " + std::to_string(status));
            // Start-up goes on only for status 0; other values are just logged.
            if (self && status == 0) next();
        },
        [](std::int64_t, std::int64_t) {});
}

void CavoSDK::initSDK(SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, initSDK, callback);
    showSpinner();
    rt::Weak<CavoSDK> self(this);
    auto package = packageService();
    // Without a package service the promise is null, which awaitOnce reports as an error, so that
    // case shows the same retry box as a failed initialisation.
    awaitOnce<CrossVoid>(
        package ? package->InitializeSDK() : nullptr,
        [self, callback](CrossVoid) {
            if (self) self->onSDKInitSuccess(callback);
        },
        [self, callback](std::exception_ptr error) {
            if (!self) return;
            closeSpinner();
            // The box keeps the original callback, so a retry that succeeds continues start-up
            // exactly as the first attempt would have. The spinner is closed before the box opens,
            // and initSDK shows it again.
            LoginUi::get().showMessageBox("SDK初始化失敗，檢查網絡后請重試！", [self, callback] {
                if (self) self->initSDK(callback);
            });
            self->onSDKInitError(error);
        });
}

void CavoSDK::onSDKInitSuccess(SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, onSDKInitSuccess, callback);
    auto package = packageService();
    auto account = accountService();
    // The retail id is only asked for now that InitializeSDK has succeeded. It becomes the channel
    // code, which isAppStore later parses, so it is set before the login begins.
    if (package) channelCode(package->GetRetailId());
    DebugTool::Log("onSDKInitSuccess retail id " + channelCode() + ", login type " +
                   (account ? account->GetCurrentLoginType() : std::string()));
    startLog();
    SDKLogin(std::move(callback));
}

void CavoSDK::onSDKInitError(std::exception_ptr error) {
    SCRIPT_HOOK(CavoSDK, onSDKInitError, error);
    DebugTool::LogError("SDK初始化失败");
    const SdkError e = SdkError::of(error);
    if (e.native) DebugTool::LogError("Cavo onSDKInitError========" + e.Msg + " " + std::to_string(e.Code));
}

void CavoSDK::startLog() {
    SCRIPT_HOOK(CavoSDK, startLog);
    if (!engineLogService()) return;
    rt::Weak<CavoSDK> self(this);
    // The thread that runs startLog is taken as the main one, so startLog has to be called there;
    // messages logged on other threads are not forwarded.
    const auto mainThread = std::this_thread::get_id();
    logListener_ = rt::Log::addListener([self, mainThread](const rt::LogMessage& m) {
        // The bridge is used on the main thread only.
        if (std::this_thread::get_id() != mainThread || !self) return;
        // Errors are passed as type 0 and other levels as 3, which HandleLog drops, so from this
        // listener only errors reach the crash log. The message text serves as both condition and
        // stack trace.
        self->HandleLog(std::string(m.text), std::string(m.text), m.level == rt::LogLevel::Error ? 0 : 3);
    });
}

void CavoSDK::HandleLog(const std::string& condition, const std::string& stackTrace, int logType) {
    SCRIPT_HOOK(CavoSDK, HandleLog, condition, stackTrace, logType);
    // Type 4 is accepted as well, though the listener in startLog passes only 0 and 3; it matters
    // for other callers.
    if (logType != 0 && logType != 4) return;
    try {
        if (auto log = engineLogService()) log->LogCrash(stackTrace);
    } catch (const std::exception&) {
        // The crash log is best effort; a failing bridge must not break the one who logged.
    }
}

// Login.

std::string CavoSDK::getLastLoginType() {
    SCRIPT_HOOK(CavoSDK, getLastLoginType);
    // The stored type takes precedence over the member, so a change to lastLoginType alone is
    // overwritten here while the store holds a value. An empty result counts as "device".
    if (auto stored = LoginStore::lastLoginType()) lastLoginType = std::move(*stored);
    return lastLoginType.empty() ? "device" : lastLoginType;
}

void CavoSDK::SDKLogin(SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, SDKLogin, callback);
    showSpinner();
    const std::string loginType = getLastLoginType();
    // A remembered type other than "device" first tries the account's saved token; tokenLogin
    // falls back to Login with the same type if that fails. A device login goes to Login directly.
    if (loginType != "device") {
        tokenLogin(loginType, callback);
    } else {
        Login(loginType, [callback] {
            DebugTool::Log("SDKLogin: the device login succeeded");
            if (callback) callback();
        });
    }
}

void CavoSDK::Login(const std::string& loginType, SdkCallback callback) {
    SCRIPT_HOOK_FORM(CavoSDK, Login, loginType, callback);
    // Raised before the request so that the game connection holds off until the login is settled.
    // onLoginSuccess lowers it again, and onLoginError does so only if an earlier login still
    // stands.
    waiteLoinging = true;
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_104, "0");
    rt::Weak<CavoSDK> self(this);
    auto login = service<svc::ILoginService>(loginType);
    awaitOnce<std::string>(
        login ? login->Login() : nullptr,
        [self, callback](std::string channelName) {
            if (!self) return;
            // The type remembered for the next start is the channel name the service answered
            // with, not the loginType that was asked for. The callback runs last, when the token
            // and isLogined are already set.
            self->onLoginSuccess(channelName);
            if (callback) callback();
        },
        [self, loginType, callback](std::exception_ptr error) {
            if (!self) return;
            self->onLoginError(error);
            // A failed second login, for example after binding an account, leaves the earlier
            // login in force, so no retry box is shown.
            if (self->isLogined) return;
            LoginUi::get().showMessageBox("登陸失敗，檢查網絡后請重試！", [self, loginType, callback] {
                if (self) self->Login(loginType, callback);
            });
        });
}

void CavoSDK::tokenLogin(const std::string& loginType, SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, tokenLogin, loginType, callback);
    waiteLoinging = true;
    rt::Weak<CavoSDK> self(this);
    auto account = accountService();
    awaitOnce<CrossVoid>(
        account ? account->TokenLogin() : nullptr,
        [self, loginType, callback](CrossVoid) {
            if (!self) return;
            self->onLoginSuccess(loginType);
            if (callback) callback();
        },
        [self, loginType, callback](std::exception_ptr error) {
            if (!self) return;
            const SdkError e = SdkError::of(error);
            DebugTool::Log("tokenLogin failed: " + e.Msg + " " + std::to_string(e.Code));
            // An expired or invalid token calls for a full login even if isLogined is set, because
            // the token held is no longer usable. The codes count only for a native error; other
            // exceptions carry a message alone.
            if (e.native && (e.Code == kTokenExpired || e.Code == kTokenInvalid)) {
                self->Login(loginType, callback);
                return;
            }
            DebugTool::Log("Cavo token login faile try Login=============");
            // For other errors an existing login is kept, and waiteLoinging has to be lowered here
            // because neither onLoginSuccess nor onLoginError runs on this path. Without an
            // existing login the full login is tried.
            if (self->isLogined) {
                self->waiteLoinging = false;
                return;
            }
            self->Login(loginType, callback);
        });
}

void CavoSDK::onLoginSuccess(const std::string& channelName) {
    SCRIPT_HOOK(CavoSDK, onLoginSuccess, channelName);
    waiteLoinging = false;
    // The token is fetched before the rest because rememberLogin stores it and LoginToGameServer
    // sends it. If the account service is absent, the previous _token is kept and remembered.
    if (auto account = accountService()) _token = account->GetUserToken();
    if (auto package = packageService()) channelCode(package->GetRetailId());
    LoginSucess();
    LoginStore::rememberLogin(channelName, _token);
    // The game's current language is passed on to the SDK after each successful login.
    setEngineLanguage(vell::core::Language::getLanguageType(vell::core::Language::langType()));
}

void CavoSDK::onLoginError(std::exception_ptr error) {
    SCRIPT_HOOK(CavoSDK, onLoginError, error);
    // Without an earlier login the flag stays up, because Login follows with a retry box and the
    // login is still pending.
    if (isLogined) waiteLoinging = false;
    DebugTool::LogError("Cavo SDK login failed");
    closeSpinner();
    logError(SdkError::of(error));
}

void CavoSDK::logError(const SdkError& error) {
    SCRIPT_HOOK(CavoSDK, logError, error);
    DebugTool::LogError("Cavo logError========" + error.Msg + " " + std::to_string(error.Code));
}

void CavoSDK::Login() {
    SCRIPT_HOOK_FORM(CavoSDK, Login);
    DebugTool::Log(std::string("Cavo Login isLogined=") + (isLogined ? "true" : "false"));
    showSpinner();
    if (isLogined) {
        LoginToGameServer();
        return;
    }
    rt::Weak<CavoSDK> self(this);
    // The game login needs the token that onLoginSuccess stores, so it is started from the
    // callback and not after this call, which returns before the SDK has answered.
    SDKLogin([self] {
        if (self) self->LoginToGameServer();
    });
}

void CavoSDK::LoginOut() {
    SCRIPT_HOOK(CavoSDK, LoginOut);
    BaseSDK::LoginOut();
    // The member and the store are both set back to "device". The store matters more:
    // getLastLoginType reads it first, and with the old type left there the next login would go
    // through tokenLogin again.
    lastLoginType = "device";
    lastLoginToken.clear();
    LoginStore::rememberLogin("device", "");
}

void CavoSDK::BindingAccount(const std::string& platform, SdkCallback callback) {
    SCRIPT_HOOK(CavoSDK, BindingAccount, platform, callback);
    DebugTool::Log("Cavo BindingAccount " + platform);
    showSpinner();
    rt::Weak<CavoSDK> self(this);
    auto account = accountService();
    awaitOnce<CrossVoid>(
        account ? account->Bind(platform) : nullptr,
        [self, platform, callback](CrossVoid) {
            if (!self) return;
            DebugTool::Log("Cavo BindingAccount succeeded; logging in again");
            // Binding alone does not renew the session, so the bound platform is logged in to at
            // once, which refreshes the token and the remembered type. The caller's callback runs
            // only after that login has succeeded, and the spinner stays until then.
            self->Login(platform, [callback] {
                if (callback) callback();
                closeSpinner();
            });
        },
        [](std::exception_ptr error) {
            const SdkError e = SdkError::of(error);
            // SdkCode tells a mere notice, shown as a tip, from a failure, shown in a message box.
            // The handler uses nothing of the adapter, so it needs no weak reference; the caller's
            // callback is not run on either path.
            if (e.SdkCode == kBindTip)
                LoginUi::get().showTipBox(e.Msg);
            else
                LoginUi::get().showMessageBox(e.Msg, {});
            closeSpinner();
            DebugTool::LogError("Cavo BindingAccount failed " + std::to_string(e.SdkCode));
        });
}

std::string CavoSDK::getChannelName() {
    SCRIPT_HOOK(CavoSDK, getChannelName);
    auto account = accountService();
    return account ? account->GetCurrentLoginType() : std::string();
}

int CavoSDK::getUserType() {
    SCRIPT_HOOK(CavoSDK, getUserType);
    auto account = accountService();
    return account ? account->GetUserType() : 0;
}

std::optional<std::vector<std::string>> CavoSDK::getBindingList(StringListAction action) {
    SCRIPT_HOOK(CavoSDK, getBindingList, action);
    auto account = accountService();
    // The list arrives later through action, so the return value is nullopt whatever the outcome.
    // On failure only a log line is written and action is not run.
    awaitOnce<std::vector<std::string>>(
        account ? account->GetBindingList() : nullptr,
        [action](std::vector<std::string> list) {
            DebugTool::Log("Cavo GetBindingList====Sucess==========");
            if (action) action(list);
        },
        [](std::exception_ptr) { DebugTool::Log("Cavo GetBindingList====Error=========="); });
    return std::nullopt;
}

std::vector<std::string> CavoSDK::GetLoginServiceProviders() {
    SCRIPT_HOOK(CavoSDK, GetLoginServiceProviders);
    auto package = packageService();
    return package ? package->GetLoginServiceProviders() : std::vector<std::string>{};
}

// Purchases.

void CavoSDK::CheckConsumeOrder(int recharge, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(CavoSDK, CheckConsumeOrder, recharge, success, faile);
    // Stored first because onPayError reads rechargeId for the event it reports if the check
    // fails.
    rechargeId = recharge;
    const auto order = orderOf(payService(), recharge);
    if (!order) return;
    rt::Weak<CavoSDK> self(this);
    awaitOnce<CrossBool>(
        order->pay->CheckUnconsumedOrder(order->product.id),
        [success, faile](CrossBool unconsumed) {
            // The promise answers whether an unconsumed order exists, so true leads to faile and
            // false to success. An error of the check itself runs neither and goes to onPayError.
            if (unconsumed.Value) {
                if (faile) faile();
            } else if (success) {
                success();
            }
        },
        [self](std::exception_ptr error) {
            DebugTool::LogError("Cavo CheckUnconsumedOrder failed");
            if (self) self->onPayError(error);
            closeSpinner();
        });
}

void CavoSDK::Pay(const std::string& order, int recharge) {
    SCRIPT_HOOK(CavoSDK, Pay, order, recharge);
    // The base call stores orderNo and rechargeId, which payWith and the result handlers read; it
    // has to come before them.
    BaseSDK::Pay(order, recharge);
    auto pay = payService();
    if (!pay) {
        closeSpinner();
        return;
    }
    payWith(std::move(pay));
}

void CavoSDK::payWith(std::shared_ptr<svc::IPayService> pay) {
    SCRIPT_HOOK(CavoSDK, payWith, pay);
    auto product = productOf(rechargeId);
    if (!product) {
        closeSpinner();
        return;
    }
    svc::ClientProduct clientProduct;
    clientProduct.ProductId = product->id;
    clientProduct.ProductName = product->name;
    svc::Role role;
    role.RoleId = userIdText();
    role.RoleName = nickNameText();
    // Without a server manager the role keeps its default server fields and the payment still goes
    // ahead.
    if (AreaDataMgr* area = AreaDataMgr::getInstance()) {
        role.ServerId = area->serverId();
        role.ServerName = area->serverName();
    }
    rt::Weak<CavoSDK> self(this);
    awaitOnce<std::string>(
        pay->Pay(clientProduct, role, nlohmann::json{{"orderNo", orderNo}}),
        [self](std::string sdkOrderNo) {
            if (self) self->onPaySuccess(sdkOrderNo);
        },
        [self](std::exception_ptr error) {
            if (self) self->onPayError(error);
        });
}

void CavoSDK::onPaySuccess(const std::string& sdkOrderNo) {
    SCRIPT_HOOK(CavoSDK, onPaySuccess, sdkOrderNo);
    closeSpinner();
    DebugTool::Log("Cavo pay succeeded, order " + orderNo);
    // The purchase is closed for the player before the tracking data is gathered, so the wait does
    // not include the analytics work.
    PayCallBack();
    nlohmann::json data = GameLoggerSys::getAppsflyerData_Recharge(rechargeId);
    const Data* root = Data::getInstance();
    data["af_loginDayTimes"] = std::to_string(root ? root->userData().loginDayTimes : 0);
    data["af_fashionValue"] = std::to_string(root ? root->userData().fashion->Value() : 0);
    data["af_viplevel"] = vipLevelText();
    data["af_vipExp"] = vipExpText();
    data["af_order_id"] = orderNo;
    data["af_receipt_id"] = sdkOrderNo;
    const auto product = productOf(rechargeId);
    // Revenue is the price in yuan, matching the "CNY" set below: a table amount of 600 is
    // reported as 6.0. If the product cannot be found, the event is still sent with a revenue of
    // 0.
    const double revenue = product ? product->amount : 0;
    data["af_revenue"] = revenue;
    data["revenue"] = revenue;
    data["currency"] = "CNY";
    data["af_currency"] = "CNY";
    GameLoggerSys::LogToAppsflyer(GameLoggerSys::AppsflyerEvnetType::af_purchase, data);
}

void CavoSDK::onPayError(std::exception_ptr error) {
    SCRIPT_HOOK(CavoSDK, onPayError, error);
    closeSpinner();
    const SdkError e = SdkError::of(error);
    DebugTool::LogError("Cavo pay failed: " + e.Msg + " " + std::to_string(e.Code));
    const auto data = GameLoggerSys::getAppsflyerData_Recharge(rechargeId);
    // A cancellation is the player's own decision, so it is reported without a message box. Other
    // errors show their message and count as failed. CheckConsumeOrder and ConsumeOrder end here
    // too when their promise fails.
    if (e.SdkCode == kPayCancelled) {
        GameLoggerSys::LogToAppsflyer(GameLoggerSys::AppsflyerEvnetType::af_purchase_cancel, data);
    } else {
        showMessageBox(e.Msg);
        GameLoggerSys::LogToAppsflyer(GameLoggerSys::AppsflyerEvnetType::af_purchase_failed, data);
    }
    PayCallBack();
}

void CavoSDK::ConsumeOrder(int recharge, SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(CavoSDK, ConsumeOrder, recharge, success, faile);
    DebugTool::Log("Cavo ConsumeOrder " + std::to_string(recharge));
    const auto order = orderOf(payService(), recharge);
    // Without a pay service or a product neither callback runs; orderOf has already closed the
    // spinner.
    if (!order) return;
    rt::Weak<CavoSDK> self(this);
    awaitOnce<std::string>(
        order->pay->ConsumeOrder(order->product.id),
        [success](std::string answer) {
            DebugTool::Log("Cavo ConsumeOrder answered " + answer);
            if (success) success();
        },
        [self, faile](std::exception_ptr error) {
            DebugTool::LogError("Cavo ConsumeOrder failed");
            // The general error handling comes first, so its message and event are out before the
            // caller's faile runs.
            if (self) self->onPayError(error);
            if (faile) faile();
        });
}

void CavoSDK::showMessageBox(const std::string& text) {
    SCRIPT_HOOK(CavoSDK, showMessageBox, text);
    LoginUi::get().showMessageBox(text, {});
}

// Adverts, customer service, device.

void CavoSDK::showAD(SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(CavoSDK, showAD, success, faile);
    auto ads = adService();
    // One handler serves both the status query and the showing, so either failure gives the same
    // message box and a single call of faile.
    auto failed = [faile](std::exception_ptr error) {
        LoginUi::get().showMessageBox(SdkError::of(error).Msg, {});
        if (faile) faile();
    };
    // The advert is shown only after its status has been confirmed. The success handler holds ads
    // itself, which keeps the service alive until Show is called.
    awaitOnce<CrossVoid>(
        ads ? ads->GetStatus() : nullptr,
        [ads, success, failed](CrossVoid) {
            std::string name;
            // A failure to get the name is logged and the advert is requested with an empty name;
            // it does not go through failed.
            try {
                name = vell::core::GameConfig::AdName();
            } catch (const std::exception& e) {
                DebugTool::LogError(std::string("showAD: ") + e.what());
            }
            awaitOnce<CrossVoid>(
                ads->Show(name),
                [success](CrossVoid) {
                    if (success) success();
                },
                failed);
        },
        failed);
}

void CavoSDK::GetAdStatus(SdkCallback success, SdkCallback faile) {
    SCRIPT_HOOK(CavoSDK, GetAdStatus, success, faile);
    auto ads = adService();
    // Asks for the status without showing anything. Unlike showAD, a failure is only logged and
    // passed to faile, with no message box.
    awaitOnce<CrossVoid>(
        ads ? ads->GetStatus() : nullptr,
        [success](CrossVoid) {
            if (success) success();
        },
        [faile](std::exception_ptr error) {
            DebugTool::LogError("Cavo GetAdStatus failed " + SdkError::of(error).CodeStack);
            if (faile) faile();
        });
}

void CavoSDK::showGMView() {
    SCRIPT_HOOK(CavoSDK, showGMView);
    BaseSDK::showGMView();
    // The game-master view has no screen of its own here and opens the customer-service window.
    showStaffWindow();
}

void CavoSDK::showStaffWindow() {
    SCRIPT_HOOK(CavoSDK, showStaffWindow);
    auto faq = faqService();
    if (!faq) return;
    svc::FAQInfo info;
    info.StaffFlag = "1";
    // The window is opened with whatever is known at the time: without a server manager or a
    // socket the matching fields keep their defaults, and without user data the role id is "0" and
    // the name empty.
    if (AreaDataMgr* area = AreaDataMgr::getInstance()) info.ServerId = area->serverId();
    info.RoleName = nickNameText();
    info.RoleId = userIdText();
    info.Vip = vipLevelText();
    info.Recharge = vipExpText();
    if (auto* socket = vell::core::SocketMgr::getInstance()) info.Uid = socket->OpenId;
    info.Language = vell::core::Language::getLanguageType(vell::core::Language::langType());
    info.Title = "客服";
    faq->ShowFAQ(info);
}

bool CavoSDK::isNotchScreen() {
    SCRIPT_HOOK(CavoSDK, isNotchScreen);
    return GameSDKImp::hasNotchInScreen();
}

void CavoSDK::CopyToClipboard(const std::string& input) {
    SCRIPT_HOOK(CavoSDK, CopyToClipboard, input);
    if (auto device = deviceInfo()) device->CopyClipboard(input);
}

moraline::ClientInfoMsg CavoSDK::getClientInfo() {
    SCRIPT_HOOK(CavoSDK, getClientInfo);
    auto device = deviceInfo();
    auto package = packageService();
    // Both services are needed, since the app key comes from the package and the rest from the
    // device. If one is missing the whole message comes from the engine's device data, so the two
    // sources are not mixed.
    if (!device || !package) return BaseSDK::getClientInfo();
    moraline::ClientInfoMsg info;
    info.set_deviceid(device->GetQoDeviceId());
    info.set_devicetype(device->GetDeviceType());
    info.set_deviceos(device->GetDeviceOs());
    info.set_appkey(package->GetAppKey());
    return info;
}

std::vector<std::string> CavoSDK::getPackageLanguageList(StringListAction action) {
    SCRIPT_HOOK(CavoSDK, getPackageLanguageList, action);
    auto package = packageService();
    awaitOnce<std::vector<std::string>>(
        package ? package->GetPackageLanguageList() : nullptr,
        [action](std::vector<std::string> list) {
            if (action) action(list);
        },
        [](std::exception_ptr) {});
    // The platform's list reaches action later, so the built-in list is returned for immediate
    // use. Null is passed on because action belongs to the asynchronous answer; a failed query
    // leaves the caller with the returned list alone.
    return BaseSDK::getPackageLanguageList(nullptr);
}

void CavoSDK::setEngineLanguage(const std::string& lang) {
    SCRIPT_HOOK(CavoSDK, setEngineLanguage, lang);
    BaseSDK::setEngineLanguage(lang);
    std::string lower = lang;
    // The package service gets the tag in lower case, "zh-CN" as "zh-cn". The cast keeps
    // std::tolower defined for bytes above 127.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto package = packageService()) package->SetEngineLanguage(lower);
}

int CavoSDK::notchHeight() {
    SCRIPT_HOOK(CavoSDK, notchHeight);
    // Top and Bottom are passed as member pointers, so both notch methods share one conversion and
    // both give 0 without a device service.
    return designUnits(deviceInfo(), &svc::SafeRectArea::Top);
}

int CavoSDK::notchBottom() {
    SCRIPT_HOOK(CavoSDK, notchBottom);
    return designUnits(deviceInfo(), &svc::SafeRectArea::Bottom);
}

// Analytics.

void CavoSDK::LogEvent(const std::string& trackName, const std::string& trackId,
                       std::optional<nlohmann::json> userDataEx) {
    SCRIPT_HOOK(CavoSDK, LogEvent, trackName, trackId, userDataEx);
    DebugTool::LogErrorRecord("Cavo LogEvent=====trackName========" + trackName);
    try {
        auto device = deviceInfo();
        nlohmann::ordered_json inner{{"msg_tag", "vell_custom_event"},
                                     {"device_id", device ? device->GetQoDeviceId() : std::string()},
                                     {"event_id", trackName},
                                     {"client_time", std::to_string(vell::core::TimeCounter::now())}};
        // userDataEx is this call's own copy, so adding role_id does not reach the caller's data.
        // The index works on an object or a null value; on an array or a plain value it throws,
        // and the handler below logs that.
        if (userDataEx) {
            (*userDataEx)["role_id"] = userIdText();
            inner["event_data"] = userDataEx->dump();
        }
        nlohmann::ordered_json outer{{"isRepeat", 1}, {"data", inner}};
        DebugTool::LogErrorRecord("Cavo LogEvent=====trackName========" + outer.dump());
        auto monitor = monitorService("cavo");
        // Thrown so that an absent service ends in the same log line as other tracking errors. The
        // record has already been written to the log by then.
        if (!monitor) throw std::runtime_error("no monitor service");
        // Dumping and parsing again turns the ordered JSON into the plain type; the field order
        // kept for the log line is not kept there.
        monitor->DoMonitor("qo_extension", "", nlohmann::json::parse(outer.dump()));
    } catch (const std::exception& e) {
        DebugTool::LogError(std::string("LogEvent===error") + e.what());
    }
}

void CavoSDK::LogEvent2(const std::string& type, const nlohmann::json& data) {
    SCRIPT_HOOK(CavoSDK, LogEvent2, type, data);
    // Without an event service the event is dropped silently, as tracking must not hold up the
    // game.
    if (auto events = eventService()) events->SendEvent(type, data);
}

void CavoSDK::LogToAppsflyer(const std::string& trackName, const nlohmann::json& data) {
    SCRIPT_HOOK(CavoSDK, LogToAppsflyer, trackName, data);
    DebugTool::Log("Cavo LogToAppsflyer=====trackName========" + trackName);
    // This monitor is looked up under "appsflyer", apart from the "cavo" one used by LogEvent, so
    // one can be absent while the other works.
    if (auto monitor = monitorService("appsflyer")) monitor->DoMonitor(trackName, "", data);
}
