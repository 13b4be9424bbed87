// The publisher adapter against the in-process Java side: start-up and login road, stored login,
// protected token, analytics payloads, purchases and device data.
#include <gtest/gtest.h>

#include <optional>

#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_RECHARGE_ITEM.pb.h"
#include "login/CavoSDK.h"
#include "login/GameLoggerSys.h"
#include "login/GameSDKImp.h"
#include "login/LoginFixture.h"
#include "login/SdkScript.h"
#include "model/AreaHooks.h"

namespace {

using engine::java::AnalyticsEvent;
using nlohmann::json;

// Runs the publisher adapter against the recorded Java side that the login fixture supplies. A
// test prepares settings or scripted Java answers first, then calls start(), and reads the outcome
// from what was recorded: analytics events, stored values, message boxes, purchases and pending
// HTTP requests. Preparation that start-up reads must come before start(), because the login has
// already run when it returns.
class SdkAdapterTest : public logintest::LoginFixture {
  protected:
    // The cast to a reference throws std::bad_cast when the channel holds another kind of adapter,
    // so a wrong adapter fails the test at once instead of giving a null pointer. The channel must
    // exist, so this is called after start().
    CavoSDK& sdk() { return dynamic_cast<CavoSDK&>(channel->sdker()); }
    void start() {
        startManagers();
        // The login road needs frames to run. Callers rely on it having settled here, either in a
        // login or in an error box.
        frames(5);
    }
    std::vector<AnalyticsEvent> eventsOn(const std::string& channelName) const {
        std::vector<AnalyticsEvent> out;
        // The name has to match exactly, and the events keep the order they were raised in, so
        // tests may index the result.
        for (const auto& e : java.events())
            if (e.channel == channelName) out.push_back(e);
        return out;
    }
    // The custom event of that id, as the monitor service received it.
    std::optional<json> customEvent(const std::string& id) const {
        // Returns the first match, so if an id was raised twice the oldest payload is seen. Each
        // event on this channel is parsed before its name is checked, so all of them must carry
        // valid JSON.
        for (const auto& e : eventsOn("MonitorService/cavo")) {
            json payload = json::parse(e.data);
            // The payload is not const, so a missing "data" or "event_id" reads as null and simply
            // fails to match.
            if (e.name == "qo_extension" && payload["data"]["event_id"] == id) return payload;
        }
        return std::nullopt;
    }
};

TEST_F(SdkAdapterTest, FirstStartRunsTheDeviceLoginAndKeepsTheTokenProtected) {
    start();
    // Fatal on purpose: the checks below on the token and the stored type mean nothing without a
    // login.
    ASSERT_TRUE(sdk().isLogined);
    EXPECT_FALSE(sdk().waiteLoinging);
    EXPECT_EQ(channel->getChannelCode(), "1");
    const std::string token = java.userToken();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(channel->getOpenId(), token);
    EXPECT_EQ(settings.store().getString(LoginStore::kLastLoginType), "device");
    // The token belongs in the protected store only. The next check proves that the plain settings
    // never got the key, while the login type above may stay there in the open.
    EXPECT_EQ(secrets.store().Get(LoginStore::kLastLoginToken), token);
    EXPECT_FALSE(settings.store().hasKey(LoginStore::kLastLoginToken));
    EXPECT_EQ(java.engineLanguage(), "zh-cn");
    // The SDK login raised its events, and the channel request followed.
    EXPECT_TRUE(customEvent("event_104"));
    EXPECT_TRUE(customEvent("event_105"));
    ASSERT_EQ(http->pending.size(), 1u);
    // The token must not leak into any log line. The line is printed on failure to show which call
    // wrote it.
    for (const auto& line : logLines()) EXPECT_EQ(line.find(token), std::string::npos) << line;
}

TEST_F(SdkAdapterTest, AStoredLoginTypeTriesTheTokenLoginFirst) {
    // Stored before start(), as the adapter picks its login from this value while starting.
    settings.store().setString(LoginStore::kLastLoginType, "facebook");
    // The scripted answer is the text "null" as the result with no error beside it, and the
    // adapter takes that as a successful token login.
    java.script("AccountService", "tokenLogin", {std::string("null"), std::nullopt, 0});
    start();
    EXPECT_TRUE(sdk().isLogined);
    EXPECT_FALSE(customEvent("event_104"));  // no typed login ran
    // A token login leaves the stored type alone, where the first start without one stored
    // "device".
    EXPECT_EQ(settings.store().getString(LoginStore::kLastLoginType), "facebook");
}

TEST_F(SdkAdapterTest, AStaleTokenFallsBackToTheTypedLoginOfTheStoredType) {
    settings.store().setString(LoginStore::kLastLoginType, "facebook");
    // Here the result is absent and an error is given. Its code, kTokenInvalid, is what sends the
    // adapter on to the typed login.
    java.script("AccountService", "tokenLogin",
                {std::nullopt, engine::java::JavaError{CavoSDK::kTokenInvalid, "invalid", 0, ""}, 0});
    start();
    // event_104 appears when a typed login runs, so it proves the fallback; the token login test
    // above relies on its absence.
    EXPECT_TRUE(customEvent("event_104"));
    // The desktop has no "facebook" login: the typed login fails and offers the retry.
    EXPECT_FALSE(sdk().isLogined);
    // The adapter stays in its waiting state after the failure, since the retry now depends on the
    // player.
    EXPECT_TRUE(sdk().waiteLoinging);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().text, "登陸失敗，檢查網絡后請重試！");
}

