#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/DebugTool.h"
#include "engine/java/DesktopActivity.h"
#include "platform/adapter/SDK.h"
#include "platform/adapter/Services.h"
#include "platform/base/NativeEx.h"
#include "platform/cross/Exceptions.h"
#include "platform/cross/RunOnMainThread.h"

namespace {

using namespace Orrin::Services;
using namespace Orrin::Base::Api;
using engine::java::PurchaseOutcome;
using Orrin::Base::NativeEx;
using Orrin::Base::Boxed::CrossBool;
using Orrin::Base::Boxed::CrossVoid;
using Orrin::Services::PresetObject::IServiceManager;

template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<NativeEx> error;
    int subscribed = 0;
    int results = 0;
};

template <class T>
std::shared_ptr<Outcome<T>> awaitOn(const std::shared_ptr<IAwaitable<T>>& promise) {
    auto out = std::make_shared<Outcome<T>>();
    promise->Await(Awaiter::Create<T>(
        [out](T v) {
            out->value = std::move(v);
            ++out->results;
        },
        [out](std::exception_ptr e) {
            ++out->results;
            try {
                std::rethrow_exception(e);
            } catch (const NativeEx& n) {
                out->error = n;
            } catch (const std::exception& other) {
                out->error = NativeEx(std::string("not a NativeEx: ") + other.what());
            }
        },
        [out](std::shared_ptr<IDisposable>) { ++out->subscribed; }));
    return out;
}

engine::java::DesktopConfig desktopConfig() {
    engine::java::DesktopConfig c;
    c.deviceId = "device-7";
    c.safeTop = 100;
    c.advertFrames = 2;
    return c;
}

class SdkRoundTrip : public ::testing::Test {
  protected:
    SdkRoundTrip() {
        engine::java::setCurrentActivity(&java);
        manager = Orrin::Adapter::SDK::GetServiceManager();
    }
    ~SdkRoundTrip() override {
        manager.reset();
        frame();
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) Parral::Platform::RunOnMainThread::Instance().Update();
    }
    template <class T>
    std::shared_ptr<T> service(const std::string& extra = "") {
        auto s = manager->GetService<T>(extra);
        EXPECT_NE(s, nullptr) << T::CrossName() << "/" << extra;
        return s;
    }
    std::int64_t awaiterRefOfLastAwait() {
        auto awaits = java.callsTo("Promise");
        return nlohmann::json::parse(*awaits.back().args.at(0))["__ref"].get<std::int64_t>();
    }

    engine::java::DesktopActivity java{desktopConfig()};
    std::shared_ptr<IServiceManager> manager;
};

TEST_F(SdkRoundTrip, StartUpServices) {
    auto package = service<IPackageService>();
    EXPECT_EQ(package->GetLoginServiceProviders(), std::vector<std::string>{"device"});
    EXPECT_EQ(package->GetPayServiceProviders(), std::vector<std::string>{"teststore"});
    EXPECT_EQ(package->GetRetailId(), "1");
    EXPECT_EQ(package->GetAppKey(), "desktop");
    package->SetEngineLanguage("zh-cn");
    EXPECT_EQ(java.engineLanguage(), "zh-cn");

    auto init = awaitOn(package->InitializeSDK());
    auto languages = awaitOn(package->GetPackageLanguageList());
    EXPECT_EQ(init->results + init->subscribed, 0);  // nothing is called back inside invoke
    frame();
    EXPECT_EQ(init->results, 1);
    EXPECT_EQ(init->subscribed, 1);
    EXPECT_FALSE(init->error);
    EXPECT_EQ(languages->value, (std::vector<std::string>{"zh-cn", "zh-tw", "en", "ko"}));

    auto obb = service<IObbService>();
    EXPECT_TRUE(obb->IsObbExist(0));
    std::vector<std::string> obbLog;
    obb->DownloadObb([&](int status) { obbLog.push_back("done " + std::to_string(status)); },
                     [&](std::int64_t cur, std::int64_t total) {
                         obbLog.push_back("progress " + std::to_string(cur) + "/" + std::to_string(total));
                     });
    EXPECT_TRUE(obbLog.empty());
    frame();
    EXPECT_EQ(obbLog, (std::vector<std::string>{"progress 1/1", "done 0"}));

    auto device = service<IDeviceService>();
    EXPECT_EQ(device->GetQoDeviceId(), "device-7");
    EXPECT_EQ(device->GetDeviceType(), "desktop");
    EXPECT_EQ(device->GetDeviceOs(), "linux");
    EXPECT_EQ(device->GetSafeRectArea().Top, 100);
    device->CopyClipboard("invite \"code\" 42");
    EXPECT_EQ(java.clipboard(), "invite \"code\" 42");
    EXPECT_EQ(device->PasteClipboard(), "invite \"code\" 42");
    EXPECT_TRUE(device->IsStorageEnough(1LL << 40));

    EXPECT_EQ(service<IFAQService>() != nullptr, true);
    EXPECT_EQ(manager->GetService<IGatewayService>(""), nullptr);  // not on the desktop
}

