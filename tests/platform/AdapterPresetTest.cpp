/*
 * Checks how values cross the bridge between the C++ side and a scripted Java side once the
 * adapter's presets are installed. Values travel as JSON texts, while objects and delegates travel
 * as numbered references. Outgoing calls land in the remote's calls list and are answered from its
 * replies, so a reply has to be queued before the call that consumes it. Incoming calls are made
 * through the remote's local side, using the reference number read from a converted value.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BridgeFixture.h"
#include "platform/adapter/Preset.h"
#include "platform/adapter/SDK.h"
#include "platform/adapter/Services.h"
#include "platform/base/NativeEx.h"
#include "platform/cross/DefaultLocalPlatform.h"

namespace {

using namespace bridge_test;
using Orrin::Adapter::AheadSetting;
using Orrin::Base::Boxed::CrossBool;
using Orrin::Base::Boxed::CrossVoid;

// A bridge set up as the adapter sets it up, over a scripted remote platform.
struct AdapterBridge {
    AdapterBridge() {
        // Only a plain pointer to the remote is kept for the tests, so it stays usable only while
        // the facade's side holds the object.
        auto r = std::make_shared<ScriptedRemote>();
        remote = r.get();
        facade = Parral::Cross::Export::CrossFacadeFactory(AheadSetting::serviceMap()).Create(r);
        // The presets must be in place before the first conversion. Without them a delegate is
        // still converted, but as a general one, as the bare bridge further down shows.
        facade->BaseSettings(AheadSetting::baseProxyTypes(), &AheadSetting::fromRemote,
                             &AheadSetting::toRemote);
    }
    Parral::Cross::Impl::CrossContext& context() { return *facade->Context(); }
    Parral::Cross::Impl::DefaultConverter& converter() { return *context().Converter; }
    std::int64_t refOf(const std::string& form) {
        return nlohmann::json::parse(form)["__ref"].get<std::int64_t>();
    }

    ScriptedRemote* remote = nullptr;
    std::shared_ptr<Parral::Cross::Export::DelegateCrossFacade> facade;
};

TEST(AdapterPresets, ForcedResultConversions) {
    AdapterBridge bridge;
    auto& c = bridge.converter();
    // Only the exact lower-case text counts as true; "True" and "1" quietly give false and raise
    // no error.
    EXPECT_TRUE(c.StringToValue<CrossBool>("true").Value);
    EXPECT_FALSE(c.StringToValue<CrossBool>("True").Value);
    EXPECT_FALSE(c.StringToValue<CrossBool>("1").Value);
    // A void result ignores its text, so a reply that is not JSON does no harm.
    EXPECT_NO_THROW(c.StringToValue<CrossVoid>("not even json"));
    auto error = c.StringToValue<std::exception_ptr>(
        "{\"Code\":7,\"Msg\":\"m\",\"SdkCode\":107017,\"CodeStack\":\"\"}");
    try {
        // An exception_ptr cannot be inspected directly. It is rethrown to reach the NativeEx and
        // its SdkCode; another type would escape the catch and fail the test.
        std::rethrow_exception(error);
    } catch (const Orrin::Base::NativeEx& e) {
        EXPECT_EQ(e.SdkCode, 107017);
    }
}

TEST(AdapterPresets, LocalDelegatesBecomeReferencedWrappersThatJavaCalls) {
    AdapterBridge bridge;
    std::vector<std::string> heard;
    std::string plain =
        bridge.converter().ValueToString(std::function<void()>([&] { heard.push_back("plain"); }));
    std::string typed =
        bridge.converter().ValueToString(std::function<void(std::string, std::string, std::string)>(
            [&](std::string a, std::string b, std::string c) { heard.push_back(a + b + c); }));
    auto& refs = *bridge.context().ReferenceManager;
    // The wrapper type depends on the signature: a delegate without arguments gets the plain
    // action type, one with three strings the generic type naming each of them.
    EXPECT_EQ(refs.Get(bridge.refOf(plain)).type->name, "Orrin.Adapter.Preset.IEngineAction");
    EXPECT_EQ(refs.Get(bridge.refOf(typed)).type->name,
              "Orrin.Adapter.Preset.EngineAction<string, string, string>");

    auto* local = bridge.remote->local;
    local->Invoke(bridge.refOf(plain), "call", {});
    // Arguments arrive as JSON texts, so a string carries its own quotes: "\"a\"" reaches the
    // delegate as a.
    local->Invoke(bridge.refOf(typed), "call", {"\"a\"", "\"b\"", "\"c\""});
    EXPECT_EQ(heard, (std::vector<std::string>{"plain", "abc"}));
    // A wrong number of arguments and an unknown method name fail with different exceptions, and
    // neither reaches the delegate: heard was already complete before.
    EXPECT_THROW(local->Invoke(bridge.refOf(typed), "call", {"\"a\""}), std::invalid_argument);
    EXPECT_THROW(local->Invoke(bridge.refOf(typed), "action", {}), Parral::Cross::MissingMethodException);

    // Without the presets a plain delegate is registered as a general delegate, still called as "call".
    Bridge bare;
    int calls = 0;
    std::string general = bare.converter().ValueToString(std::function<void()>([&] { ++calls; }));
    bare.remote->local->Invoke(nlohmann::json::parse(general)["__ref"].get<std::int64_t>(), "call", {});
    EXPECT_EQ(calls, 1);
}

TEST(AdapterPresets, JavaCallablesBecomeDelegatesThatInvokeCall) {
    AdapterBridge bridge;
    {
        // The inner block matters: the delegates are destroyed at its end, and only then can the
        // releases be read.
        auto progress = bridge.converter().StringToValue<std::function<void(std::int64_t, std::int64_t)>>(
            "{\"__ref\":31,\"__type\":\"remotePlatform\"}");
        progress(5, 10);
        ASSERT_EQ(bridge.remote->calls.size(), 1u);
        EXPECT_EQ(bridge.remote->calls[0].ref, 31);
        EXPECT_EQ(bridge.remote->calls[0].method, "call");
        EXPECT_EQ(bridge.remote->calls[0].args, (Parral::Cross::ArgTexts{"5", "10"}));

        bridge.remote->replies.push_back("42");
        // The reference is accepted without a "__type" here. The queued text "42" is converted to
        // the int that the delegate returns.
        auto current = bridge.converter().StringToValue<std::function<int()>>("{\"__ref\":32}");
        EXPECT_EQ(current(), 42);
        // A JSON null becomes an empty std::function, so callers have to test it before calling.
        EXPECT_FALSE(bridge.converter().StringToValue<std::function<void()>>("null"));
    }
    std::vector<std::int64_t> released = bridge.remote->releases;
    // Sorted because the order of release does not matter here; locals are destroyed in reverse
    // order, so 32 may well come before 31.
    std::sort(released.begin(), released.end());
    EXPECT_EQ(released, (std::vector<std::int64_t>{31, 32}));  // each callable released once
}

TEST(AdapterPresets, ServiceCallsNameTheirJavaMethods) {
    AdapterBridge bridge;
    auto manager = bridge.facade->GetRemotePresetObject<Orrin::Services::PresetObject::IServiceManager>();
    // This reply makes the service object number 3, and the later observe call must be addressed
    // to that number.
    bridge.remote->replies.push_back("{\"__ref\":3,\"__type\":\"remotePlatform\"}");
    auto notify = manager->GetService<Orrin::Services::INotifyService>("");
    ASSERT_NE(notify, nullptr);
    bridge.remote->replies.push_back("\"id-1\"");
    EXPECT_EQ(notify->Observe([](std::string, std::string, std::string) {}), "id-1");
    const auto& observe = bridge.remote->calls.back();
    EXPECT_EQ(observe.ref, 3);
    EXPECT_EQ(observe.method, "observe");
    auto sent = nlohmann::json::parse(*observe.args.at(0));
    // The callback passed to Observe goes out as a reference marked "engine", an object of this
    // side, whereas references from Java are marked "remotePlatform".
    EXPECT_EQ(sent["__type"], "engine");

    bridge.remote->replies.push_back("{\"__ref\":4}");
    auto pay = manager->GetService<Orrin::Services::IPayService>("qo");
    bridge.remote->replies.push_back("[{\"productId\":\"p\",\"amount\":\"1.99\",\"currency\":\"USD\"}]");
    auto prices = pay->getProductLocalizePrice({"p"});
    // The Java name is not always the C++ name with a small first letter: getProductLocalizePrice
    // is sent as getProductLocalPrice.
    EXPECT_EQ(bridge.remote->calls.back().method, "getProductLocalPrice");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0].Amount, "1.99");
    EXPECT_EQ(prices[0].Currency, "USD");

    bridge.remote->replies.push_back(std::nullopt);
    EXPECT_EQ(pay->CheckUnconsumedOrder("p"), nullptr);  // a null result is a null promise
    bridge.remote->replies.push_back(std::nullopt);
    EXPECT_EQ(manager->GetService<Orrin::Services::IDeviceService>(""), nullptr);  // no such service
}

TEST(AdapterPresets, RecordsTravelUnderTheirJsonNames) {
    AdapterBridge bridge;
    auto& c = bridge.converter();
    // Fields that were not set are still written, with empty or false values. The result is
    // compared as text, so the order of the fields counts as well.
    Orrin::Services::GatewayRequestInfo request;
    request.Body = "b";
    request.ServicePath = "s";
    EXPECT_EQ(c.ValueToString(request),
              "{\"body\":\"b\",\"header\":{},\"servicePath\":\"s\",\"httpPath\":\"\",\"isOneWay\":false}");
    EXPECT_EQ(
        c.ValueToString(Orrin::Services::DownloadError(Orrin::Services::DownloadError::Reason::FAILED, "x")),
        "{\"reason\":1,\"info\":\"x\"}");
    auto area = c.StringToValue<Orrin::Services::SafeRectArea>("{\"left\":1,\"top\":2}");
    EXPECT_EQ(area.Left, 1);
    EXPECT_EQ(area.Top, 2);
    // Inside a record a CrossBool is an object with a Value field, unlike the bare true accepted
    // as a direct result.
    auto tried = c.StringToValue<Orrin::Services::Try<CrossBool, Orrin::Services::DownloadError>>(
        "{\"val\":{\"Value\":true},\"err\":{\"reason\":0,\"info\":\"\"}}");
    EXPECT_TRUE(tried.val.Value);
    // The constructor takes the password first and the account second, while the JSON lists
    // Account first; swapped arguments would still compile.
    EXPECT_EQ(c.ValueToString(Orrin::Services::AccountInfo("pw", "acc")),
              "{\"Account\":\"acc\",\"Password\":\"pw\"}");
}

}  // namespace