TEST_F(SdkAdapterTest, AFailedInitialisationWaitsForTheRetryButton) {
    // Scripted before start(), because the initialisation is the first step of the road and the
    // login comes after it.
    java.script("PackageService", "initializeSDK",
                {std::nullopt, engine::java::JavaError{500, "offline", 0, ""}, 0});
    start();
    EXPECT_FALSE(sdk().isLogined);
    // A failed initialisation stops the whole road: no login, no channel request, and the channel
    // code stays "0" until a later attempt succeeds.
    EXPECT_TRUE(http->pending.empty());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "SDK初始化失敗，檢查網絡后請重試！");
    EXPECT_EQ(channel->getChannelCode(), "0");
    EXPECT_TRUE(logHas("Cavo onSDKInitError========offline 500"));
    // The scripted failure has to go before the button is pressed, so that the retry meets the
    // normal answer.
    java.clearScripts();
    // Calling the box's action stands for the press. The road then runs on to the same end as an
    // undisturbed start: logged in, channel code "1" and one pending request.
    ui->boxes[0].action();
    frames(5);
    EXPECT_TRUE(sdk().isLogined);
    EXPECT_EQ(channel->getChannelCode(), "1");
    EXPECT_EQ(http->pending.size(), 1u);
}

TEST_F(SdkAdapterTest, LogOutForgetsTheLoginAndTheToken) {
    start();
    // Logging out empties the protected token, but the login type still reads "device", so a later
    // login has a type to use.
    channel->LogOut();
    EXPECT_FALSE(sdk().isLogined);
    EXPECT_EQ(settings.store().getString(LoginStore::kLastLoginType), "device");
    EXPECT_EQ(secrets.store().Get(LoginStore::kLastLoginToken), "");
    EXPECT_EQ(sdk().getLastLoginType(), "device");
}

TEST_F(SdkAdapterTest, CustomEventsCarryThePayloadToTheMonitorService) {
    start();
    // One event with data and one without, to compare the two payload shapes.
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_109, "0", json{{"guideId", "3"}});
    GameLoggerSys::LogEvent(GameLoggerSys::EvnetType::event_123, "0");
    auto withData = customEvent("event_109");
    ASSERT_TRUE(withData);
    EXPECT_EQ((*withData)["isRepeat"], 1);
    const json& inner = (*withData)["data"];
    EXPECT_EQ(inner["msg_tag"], "vell_custom_event");
    EXPECT_EQ(inner["device_id"], "device-7");
    // The time travels as text, so its type is checked before it is converted; std::stoll is used
    // because it holds 64 bits on every platform.
    ASSERT_TRUE(inner["client_time"].is_string());
    EXPECT_GT(std::stoll(inner["client_time"].get<std::string>()), 1'600'000'000);
    // The event data is JSON packed as a string inside the JSON payload, so it needs a second
    // parse. The caller's guideId and an added role_id share that inner object.
    ASSERT_TRUE(inner["event_data"].is_string());
    const json eventData = json::parse(inner["event_data"].get<std::string>());
    EXPECT_EQ(eventData["guideId"], "3");
    EXPECT_EQ(eventData["role_id"], "0");
    auto plain = customEvent("event_123");
    ASSERT_TRUE(plain);
    // Without data the key is left out altogether; it is not sent as null or as an empty string.
    EXPECT_FALSE((*plain)["data"].contains("event_data"));
}

