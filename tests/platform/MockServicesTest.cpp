/*
 * Runs the mock services without a network: requests go to an HTTP client that answers from a
 * list, and settings and credentials live in a temporary folder. Results arrive later, so a test
 * sets its replies, calls the service, then pumps HTTP deliveries and the mock main thread until
 * an awaiter has filled a local variable. The services are process-wide singletons, so the fixture
 * puts in its own stores, HTTP client, configuration source and log sink before each of its tests.
 * The digest and redaction tests call plain functions and need no fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "core/DebugTool.h"
#include "engine/storage/SettingsStore.h"
#include "net/NetServices.h"
#include "platform/base/NativeEx.h"
#include "platform/cross/Exceptions.h"
#include "platform/mock/MockNet.h"
#include "platform/mock/MockPreference.h"
#include "platform/mock/MockServiceManager.h"
#include "platform/mock/MockServices.h"
#include "platform/mock/ProtectedStore.h"
#include "platform/services/IAdService.h"

namespace {

namespace fs = std::filesystem;
using namespace Orrin::Mock;
using namespace Orrin::Services;
using Orrin::Base::NativeEx;
using Orrin::Base::Api::Awaiter;

// An exception_ptr can be looked into just by rethrowing it. Anything not derived from
// std::exception passes through to the caller.
std::string messageOf(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    }
}

namespace tr = engine::transport;

struct Reply {
    tr::HttpFields headers;
    std::string body;
    std::string error;  // a failed exchange
};

// The engine's HTTP answered from a list: each request is recorded and answered in the next pump.
struct AnsweringHttp : tr::HttpClient {
    // Asked when a request is sent and not when it is answered, so replies are matched to requests
    // in sending order.
    std::function<Reply()> next;
    std::vector<tr::HttpRequest> requests;
    std::vector<std::pair<Done, Reply>> due;
    void send(tr::HttpRequest request, Done done) override {
        requests.push_back(request);
        due.emplace_back(std::move(done), next());
    }
    void deliver() {
        // The list is moved out first because a callback may send a follow-up request, which
        // appends to due while the loop runs. Such a request waits for the next delivery. The
        // status is 200, or 0 when the reply carries an error.
        auto now = std::move(due);
        due.clear();
        for (auto& [done, reply] : now)
            done({reply.error.empty() ? 200 : 0, reply.body, "", reply.error, reply.headers});
    }
};

class MockServicesTest : public ::testing::Test {
  protected:
    MockServicesTest() {
        // The name of the test keeps the folders of different tests apart, and clearing the folder
        // first removes what an aborted run may have left.
        folder = fs::temp_directory_path() /
                 ("mock-services-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        settings = std::make_unique<engine::storage::SettingsStore>(folder);
        credentials = std::make_unique<ProtectedStore>(folder / "protected");
        // The stores are lent as raw pointers and stay owned by the fixture. They must be in place
        // before SetToken, which writes to them; the empty token keeps a session of an earlier
        // test out of this one.
        MockPreference::UseStores(settings.get(), credentials.get());
        MockUserService::Instance().SetToken("");
        auto fake = std::make_unique<AnsweringHttp>();
        // Ownership moves to NetServices below, so this pointer must not be used once the
        // destructor has set another client.
        http = fake.get();
        http->next = [this] {
            // A request without a scripted reply gets a successful answer, so tests that just
            // count requests need no list.
            Reply reply = replies.empty() ? Reply{{{"Gw-Code", "1"}}, "{\"Stat\":0}", ""} : replies.front();
            if (!replies.empty()) replies.erase(replies.begin());
            return reply;
        };
        vell::core::NetServices::setHttp(std::move(fake));
        MockServiceManager::Instance().Init([this](const std::string& key) -> std::any {
            // Counting the reads shows whether a value is read again or kept. An empty any means
            // that the key is missing, and a key with no case of its own is echoed with the prefix
            // cfg:, so a test can tell which key a service asked for.
            ++configReads[key];
            if (key == "Package/RetailId" && !retailId) return {};
            if (key == "Package/RetailId") return *retailId;
            if (key == "Gateway/GatewayUrl") return std::string("http://gw.test");
            if (key == "Gateway/GWKey") return std::string("gw-secret-key");
            return std::string("cfg:" + key);
        });
        vell::core::DebugTool::isOpen() = true;
        vell::core::DebugTool::setSink(
            [this](engine::runtime::LogLevel, std::string_view line, std::string_view) {
                // Log lines may come from worker threads, so the sink and logs() share this lock.
                std::lock_guard guard(lock);
                logLines.emplace_back(line);
            });
    }
    ~MockServicesTest() override {
        // The sink and the replies of the HTTP client both capture this fixture, so they are taken
        // out while its members still exist. The stores are closed next, before their folder is
        // deleted.
        vell::core::DebugTool::setSink(nullptr);
        vell::core::NetServices::setHttp(nullptr);
        credentials.reset();
        settings.reset();
        fs::remove_all(folder);
    }
    // Runs the mock runner until `done` holds (results come from worker threads, which a busy machine
    // slows); the bound only ends a test that fails.
    template <class P>
    void pumpUntil(P done) {
        // 15000 rounds of at least 2 ms make a limit of 30 seconds or more. The condition is
        // evaluated once more after the loop, so it must be repeatable and free of side effects.
        for (int i = 0; i < 15000 && !done(); ++i) {
            http->deliver();
            MockMainThreadManager::Instance().Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done());
    }
    // For checks that nothing more happens, where there is no condition to wait for: five frames
    // give late work at least 25 ms to show up.
    void pumpFrames(int n) {
        for (int i = 0; i < n; ++i) {
            http->deliver();
            MockMainThreadManager::Instance().Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // extra picks between services registered under the same type, such as qo or device.
    template <class T>
    std::shared_ptr<T> get(const std::string& extra = "") {
        return MockServiceManager::Instance().GetService<T>(extra);
    }
    std::vector<std::string> logs() {
        std::lock_guard guard(lock);
        return logLines;
    }
    // What reached the HTTP client, with its headers by name.
    std::vector<Customs::HttpRequestInfo> sent() const {
        // The headers are assigned by name, so the last of several with the same name wins here,
        // while http->requests still holds them all. Names that differ in case stay separate.
        std::vector<Customs::HttpRequestInfo> out;
        for (const auto& r : http->requests) {
            Customs::HttpRequestInfo info{
                r.url, r.method == tr::HttpMethod::Post ? "POST" : "GET", r.body, {}};
            for (const auto& [name, value] : r.headers) info.Header[name] = value;
            out.push_back(std::move(info));
        }
        return out;
    }

    fs::path folder;
    std::unique_ptr<engine::storage::SettingsStore> settings;
    std::unique_ptr<ProtectedStore> credentials;
    // Resetting this makes the configuration source report the retail id as missing.
    std::optional<std::string> retailId = std::string("9001");
    std::map<std::string, int> configReads;
    std::mutex lock;
    AnsweringHttp* http = nullptr;
    std::vector<Reply> replies;
    std::vector<std::string> logLines;
};

TEST_F(MockServicesTest, RegistryLookupsAndConfiguration) {
    auto& registry = MockServiceManager::Instance();
    auto first = get<IPackageService>();
    auto second = get<IPackageService>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetRetailId(), "9001");
    // Two lookups cost one read: the service is built on the first and shared afterwards.
    EXPECT_EQ(configReads["Package/RetailId"], 1);
    EXPECT_EQ(first->GetPayServiceProviders(), std::vector<std::string>{"qo"});
    EXPECT_THROW(first->GetAppKey(), Parral::Cross::NotImplementedException);

    try {
        registry.GetService<IPayService>("teststore");
        FAIL();
    } catch (const std::runtime_error& e) {
        // The pay service exists under qo but not under teststore, and the text ends in 2. The
        // lookup of the ad service below fails with a different prefix and ends in 1.
        EXPECT_STREQ(e.what(), "[Mock|ServiceManager]找不到该服务2");
    }
    try {
        registry.GetService<IAdService>("");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[Mock:ServiceManager]找不到该服务1");
    }
    // Stores a device service under the pay type. The registry accepts the mismatch, and the typed
    // lookup then gives null and not a wrongly cast pointer.
    registry.Put(typeid(IPayService), "other",
                 MockObject::Of<IDeviceService>(std::make_shared<DeviceServiceImpl>()));
    EXPECT_EQ(registry.GetService<IPayService>("other"), nullptr);
    // The value is made 64 bits wide before the shift, since a 32-bit int cannot be shifted by 50.
    EXPECT_TRUE(get<IDeviceService>()->IsStorageEnough(std::int64_t{1} << 50));
    EXPECT_EQ(get<IDeviceService>()->GetDeviceType(), "cfg:DeviceService/DeviceType");

    auto dict = MockServiceManager::GetConfigDict();
    EXPECT_EQ(dict.size(), 8u);
    EXPECT_EQ(dict.count("Gateway/GWKey"), 1u);
}

TEST_F(MockServicesTest, MissingConfigurationFailsOnFirstRequest) {
    // Has to come before the first lookup, because that is when the service reads its
    // configuration. Init itself has already succeeded in the fixture.
    retailId.reset();
    try {
        get<IPackageService>();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "config(key:Package/RetailId) not found!");
    }
}

TEST_F(MockServicesTest, PreferenceKeysAndRemoveAll) {
    auto& prefs = MockPreference::Instance();
    prefs.Put("name", "ann");
    prefs.Put("count", 3);
    prefs.Put("ratio", 0.5f);
    EXPECT_EQ(settings->getString("Mock.name"), "ann");
    EXPECT_EQ(settings->getInt("Mock.count"), 3);
    // KeyDict lists the string and the float key but not the int key. RemoveAll clears what is
    // listed, so name and ratio go while count keeps its 3.
    EXPECT_EQ(nlohmann::json::parse(settings->getString("Mock.KeyDict")),
              (nlohmann::json{{"name", true}, {"ratio", true}}));
    prefs.RemoveAll();
    EXPECT_FALSE(settings->hasKey("Mock.name"));
    EXPECT_FALSE(settings->hasKey("Mock.ratio"));
    EXPECT_EQ(settings->getInt("Mock.count"), 3);
    EXPECT_EQ(settings->getString("Mock.KeyDict"), "{}");
}

TEST_F(MockServicesTest, TokensLiveOnlyInTheProtectedStore) {
    MockUserService::Instance().SetToken("session-abc");
    MockUserService::Instance().SetUserToken("user-xyz");
    EXPECT_EQ(MockUserService::Instance().GetToken(), "session-abc");
    EXPECT_EQ(MockUserService::Instance().GetLocalToken(), "session-abc");
    EXPECT_EQ(MockUserService::Instance().GetUserToken(), "user-xyz");
    // The names carry the Mock. prefix that preferences get in the settings, so a token written
    // there by way of the preferences would be found.
    EXPECT_FALSE(settings->hasKey("Mock.session_token"));
    EXPECT_FALSE(settings->hasKey("Mock.user_token"));
    EXPECT_NE(credentials->FilePath(), settings->filePath());
    // The mask drops the set-id and sticky bits and leaves the nine access bits: read and write
    // for the owner on the file (0600), and full owner access on the folder (0700).
    auto perms = fs::status(credentials->FilePath()).permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(folder / "protected").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(Md5, DigestsAndVerification) {
    EXPECT_EQ(Md5Helper::Md5(""), "");
    EXPECT_EQ(Md5Helper::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Non-ASCII input shows that both functions hash the same bytes for a text.
    EXPECT_EQ(Md5Helper::Md5("密码"), Md5Helper::GetMd5Hash("密码"));
    // The expected digest is in upper case here, so the comparison has to ignore case.
    EXPECT_TRUE(Md5Helper::VerifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(Md5Helper::VerifyMd5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
}

TEST_F(MockServicesTest, GatewayResultHeaders) {
    struct Case {
        tr::HttpFields headers;
        std::optional<std::string> error;
    };
    for (const Case& c :
         {Case{{{"Gw-Code", "0"}}, "Code: 0,Msg: ???"},
          Case{{{"Gw-Code", "3"}, {"Gw-Info", "denied"}}, "Code: 3,Msg: denied"},
          Case{{}, "Code: 9999,Msg: gw-code not found!"}, Case{{{"gw-code", "1"}}, std::nullopt}}) {
        replies = {Reply{c.headers, "{\"ok\":1}", ""}};
        std::optional<std::string> error, body;
        Customs::GatewayRequestInfo request;
        request.ServicePath = "svc";
        request.Body = "{}";
        get<Customs::IGatewayService>()->Distribute(request)->Await(
            Awaiter::Create<Customs::GatewayRespondInfo>(
                [&](Customs::GatewayRespondInfo r) { body = r.Body; },
                [&](std::exception_ptr e) { error = messageOf(e); }));
        // Either outcome ends the wait, so an unexpected success shows up in the comparison below
        // and not as a timeout.
        pumpUntil([&] { return error || body; });
        EXPECT_EQ(error, c.error);
    }
    auto last = sent().back();
    EXPECT_EQ(last.Url, "http://gw.test/svc");
    EXPECT_EQ(last.Header.at("X-Ca-Gw-Key"), "gw-secret-key");
    EXPECT_EQ(last.Header.at("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(MockServicesTest, TheTwoTransportsOverTheEngineHttpClient) {
    Customs::HttpRequestInfo info{
        "http://net.test/p", "POST", "a=1", {{"X-Key", "k"}, {"content-type", "text/plain"}}};
    // The awaiter writes to locals of this lambda by reference, so it has to pump until one of
    // them is filled before it returns.
    const auto post = [&](Customs::INetService& service) {
        std::optional<Customs::HttpReturnInfo> got;
        std::optional<std::string> error;
        service.HttpPost(info)->Await(
            Awaiter::Create<Customs::HttpReturnInfo>([&](Customs::HttpReturnInfo r) { got = r; },
                                                     [&](std::exception_ptr e) { error = messageOf(e); }));
        pumpUntil([&] { return got || error; });
        return std::make_pair(got, error);
    };
    const tr::HttpFields twice{{"Set-Cookie", "a=1"}, {"X-One", "x"}, {"Set-Cookie", "b=2"}};
    MockNetService plain;
    // One reply for each of the four posts below, in their order: a body for each transport, then
    // a failure for each.
    replies = {Reply{twice, "body", ""}, Reply{twice, "body", ""}, Reply{{}, "", "HTTP/1.1 500"},
               Reply{{}, "", "HTTP/1.1 500"}};

    // The mock net service: its own cookie store, the values of a repeated header joined by ";".
    auto [got, error] = post(plain);
    ASSERT_TRUE(got) << error.value_or("");
    EXPECT_EQ(got->Body, "body");
    EXPECT_EQ(got->Header, (Customs::Headers{{"Set-Cookie", "a=1;b=2"}, {"X-One", "x"}}));
    EXPECT_TRUE(http->requests.back().cookieStore);
    // The engine's: the last value of a repeated header, no cookie store.
    std::tie(got, error) = post(EngineNetService::Instance());
    ASSERT_TRUE(got) << error.value_or("");
    EXPECT_EQ(got->Header.at("Set-Cookie"), "b=2");
    EXPECT_FALSE(http->requests.back().cookieStore);
    // Both successful posts are in the list by now, so these checks cover the two transports
    // alike.
    for (const auto& request : sent()) {
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Body, "a=1");
        EXPECT_EQ(request.Header.at("X-Key"), "k");
        EXPECT_EQ(request.Header.at("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.Header.count("content-type"), 0u) << "the form type replaces the caller's";
    }
    // Failures: the exchange's error, and the engine's fixed text.
    EXPECT_EQ(post(plain).second, "HTTP/1.1 500");
    EXPECT_EQ(post(EngineNetService::Instance()).second, "请求失败");
}

TEST_F(MockServicesTest, BindingListNeedsASessionToken) {
    std::optional<std::string> error;
    get<IAccountService>()->GetBindingList()->Await(Awaiter::Create<std::vector<std::string>>(
        [](std::vector<std::string>) {}, [&](std::exception_ptr e) { error = messageOf(e); }));
    // Checked without pumping: with no session token the call fails at once, before a request is
    // made.
    EXPECT_EQ(error, "尚未登录");
    EXPECT_TRUE(sent().empty());

    MockUserService::Instance().SetToken("s1");
    // Two layers report success in their own way: the gateway with a Gw-Code of 1 in the header,
    // and the service with a Stat of 0 in the body.
    replies = {Reply{{{"Gw-Code", "1"}}, "{\"Stat\":0,\"Thirdlist\":[\"device\",\"google\"]}", ""}};
    std::optional<std::vector<std::string>> list;
    get<IAccountService>()->GetBindingList()->Await(Awaiter::Create<std::vector<std::string>>(
        [&](std::vector<std::string> l) { list = l; }, [&](std::exception_ptr e) { error = messageOf(e); }));
    pumpUntil([&] { return list.has_value(); });
    EXPECT_EQ(*list, (std::vector<std::string>{"device", "google"}));
    auto body = nlohmann::json::parse(sent().back().Body);
    EXPECT_EQ(body["ActionId"], 10002);
    // The session token travels twice, here in the body and below in a header, and both must match
    // the stored one.
    EXPECT_EQ(body["SessionToken"], "s1");
    EXPECT_EQ(sent().back().Header.at("X-Ca-Token"), "s1");
}

TEST_F(MockServicesTest, DeviceLoginStoresTheTokenAndKeepsItOutOfTheLog) {
    replies = {Reply{
        {{"Gw-Code", "1"}}, "{\"Status\":1,\"SessionToken\":\"tok-secret-1\",\"Stat\":0,\"Info\":\"\"}", ""}};
    std::optional<std::string> channel;
    get<ILoginService>("device")->Login()->Await(
        Awaiter::Create<std::string>([&](std::string c) { channel = c; }, [](std::exception_ptr) {}));
    pumpUntil([&] { return channel.has_value(); });
    EXPECT_EQ(*channel, "device");
    // The SessionToken of the reply is what ends up as the user token.
    EXPECT_EQ(MockUserService::Instance().GetUserToken(), "tok-secret-1");
    // Searched after the login has resolved, so lines about the request and about its answer would
    // both be in the log by now.
    for (const auto& line : logs()) {
        EXPECT_EQ(line.find("tok-secret-1"), std::string::npos) << line;
        EXPECT_EQ(line.find("gw-secret-key"), std::string::npos) << line;
    }

    // The gateway accepts this request, but Stat is not 0, so the failure comes from the service
    // layer.
    replies = {Reply{{{"Gw-Code", "1"}}, "{\"Stat\":102011,\"Info\":\"expired\",\"Status\":4}", ""}};
    std::optional<NativeEx> failed;
    get<IAccountService>()->TokenLogin()->Await(
        Awaiter::Create<Orrin::Base::Boxed::CrossVoid>([](Orrin::Base::Boxed::CrossVoid) {},
                                                       [&](std::exception_ptr e) {
                                                           try {
                                                               // Caught as NativeEx because the test needs its
                                                               // Code; an exception of another type would not be
                                                               // handled here and would leave the callback.
                                                               std::rethrow_exception(e);
                                                           } catch (const NativeEx& n) {
                                                               failed = n;
                                                           }
                                                       }));
    pumpUntil([&] { return failed.has_value(); });
    // Code takes the value of Stat and not of Status, which appears in the text alone.
    EXPECT_EQ(failed->Code, 102011);
    EXPECT_STREQ(failed->what(), "Stat: 102011, Status: 4, Info: expired");
}

TEST_F(MockServicesTest, MonitorEventsAreSentOncePerRoleAndTrackUnlessRepeated) {
    auto monitor = get<IMonitorService>("qo");
    monitor->DoMonitor("custom", "t-1", nlohmann::json{{"roleId", "r9"}});
    // The mark for a sent event is a preference named after role id and track id joined together:
    // r9 and t-1 give r9t-1. The next call has to wait for it, since the mark is what stops a
    // second sending.
    pumpUntil([&] { return MockPreference::Instance().GetInt("r9t-1") == 1; });
    monitor->DoMonitor("custom", "t-1", nlohmann::json{{"roleId", "r9"}});
    pumpFrames(5);
    EXPECT_EQ(sent().size(), 1u);
    // isRepeat overrides the mark that has just held back the same event.
    monitor->DoMonitor("custom", "t-1", nlohmann::json{{"roleId", "r9"}, {"isRepeat", true}});
    pumpUntil([&] { return sent().size() == 2u; });
    auto request = sent().front();
    EXPECT_EQ(request.Url, "http://gw.test/adtrace/v1//custom_event");
    auto body = nlohmann::json::parse(request.Body);
    EXPECT_EQ(body["event_id"], "t-1");
    EXPECT_EQ(body["event_name"], "custom");
    EXPECT_EQ(body["os"], 0);
    // The event name chooses the address: custom went to custom_event, and qo_extension goes to
    // extension_event. An event without a role id is sent as well.
    monitor->DoMonitor("qo_extension", "t-2", nlohmann::json::object());
    pumpUntil([&] { return sent().size() == 3u; });
    EXPECT_EQ(sent().back().Url, "http://gw.test/adtrace/v1//extension_event");
}

TEST_F(MockServicesTest, PayResolvesWithTheFirstOrderEvenWhenTheSyncFails) {
    // The first reply answers the creation of the order and the second the sync. The code 5 of the
    // sync is not passed on, and the caller still gets O-77.
    replies = {Reply{{{"Gw-Code", "1"}},
                     "{\"code\":0,\"info\":\"\",\"data\":{\"order_id\":\"O-77\",\"extra\":\"\"}}",
                     ""},
               Reply{{{"Gw-Code", "1"}}, "{\"code\":5,\"info\":\"sync failed\"}", ""}};
    ClientProduct product;
    product.ProductId = "gem";
    product.ProductName = "Gems";
    Role role;
    role.RoleId = "1";
    role.ServerId = "s2";
    std::optional<std::string> order;
    get<IPayService>("qo")
        ->Pay(product, role, nlohmann::json{{"orderNo", "S-5"}})
        ->Await(Awaiter::Create<std::string>([&](std::string o) { order = o; }, [](std::exception_ptr) {}));
    pumpUntil([&] { return order.has_value(); });
    EXPECT_EQ(*order, "O-77");
    auto requests = sent();
    // Counted with no further pumping, so the sync request must have been sent by the time the
    // order reaches the caller.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Url, "http://gw.test/thirdpartcenter/order/CreateOrder");
    auto created = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(created["product_id"], "gem");
    EXPECT_EQ(created["pay_id"], "5");
    // The payload is JSON text inside a JSON field, so it is parsed a second time.
    EXPECT_EQ(nlohmann::json::parse(created["payload"].get<std::string>()),
              (nlohmann::json{{"orderNo", "S-5"}}));
    EXPECT_EQ(requests[1].Url, "http://gw.test/thirdpartcenter/sync/SyncTest");
    EXPECT_EQ(nlohmann::json::parse(requests[1].Body), (nlohmann::json{{"order_id", "O-77"}}));

    // Here the creation of the order itself fails, which does reach the caller, with info as the
    // message.
    replies = {Reply{{{"Gw-Code", "1"}}, "{\"code\":7,\"info\":\"no stock\"}", ""}};
    std::optional<std::string> error;
    get<IPayService>("qo")
        ->Pay(product, role, nullptr)
        ->Await(Awaiter::Create<std::string>([](std::string) {},
                                             [&](std::exception_ptr e) { error = messageOf(e); }));
    pumpUntil([&] { return error.has_value(); });
    EXPECT_EQ(*error, "no stock");
}

TEST(Redaction, SecretsAreMaskedInLoggedRequests) {
    // Body is JSON held in a string of the outer JSON, so the masking has to reach into the nested
    // text as well as the headers.
    std::string logged = redactSecrets(
        "{\"Url\":\"u\",\"Header\":{\"X-Ca-Token\":\"t1\",\"X-Ca-Gw-Key\":\"k1\"},"
        "\"Body\":\"{\\\"SessionToken\\\":\\\"t2\\\",\\\"Password\\\":\\\"p\\\",\\\"ActionId\\\":1}\"}");
    // The one-letter password is searched for together with its escaped quotes, since a bare p
    // could match part of another word.
    for (const char* secret : {"t1", "k1", "t2", "\\\"p\\\""})
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    // Harmless fields must survive; otherwise a function that dropped the whole text would pass
    // the checks above.
    EXPECT_NE(logged.find("ActionId"), std::string::npos);
    // Text that is not JSON has no fields to mask, so just its length is given: token=abc has 9
    // bytes.
    EXPECT_EQ(redactSecrets("token=abc"), "<9 bytes, not JSON>");
}

}  // namespace
