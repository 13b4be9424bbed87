/*
 * Runs a DevServer inside the test process and talks to it over loopback through the engine's own
 * HTTP and WebSocket clients. Client callbacks are delivered through a PumpedQueue, so a test sees
 * an answer only while it pumps, and each wait names the condition it needs. The usual path is an
 * HTTP login that yields a key, then a gateway connection, then a login frame carrying that key,
 * after which the pushed frames are decoded and compared. A JSON scenario decides what the server
 * answers, and several tests edit the default one before starting a server of their own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/TransportTestSupport.h"
#include "engine/transport/BeastWebSocket.h"
#include "engine/transport/CurlHttpClient.h"
#include "net/ProtoBuf.h"
#include "net/messages/activities.pb.h"
#include "net/messages/login.pb.h"
#include "tools/devserver/DevServer.h"

namespace devserver {
namespace {

using namespace std::chrono_literals;
using engine::transport::HttpMethod;
using engine::transport::HttpResponse;
using json = nlohmann::json;
using Bytes = std::vector<uint8_t>;

// A gateway message taken apart: an 18-byte header (2+4+4+8 bytes) and then the protobuf body. The
// length field counts the header too, so an empty body has length 18.
struct Frame {
    int16_t magic;
    int32_t length;
    int32_t msgId;
    int64_t playerId;
    std::string body;
};

// Header numbers are big-endian. A message shorter than the header throws from at(); the braces
// evaluate from left to right, so byte 17 has been checked before the body's start at offset 18 is
// formed.
Frame decode(const Bytes& b) {
    auto big = [&](size_t at, int n) {
        uint64_t v = 0;
        // Each step moves the earlier bytes up by eight bits: 0x71 then 0xAB gives 0x71AB, which
        // is 29099, the magic the login test expects.
        for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + i);
        return v;
    };
    return {static_cast<int16_t>(big(0, 2)), static_cast<int32_t>(big(2, 4)), static_cast<int32_t>(big(6, 4)),
            static_cast<int64_t>(big(10, 8)), std::string(b.begin() + 18, b.end())};
}

Bytes bytesOf(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// GoogleTest builds a new fixture for each test, so accounts, login keys and scripted refusals
// start afresh with a new server.
class DevServerTest : public ::testing::Test {
  protected:
    // Sends a GET and pumps until the answer arrives. A failed call comes back as an object with
    // only an "error" text, so callers can check a refusal with the same indexing as a good
    // answer.
    json get(const std::string& pathAndQuery) {
        std::optional<HttpResponse> got;
        http.send({HttpMethod::Get, server.baseUrl() + pathAndQuery, {}, {}, {}, 5s, {}, {}},
                  [&](HttpResponse r) { got = std::move(r); });
        EXPECT_TRUE(queue.pumpUntil([&] { return got.has_value(); }));
        if (!got || !got->ok()) return json{{"error", got ? got->error : "none"}};
        return json::parse(got->body);
    }

    // Opens the gateway; frames arriving go to `frames`.
    void connect() {
        // The callbacks only record what happened, and tests wait on those records. A close and an
        // error both set ended, so a refused connection stops the wait below at once instead of
        // using up its time.
        socket = ws.create(server.gatewayAddress() + "/socket.io/",
                           {[this] { opened = true; },
                            {},
                            [this](const Bytes& b) { frames.push_back(decode(b)); },
                            [this](uint16_t, const std::string&) { ended = true; },
                            [this](const engine::transport::WebSocketError&) { ended = true; }});
        socket->open();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later steps still run.
        ASSERT_TRUE(queue.pumpUntil([&] { return opened || ended; }));
        ASSERT_TRUE(opened);
    }

    // Needs connect() first, since it uses the open socket. The user id goes both into the frame
    // header and into the message.
    void sendLogin(int64_t userId, const std::string& key) {
        moraline::LoginReq req;
        req.set_userid(userId);
        req.set_loginkey(key);
        socket->send(bytesOf(encodeFrame(10001, userId, vell::core::WriteProtoBuf(req))));
    }

    // Members are destroyed in reverse order, so the queue outlives the server and the clients
    // that were given its poster.
    engine::transport::test::PumpedQueue queue;
    DevServer server{DevServer::defaultScenario()};
    engine::transport::CurlHttpClient http{queue.poster()};
    engine::transport::BeastWebSocketFactory ws{queue.poster()};
    std::unique_ptr<engine::transport::WebSocket> socket;
    std::vector<Frame> frames;
    bool opened = false;
    bool ended = false;
};

TEST_F(DevServerTest, AccountApiAnswersWithEveryField) {
    json channel = get("/channel/info?channelId=0&version=1.0");
    EXPECT_EQ(channel["ret"], 0);
    for (const char* key :
         {"openOuterNotice", "verifyStatus", "verifyVersion", "gameVersion", "clientFunctionVersion",
          "outerNoticeUrl", "updateUrl", "hotFixResUrl", "serverListUrl", "faceBookUrl"}) {
        EXPECT_TRUE(channel["data"].contains(key)) << key;
    }
    // The address handed out has to lead back to this same server, so it is built from baseUrl()
    // and not from a fixed host.
    EXPECT_EQ(channel["data"]["serverListUrl"], server.baseUrl() + "/server/list");

    json list = get("/server/list?channelId=0&version=1.0&openId=dev");
    EXPECT_EQ(list["ret"], 0);
    const json& data = list["data"];
    EXPECT_EQ(data["defautlServer"], 1);
    ASSERT_EQ(data["serverInfoList"].size(), 1u);
    for (const char* key : {"serverId", "serverName", "status", "gameUrl", "isNewServer"}) {
        EXPECT_TRUE(data["serverInfoList"][0].contains(key)) << key;
    }
    EXPECT_EQ(data["serverInfoList"][0]["gameUrl"], server.baseUrl());
    ASSERT_EQ(data["lastLoginList"].size(), 1u);
    EXPECT_EQ(data["lastLoginList"][0]["openId"], "dev");
    EXPECT_TRUE(data["noticeInfo"].contains("title"));
    // Past logins are looked up by openId: dev has one entry above, while an unknown openId gets
    // an empty list and not an error.
    EXPECT_TRUE(get("/server/list?channelId=0&version=1.0&openId=stranger")["data"]["lastLoginList"].empty());

    // An unknown path gives a 404, which get() turns into its error object.
    EXPECT_EQ(get("/nothing-here")["error"], "HTTP/1.1 404");
}

TEST_F(DevServerTest, LoginAndRoleCreation) {
    json known = get("/user/login?openId=dev&channelId=0");
    EXPECT_EQ(known["ret"], 0);
    EXPECT_EQ(known["data"]["userId"], 100001);
    EXPECT_EQ(known["data"]["nickName"], "小德");
    EXPECT_EQ(known["data"]["gatewayAddress"], server.gatewayAddress());
    EXPECT_FALSE(known["data"]["loginKey"].get<std::string>().empty());
    // Each login issues a new key, so two logins of the same account must differ.
    EXPECT_NE(get("/user/login?openId=dev&channelId=0")["data"]["loginKey"], known["data"]["loginKey"]);

    // An openId not seen before creates an account with an empty name. %20 here and + in the
    // renames below both decode to a space, so they name the same account.
    json fresh = get("/user/login?openId=new%20one&channelId=0");
    EXPECT_EQ(fresh["data"]["nickName"], "");
    EXPECT_EQ(fresh["data"]["userId"], 900001);

    struct Case {
        std::string query;
        int ret;
    };
    // An empty name gives 9 and an unknown account 15. The last row succeeds and really renames
    // the account, which the login after the loop relies on.
    const Case renames[] = {
        {"/user/rename?openId=new+one&nickName=", 9},
        {"/user/rename?openId=nobody&nickName=X", 15},
        {"/user/"
         "rename?openId=new+one&nickName=Ann&deviceId=d&deviceType=t&deviceOs=o&appKey=k&logicalRegionId=1",
         0},
    };
    for (const auto& c : renames) EXPECT_EQ(get(c.query)["ret"], c.ret) << c.query;
    EXPECT_EQ(get("/user/login?openId=new+one&channelId=0")["data"]["nickName"], "Ann");

    EXPECT_EQ(get("/user/login?channelId=0")["ret"], 15);
    // With a scripted code the whole answer is {"ret": 5}; comparing the full object also proves
    // that no data is sent along.
    server.setHttpLoginRet(5);
    EXPECT_EQ(get("/user/login?openId=dev&channelId=0"), json({{"ret", 5}}));
}

TEST_F(DevServerTest, RoutesCanBeAdded) {
    // The route is added while the server is already running. The handler sees the query parsed
    // into names and values, so v=3 arrives as the text "3".
    server.addRoute("/hotfix/version.txt", [](const HttpCall& call) {
        return HttpReply{200, "text/plain", "{\"Version\":\"" + call.query.at("v") + "\"}"};
    });
    EXPECT_EQ(get("/hotfix/version.txt?v=3")["Version"], "3");
}

TEST_F(DevServerTest, GatewayLoginPushesInOrder) {
    std::string key = get("/user/login?openId=dev&channelId=0")["data"]["loginKey"];
    connect();
    sendLogin(100001, key);
    // The check, the scenario's pushes (player, gold, currencies, street, heroes, offline gold, then
    // those of the features' parts, under their ids modulo 10000), then success.
    std::vector<int32_t> order = {1};
    // The expected order is read from the scenario, so adding a push there needs no change here.
    // Ids are reduced as the server sends them: 10205 would arrive as 205.
    const json scenario = DevServer::defaultScenario();
    for (const auto& push : scenario["login"]["pushes"]) order.push_back(push["id"].get<int32_t>() % 10000);
    order.push_back(2);
    const std::vector<int32_t> own = {1, 3, 21, 22, 205, 106, 7};
    // Must be an ASSERT: std::equal reads own.size() elements from order and would run past its
    // end if order were shorter.
    ASSERT_GT(order.size(), own.size());
    EXPECT_TRUE(std::equal(own.begin(), own.end(), order.begin())) << "scenario.json's pushes come first";
    // Waiting for the exact count first keeps order[i] in range in the loop below.
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == order.size(); }));
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].msgId, order[i]) << i;
        EXPECT_EQ(frames[i].magic, 29099);
        EXPECT_EQ(frames[i].length, static_cast<int32_t>(18 + frames[i].body.size()));
        EXPECT_EQ(frames[i].playerId, 100001);
    }
    moraline::LoginCheckMsg check;
    ASSERT_TRUE(check.ParseFromString(frames[0].body));
    EXPECT_TRUE(check.canlogin());
    moraline::PlayerDataMsg player;
    ASSERT_TRUE(player.ParseFromString(frames[1].body));
    EXPECT_EQ(player.userid(), 100001);
    EXPECT_EQ(player.nickname(), "小德");
    moraline::LoginSuccessMsg success;
    ASSERT_TRUE(success.ParseFromString(frames.back().body));
    EXPECT_GT(success.curtime(), 1700000000);

    // A request is answered under its id modulo 10000, so 20010 comes back as 10. The server also
    // counts requests by their full id.
    socket->send(bytesOf(encodeFrame(20010, 100001, "")));
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == order.size() + 1; }));
    EXPECT_EQ(frames.back().msgId, 10);
    EXPECT_EQ(server.received(20010), 1);

    // This frame answers no request: the server sends it by itself, with the given number as the
    // message's type.
    server.kickOut(7);
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == order.size() + 2; }));
    moraline::KickOutMsg kick;
    ASSERT_TRUE(kick.ParseFromString(frames.back().body));
    EXPECT_EQ(frames.back().msgId, 5);
    EXPECT_EQ(kick.type(), 7);
}

// Covers two ways to be refused: a key the server did not issue, and a right key while the server
// is told to refuse.
TEST_F(DevServerTest, LoginRefusals) {
    struct Case {
        const char* name;
        bool refuse;
        bool rightKey;
    };
    for (const Case c : {Case{"wrong key", false, false}, Case{"scripted refusal", true, true}}) {
        // Both passes share one fixture. Without this reset the second connect() would see the old
        // opened flag and return before its own socket is open, and the old frame would satisfy
        // the wait below.
        frames.clear();
        opened = ended = false;
        server.setRefuseLogin(c.refuse);
        std::string key = get("/user/login?openId=dev&channelId=0")["data"]["loginKey"];
        connect();
        sendLogin(100001, c.rightKey ? key : key + "x");
        ASSERT_TRUE(queue.pumpUntil([&] { return !frames.empty(); })) << c.name;
        // The wait above ends at the first frame. Pumping a little longer gives unwanted login
        // pushes time to arrive, so the count of one really shows that nothing follows a refusal.
        queue.pumpFor(100ms);
        ASSERT_EQ(frames.size(), 1u) << c.name;
        moraline::LoginCheckMsg check;
        ASSERT_TRUE(check.ParseFromString(frames[0].body));
        EXPECT_FALSE(check.canlogin()) << c.name;
    }
}

TEST(DevServerScenario, RepliesFollowTheScenarioInOrder) {
    // The reply list is edited in a copy before the server is built from it.
    json scenario = DevServer::defaultScenario();
    // An answer is one frame or a list of frames; the last answer repeats.
    scenario["replies"]["20014"] = json::array({
        json{{"id", 10001}, {"body", {{"canLogin", true}}}},
        json::array({json{{"id", 5}, {"body", {{"type", 6}}}}, json{{"id", 2}, {"body", {{"curTime", 7}}}}}),
    });
    engine::transport::test::PumpedQueue queue;
    DevServer server(scenario);
    engine::transport::BeastWebSocketFactory ws{queue.poster()};
    std::vector<Frame> frames;
    bool opened = false;
    auto socket =
        ws.create(server.gatewayAddress() + "/socket.io/",
                  {[&] { opened = true; }, {}, [&](const Bytes& b) { frames.push_back(decode(b)); }, {}, {}});
    socket->open();
    ASSERT_TRUE(queue.pumpUntil([&] { return opened; }));
    // Sent without a login. The first request gets one frame, the second gets the pair, and the
    // third repeats the pair: 1+2+2 makes the five frames awaited below.
    for (int i = 0; i < 3; ++i) socket->send(bytesOf(encodeFrame(20014, 0, "")));
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == 5; }));
    // The scripted id 10001 arrives as 1, while 5 and 2 are below 10000 and stay as they are.
    const int32_t order[] = {1, 5, 2, 5, 2};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].msgId, order[i]) << i;
}

TEST(DevServerScenario, AnswersNamingARequestsFieldsAreKeptForIt) {
    json scenario = DevServer::defaultScenario();
    // The id is written as text here, although claim() below sets the field from an integer.
    const json when = {{"activityId", "9001"}};
    const std::string request = "moraline.GetActivityRewardReq";
    // One plain answer and two that apply only to requests whose activityId is 9001; "request"
    // names the message type used to read the body.
    scenario["replies"]["20317"] = json::array({
        json{{"id", 1}},
        json{{"when", when}, {"request", request}, {"frames", json::array({json{{"id", 5}}})}},
        json{{"when", when}, {"request", request}, {"frames", json::array({json{{"id", 2}}})}},
    });
    engine::transport::test::PumpedQueue queue;
    DevServer server(scenario);
    engine::transport::BeastWebSocketFactory ws{queue.poster()};
    std::vector<Frame> frames;
    bool opened = false;
    auto socket =
        ws.create(server.gatewayAddress() + "/socket.io/",
                  {[&] { opened = true; }, {}, [&](const Bytes& b) { frames.push_back(decode(b)); }, {}, {}});
    socket->open();
    ASSERT_TRUE(queue.pumpUntil([&] { return opened; }));
    auto claim = [&](int64_t activityId) {
        moraline::GetActivityRewardReq req;
        req.set_activityid(activityId);
        req.add_param("1");
        socket->send(bytesOf(encodeFrame(20317, 0, vell::core::WriteProtoBuf(req))));
    };
    // The first 9001 takes the answer with id 5 and the second the one with id 2. 2401 and the
    // empty body match no condition and get the plain answer, which the matching requests in
    // between do not use up.
    claim(9001);
    claim(2401);
    claim(9001);
    socket->send(bytesOf(encodeFrame(20317, 0, "")));
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == 4; }));
    const int32_t order[] = {5, 1, 2, 1};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].msgId, order[i]) << i;
}

TEST_F(DevServerTest, BadFramesCutTheConnectionAndSplitFramesJoin) {
    std::string key = get("/user/login?openId=dev&channelId=0")["data"]["loginKey"];
    connect();
    moraline::LoginReq req;
    req.set_userid(100001);
    req.set_loginkey(key);
    Bytes frame = bytesOf(encodeFrame(10001, 100001, vell::core::WriteProtoBuf(req)));
    // The cut falls inside the 18-byte header, just before the player id, so the server has to
    // hold the first ten bytes until the rest comes in a second message.
    socket->send(std::span(frame).first(10));
    socket->send(std::span(frame).subspan(10));
    // The check, the scenario's six pushes and the success.
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() == 8; }));

    // A copy of the login that was just accepted, with only the first magic byte changed, so the
    // cut can be put down to the magic alone.
    Bytes bad = frame;
    bad[0] = 0x12;
    socket->send(bad);
    ASSERT_TRUE(queue.pumpUntil([&] { return ended; }));
}

TEST_F(DevServerTest, ARenamedNewAccountGetsItsOwnPlayerData) {
    auto login = get("/user/login?openId=fresh&channelId=0");
    const int64_t userId = login["data"]["userId"];
    EXPECT_EQ(login["data"]["nickName"], "");
    EXPECT_EQ(get("/user/rename?openId=fresh&nickName=Ann")["ret"], 0);
    // Logs in again after the rename, and the gateway login uses the key from this later answer.
    std::string key = get("/user/login?openId=fresh&channelId=0")["data"]["loginKey"];
    connect();
    sendLogin(userId, key);
    // Only the first two frames matter: the login check and then the player data. More pushes may
    // already have arrived, hence at least two and not exactly two.
    ASSERT_TRUE(queue.pumpUntil([&] { return frames.size() >= 2; }));
    moraline::PlayerDataMsg player;
    ASSERT_TRUE(player.ParseFromString(frames[1].body));
    EXPECT_EQ(player.userid(), userId);
    EXPECT_EQ(player.nickname(), "Ann");
}

TEST(DevServerSafety, ListensOnLoopbackOnly) {
    EXPECT_THROW(DevServer(json::object(), 0, "0.0.0.0"), std::invalid_argument);
    // Port 0 lets the system choose a free port, which port() then reports. An IPv6 address needs
    // square brackets in a URL to keep its colons apart from the port's.
    DevServer v6(json::object(), 0, "::1");
    EXPECT_EQ(v6.baseUrl(), "http://[::1]:" + std::to_string(v6.port()));
}

TEST_F(DevServerTest, TheStreetsRequestsAreFollowedByTheShopPush) {
    std::string key = get("/user/login?openId=dev&channelId=0")["data"]["loginKey"];
    connect();
    sendLogin(100001, key);
    // Waits for the success frame, the last of the login, because a push still on its way would
    // land in frames after the clear below and spoil the counts.
    ASSERT_TRUE(queue.pumpUntil([&] { return !frames.empty() && frames.back().msgId == 2; }));
    // Each answer, then the shop push; the level-up also sends the gold and currencies.
    for (auto [request, count] : {std::pair{20201, 2u}, std::pair{20203, 4u}, std::pair{20206, 2u}}) {
        frames.clear();
        socket->send(bytesOf(encodeFrame(request, 100001, "")));
        // count is copied into a variable of the lambda's own because it is a structured binding,
        // which lambdas could not capture directly before C++20.
        ASSERT_TRUE(queue.pumpUntil([&, count = count] { return frames.size() == count; })) << request;
        // The answer comes first, under the request's id modulo 10000: 20203 is answered as 203,
        // and the shop push 205 follows it.
        EXPECT_EQ(frames[0].msgId, request % 10000);
        EXPECT_EQ(frames[1].msgId, 205) << "the new state comes by the shop push after " << request;
    }
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

// The refusals a scenario can script for the channel and the server list.
TEST(DevServerScenarioTest, ChannelAndServerListRefusals) {
    engine::transport::test::PumpedQueue queue;
    engine::transport::CurlHttpClient http{queue.poster()};
    auto scenario = DevServer::defaultScenario();
    // Two different codes, so an answer that took the other path's setting would be noticed.
    scenario["channelRet"] = 11;
    scenario["serverListRet"] = 12;
    DevServer server{scenario};
    for (const auto& [path, ret] :
         {std::pair{"/channel/info?channelId=0", 11}, {"/server/list?openId=dev", 12}}) {
        std::optional<engine::transport::HttpResponse> got;
        http.send({engine::transport::HttpMethod::Get,
                   server.baseUrl() + path,
                   {},
                   {},
                   {},
                   std::chrono::seconds(5),
                   {},
                   {}},
                  [&](engine::transport::HttpResponse r) { got = std::move(r); });
        // An ASSERT, because the next step reads the answer and there would be none after a wait
        // that ran out.
        ASSERT_TRUE(queue.pumpUntil([&] { return got.has_value(); }));
        EXPECT_EQ(nlohmann::json::parse(got->body)["ret"], ret) << path;
    }
}

// The faults a scenario can script: each call takes the next of its list, the last repeating.
TEST(DevServerScenarioTest, AnswersCanBeDroppedStalledNestedAndGrown) {
    engine::transport::test::PumpedQueue queue;
    engine::transport::CurlHttpClient http{queue.poster()};
    auto scenario = DevServer::defaultScenario();
    // Five entries for six fetches: the closing null means a normal answer and, being last, also
    // serves the sixth call. The fetches below must keep this order, since each one uses up an
    // entry.
    scenario["faults"]["/channel/info"] =
        json::array({{{"nest", 1000}}, {{"grow", 100000}}, {{"drop", true}}, {{"stall", 0}}, nullptr});
    DevServer server{scenario};
    auto fetch = [&] {
        engine::transport::HttpRequest request;
        request.url = server.baseUrl() + "/channel/info";
        request.timeout = 5s;
        // Shorter than the overall timeout, so a stalled answer ends through the stall check,
        // whose error text is tested below.
        request.stallTimeout = 1s;
        std::optional<engine::transport::HttpResponse> got;
        http.send(request, [&](engine::transport::HttpResponse r) { got = std::move(r); });
        EXPECT_TRUE(queue.pumpUntil([&] { return got.has_value(); }));
        // If no answer came, an empty response is returned, so the checks fail normally instead of
        // reading an empty optional.
        return got.value_or(engine::transport::HttpResponse{});
    };
    const auto nested = fetch();
    // A nesting of 1000 adds 1000 opening and 1000 closing brackets, hence 2000 characters beyond
    // the fixed text.
    EXPECT_EQ(nested.body.size(), std::string(R"({"ret":0,"data":})").size() + 2000);
    EXPECT_TRUE(nested.body.starts_with(R"({"ret":0,"data":[[[)"));
    const auto grown = fetch();
    EXPECT_EQ(grown.body.size(), 100000u);
    // The answer is enlarged to exactly the scripted size yet stays valid JSON with its usual
    // fields.
    EXPECT_EQ(json::parse(grown.body)["data"]["serverListUrl"], server.baseUrl() + "/server/list");
    EXPECT_FALSE(fetch().ok()) << "dropped";
    const auto stalled = fetch();
    EXPECT_NE(stalled.error.find("too slow"), std::string::npos) << stalled.error;
    EXPECT_EQ(json::parse(fetch().body)["ret"], 0) << "then normal answers";
    EXPECT_EQ(json::parse(fetch().body)["ret"], 0);
}

}  // namespace
}  // namespace devserver

TEST(DevServerScenario, PartsBesideTheFileJoinItInTheOrderOfTheirNames) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("vell-scenario-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, since a stray part in
    // scenario.d would be loaded too.
    fs::remove_all(dir);
    fs::create_directories(dir / "scenario.d");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // loadScenario reads it. Writing a file again replaces its content.
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(dir / "scenario.json",
          R"({"login": {"pushes": [{"id": 3}]}, "replies": {"20002": []}, "notice": 1})");
    // b.json is written before a.json, so the expected 3, 22, 205 shows that names and not
    // creation order decide, with the main file first.
    write(dir / "scenario.d" / "b.json", R"({"login": {"pushes": [{"id": 205}]}, "replies": {"20010": []}})");
    write(dir / "scenario.d" / "a.json", R"({"login": {"pushes": [{"id": 22}]}, "notice": 2})");
    const auto scenario = devserver::DevServer::loadScenario((dir / "scenario.json").string());
    std::vector<int> pushes;
    for (const auto& p : scenario["login"]["pushes"]) pushes.push_back(p["id"].get<int>());
    EXPECT_EQ(pushes, (std::vector<int>{3, 22, 205}));
    EXPECT_TRUE(scenario["replies"].contains("20002"));
    EXPECT_TRUE(scenario["replies"].contains("20010"));
    // Lists are joined and reply tables merged, but a plain value is replaced: the part's 2 wins
    // over the main file's 1.
    EXPECT_EQ(scenario["notice"], 2);

    // Answers that name the requests they are for join the command's others.
    write(dir / "scenario.d" / "c.json",
          R"({"replies": {"20002": [{"when": {"id": "1"}, "request": "moraline.X", "frames": []}]}})");
    // The main file has an empty list for 20002, so the one conditional answer from c.json makes
    // the size 1.
    EXPECT_EQ(devserver::DevServer::loadScenario((dir / "scenario.json").string())["replies"]["20002"].size(),
              1u);

    // A command answered by two parts is refused.
    write(dir / "scenario.d" / "c.json", R"({"replies": {"20010": []}})");
    EXPECT_THROW(devserver::DevServer::loadScenario((dir / "scenario.json").string()), std::runtime_error);
    // Failed EXPECTs do not end the test, so the directory is still removed after one.
    fs::remove_all(dir);
}