TEST_F(SdkAdapterTest, RoleAndAttributionEvents) {
    start();
    // The three calls cover the three forms of the extra argument: an empty list gives an empty
    // string, {"7", "8"} gives "7,8", and no list at all leaves the key out.
    GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleLogin, std::vector<std::string>{});
    GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleLevelUp, std::vector<std::string>{"7", "8"});
    GameLoggerSys::LogToSDKEvent(GameLoggerSys::EvnetType::roleCreate, std::nullopt);
    GameLoggerSys::LogToAppsflyer(GameLoggerSys::AppsflyerEvnetType::af_purchase_start, json{{"k", "v"}});
    const auto roles = eventsOn("EventService");
    // Exactly three also shows that start() raises nothing on this channel. The indexes below
    // follow the order of the calls.
    ASSERT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles[0].name, "roleLogin");
    EXPECT_EQ(json::parse(roles[0].data)["extra"], "");
    EXPECT_FALSE(json::parse(roles[0].data).contains("serverId"));  // no server chosen yet
    EXPECT_EQ(json::parse(roles[1].data)["extra"], "7,8");
    EXPECT_FALSE(json::parse(roles[2].data).contains("extra"));
    const auto af = eventsOn("MonitorService/appsflyer");
    ASSERT_EQ(af.size(), 1u);
    EXPECT_EQ(af[0].name, "af_purchase_start");
    EXPECT_EQ(json::parse(af[0].data)["k"], "v");
}

TEST_F(SdkAdapterTest, DeviceDataAndCutOuts) {
    // The diagonal of 1080 by 1920 is about 2203 pixels, and 2203 / 400 gives the 5.5 inches.
    engine.engine().device().setScreenSize(1080, 1920);
    engine.engine().device().setDpi(400);  // a phone: about 5.5 inches
    start();
    const auto info = channel->getClientInfo();
    EXPECT_EQ(info.deviceid(), "device-7");
    EXPECT_EQ(info.devicetype(), "desktop");
    EXPECT_EQ(info.deviceos(), "linux");
    EXPECT_EQ(info.appkey(), "desktop");
    EXPECT_EQ(sdk().notchHeight(), 0);  // the desktop's safe area has no inset
    channel->sdker().CopyToClipboard("id 42");
    EXPECT_EQ(java.clipboard(), "id 42");
    GameSDKImp::Shake();  // the desktop records the vibration
    EXPECT_EQ(engine.engine().device().vibrations(),
              std::vector<std::chrono::milliseconds>{engine::runtime::Device::kHandheldPulse});
    // The callback may be null, as the list is also the return value.
    EXPECT_EQ(sdk().getPackageLanguageList(nullptr), (std::vector<std::string>{"zh-cn", "zh-tw"}));
}

// Puts its own Java activity, one with cut-outs, in place of the fixture's. Results on the Java
// side must therefore be read from the notched member, since the fixture's activity is no longer
// the current one.
class CutOutTest : public logintest::LoginFixture {
  protected:
    // The managers started on a phone of about 5.5 inches whose safe area leaves 100 pixels at the top
    // and 50 at the bottom.
    void startOnANotchedPhone() {
        engine::java::DesktopConfig config = logintest::desktopConfig();
        config.safeTop = 100;
        config.safeBottom = 50;
        // Built in a member because setCurrentActivity takes its address, and the activity has to
        // outlive this method. Both this and the screen size are set before the managers start.
        notched.emplace(config);
        engine::java::setCurrentActivity(&*notched);
        engine.engine().device().setScreenSize(1080, 1920);
        engine.engine().device().setDpi(400);
        startManagers();
        frames(5);
    }
    std::optional<engine::java::DesktopActivity> notched;
};