TEST_F(SdkRoundTrip, DeviceLoginThenTokenLogin) {
    auto account = service<IAccountService>();
    auto expired = awaitOn(account->TokenLogin());
    frame();
    ASSERT_TRUE(expired->error);
    EXPECT_EQ(expired->error->Code, 102010);

    auto login = awaitOn(service<ILoginService>("device")->Login());
    frame();
    EXPECT_EQ(login->value, "device");
    EXPECT_EQ(account->GetUserToken(), java.userToken());
    EXPECT_FALSE(account->GetUserToken().empty());
    EXPECT_EQ(account->GetCurrentLoginType(), "device");
    EXPECT_EQ(account->GetUserType(), 0);

    auto again = awaitOn(account->TokenLogin());
    auto bind = awaitOn(account->Bind("facebook"));
    frame();
    EXPECT_TRUE(again->value.has_value());
    EXPECT_TRUE(bind->value.has_value());
    auto bound = awaitOn(account->GetBindingList());
    frame();
    EXPECT_EQ(bound->value, (std::vector<std::string>{"device", "facebook"}));
    EXPECT_THROW(account->UnBind("facebook"), Parral::Cross::NotImplementedException);
}

TEST_F(SdkRoundTrip, PurchaseRoadThroughTheTestStore) {
    auto pay = service<IPayService>("teststore");
    ClientProduct product;
    product.ProductId = "gem_60";
    product.ProductName = "60 gems";
    Role role;
    role.RoleId = "1001";
    const nlohmann::json payload{{"orderNo", "S-1"}};

    auto unpaid = awaitOn(pay->CheckUnconsumedOrder("gem_60"));
    frame();
    EXPECT_FALSE(unpaid->value->Value);

    struct Case {
        PurchaseOutcome outcome;
        bool paid;
        int sdkCode;
    };
    for (const Case& c :
         {Case{PurchaseOutcome::Cancel, false, 107017}, Case{PurchaseOutcome::Fail, false, 107001},
          Case{PurchaseOutcome::Approve, true, 0}}) {
        java.setNextPurchase(c.outcome);
        auto order = awaitOn(pay->Pay(product, role, payload));
        frame();
        ASSERT_EQ(order->results, 1);
        EXPECT_EQ(order->value.has_value(), c.paid);
        if (!c.paid) {
            ASSERT_TRUE(order->error);
            EXPECT_EQ(order->error->SdkCode, c.sdkCode);
        }
    }
    EXPECT_EQ(java.purchases().back().payload, "{\"orderNo\":\"S-1\"}");
    EXPECT_EQ(nlohmann::json::parse(java.purchases().back().role)["RoleId"], "1001");

    auto paid = awaitOn(pay->CheckUnconsumedOrder("gem_60"));
    auto consumed = awaitOn(pay->ConsumeOrder("gem_60"));
    frame();
    EXPECT_TRUE(paid->value->Value);
    EXPECT_EQ(consumed->value, java.consumedOrders().at(0));

    java.setNextPurchase(PurchaseOutcome::Pending);
    auto pending = awaitOn(pay->Pay(product, role, payload));
    frame(3);
    EXPECT_EQ(pending->results, 0);
    java.settlePendingPurchase(PurchaseOutcome::Approve);
    frame();
    EXPECT_TRUE(pending->value.has_value());

    auto prices = pay->getProductLocalizePrice({"gem_60"});
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].ProductId, "gem_60");
    EXPECT_EQ(java.callsTo("PayService/teststore").back().method, "getProductLocalPrice");
}

