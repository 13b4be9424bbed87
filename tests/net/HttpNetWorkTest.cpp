/*
 * Drives the HTTP request queue against a fake transport, then checks how login replies are
 * parsed. A test queues requests, steps the engine's frames so that they start, answers them by
 * hand through the fake and steps again so that callbacks run and slots come free. The number of
 * running requests and their limit are static and outlive a test, so the fixture resets the count
 * and tests that change the limit put it back. The last test needs no engine and feeds reply texts
 * straight to the readers.
 */
#include <gtest/gtest.h>

#include "NetFakes.h"
#include "core/EngineFixture.h"
#include "net/HttpNetWork.h"
#include "net/SocketMgr.h"

namespace {

using vell::core::HttpNetWork;
using vell::core::NetServices;

class HttpNetWorkTest : public EngineFixture {
  protected:
    HttpNetWorkTest() {
        auto fake = std::make_unique<nettest::FakeHttp>();
        // The plain pointer is taken before ownership moves to NetServices; afterwards fake is
        // empty.
        http = fake.get();
        NetServices::setHttp(std::move(fake));
        HttpNetWork::currentRequestNum() = 0;
    }

    nettest::FakeHttp* http;
};

TEST_F(HttpNetWorkTest, FourRunAtOnceAndASlotFreesAFifthOfASecondAfterItsReply) {
    std::vector<std::string> replies;
    for (int i = 0; i < 5; ++i) {
        HttpNetWork::Get("http://h/" + std::to_string(i), std::nullopt,
                         [&replies](const std::string& text) { replies.push_back(text); }, {});
    }
    frames(1);
    // One frame is enough to start as many requests as the limit allows; the fifth stays in the
    // queue.
    ASSERT_EQ(http->pending.size(), 4u);
    EXPECT_EQ(HttpNetWork::waiting(), 1u);
    EXPECT_EQ(http->pending.front().request.url, "http://h/0");
    EXPECT_EQ(http->pending.front().request.timeout, HttpNetWork::requestTimeout());

    http->answer("first");
    // Enough for the callback to run but not for the slot's delay to pass, so the fifth request is
    // still waiting.
    frames(2);
    EXPECT_EQ(replies, std::vector<std::string>{"first"});
    EXPECT_EQ(http->pending.size(), 3u) << "the slot is held for 0.2 s after the reply";
    frames(12);
    ASSERT_EQ(http->pending.size(), 4u);
    EXPECT_EQ(http->pending.back().request.url, "http://h/4");
    EXPECT_EQ(HttpNetWork::waiting(), 0u);
}

TEST_F(HttpNetWorkTest, QueriesAreEscapedInOrder) {
    struct Case {
        std::optional<HttpNetWork::Params> params;
        std::string url;
    };
    // A space becomes a plus sign and other bytes lower-case hex. Marks such as & and = inside a
    // value are escaped, so they cannot split it into further pairs. Neither absent nor empty
    // parameters leave a question mark behind.
    const Case cases[] = {
        {HttpNetWork::Params{{"a", "x y"}, {"b", "\xc3\xa9"}}, "http://h/p?a=x+y&b=%c3%a9"},
        {std::nullopt, "http://h/p"},
        {HttpNetWork::Params{}, "http://h/p"},
        {HttpNetWork::Params{{"openId", "a&b=c"}, {"channelId", "0"}},
         "http://h/p?openId=a%26b%3dc&channelId=0"},
    };
    for (const auto& c : cases) HttpNetWork::Get("http://h/p", c.params, {}, {});
    frames(1);
    // Four cases match the limit of four, so they all start in one frame and can be compared by
    // position.
    ASSERT_EQ(http->pending.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(http->pending[i].request.url, cases[i].url) << i;
}

TEST_F(HttpNetWorkTest, FailuresAndThrowingCallbacksReleaseTheSlot) {
    // With a single slot, the next request can start only if the previous one gave its slot back,
    // whatever way it ended.
    HttpNetWork::MAX_RequestTimes() = 1;
    std::string error;
    HttpNetWork::Get("http://h/a", std::nullopt, [](const std::string&) { throw std::runtime_error("boom"); },
                     {});
    HttpNetWork::Get("http://h/b", std::nullopt, {}, [&](const std::string& e) { error = e; });
    HttpNetWork::Get("http://h/c", std::nullopt, {}, {});
    frames(1);
    http->answer("{}");
    frames(15);
    EXPECT_TRUE(logged("request result :catch error"));
    ASSERT_EQ(http->pending.size(), 1u);
    // The second argument makes the answer a failure, and its text goes to the error callback.
    http->answer("", "Timeout was reached");
    frames(15);
    EXPECT_EQ(error, "Timeout was reached");
    ASSERT_EQ(http->pending.size(), 1u);
    EXPECT_EQ(http->pending.front().request.url, "http://h/c");
    HttpNetWork::MAX_RequestTimes() = 4;
}

TEST_F(HttpNetWorkTest, ARequestDestroyedWithItsObjectGivesItsSlotBack) {
    HttpNetWork::MAX_RequestTimes() = 1;
    HttpNetWork::Get("http://h/a", std::nullopt, {}, {});
    HttpNetWork::Get("http://h/b", std::nullopt, {}, {});
    frames(1);
    // Destroys the object while the first request is still unanswered, so no reply will come to
    // release its slot.
    engine().find("HttpNetWork")->destroy();
    frames(1);
    // The one counted request is now the second; a slot that was not given back would have kept it
    // waiting.
    EXPECT_EQ(HttpNetWork::currentRequestNum(), 1);
    EXPECT_EQ(http->pending.back().request.url, "http://h/b");
    HttpNetWork::MAX_RequestTimes() = 4;
}

TEST_F(HttpNetWorkTest, PostsCarryJsonOrAForm) {
    HttpNetWork::Post("http://h/j", nlohmann::json{{"k", 1}}, {}, {});
    HttpNetWork::PostForm("http://h/f", {{"a", "1"}}, {}, {});
    frames(1);
    ASSERT_EQ(http->pending.size(), 2u);
    const auto& json = http->pending[0].request;
    EXPECT_EQ(json.method, engine::transport::HttpMethod::Post);
    // The JSON body is a finished text with its content type, while a form is handed to the
    // transport as fields.
    EXPECT_EQ(json.body, "{\"k\":1}");
    EXPECT_EQ(json.headers, (engine::transport::HttpFields{{"Content-Type", "application/json"}}));
    const auto& form = http->pending[1].request;
    ASSERT_TRUE(form.form);
    EXPECT_EQ(*form.form, (engine::transport::HttpFields{{"a", "1"}}));
}

TEST_F(HttpNetWorkTest, TheLogCarriesNoQueryAndNoSecret) {
    HttpNetWork::Get("http://h/user/login", HttpNetWork::Params{{"openId", "TOKEN42"}, {"channelId", "0"}},
                     {}, {});
    frames(1);
    http->answer(
        R"({"ret":0,"data":{"userId":1,"loginKey":"KEY42","nickName":"n","gatewayAddress":"ws://g"}})");
    frames(2);
    EXPECT_TRUE(logged("www=== :http://h/user/login"));
    // Looks through every captured line, since the query's token and the reply's key could each
    // turn up in a different one.
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("TOKEN42"), std::string::npos) << line;
        EXPECT_EQ(line.find("KEY42"), std::string::npos) << line;
    }
}

TEST_F(HttpNetWorkTest, ADeeplyNestedReplyIsLoggedAndReadAsMalformed) {
    const int levels = 50000;
    // The brackets balance, so the text is well-formed JSON and remarkable for its depth alone.
    const std::string deep =
        R"({"ret":0,"data":{"userId":1,"x":)" + std::string(levels, '[') + std::string(levels, ']') + "}}";
    std::string received;
    HttpNetWork::Get("http://h/user/login", std::nullopt, [&](const std::string& text) { received = text; },
                     {});
    frames(1);
    http->answer(deep);
    frames(2);
    EXPECT_EQ(received.size(), deep.size());
    // The log gives the size in place of the content, while the callback above received the text
    // at full length.
    EXPECT_TRUE(logged("www=== :(" + std::to_string(deep.size()) + " bytes)"));
    EXPECT_FALSE(vell::core::readReqAccountInfo(deep));
    // This reader needs no more than ret, which is present here, so it is the nesting that makes
    // it refuse.
    EXPECT_FALSE(vell::core::readHttpStatusInfo(deep));
}

TEST(HttpLoginRecords, RepliesAreReadOrRefused) {
    using vell::core::readReqAccountInfo;
    struct Case {
        const char* name;
        std::string text;
        bool readable;
        int ret;
    };
    // Data is required when ret is 0: {"ret":5} alone is readable, {"ret":0} alone is not. An
    // empty nickname is accepted, but a missing user id or gateway, or a key that is not text,
    // refuses the whole reply.
    const Case cases[] = {
        {"success",
         R"({"ret":0,"data":{"userId":7,"nickName":"A","gatewayAddress":"ws://g","loginKey":"k"}})", true, 0},
        {"no role yet",
         R"({"ret":0,"data":{"userId":7,"nickName":"","gatewayAddress":"ws://g","loginKey":"k"}})", true, 0},
        {"refused", R"({"ret":5})", true, 5},
        {"success without data", R"({"ret":0})", false, 0},
        {"data not an object", R"({"ret":0,"data":"x"})", false, 0},
        {"no user id", R"({"ret":0,"data":{"gatewayAddress":"ws://g","loginKey":"k"}})", false, 0},
        {"no gateway", R"({"ret":0,"data":{"userId":7,"loginKey":"k"}})", false, 0},
        {"key not a text", R"({"ret":0,"data":{"userId":7,"gatewayAddress":"ws://g","loginKey":3}})", false,
         0},
        {"ret not a number", R"({"ret":"0"})", false, 0},
        {"not json", "<html>", false, 0},
    };
    for (const auto& c : cases) {
        auto info = readReqAccountInfo(c.text);
        ASSERT_EQ(info.has_value(), c.readable) << c.name;
        // A refused reply has no value to look into.
        if (!info) continue;
        EXPECT_EQ(info->ret, c.ret) << c.name;
        if (c.ret == 0) {
            EXPECT_EQ(info->data.userId, 7) << c.name;
            EXPECT_EQ(info->data.gatewayAddress, "ws://g") << c.name;
        }
    }
    EXPECT_EQ(vell::core::readHttpStatusInfo(R"({"ret":12})")->ret, 12);
    // Well-formed JSON, but a list and not an object, so there is no ret to read.
    EXPECT_FALSE(vell::core::readHttpStatusInfo("[]"));
}

}  // namespace
