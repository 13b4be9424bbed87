#include <gtest/gtest.h>

#include <optional>

#include "TransportTestSupport.h"
#include "engine/transport/CurlHttpClient.h"

namespace engine::transport {
namespace {

using namespace std::chrono_literals;

// Answers every request with "<method> <target>|<content-type>|<body>"; "/missing" is 404, "/hang" never
// answers.
void serveEcho(test::tcp::socket& socket, test::LoopbackServer& server) {
    test::beast::flat_buffer buffer;
    test::http::request<test::http::string_body> req;
    test::beast::error_code ec;
    test::http::read(socket, buffer, req, ec);
    if (ec) return;
    if (req.target() == "/hang") return server.hang();
    test::http::response<test::http::string_body> res{
        req.target() == "/missing" ? test::http::status::not_found : test::http::status::ok, req.version()};
    res.body() = std::string(req.method_string()) + " " + std::string(req.target()) + "|" +
                 std::string(req[test::http::field::content_type]) + "|" + req.body();
    res.keep_alive(false);
    res.prepare_payload();
    test::http::write(socket, res, ec);
}

class HttpClientTest : public ::testing::Test {
  protected:
    std::optional<HttpResponse> fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.send(std::move(request), [&](HttpResponse r) { got = std::move(r); });
        queue.pumpUntil([&] { return got.has_value(); });
        return got;
    }

    test::PumpedQueue queue;
    test::LoopbackServer server{serveEcho};
    CurlHttpClient client{queue.poster()};
};

TEST_F(HttpClientTest, RequestsReachTheServerAsBuilt) {
    struct Case {
        const char* name;
        HttpRequest request;
        std::string body;
    };
    HttpRequest get{HttpMethod::Get, server.http() + "/list?a=x+y&b=%c3%a9", {}, {}, {}, 2s};
    HttpRequest bytes{
        HttpMethod::Post, server.http() + "/p", {{"Content-Type", "application/json"}}, "{\"k\":1}", {}, 2s};
    HttpRequest form{
        HttpMethod::Post, server.http() + "/f", {}, "ignored", HttpFields{{"a", "x y"}, {"b", "&="}}, 2s};
    const Case cases[] = {
        {"get with query", get, "GET /list?a=x+y&b=%c3%a9||"},
        {"post of bytes with a header", bytes, "POST /p|application/json|{\"k\":1}"},
        {"post of a form", form, "POST /f|application/x-www-form-urlencoded|a=x+y&b=%26%3d"},
    };
    for (const auto& c : cases) {
        auto reply = fetch(c.request);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_TRUE(reply->ok()) << c.name << ": " << reply->error;
        EXPECT_EQ(reply->status, 200) << c.name;
        EXPECT_EQ(reply->body, c.body) << c.name;
        EXPECT_EQ(reply->finalUrl, c.request.url) << c.name;
    }
}

TEST_F(HttpClientTest, FailuresCarryAnErrorText) {
    test::LoopbackServer closed{[](test::tcp::socket&, test::LoopbackServer&) {}};
    const std::pair<const char*, std::string> cases[] = {
        {"http status 404", server.http() + "/missing"},
        {"peer closes without reply", closed.http() + "/x"},
        {"unparsable address", "http://[::1"},
        {"not an http address", "file:///etc/hostname"},
    };
    for (const auto& [name, url] : cases) {
        auto reply = fetch({HttpMethod::Get, url, {}, {}, {}, 2s});
        ASSERT_TRUE(reply) << name;
        EXPECT_FALSE(reply->ok()) << name;
        EXPECT_FALSE(reply->error.empty()) << name;
    }
}

TEST_F(HttpClientTest, HungRequestsTimeOutAndDoNotBlockOthers) {
    int timedOut = 0;
    for (int i = 0; i < 5; ++i) {
        client.send({HttpMethod::Get, server.http() + "/hang", {}, {}, {}, 400ms}, [&](HttpResponse r) {
            EXPECT_FALSE(r.ok());
            ++timedOut;
        });
    }
    auto start = std::chrono::steady_clock::now();
    auto quick = fetch({HttpMethod::Get, server.http() + "/quick", {}, {}, {}, 5s});
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->ok());
    EXPECT_EQ(timedOut, 0) << "the quick reply must not wait for the hung ones";
    ASSERT_TRUE(queue.pumpUntil([&] { return timedOut == 5; }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
}

TEST(HttpClientLifetime, RepliesAfterDestructionAreDropped) {
    test::PumpedQueue queue;
    test::LoopbackServer server{serveEcho};
    bool called = false;
    {
        CurlHttpClient client{queue.poster()};
        client.send({HttpMethod::Get, server.http() + "/hang", {}, {}, {}, 5s},
                    [&](HttpResponse) { called = true; });
        client.send({HttpMethod::Get, server.http() + "/quick", {}, {}, {}, 5s},
                    [&](HttpResponse) { called = true; });
        std::this_thread::sleep_for(200ms);
    }
    queue.pumpFor(100ms);
    EXPECT_FALSE(called);
}

TEST(HttpText, FormEscapingAndLoggableUrls) {
    const std::pair<std::string, std::string> escapes[] = {
        {"x y", "x+y"},
        {"\xc3\xa9", "%c3%a9"},
        {"azAZ09-_.~*()", "azAZ09-_.~*()"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`",
         "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {std::string("\t\x7f", 2), "%09%7f"},
        {"", ""},
    };
    for (const auto& [in, out] : escapes) EXPECT_EQ(formEscape(in), out) << in;

    const std::pair<std::string, std::string> urls[] = {
        {"http://h/user/login?openId=secret&channelId=0", "http://h/user/login"},
        {"http://h/a#frag", "http://h/a"},
        {"http://h/plain", "http://h/plain"},
    };
    for (const auto& [in, out] : urls) EXPECT_EQ(urlWithoutQuery(in), out) << in;
}

}  // namespace
}  // namespace engine::transport