TEST_F(SdkRoundTrip, AdvertsAndAnalytics) {
    auto ads = service<IAdService>("facebook");
    auto status = awaitOn(ads->GetStatus());
    auto shown = awaitOn(ads->Show("video_reward"));
    frame();
    EXPECT_EQ(status->results, 1);
    EXPECT_EQ(shown->results, 0);
    frame(2);
    EXPECT_EQ(shown->results, 1);

    service<IMonitorService>("cavo")->DoMonitor("qo_extension", "",
                                                nlohmann::json{{"msg_tag", "vell_custom_event"}});
    service<IMonitorService>("appsflyer")->DoMonitor("af_guide", "", nlohmann::json{{"step", 3}});
    service<IEventService>()->SendEvent("roleLogin", nlohmann::json{{"roleId", "1001"}});
    service<IEngineLogService>()->LogCrash("stack");
    FAQInfo faq;
    faq.Title = "help";
    service<IFAQService>()->ShowFAQ(faq);

    auto events = java.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].channel, "MonitorService/cavo");
    EXPECT_EQ(events[0].data, "{\"msg_tag\":\"vell_custom_event\"}");
    EXPECT_EQ(events[1].name, "af_guide");
    EXPECT_EQ(events[2].channel, "EventService");
    auto faqCall = java.callsTo("FAQService").at(0);
    auto sent = nlohmann::json::parse(*faqCall.args.at(0));
    EXPECT_EQ(sent["StaffFlag"], "0");
    EXPECT_EQ(sent["Title"], "help");
    EXPECT_EQ(sent["Uid"], "");
    EXPECT_EQ(java.callsTo("EngineLogService").at(0).args, engine::java::Texts{"\"stack\""});
}

TEST_F(SdkRoundTrip, ServiceLookupsCrossAsNamedInvocations) {
    java.clearRecords();
    auto first = manager->GetService<IMonitorService>("appsflyer");
    auto second = manager->GetService<IMonitorService>("appsflyer");
    EXPECT_NE(first, second);
    auto lookups = java.callsTo("ServiceManager");
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[0].ref, -1);
    EXPECT_EQ(lookups[0].method, "findService");
    EXPECT_EQ(lookups[0].args, (engine::java::Texts{"\"MonitorService\"", "\"appsflyer\""}));

    try {
        manager->GetService<IPushListener>("");
        FAIL();
    } catch (const Parral::Cross::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "type:Orrin.Services.IPushListener not found!");
    }
    EXPECT_EQ(java.callsTo("ServiceManager").size(), 2u);

    std::size_t live = java.liveObjects();
    first.reset();
    EXPECT_TRUE(java.releases().empty());  // deferred to the next frame
    frame();
    frame();
    EXPECT_EQ(java.releases().size(), 1u);
    EXPECT_EQ(java.liveObjects(), live - 1);
}