TEST_F(CutOutTest, TheSafeAreaInDesignUnitsAndNoneOnATablet) {
    startOnANotchedPhone();
    // 100 pixels at the top become 69 design units and 50 at the bottom become 34, a ratio of
    // about 0.69 for both. GameSDKImp passes on the adapter's figure on a phone.
    EXPECT_EQ(channel->sdker().notchHeight(), 69);
    EXPECT_EQ(channel->sdker().notchBottom(), 34);
    EXPECT_EQ(GameSDKImp::getNotchTopHeight(), 69);
    // The density changes after start-up and the heights follow, so the tablet check is made on
    // each call and not kept from the start.
    engine.engine().device().setDpi(150);  // about 14.7 inches: a tablet
    EXPECT_EQ(GameSDKImp::getNotchTopHeight(), 0);
    EXPECT_EQ(GameSDKImp::getNotchBottomHeight(), 0);
    // Quit while the notched activity still exists: it is a member of this class, so it is
    // destroyed before the members of the base fixture.
    engine.engine().quit();
}

// A script's device operations: the clipboard and the vibration reach the device, and the cut-out
// heights are the adapter's on a phone and none on a tablet.
TEST_F(CutOutTest, AScriptReachesTheDeviceOperations) {
    namespace es = engine::script;
    startOnANotchedPhone();
    es::LuaState env;
    es::bindClass<GameSDKImp>(env);
    // Evaluates a Lua expression and returns its text. The value goes through tostring, so numbers
    // and booleans are compared as "69" or "false". The string is copied out before the stack is
    // cleared, because Lua's pointer is only good while the value is held.
    auto seen = [&](const char* code) {
        EXPECT_TRUE(env.run(std::string("seen = tostring(") + code + ")", "fix")) << env.lastError();
        lua_getglobal(env.raw(), "seen");
        std::string out = lua_tostring(env.raw(), -1);
        lua_settop(env.raw(), 0);
        return out;
    };
    ASSERT_TRUE(env.run("GameSDKImp.CopyToClipboard('id 42') GameSDKImp.Shake()", "fix")) << env.lastError();
    EXPECT_EQ(notched->clipboard(), "id 42");
    EXPECT_EQ(engine.engine().device().vibrations(),
              std::vector<std::chrono::milliseconds>{engine::runtime::Device::kHandheldPulse});
    EXPECT_EQ(seen("GameSDKImp.getNotchTopHeight()"), "69");
    EXPECT_EQ(seen("GameSDKImp.checkInIpad()"), "false");
    // Lua's "and" yields its second operand when the first is true, so "true" needs both answers
    // to hold.
    EXPECT_EQ(seen("GameSDKImp.hasNotchInScreen() and GameSDKImp.hasWriteAuthority()"), "true");
    // Read without parentheses: it is bound as a value. A function here would print as its
    // address, not as "false".
    EXPECT_EQ(seen("GameSDKImp.hasInIphone"), "false");
    engine.engine().device().setDpi(150);  // a tablet
    EXPECT_EQ(seen("GameSDKImp.checkInIpad()"), "true");
    EXPECT_EQ(seen("GameSDKImp.getNotchTopHeight() + GameSDKImp.getNotchBottomHeight()"), "0");
    engine.engine().quit();
}

// Adds the two table rows a purchase looks up. Item 50001 points through its recharge id to row
// 501, which holds the store product "pack.small" and the amount 600. The tests pass only the item
// id, so both rows must be in place.
class PurchaseTest : public SdkAdapterTest {
  protected:
    PurchaseTest() {
        vellGameData::TC_RECHARGE price;
        price.set_id(501);
        price.set_mark("pack.small");
        price.set_amount(600);
        vell::test::putRows<vellGameData::TC_RECHARGE_ARRAY>(price);
        vellGameData::TC_RECHARGE_ITEM item;
        item.set_id(50001);
        item.set_recharge_id(501);
        vell::test::putRows<vellGameData::TC_RECHARGE_ITEM_ARRAY>(item);
    }
};

