// The local test adapter, the purchase stubs and the settings they read.
#include <gtest/gtest.h>

#include "core/Language.h"
#include "login/BasicPaySDK.h"
#include "login/GameLoggerSys.h"
#include "login/LocalTestSDK.h"
#include "login/LoginFixture.h"
#include "login/SdkScript.h"

namespace {

// Adds nothing to the login fixture. Most tests here put an adapter straight on the root object
// and call it directly, without the managers' start-up road.
class TestAdapterTest : public logintest::LoginFixture {};

TEST_F(TestAdapterTest, TheTestLoginKeepsItsOpenIdForTheNextStart) {
    // The first adapter of two: it starts without a token, sends a login and is destroyed, and the
    // second must then find the open id again.
    auto& first = root->addComponent<LocalTestSDK>();
    EXPECT_EQ(first.getChannelName(), "本地测试");
    EXPECT_TRUE(first.getToken().empty());
    first.gameServerURL("http://srv.test");
    first.Login();  // not logged in: the local login window
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"showLogin"}));

    // The request is left unanswered, yet the open id is found later, so it is stored when the
    // login is sent and not when the server replies.
    first.LoginToGameServer(LoginStore::testOpenId("alice"));
    frames(1);
    ASSERT_EQ(http->pending.size(), 1u);
    EXPECT_EQ(pendingPath(), "http://srv.test/user/login");
    first.destroy();
    frames(1);

    // Reopening the settings makes the next adapter read what was really stored, not values left
    // in memory.
    settings.reopen();
    auto& next = root->addComponent<LocalTestSDK>();
    EXPECT_EQ(next.getToken(), "alice");  // no prefix configured
    int granted = 0;
    // The advertisement and both order calls have no service behind them here and run their first
    // callback directly, hence three grants.
    next.showAD([&] { ++granted; }, {});
    next.CheckConsumeOrder(1, [&] { ++granted; }, {});
    next.ConsumeOrder(1, [&] { ++granted; }, {});
    EXPECT_EQ(granted, 3);
}

TEST_F(TestAdapterTest, TheTestPasswordAndPrefixAreSettings) {
    EXPECT_FALSE(LoginStore::isTestPassword(""));  // none configured: nothing passes
    EXPECT_FALSE(LoginStore::isTestPassword("123456"));
    settings.store().setString(LoginStore::kTestPassword, "246810");
    settings.store().setString(LoginStore::kTestOpenIdPrefix, "testid_");
    EXPECT_TRUE(LoginStore::isTestPassword("246810"));
    // A shorter beginning of the password is refused: the whole text has to match.
    EXPECT_FALSE(LoginStore::isTestPassword("24681"));
    EXPECT_EQ(LoginStore::testOpenId("bob"), "testid_bob");
}

TEST_F(TestAdapterTest, ThePurchaseClientTakesItsKeysFromTheSettings) {
    // Both keys are stored before the component is added, because the client takes them over from
    // the settings when it comes up.
    settings.store().setString(LoginStore::kIapAppId, "1234567890");
    settings.store().setString(LoginStore::kIapAppKey, "0123456789abcdef0123456789abcdef");
    auto& client = root->addComponent<IAPSDKClient>();
    frames(1);
    EXPECT_EQ(IAPSDKClient::instance(), &client);
    // The derived client and the base class report the same object, so code that knows only the
    // base reaches this client.
    EXPECT_EQ(BasicPaySDK::Instance(), &client);
    EXPECT_EQ(client.appID, "1234567890");
    EXPECT_EQ(client.channelCode(), 0);
    // Half of the key is searched for, so a log line that cuts the key short after that half is
    // caught as well.
    EXPECT_FALSE(logHas("0123456789abcdef"));
    client.destroy();
    frames(1);
    // The instance pointer is cleared once the client is destroyed and a frame has passed, so it
    // does not dangle.
    EXPECT_EQ(IAPSDKClient::instance(), nullptr);
}

TEST_F(TestAdapterTest, TheLanguageReachesThePlatformSdk) {
    // The platform SDK has to be running before the changes of language, as each one is passed on
    // to it at once.
    startManagers();
    frames(5);
    vell::core::Language::setLanguage(vell::core::LanguageType::EN);
    EXPECT_EQ(java.engineLanguage(), "en");
    vell::core::Language::setLanguage(vell::core::LanguageType::HK);
    EXPECT_EQ(java.engineLanguage(), "zh-tw");
    // The language is set through static calls, so it is put back for whatever runs next in the
    // same process.
    vell::core::Language::setLanguage(vell::core::LanguageType::CN);
}