TEST_F(SdkRoundTrip, ScriptedErrorsAndDelaysReachThePromise) {
    java.script("PackageService", "initializeSDK",
                {std::nullopt, engine::java::JavaError{1001, "timeout", 3, "x"}, 2});
    auto init = awaitOn(service<IPackageService>()->InitializeSDK());
    frame(2);
    EXPECT_EQ(init->results, 0);
    frame();
    ASSERT_TRUE(init->error);
    EXPECT_EQ(init->error->Code, 1001);
    EXPECT_STREQ(init->error->what(), "timeout");
    EXPECT_EQ(init->error->SdkCode, 3);

    java.script("PackageService", "getRetailId", {"\"77\"", std::nullopt, 0});
    EXPECT_EQ(service<IPackageService>()->GetRetailId(), "77");
    java.script("DeviceService", "getQoDeviceId",
                {std::nullopt, engine::java::JavaError{9, "denied", 9, ""}, 0});
    EXPECT_THROW(service<IDeviceService>()->GetQoDeviceId(), engine::java::JavaException);
}

TEST_F(SdkRoundTrip, JavaCallsReachOnlyTheMethodsOfTheDeclaredType) {
    std::shared_ptr<IAwaiter<std::string>> awaiter;
    std::vector<std::string> seen;
    java.script("PackageService", "getVersionInfo", {std::nullopt, std::nullopt, 50});  // keep it pending
    auto promise = service<IPackageService>()->GetVersionInfo();
    promise->Await(Awaiter::Create<std::string>([&](std::string v) { seen.push_back("ok " + v); },
                                                [&](std::exception_ptr) { seen.push_back("err"); },
                                                AwaiterFlags::Base));
    std::int64_t ref = awaiterRefOfLastAwait();
    frame();  // onSubscribe
    java.post(ref, "onSuccess", {"\"alias\""});
    java.post(ref, "OnSuccess", {"\"name\""});
    java.post(ref, "OnFilteredSuccess", {"\"hidden\""});  // a public method outside the table
    java.post(ref, "onSuccess", {});                      // too few arguments
    java.post(ref, "onError", {"not json"});
    java.post(99999, "onSuccess", {"\"x\""});
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"ok alias", "ok name", "err"}));
}

TEST_F(SdkRoundTrip, JavaReleasesTheAwaiterOnceItHasAnswered) {
    std::vector<std::string> errors;
    vell::core::DebugTool::setSink(
        [&](engine::runtime::LogLevel kind, std::string_view line, std::string_view) {
            if (kind == engine::runtime::LogLevel::Error) errors.emplace_back(line);
        });
    auto init = awaitOn(service<IPackageService>()->InitializeSDK());
    std::int64_t ref = awaiterRefOfLastAwait();
    frame();
    EXPECT_EQ(init->results, 1);
    java.post(ref, "onSuccess", {"null"});
    frame();
    vell::core::DebugTool::setSink(nullptr);
    EXPECT_EQ(init->results, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("objRef: " + std::to_string(ref) + " not found!"), std::string::npos)
        << errors[0];
}

}  // namespace

#include "engine/runtime/Engine.h"
#include "platform/cross/MonoSingleton.h"

namespace {

TEST(SdkInEngine, ThePumpRunsInTheEnginesFrame) {
    engine::runtime::Engine engine;
    engine::java::DesktopActivity java;
    engine::java::setCurrentActivity(&java);
    auto manager = Orrin::Adapter::SDK::GetServiceManager();
    auto* runner = Parral::Platform::RunOnMainThreadComponent::Instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->gameObject().name(), "MonoSingleton<RunOnMainThread>");
    EXPECT_EQ(Parral::Platform::RunOnMainThreadComponent::Instance(), runner);

    auto init = awaitOn(manager->GetService<IPackageService>("")->InitializeSDK());
    engine.tick(0.016);
    EXPECT_EQ(init->results, 1);

    // A second runner placed in a scene destroys its own object.
    auto& extra = engine.createObject("extra");
    extra.addComponent<Parral::Platform::RunOnMainThreadComponent>();
    EXPECT_TRUE(extra.isDestroyed());
    EXPECT_EQ(Parral::Platform::RunOnMainThreadComponent::Instance(), runner);
    manager.reset();
    engine.tick(0.016);
}

}  // namespace
