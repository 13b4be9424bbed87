#include "platform/mock/MockServices.h"

#include <stdexcept>

#include "core/DebugTool.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/JsonText.h"
#include "engine/script/MethodHooks.h"
#include "platform/base/NativeEx.h"
#include "platform/cross/Exceptions.h"
#include "platform/mock/MockNet.h"
#include "platform/mock/MockPreference.h"
#include "platform/mock/MockServiceManager.h"

namespace Orrin::Mock {

using Base::NativeEx;
using Base::Api::Awaitable;
using Base::Api::AwaitAction;
using Base::Api::Awaiter;
using Base::Api::IAwaiter;
using Parral::Cross::NotImplementedException;
using vell::core::DebugTool;
using Json = nlohmann::ordered_json;

namespace {

// A gateway reply's body as JSON; malformed or too deeply nested text fails like any bad reply.
nlohmann::json replyJson(const std::string& body) {
    std::string why;
    auto j = engine::runtime::parseJson(body, &why);
    if (j.is_discarded()) throw std::runtime_error("the reply is " + why);
    return j;
}

template <class T>
std::shared_ptr<IAwaitable<T>> promise(std::function<void(std::shared_ptr<IAwaiter<T>>)> start) {
    return Awaitable::Create<T>(AwaitAction<T>(std::move(start)));
}

template <class T>
std::exception_ptr nativeError(T&& error) {
    return std::make_exception_ptr(std::forward<T>(error));
}

std::shared_ptr<Services::IDeviceService> device() {
    return MockServiceManager::Instance().GetService<Services::IDeviceService>("");
}

Json deviceBody(bool withType = true) {
    auto d = device();
    std::string id = d->GetQoDeviceId();
    Json body = Json::object();
    if (withType) {
        body["DeviceType"] = d->GetDeviceType();
        body["DeviceOs"] = d->GetDeviceOs();
    }
    body["DeviceId"] = id;
    body["QoDeviceId"] = id;
    return body;
}

// One gateway request; `ok` runs on the reply and any error it throws fails `awaiter`.
template <class T>
void send(const std::shared_ptr<IAwaiter<T>>& awaiter, std::string servicePath, std::string httpPath,
          std::string body, std::function<void(const Customs::GatewayRespondInfo&)> ok) {
    Customs::GatewayRequestInfo request;
    request.ServicePath = std::move(servicePath);
    request.HttpPath = std::move(httpPath);
    request.Body = std::move(body);
    auto gateway = MockServiceManager::Instance().GetService<Customs::IGatewayService>("");
    gateway->Distribute(request)->Await(Awaiter::Create<Customs::GatewayRespondInfo>(
        [awaiter, ok](Customs::GatewayRespondInfo reply) {
            try {
                ok(reply);
            } catch (...) {
                awaiter->OnError(std::current_exception());
            }
        },
        [awaiter](std::exception_ptr e) { awaiter->OnError(e); }));
}

// A reply body with "Stat" 0; another "Stat" fails with its "Info".
nlohmann::json statReply(const Customs::GatewayRespondInfo& reply) {
    nlohmann::json j = replyJson(reply.Body);
    if (j.value("Stat", -1) != 0) throw std::runtime_error(j.value("Info", std::string()));
    return j;
}

}  // namespace

// ---- device

void DeviceServiceImpl::HideBar() {
    SCRIPT_HOOK(DeviceServiceImpl, HideBar);
    DebugTool::Log(std::string("HideBar invoked"));
}

std::string DeviceServiceImpl::GetQoDeviceId() {
    SCRIPT_HOOK(DeviceServiceImpl, GetQoDeviceId);
    engine::runtime::Engine* engine = engine::runtime::Engine::current();
    return engine ? engine->device().uniqueId() : std::string();
}

void DeviceServiceImpl::Exit() {
    SCRIPT_HOOK(DeviceServiceImpl, Exit);
    if (engine::runtime::Engine* engine = engine::runtime::Engine::current()) engine->requestQuit();
}

void DeviceServiceImpl::CopyClipboard(const std::string&) {
    throw NotImplementedException();
}
std::string DeviceServiceImpl::PasteClipboard() {
    SCRIPT_HOOK(DeviceServiceImpl, PasteClipboard);
    throw NotImplementedException();
}
Services::QoMemory DeviceServiceImpl::GetCurrentMemory() {
    SCRIPT_HOOK(DeviceServiceImpl, GetCurrentMemory);
    throw NotImplementedException();
}
void DeviceServiceImpl::SetMemoryWarningMonitor(const std::function<void()>&) {
    throw NotImplementedException();
}
std::int64_t DeviceServiceImpl::GetCPUMaxFrequency() {
    SCRIPT_HOOK(DeviceServiceImpl, GetCPUMaxFrequency);
    throw NotImplementedException();
}
std::int64_t DeviceServiceImpl::GetCPUMinFrequency() {
    SCRIPT_HOOK(DeviceServiceImpl, GetCPUMinFrequency);
    throw NotImplementedException();
}
bool DeviceServiceImpl::IsPermissionGranted(const std::vector<std::string>&) {
    throw NotImplementedException();
}
void DeviceServiceImpl::RequestPermission(const std::vector<std::string>&,
                                          const std::function<void(CrossBool)>&) {
    throw NotImplementedException();
}
std::string DeviceServiceImpl::GetDeviceCountryCode() {
    SCRIPT_HOOK(DeviceServiceImpl, GetDeviceCountryCode);
    throw NotImplementedException();
}
void DeviceServiceImpl::RelaunchApplication() {
    SCRIPT_HOOK(DeviceServiceImpl, RelaunchApplication);
    throw NotImplementedException();
}
Services::SafeRectArea DeviceServiceImpl::GetSafeRectArea() {
    SCRIPT_HOOK(DeviceServiceImpl, GetSafeRectArea);
    throw NotImplementedException();
}

// ---- package

std::vector<std::string> PackageServiceImpl::GetLoginServiceProviders() {
    SCRIPT_HOOK(PackageServiceImpl, GetLoginServiceProviders);
    throw NotImplementedException();
}
std::vector<std::string> PackageServiceImpl::GetShareServiceProviders() {
    SCRIPT_HOOK(PackageServiceImpl, GetShareServiceProviders);
    throw NotImplementedException();
}
std::vector<std::string> PackageServiceImpl::GetServiceProviders(const std::string&) {
    throw NotImplementedException();
}
bool PackageServiceImpl::IsQoAccountAvailable() {
    SCRIPT_HOOK(PackageServiceImpl, IsQoAccountAvailable);
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<std::string>> PackageServiceImpl::GetVersionInfo() {
    SCRIPT_HOOK(PackageServiceImpl, GetVersionInfo);
    throw NotImplementedException();
}
bool PackageServiceImpl::IsServiceExists(const std::string&, const std::string&) {
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<CrossVoid>> PackageServiceImpl::InitializeSDK() {
    SCRIPT_HOOK(PackageServiceImpl, InitializeSDK);
    return promise<CrossVoid>([](std::shared_ptr<IAwaiter<CrossVoid>> a) { a->OnSuccess(CrossVoid{}); });
}
void PackageServiceImpl::SetEngineLanguage(const std::string&) {
    throw NotImplementedException();
}
void PackageServiceImpl::SetGDPRPermission(bool) {
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<std::vector<std::string>>> PackageServiceImpl::GetPackageLanguageList() {
    SCRIPT_HOOK(PackageServiceImpl, GetPackageLanguageList);
    throw NotImplementedException();
}
std::string PackageServiceImpl::GetAppKey() {
    SCRIPT_HOOK(PackageServiceImpl, GetAppKey);
    throw NotImplementedException();
}
bool PackageServiceImpl::ProvideExitUI() {
    SCRIPT_HOOK(PackageServiceImpl, ProvideExitUI);
    throw NotImplementedException();
}
std::string PackageServiceImpl::GetRecommendedLanguage() {
    SCRIPT_HOOK(PackageServiceImpl, GetRecommendedLanguage);
    throw NotImplementedException();
}
std::string PackageServiceImpl::GetPluginConfig(const std::string&) {
    throw NotImplementedException();
}

// ---- account

std::shared_ptr<IAwaitable<std::vector<std::string>>> AccountServiceImpl::GetBindingList() {
    SCRIPT_HOOK(AccountServiceImpl, GetBindingList);
    std::string session = MockUserService::Instance().GetToken();
    return promise<std::vector<std::string>>(
        [session](std::shared_ptr<IAwaiter<std::vector<std::string>>> a) {
            if (session.empty()) throw std::runtime_error("尚未登录");
            Json body = deviceBody();
            body["ActionId"] = 10002;
            body["SessionToken"] = session;
            send(a, "initnew", "", body.dump(), [a](const Customs::GatewayRespondInfo& reply) {
                nlohmann::json j = statReply(reply);
                std::vector<std::string> platforms;
                for (const auto& item : j.value("Thirdlist", nlohmann::json::array()))
                    platforms.push_back(item.is_string() ? item.get<std::string>() : item.dump());
                a->OnSuccess(platforms);
            });
        });
}

std::shared_ptr<IAwaitable<Services::AccountInfo>> AccountServiceImpl::QuickRegister() {
    SCRIPT_HOOK(AccountServiceImpl, QuickRegister);
    return promise<Services::AccountInfo>([](std::shared_ptr<IAwaiter<Services::AccountInfo>> a) {
        Json body = deviceBody();
        body["Status"] = 2;
        body["ActionId"] = 10007;
        send(a, "initnew", "", body.dump(), [a](const Customs::GatewayRespondInfo& reply) {
            nlohmann::json j = statReply(reply);
            a->OnSuccess(
                Services::AccountInfo(j.value("Password", std::string()), j.value("Account", std::string())));
        });
    });
}

std::shared_ptr<IAwaitable<CrossVoid>> AccountServiceImpl::AccountRegister(
    const Services::AccountInfo& info) {
    SCRIPT_HOOK(AccountServiceImpl, AccountRegister, info);
    return promise<CrossVoid>([info](std::shared_ptr<IAwaiter<CrossVoid>> a) {
        Json body = deviceBody();
        body["Status"] = 1;
        body["ActionId"] = 10007;
        body["Account"] = info.Account;
        body["Password"] = Md5Helper::Md5(info.Password);
        send(a, "initnew", "", body.dump(), [a](const Customs::GatewayRespondInfo& reply) {
            statReply(reply);
            a->OnSuccess(CrossVoid{});
        });
    });
}

std::shared_ptr<IAwaitable<CrossVoid>> AccountServiceImpl::Login(const Services::AccountInfo& info) {
    SCRIPT_HOOK(AccountServiceImpl, Login, info);
    return promise<CrossVoid>([info](std::shared_ptr<IAwaiter<CrossVoid>> a) {
        Json body = deviceBody();
        body["Account"] = info.Account;
        body["Password"] = Md5Helper::Md5(info.Password);
        body["Status"] = 1;
        body["ActionId"] = 10007;
        send(a, "initnew", "", body.dump(), [a](const Customs::GatewayRespondInfo& reply) {
            statReply(reply);
            a->OnSuccess(CrossVoid{});
        });
    });
}

std::shared_ptr<IAwaitable<CrossVoid>> AccountServiceImpl::TokenLogin() {
    SCRIPT_HOOK(AccountServiceImpl, TokenLogin);
    return promise<CrossVoid>([](std::shared_ptr<IAwaiter<CrossVoid>> a) {
        Json body = deviceBody(false);
        body["ActionId"] = 10005;
        body["SessionToken"] = MockUserService::Instance().GetUserToken();
        send(a, "initnew", "", body.dump(), [a](const Customs::GatewayRespondInfo& reply) {
            nlohmann::json j = replyJson(reply.Body);
            int stat = j.value("Stat", -1);
            if (stat != 0) {
                NativeEx error("Stat: " + std::to_string(stat) +
                               ", Status: " + std::to_string(j.value("Status", 0)) + ", " +
                               "Info: " + j.value("Info", std::string()));
                error.Code = stat;
                a->OnError(nativeError(error));
                return;
            }
            a->OnSuccess(CrossVoid{});
        });
    });
}

std::string AccountServiceImpl::GetUserToken() {
    SCRIPT_HOOK(AccountServiceImpl, GetUserToken);
    return MockUserService::Instance().GetUserToken();
}
std::shared_ptr<IAwaitable<CrossVoid>> AccountServiceImpl::Bind(const std::string&) {
    throw NotImplementedException();
}
std::string AccountServiceImpl::GetCurrentLoginType() {
    SCRIPT_HOOK(AccountServiceImpl, GetCurrentLoginType);
    throw NotImplementedException();
}
int AccountServiceImpl::GetUserType() {
    SCRIPT_HOOK(AccountServiceImpl, GetUserType);
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<std::string>> AccountServiceImpl::UnBind(const std::string&) {
    throw NotImplementedException();
}

// ---- device login

std::shared_ptr<IAwaitable<std::string>> LoginServiceDeviceImpl::Login() {
    SCRIPT_HOOK(LoginServiceDeviceImpl, Login);
    return promise<std::string>([](std::shared_ptr<IAwaiter<std::string>> a) {
        Json body = deviceBody();
        body["ActionId"] = 10002;
        Customs::GatewayRequestInfo request;
        request.ServicePath = "usercenter";
        request.Body = body.dump();
        auto gateway = MockServiceManager::Instance().GetService<Customs::IGatewayService>("");
        gateway->Distribute(request)->Await(Awaiter::Create<Customs::GatewayRespondInfo>(
            [a](Customs::GatewayRespondInfo reply) {
                if (DebugTool::isOpen()) DebugTool::Log("Body=" + redactSecrets(reply.Body));
                nlohmann::json j = engine::runtime::parseJson(reply.Body);
                if (j.is_discarded() || !j.is_object()) {
                    a->OnError(nativeError(NativeEx("error")));
                    return;
                }
                int stat = j.value("Stat", -1);
                if (stat != 0) {
                    NativeEx error(j.value("Info", std::string()));
                    error.Code = stat;
                    a->OnError(nativeError(error));
                    return;
                }
                MockUserService::Instance().SetUserToken(j.value("SessionToken", std::string()));
                a->OnSuccess("device");
            },
            [a](std::exception_ptr e) {
                try {
                    std::rethrow_exception(e);
                } catch (const NativeEx& n) {
                    a->OnError(nativeError(NativeEx(std::string(n.what()))));
                } catch (...) {
                    a->OnError(std::current_exception());
                }
            }));
    });
}

// ---- analytics

void MonitorServiceImpl::DoMonitor(const std::string& trackName, const std::string& trackId,
                                   const nlohmann::json& data) {
    SCRIPT_HOOK(MonitorServiceImpl, DoMonitor, trackName, trackId, data);
    std::string path = trackName == "qo_extension" ? "extension_event" : "custom_event";
    nlohmann::json event = data.is_object() ? data : nlohmann::json::object();
    bool repeat =
        event.contains("isRepeat") && event["isRepeat"].is_boolean() && event["isRepeat"].get<bool>();
    std::string roleId =
        event.contains("roleId") && event["roleId"].is_string() ? event["roleId"].get<std::string>() : "";
    std::string flagKey = roleId + trackId;
    if (!repeat && MockPreference::Instance().GetInt(flagKey) == 1) return;
    event["event_id"] = trackId;
    event["event_name"] = trackName;
    event["os"] = 0;
    event["device_id"] = device()->GetQoDeviceId();
    auto done = Awaiter::Create<std::string>(
        [flagKey](std::string) { MockPreference::Instance().Put(flagKey, 1); }, [](std::exception_ptr) {});
    send(done, "adtrace/v1/", path, event.dump(4),
         [done](const Customs::GatewayRespondInfo&) { done->OnSuccess(""); });
}

// ---- payment

std::vector<Services::ProductLocalizePrice> PayServiceImpl::getProductLocalizePrice(
    const std::vector<std::string>&) {
    throw NotImplementedException();
}
std::vector<Services::ProductLocalizePrice> PayServiceImpl::GetProductLocalizePrice() {
    SCRIPT_HOOK(PayServiceImpl, GetProductLocalizePrice);
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<CrossBool>> PayServiceImpl::CheckUnconsumedOrder(const std::string&) {
    throw NotImplementedException();
}
std::shared_ptr<IAwaitable<std::string>> PayServiceImpl::ConsumeOrder(const std::string&) {
    throw NotImplementedException();
}

std::shared_ptr<IAwaitable<std::string>> PayServiceImpl::Pay(const Services::ClientProduct& product,
                                                             const Services::Role& role,
                                                             const nlohmann::json& payload) {
    SCRIPT_HOOK(PayServiceImpl, Pay, product, role, payload);
    return promise<std::string>([product, role, payload](std::shared_ptr<IAwaiter<std::string>> a) {
        Json order = Json::object();
        order["role_id"] = role.RoleId;
        order["server_id"] = role.ServerId;
        order["product_id"] = product.ProductId;
        order["pay_id"] = "5";
        order["amount"] = "1";
        order["currency"] = "USD";
        order["device_id"] = device()->GetQoDeviceId();
        order["channel"] = Json{{"roleName", role.RoleName}, {"goodsName", product.ProductName}}.dump(4);
        order["payload"] = payload.is_null() ? std::string() : payload.dump(4);
        if (DebugTool::isOpen()) DebugTool::Log("创建订单请求: " + redactSecrets(order.dump()));
        send(a, "thirdpartcenter", "order/CreateOrder", order.dump(),
             [a](const Customs::GatewayRespondInfo& created) {
                 if (DebugTool::isOpen()) DebugTool::Log("创建订单结果: " + redactSecrets(created.Body));
                 nlohmann::json j = replyJson(created.Body);
                 if (j.value("code", -1) != 0) {
                     a->OnError(nativeError(NativeEx(j.value("info", std::string()))));
                     return;
                 }
                 std::string orderId = j.at("data").value("order_id", std::string());
                 std::string firstBody = created.Body;
                 send(a, "thirdpartcenter", "sync/SyncTest", Json{{"order_id", orderId}}.dump(),
                      [a, orderId, firstBody](const Customs::GatewayRespondInfo&) {
                          if (DebugTool::isOpen())
                              DebugTool::Log("创建订单结果: " + redactSecrets(firstBody));
                          a->OnSuccess(orderId);
                      });
             });
    });
}

// ---- gateway

std::shared_ptr<IAwaitable<Customs::GatewayRespondInfo>> GatewayServiceImpl::Distribute(
    const Customs::GatewayRequestInfo& info) {
    SCRIPT_HOOK(GatewayServiceImpl, Distribute, info);
    std::string key = GWKey;
    std::string url = GatewayUrl;
    return promise<Customs::GatewayRespondInfo>(
        [info, key, url](std::shared_ptr<IAwaiter<Customs::GatewayRespondInfo>> a) {
            Customs::HttpRequestInfo request;
            request.Url = url + "/" + info.ServicePath + (info.HttpPath.empty() ? "" : "/" + info.HttpPath);
            request.Method = "POST";
            request.Body = info.Body;
            request.Header = info.Header;
            request.Header["X-Ca-Token"] = MockUserService::Instance().GetToken();
            request.Header["X-Ca-Gw-Key"] = key;
            EngineNetService::Instance().HttpPost(request)->Await(Awaiter::Create<Customs::HttpReturnInfo>(
                [a](Customs::HttpReturnInfo reply) {
                    DebugTool::Log(std::string("Map1 thread_id = main, isPoolThread = False"));
                    const std::string* code = findHeader(reply.Header, "Gw-Code");
                    if (!code) {
                        a->OnError(nativeError(NativeEx(std::string("Code: 9999,Msg: gw-code not found!"))));
                        return;
                    }
                    if (*code != "1") {
                        const std::string* message = findHeader(reply.Header, "Gw-Info");
                        a->OnError(nativeError(
                            NativeEx("Code: " + *code + ",Msg: " + (message ? *message : "???"))));
                        return;
                    }
                    // Handed over in the runner's next pass.
                    MockMainThreadManager::Instance().Add([a, reply] {
                        a->OnSuccess(Customs::GatewayRespondInfo{reply.Body, reply.Header});
                        return true;
                    });
                },
                [a](std::exception_ptr e) { a->OnError(e); }));
        });
}

// ---- registration

namespace {

template <class Impl, class I>
MockClass mockClass(std::string extra, std::vector<std::pair<std::string, std::string Impl::*>> configs) {
    MockClass mock{
        typeid(I), std::move(extra), true, [] { return MockObject::Of<I>(std::make_shared<Impl>()); }, {}};
    for (const auto& config : configs) {
        auto member = config.second;
        mock.configs.push_back(MockConfig{
            config.first, "string", [member](void* object, const std::any& value) {
                static_cast<Impl*>(static_cast<I*>(object))->*member = std::any_cast<std::string>(value);
            }});
    }
    return mock;
}

}  // namespace

const std::vector<MockClass>& MockServiceManager::MockClasses() {
    SCRIPT_HOOK_STATIC(MockServiceManager, MockClasses);
    static const std::vector<MockClass> classes{
        mockClass<PackageServiceImpl, Services::IPackageService>(
            "", {{"Package/RetailId", &PackageServiceImpl::RetailId}}),
        mockClass<AccountServiceImpl, Services::IAccountService>("", {}),
        mockClass<DeviceServiceImpl, Services::IDeviceService>(
            "", {{"DeviceService/DeviceType", &DeviceServiceImpl::DeviceType},
                 {"DeviceService/DeviceOs", &DeviceServiceImpl::DeviceOs},
                 {"DeviceService/OsVersion", &DeviceServiceImpl::OsVersion},
                 {"DeviceService/NetworkType", &DeviceServiceImpl::NetworkType},
                 {"DeviceService/DeviceLanguage", &DeviceServiceImpl::DeviceLanguage}}),
        mockClass<GatewayServiceImpl, Customs::IGatewayService>(
            "", {{"Gateway/GWKey", &GatewayServiceImpl::GWKey},
                 {"Gateway/GatewayUrl", &GatewayServiceImpl::GatewayUrl}}),
        mockClass<MockNetService, Customs::INetService>("", {}),
        mockClass<LoginServiceDeviceImpl, Services::ILoginService>("device", {}),
        mockClass<MonitorServiceImpl, Services::IMonitorService>("qo", {}),
        mockClass<PayServiceImpl, Services::IPayService>("qo", {}),
    };
    return classes;
}

}  // namespace Orrin::Mock