// The base adapter's neutral defaults, seen through the test adapter that keeps them.
TEST_F(TestAdapterTest, TheBaseDefaults) {
    auto& sdk = root->addComponent<LocalTestSDK>();
    // Both setters write one shared base address, and each getter adds its own path. Setting the
    // create address to a.test changes the login address, and setting the login address to b.test
    // then changes the create address.
    sdk.gameCreateRolerServerURL("http://a.test");
    EXPECT_EQ(sdk.gameServerURL(), "http://a.test/user/login");
    sdk.gameServerURL("http://b.test");
    EXPECT_EQ(sdk.gameCreateRolerServerURL(), "http://b.test/user/rename");

    // The token is set by hand and the success call marks the adapter as logged in, which takes
    // the place of a real login.
    sdk._token = "tok-1";
    sdk.LoginSucess();
    ASSERT_TRUE(sdk.isLogined);
    sdk.Login();  // logged in: straight to the HTTP login with the stored token
    frames(1);
    ASSERT_EQ(http->pending.size(), 1u);
    EXPECT_EQ(pendingPath(), "http://b.test/user/login");
    EXPECT_EQ(pendingQuery("openId"), "tok-1");
    EXPECT_TRUE(ui->calls.empty());

    EXPECT_FALSE(sdk.userName());
    EXPECT_FALSE(sdk.userId());
    EXPECT_FALSE(sdk.getBindingList(nullptr));
    int lists = 0;
    // An empty list adds 1 and any other adds 100, so a total of 1 proves a single call with an
    // empty list. With a null callback, as above, the method just returns a false value.
    sdk.getBindingList([&](const std::vector<std::string>& l) { lists += l.empty() ? 1 : 100; });
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(sdk.getPackageLanguageList(nullptr), (std::vector<std::string>{"zh-cn", "zh-tw"}));
    sdk.LogEvent("event_109", "0", nlohmann::json{{"guideId", "1"}});
    EXPECT_TRUE(java.events().empty());  // the base only logs custom events
    EXPECT_TRUE(logHas(R"("msg_tag":"vell_user_action")"));

    // Only the exact codes "2" and "3" count as a store. "23" and "2a" begin with a store digit
    // and still fail, so the whole text is compared.
    const std::pair<const char*, bool> codes[] = {{"2", true},   {"3", true},   {"1", false}, {"0", false},
                                                  {"23", false}, {"2a", false}, {"", false}};
    ChannelInfo review;
    review.verifyStatus = true;
    for (const auto& [code, store] : codes) {
        sdk.channelCode(code);
        // Without a channel configuration the verify status is false for every code. With one that
        // sets the flag it is true only for a store code, so both conditions are needed.
        sdk.channelConfig(std::nullopt);
        EXPECT_EQ(sdk.isAppStore(), store) << code;
        EXPECT_FALSE(sdk.isAppStoreVerifyStatus()) << code;
        sdk.channelConfig(review);
        EXPECT_EQ(sdk.isAppStoreVerifyStatus(), store) << code;
    }
}

TEST(GameLoggerSysTest, WireNames) {
    using L = GameLoggerSys;
    EXPECT_EQ(L::nameOf(L::EvnetType::event_102), "event_102");
    EXPECT_EQ(L::nameOf(L::EvnetType::roleviplvup), "roleviplvup");
    EXPECT_EQ(L::nameOf(L::EvnetType::event_112), "event_112");  // listed after event_113
    EXPECT_EQ(L::nameOf(L::EvnetType::event_123), "event_123");
    // The position in the list, 24 here, has no fixed relation to the number in the name, so names
    // have to follow the listed order and cannot be computed from the value.
    EXPECT_EQ(static_cast<int>(L::EvnetType::event_123), 24);
    EXPECT_EQ(L::nameOf(L::AppsflyerEvnetType::af_createroler), "af_createroler");
    EXPECT_EQ(L::eventOf("roleCreate"), L::EvnetType::roleCreate);
    EXPECT_EQ(L::appsflyerOf("af_purchase"), L::AppsflyerEvnetType::af_purchase);
    // An unknown name gives an empty result, not a default event.
    EXPECT_FALSE(L::eventOf("event_999"));
}

}  // namespace

namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesOpen) {
    const std::pair<const char*, bool> cases[] = {{"https://store.test/app?x=1", true},
                                                  {"HTTP://store.test", true},
                                                  {"http://", false},
                                                  {"https:", false},
                                                  {"ftp://store.test", false},
                                                  {"file:///etc/passwd", false},
                                                  {"javascript:alert(1)", false},
                                                  {" https://store.test", false},
                                                  {"", false}};
    for (const auto& [url, web] : cases) EXPECT_EQ(isWebAddress(url), web) << url;
}

}  // namespace

namespace {

// The adapters the game never makes, made by a script: each starts as a component of its own, the
// purchase stubs becoming the last initialised instance, and the test adapter answers, as any adapter
// by default, that the screen has no cut-out.
TEST_F(TestAdapterTest, AScriptMakesTheAdaptersTheGameNeverMakes) {
    namespace es = engine::script;
    es::LuaState env;
    es::bindClasses(env, login::script::SdkClasses{});
    // The results are kept as Lua globals, which lets the checks below fetch them and keeps the
    // adapters referenced by the script state meanwhile.
    ASSERT_TRUE(env.run(R"(
        notch = LocalTestSDK():isNotchScreen()
        pay = BasicPaySDK()
        iap = IAPSDKClient()
    )",
                        "fix"))
        << env.lastError();
    // The components start in the next frame, so started() and the instance pointers are checked
    // only after it.
    frames(1);
    lua_State* L = env.raw();
    lua_getglobal(L, "notch");
    // Lua also converts nil to false, so the type is checked first: the answer must be a real
    // boolean.
    EXPECT_TRUE(lua_isboolean(L, -1) && !lua_toboolean(L, -1));
    lua_getglobal(L, "iap");
    auto* iap = es::get<IAPSDKClient*>(L, -1);
    ASSERT_NE(iap, nullptr);
    EXPECT_TRUE(iap->started());
    EXPECT_EQ(IAPSDKClient::instance(), iap);
    // The script makes the plain stub first and the client second, so the client starts last and
    // takes over the shared instance. The first stub still counts as started.
    EXPECT_EQ(BasicPaySDK::Instance(), iap) << "the last one started";
    lua_getglobal(L, "pay");
    EXPECT_TRUE(es::get<BasicPaySDK*>(L, -1)->started());
    lua_settop(L, 0);
}

}  // namespace