TEST_F(PurchaseTest, OrderCheckPaymentAndConsumption) {
    start();
    // The hooks supply the VIP figures as numbers; the event carries them as the strings "3" and
    // "1250".
    AreaHooks::current().vipLevel = [] { return 3; };
    AreaHooks::current().vipExp = [] { return 1250; };
    int success = 0, faile = 0;
    // Nothing has been bought yet, so no order is waiting and the first callback runs.
    channel->CheckConsumeOrder(
        50001, [&] { ++success; }, [&] { ++faile; });
    frames(3);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(faile, 0);

    channel->Pay("SRV-1", 50001);
    frames(3);
    // The product id shows the lookup from item 50001 through row 501 to its mark. The order
    // number travels with the purchase as a JSON payload.
    ASSERT_EQ(java.purchases().size(), 1u);
    EXPECT_EQ(java.purchases()[0].productId, "pack.small");
    EXPECT_EQ(json::parse(java.purchases()[0].payload), (json{{"orderNo", "SRV-1"}}));
    const auto af = eventsOn("MonitorService/appsflyer");
    ASSERT_EQ(af.size(), 1u);
    EXPECT_EQ(af[0].name, "af_purchase");
    const json data = json::parse(af[0].data);
    EXPECT_EQ(data["af_order_id"], "SRV-1");
    EXPECT_EQ(data["af_viplevel"], "3");
    EXPECT_EQ(data["af_vipExp"], "1250");
    // The table amount of 600 is reported as 6.0, so it is divided by 100 on the way.
    EXPECT_EQ(data["revenue"], 6.0);
    EXPECT_EQ(data["af_currency"], "CNY");
    // A search from the end limited to position 0 is a starts-with test: the content id begins
    // with the item id and a comma, and what follows is left open.
    EXPECT_EQ(data["af_content_id"].get<std::string>().rfind("50001,", 0), 0u);

    // Paid and not consumed: the check runs the second callback only.
    channel->CheckConsumeOrder(
        50001, [&] { ++success; }, [&] { ++faile; });
    frames(3);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(faile, 1);
    int consumed = 0;
    // The failure callback is empty here; a successful consumption needs only the first.
    channel->ConsumeOrder(50001, [&] { ++consumed; }, {});
    frames(3);
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(java.consumedOrders().size(), 1u);
}

TEST_F(SdkAdapterTest, TheCustomerServicePageCarriesTheVipLevelAndExperience) {
    start();
    AreaHooks::current().vipLevel = [] { return 3; };
    AreaHooks::current().vipExp = [] { return 1250; };
    channel->sdker().showStaffWindow();
    frames(2);
    const auto calls = java.callsTo("FAQService");
    // Exactly one call, as the arguments are read from the first entry. "Recharge" is filled from
    // the VIP experience hook, not from a purchase total.
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_FALSE(calls[0].args.empty());
    const json info = json::parse(*calls[0].args[0]);
    EXPECT_EQ(info["Vip"], "3");
    EXPECT_EQ(info["Recharge"], "1250");
}

TEST_F(PurchaseTest, CancelledAndFailedPayments) {
    start();
    // The outcome is set before each payment. A cancel is the player's own choice and shows no
    // box, while a failure shows one; both still raise an attribution event of their own.
    java.setNextPurchase(engine::java::PurchaseOutcome::Cancel);
    channel->Pay("SRV-2", 50001);
    frames(3);
    EXPECT_TRUE(ui->boxes.empty());
    java.setNextPurchase(engine::java::PurchaseOutcome::Fail);
    channel->Pay("SRV-3", 50001);
    frames(3);
    // One box in total after both payments, so it can only come from the failed one.
    EXPECT_EQ(ui->boxes.size(), 1u);
    const auto af = eventsOn("MonitorService/appsflyer");
    ASSERT_EQ(af.size(), 2u);
    EXPECT_EQ(af[0].name, "af_purchase_cancel");
    EXPECT_EQ(af[1].name, "af_purchase_failed");
}

}  // namespace
