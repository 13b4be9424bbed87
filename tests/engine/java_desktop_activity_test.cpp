/*
 * Talks to a DesktopActivity as a game would: calls name a numeric reference and a method, and
 * arguments and results are JSON text. A call that takes time returns a promise reference;
 * awaiting it with a reference of the game's own makes the answers arrive as messages, which the
 * test takes out with consume. The usual path is therefore find, promise, await, drainFrame.
 * Logins, purchases, scripts and recorded calls are state of the one activity, shared by the
 * services found in it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/java/DesktopActivity.h"

namespace engine::java {
namespace {

using nlohmann::json;

// Quotes and escapes the text as a JSON string, so lit("42") is four characters with its quotes,
// not the number 42.
std::string lit(const std::string& s) {
    return json(s).dump();
}
// Shaped like the references the activity hands out, but marked as the game's side; the activity's
// own carry remotePlatform as their type.
std::string gameRef(std::int64_t id) {
    return "{\"__ref\":" + std::to_string(id) + ",\"__type\":\"engine\"}";
}

class DesktopActivityTest : public ::testing::Test {
  protected:
    DesktopConfig config() {
        DesktopConfig c;
        c.deviceId = "dev-1";
        return c;
    }
    // Returns the bare number out of the JSON reference, which is the form invoke and unref take.
    std::int64_t find(const std::string& service, const std::string& extra = "") {
        Texts r = java.invoke(kServiceManagerRef, "findService", {lit(service), lit(extra)});
        EXPECT_TRUE(r.at(0).has_value()) << service;
        return json::parse(*r.at(0))["__ref"].get<std::int64_t>();
    }
    // The first entry of the answer is the result; an empty optional stands for null.
    std::optional<std::string> call(std::int64_t ref, const std::string& method, Texts args = {}) {
        return java.invoke(ref, method, args).at(0);
    }
    // Gives only the promise's reference. Its outcome is delivered after a separate await on that
    // reference.
    std::int64_t promise(std::int64_t service, const std::string& method, Texts args = {}) {
        return json::parse(*call(service, method, std::move(args)))["__ref"].get<std::int64_t>();
    }
    // Reads until consume has nothing more, which also ends a frame for delayed replies: a reply
    // with delay 2 comes out in the third drain.
    std::vector<JavaMessage> drainFrame() {
        std::vector<JavaMessage> out;
        while (auto m = java.consume()) out.push_back(*m);
        return out;
    }

    // config() runs while the fixture is still being built, so it must not read members of it.
    DesktopActivity java{config()};
};

TEST_F(DesktopActivityTest, FindServiceGivesANewReferenceEachTimeAndNullForUnknownServices) {
    std::int64_t a = find("DeviceService");
    std::int64_t b = find("DeviceService");
    EXPECT_NE(a, b);
    EXPECT_EQ(call(a, "getQoDeviceId"), lit("dev-1"));
    EXPECT_FALSE(java.invoke(kServiceManagerRef, "findService", {lit("NoSuchService"), lit("")}).at(0));
    EXPECT_FALSE(java.invoke(kServiceManagerRef, "findService", {lit("AdService"), lit("")}).at(0));
    // Letting go of one reference leaves the other to the same service working, so each has to be
    // released by itself.
    java.unref(a);
    EXPECT_THROW(call(a, "getQoDeviceId"), JavaException);
    EXPECT_EQ(call(b, "getQoDeviceId"), lit("dev-1"));
}

TEST_F(DesktopActivityTest, UnknownMethodsAndReferencesFail) {
    std::int64_t device = find("DeviceService");
    // Names outside a service's own methods are refused by an exception, not answered with null;
    // the service manager is held to the same rule.
    EXPECT_THROW(call(device, "loadLibrary"), JavaException);
    EXPECT_THROW(call(9999, "anything"), JavaException);
    EXPECT_THROW(call(kServiceManagerRef, "getClass"), JavaException);
}

TEST_F(DesktopActivityTest, PromiseCallsBackOnlyThroughConsumeInOrder) {
    std::int64_t pkg = find("PackageService");
    std::int64_t p = promise(pkg, "getPackageLanguageList");
    call(p, "await", {gameRef(7)});
    std::vector<JavaMessage> frame = drainFrame();
    // One await gives three messages in a fixed order: onSubscribe with a reference from the
    // platform, then the result, then a message of type 2 that releases the game's reference 7.
    ASSERT_EQ(frame.size(), 3u);
    EXPECT_EQ(frame[0].messageType, 1);
    EXPECT_EQ(frame[0].ref, 7);
    EXPECT_EQ(frame[0].funcName, "onSubscribe");
    EXPECT_EQ(json::parse(*frame[0].params.at(0))["__type"], "remotePlatform");
    EXPECT_EQ(frame[1].funcName, "onSuccess");
    EXPECT_EQ(frame[1].params, Texts{json({"zh-cn", "zh-tw", "en", "ko"}).dump()});
    EXPECT_EQ(frame[2].messageType, 2);
    EXPECT_EQ(frame[2].ref, 7);
    EXPECT_TRUE(drainFrame().empty());
}

TEST_F(DesktopActivityTest, ScriptedRepliesReplaceResultsFailOrDelay) {
    std::int64_t pkg = find("PackageService");
    // A scripted reply is a result, an error and a delay, kept under service and method. It stands
    // in for the built-in answer until the scripts are cleared.
    java.script("PackageService", "getRetailId", {lit("42"), std::nullopt, 0});
    EXPECT_EQ(call(pkg, "getRetailId"), lit("42"));
    // A direct call has no callback to report to, so a scripted error is thrown; on a promise the
    // same kind of error arrives as onError.
    java.script("PackageService", "getAppKey", {std::nullopt, JavaError{5, "boom", 6, "s"}, 0});
    EXPECT_THROW(call(pkg, "getAppKey"), JavaException);

    // The delay of 2 holds back the outcome but not onSubscribe: the first drain has one message,
    // the second none, the third the error and the release.
    java.script("PackageService", "initializeSDK", {std::nullopt, JavaError{1001, "timeout", 0, ""}, 2});
    call(promise(pkg, "initializeSDK"), "await", {gameRef(3)});
    EXPECT_EQ(drainFrame().size(), 1u);  // only onSubscribe
    EXPECT_TRUE(drainFrame().empty());
    std::vector<JavaMessage> late = drainFrame();
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(late[0].funcName, "onError");
    EXPECT_EQ(json::parse(*late[0].params.at(0))["Code"], 1001);
    EXPECT_EQ(late[1].messageType, 2);

    java.clearScripts();
    // The built-in answer is back in place of the scripted 42.
    EXPECT_EQ(call(pkg, "getRetailId"), lit("1"));
}

TEST_F(DesktopActivityTest, CancelBeforeDeliveryDropsTheResultAndReleasesTheAwaiter) {
    std::int64_t ad = find("AdService", "facebook");
    call(promise(ad, "show", {lit("video")}), "await", {gameRef(4)});
    std::vector<JavaMessage> first = drainFrame();
    ASSERT_EQ(first.size(), 1u);
    // The reference passed to onSubscribe is the handle for cancelling. It has to be picked up
    // here, as the ad's result is not in this frame yet.
    std::int64_t cancel = json::parse(*first[0].params.at(0))["__ref"].get<std::int64_t>();
    EXPECT_EQ(call(cancel, "isCanceled"), "false");
    call(cancel, "cancel");
    EXPECT_EQ(call(cancel, "isCanceled"), "true");
    std::vector<JavaMessage> rest = drainFrame();
    // After a cancel neither onSuccess nor onError comes, but the release still does; without it
    // the game would keep its awaiter for good.
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(rest[0].messageType, 2);
    EXPECT_TRUE(drainFrame().empty());
}

TEST_F(DesktopActivityTest, TestStorePurchaseOutcomes) {
    std::int64_t pay = find("PayService", "teststore");
    const std::string product = json{{"ProductId", "gem_1"}, {"ProductName", "Gems"}}.dump();
    struct Case {
        PurchaseOutcome outcome;
        const char* callback;
        int code;
    };
    for (Case c :
         {Case{PurchaseOutcome::Approve, "onSuccess", 0}, Case{PurchaseOutcome::Cancel, "onError", 107017},
          Case{PurchaseOutcome::Fail, "onError", 107001}}) {
        // Applies to the next purchase, so it has to be set before pay is called.
        java.setNextPurchase(c.outcome);
        call(promise(pay, "pay", {product, "{}", "{\"orderNo\":\"A1\"}"}), "await", {gameRef(1)});
        std::vector<JavaMessage> m = drainFrame();
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[1].funcName, c.callback);
        // Entry 0 is onSubscribe, so the outcome is at 1. An approved purchase has code 0 here and
        // skips the check of the error code.
        if (c.code) {
            EXPECT_EQ(json::parse(*m[1].params.at(0))["SdkCode"], c.code);
        }
    }
    // All three purchases were for gem_1, so a single entry shows that the cancelled and the
    // failed one left nothing behind.
    EXPECT_EQ(java.unconsumedProducts(), std::vector<std::string>{"gem_1"});
    EXPECT_EQ(java.purchases().at(0).payload, "{\"orderNo\":\"A1\"}");

    // A pending purchase settles only when the store is told.
    java.setNextPurchase(PurchaseOutcome::Pending);
    call(promise(pay, "pay", {json{{"ProductId", "gem_2"}}.dump(), "{}", "{}"}), "await", {gameRef(2)});
    EXPECT_EQ(drainFrame().size(), 1u);
    EXPECT_TRUE(java.settlePendingPurchase(PurchaseOutcome::Approve));
    // Its onSubscribe came out in the earlier drain, so the outcome is now the first message.
    EXPECT_EQ(drainFrame().at(0).funcName, "onSuccess");
    // The purchase was settled above and no other is waiting, so there is nothing to settle.
    EXPECT_FALSE(java.settlePendingPurchase(PurchaseOutcome::Approve));

    call(promise(pay, "checkUnconsumedOrder", {lit("gem_2")}), "await", {gameRef(3)});
    EXPECT_EQ(drainFrame().at(1).params, Texts{"true"});
    call(promise(pay, "consumeOrder", {lit("gem_2")}), "await", {gameRef(3)});
    EXPECT_EQ(drainFrame().at(1).funcName, "onSuccess");
    // An order can be consumed once: the first call removes gem_2, the second finds nothing and
    // fails, and only one consumption is recorded.
    call(promise(pay, "consumeOrder", {lit("gem_2")}), "await", {gameRef(3)});
    EXPECT_EQ(drainFrame().at(1).funcName, "onError");
    EXPECT_EQ(java.consumedOrders().size(), 1u);
}

TEST_F(DesktopActivityTest, DeviceLoginGivesATokenAndEveryCallIsRecorded) {
    std::int64_t account = find("AccountService");
    // Nobody has logged in yet, so there is no token to log in with and the expired code comes
    // back.
    call(promise(account, "tokenLogin"), "await", {gameRef(1)});
    EXPECT_EQ(json::parse(*drainFrame().at(1).params.at(0))["Code"], kTokenExpiredCode);
    EXPECT_FALSE(call(account, "getUserToken"));

    std::int64_t login = find("LoginService", "device");
    call(promise(login, "login"), "await", {gameRef(2)});
    EXPECT_EQ(drainFrame().at(1).params, Texts{lit("device")});
    // The login went through another service, yet the account service knows its token and type:
    // both live in the activity.
    EXPECT_EQ(call(account, "getUserToken"), lit(java.userToken()));
    EXPECT_EQ(java.userToken().size(), 32u);
    EXPECT_EQ(call(account, "getCurrentLoginType"), lit("device"));

    std::int64_t monitor = find("MonitorService", "appsflyer");
    call(monitor, "doMonitor", {lit("af_guide"), lit("t1"), "{\"step\":1}"});
    ASSERT_EQ(java.events().size(), 1u);
    // Events and calls are filed under the service name and the extra it was found with, joined by
    // a slash.
    EXPECT_EQ(java.events()[0].channel, "MonitorService/appsflyer");
    EXPECT_EQ(java.events()[0].data, "{\"step\":1}");
    auto calls = java.callsTo("MonitorService/appsflyer");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "doMonitor");
    EXPECT_EQ(calls[0].args.at(1), lit("t1"));
}

TEST(DesktopActivityDeviceId, IsStableAcrossInstances) {
    // No configuration is given here, so the identifier is the activity's own choice, and two
    // instances must arrive at the same one.
    DesktopActivity a, b;
    EXPECT_EQ(a.deviceId(), b.deviceId());
    EXPECT_EQ(a.deviceId().size(), 32u);
}

}  // namespace
}  // namespace engine::java
