/*
 * Runs CurlHttpClient against loopback servers whose handlers read one request from a socket and
 * write a canned reply. The client hands its replies to the poster of a PumpedQueue, so a callback
 * runs only while the test pumps that queue, and a test sends first, pumps until its callback has
 * stored the reply, then checks it. The later tests use handlers of their own for cookies, size
 * and stall limits and refused redirects. The last test needs no server and checks the text
 * helpers for forms and logged addresses.
 */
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
    // A client that goes away before its request is complete leaves an error here, and the
    // connection ends without a reply.
    if (ec) return;
    if (req.target() == "/hang") return server.hang();
    test::http::response<test::http::string_body> res{
        req.target() == "/missing" ? test::http::status::not_found : test::http::status::ok, req.version()};
    // A request without a Content-Type yields an empty middle part, so a plain GET of "/list"
    // answers "GET /list||".
    res.body() = std::string(req.method_string()) + " " + std::string(req.target()) + "|" +
                 std::string(req[test::http::field::content_type]) + "|" + req.body();
    // The handler serves one request and returns, so the client must be told not to reuse the
    // connection.
    res.keep_alive(false);
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    res.prepare_payload();
    test::http::write(socket, res, ec);
}

class HttpClientTest : public ::testing::Test {
  protected:
    // Sends the request and pumps until its reply is in. The result is empty when the pump gives
    // up first, which callers tell from a failed reply by an ASSERT on the optional.
    std::optional<HttpResponse> fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.send(std::move(request), [&](HttpResponse r) { got = std::move(r); });
        queue.pumpUntil([&] { return got.has_value(); });
        return got;
    }

    // The order matters: the client is built from the queue's poster, and as the last member it is
    // destroyed first, while the server and the queue still exist.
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
    // The query is already escaped and must reach the server byte for byte: neither "+" nor the
    // lower-case "%c3%a9" may be escaped again.
    HttpRequest get{HttpMethod::Get, server.http() + "/list?a=x+y&b=%c3%a9", {}, {}, {}, 2s, {}, {}};
    HttpRequest bytes{HttpMethod::Post,
                      server.http() + "/p",
                      {{"Content-Type", "application/json"}},
                      "{\"k\":1}",
                      {},
                      2s,
                      {},
                      {}};
    // Given both a body and form fields, the form wins: "ignored" must not be sent. The form
    // content type is added without being asked for, and "&=" becomes "%26%3d" so that it can't be
    // read as separators.
    HttpRequest form{HttpMethod::Post,
                     server.http() + "/f",
                     {},
                     "ignored",
                     HttpFields{{"a", "x y"}, {"b", "&="}},
                     2s,
                     {},
                     {}};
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
        // Nothing redirects here, so the final address is the one requested.
        EXPECT_EQ(reply->finalUrl, c.request.url) << c.name;
    }
}

TEST_F(HttpClientTest, FailuresCarryAnErrorText) {
    // This handler returns without reading or writing, so the client sees the connection end with
    // no reply at all.
    test::LoopbackServer closed{[](test::tcp::socket&, test::LoopbackServer&) {}};
    // The cases fail at different stages: by the status of a complete answer, in the transfer, and
    // by the address itself. All of them must still call back with an error text, even the 404,
    // which has a body.
    const std::pair<const char*, std::string> cases[] = {
        {"http status 404", server.http() + "/missing"},
        {"peer closes without reply", closed.http() + "/x"},
        {"unparsable address", "http://[::1"},
        {"not an http address", "file:///etc/hostname"},
    };
    for (const auto& [name, url] : cases) {
        auto reply = fetch({HttpMethod::Get, url, {}, {}, {}, 2s, {}, {}});
        ASSERT_TRUE(reply) << name;
        EXPECT_FALSE(reply->ok()) << name;
        EXPECT_FALSE(reply->error.empty()) << name;
    }
}

// The five hung requests each run into their own limit of 400 ms, while a request sent after them
// is answered at once.
TEST_F(HttpClientTest, HungRequestsTimeOutAndDoNotBlockOthers) {
    int timedOut = 0;
    for (int i = 0; i < 5; ++i) {
        client.send({HttpMethod::Get, server.http() + "/hang", {}, {}, {}, 400ms, {}, {}},
                    [&](HttpResponse r) {
                        EXPECT_FALSE(r.ok());
                        EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
                        ++timedOut;
                    });
    }
    // This pumps the same queue that carries the timeouts, so had the quick request waited behind
    // the hung ones, their callbacks would have raised the count before the check below.
    auto quick = fetch({HttpMethod::Get, server.http() + "/quick", {}, {}, {}, 5s, {}, {}});
    ASSERT_TRUE(quick);
    EXPECT_TRUE(quick->ok());
    EXPECT_EQ(timedOut, 0) << "the quick reply must not wait for the hung ones";
    ASSERT_TRUE(queue.pumpUntil([&] { return timedOut == 5; }));
}

// "/login" sets a cookie and sends the client on to "/home", which answers the cookies it got, a
// header given twice and one that the redirect carried.
void serveCookies(test::tcp::socket& socket, test::LoopbackServer&) {
    test::beast::flat_buffer buffer;
    test::http::request<test::http::string_body> req;
    test::beast::error_code ec;
    test::http::read(socket, buffer, req, ec);
    if (ec) return;
    std::string raw;
    if (req.target() == "/login") {
        // X-Hop stands only in the redirect. The test collects all headers starting with "X-", so
        // it would notice if those of the first answer leaked into the final reply.
        raw =
            "HTTP/1.1 302 Found\r\nLocation: /home\r\nSet-Cookie: sid=abc; Path=/\r\nX-Hop: first\r\n"
            "Content-Length: 0\r\n\r\n";
    } else {
        const std::string cookies(req[test::http::field::cookie]);
        // The second X-Part has two spaces before its value, and the test expects a plain "b", so
        // leading blanks must be trimmed.
        raw = "HTTP/1.1 200 OK\r\nX-Part: a\r\nX-Part:  b\r\nContent-Length: " +
              std::to_string(cookies.size()) + "\r\n\r\n" + cookies;
    }
    test::net::write(socket, test::net::buffer(raw), ec);
}

TEST(HttpClientCookies, ARequestWithItsOwnCookieStoreSendsItsCookiesOnAndRepliesCarryTheirHeaders) {
    test::PumpedQueue queue;
    test::LoopbackServer server{serveCookies};
    CurlHttpClient client{queue.poster()};
    // The same client and server serve both rounds. Without a cookie store the cookie set by the
    // redirect is not sent on and the body is empty; with one, "/home" gets and echoes "sid=abc".
    for (const bool store : {false, true}) {
        SCOPED_TRACE(store);
        HttpRequest request;
        request.url = server.http() + "/login";
        request.timeout = 5s;
        request.cookieStore = store;
        std::optional<HttpResponse> reply;
        client.send(request, [&](HttpResponse r) { reply = std::move(r); });
        ASSERT_TRUE(queue.pumpUntil([&] { return reply.has_value(); }));
        ASSERT_TRUE(reply->ok()) << reply->error;
        EXPECT_EQ(reply->body, store ? "sid=abc" : "");
        // The last reply's headers only, in their order, a repeated one repeated.
        HttpFields parts;
        for (const auto& field : reply->headers)
            if (field.first.starts_with("X-")) parts.push_back(field);
        EXPECT_EQ(parts, (HttpFields{{"X-Part", "a"}, {"X-Part", "b"}}));
    }
}

// Hostile answers: "/long" is 1,000 bytes with their length, "/chunked" 1,000 bytes without it,
// "/stall" a header promising 500 bytes and then nothing, "/away/<scheme>" a redirect to that
// scheme.
void serveHostile(test::tcp::socket& socket, test::LoopbackServer& server) {
    test::beast::flat_buffer buffer;
    test::http::request<test::http::string_body> req;
    test::beast::error_code ec;
    test::http::read(socket, buffer, req, ec);
    if (ec) return;
    const std::string target(req.target());
    std::string raw;
    if (target == "/long") {
        raw = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(1000, 'x');
    } else if (target == "/chunked") {
        // 3e8 is 1000 in hexadecimal, and the chunk of size 0 ends the body. No header gives the
        // total, so the client can notice an oversized reply only while it arrives.
        raw = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" + std::string(1000, 'x') +
              "\r\n0\r\n\r\n";
    } else if (target == "/stall") {
        raw = "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n";
    } else {
        raw = "HTTP/1.1 302 Found\r\nLocation: " + target.substr(6) +
              "://127.0.0.1/x\r\nContent-Length: 0\r\n\r\n";
    }
    test::net::write(socket, test::net::buffer(raw), ec);
    // Keeps the connection open after the header, so the client meets silence and not an early
    // close.
    if (target == "/stall") server.hang();
}

TEST(HttpClientLimits, LongStalledAndRedirectedRepliesFailWithTheirReason) {
    test::PumpedQueue queue;
    test::LoopbackServer server{serveHostile};
    CurlHttpClient client{queue.poster()};
    struct Case {
        const char* target;
        std::string error;
    };
    const Case cases[] = {
        {"/long", "reply larger than 999 bytes"},
        {"/chunked", "reply larger than 999 bytes"},
        {"/stall", "Operation too slow"},
        {"/away/file", "refused a redirect to file:"},
        {"/away/gopher", "refused a redirect to gopher://127.0.0.1/x"},
    };
    for (const auto& c : cases) {
        HttpRequest request{HttpMethod::Get, server.http() + c.target, {}, {}, {}, 8s, {}, {}};
        // One byte less than the 1000 that "/long" and "/chunked" deliver.
        request.maxBytes = 999;
        // Far below the 8 s for the whole request, so "/stall" ends by the stall limit and its
        // error text differs from that of a timeout.
        request.stallTimeout = 1s;
        std::optional<HttpResponse> reply;
        client.send(request, [&](HttpResponse r) { reply = std::move(r); });
        ASSERT_TRUE(queue.pumpUntil([&] { return reply.has_value(); })) << c.target;
        EXPECT_NE(reply->error.find(c.error), std::string::npos) << c.target << ": " << reply->error;
        // A failed reply carries no partial body, even if bytes had arrived before the limit was
        // hit.
        EXPECT_TRUE(reply->body.empty()) << c.target;
    }
    // Within its limit the same reply passes.
    HttpRequest fits{HttpMethod::Get, server.http() + "/long", {}, {}, {}, 8s, {}, {}};
    // The limit is inclusive: 1000 bytes pass with maxBytes at 1000 and fail at 999.
    fits.maxBytes = 1000;
    std::optional<HttpResponse> reply;
    client.send(fits, [&](HttpResponse r) { reply = std::move(r); });
    ASSERT_TRUE(queue.pumpUntil([&] { return reply.has_value(); }));
    EXPECT_TRUE(reply->ok()) << reply->error;
    EXPECT_EQ(reply->body.size(), 1000u);
}

// Covers a client destroyed with one request still hanging and another that has had time to be
// answered. Neither callback may run afterwards, even though the queue outlives the client and is
// pumped again.
TEST(HttpClientLifetime, RepliesAfterDestructionAreDropped) {
    test::PumpedQueue queue;
    test::LoopbackServer server{serveEcho};
    bool called = false;
    {
        CurlHttpClient client{queue.poster()};
        client.send({HttpMethod::Get, server.http() + "/hang", {}, {}, {}, 5s, {}, {}},
                    [&](HttpResponse) { called = true; });
        client.send({HttpMethod::Get, server.http() + "/quick", {}, {}, {}, 5s, {}, {}},
                    [&](HttpResponse) { called = true; });
        // Gives "/quick" time to finish without pumping, so that its reply can be waiting in the
        // queue when the client is destroyed.
        std::this_thread::sleep_for(200ms);
    }
    queue.pumpFor(100ms);
    EXPECT_FALSE(called);
}

TEST(HttpText, FormEscapingAndLoggableUrls) {
    // Escaping works on bytes and writes lower-case hex, so the two bytes of one UTF-8 letter
    // become "%c3%a9". A space turns into "+", and therefore a real "+" has to become "%2b".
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

    // The address is cut at the first "?" or "#", which keeps values such as openId out of the
    // log.
    const std::pair<std::string, std::string> urls[] = {
        {"http://h/user/login?openId=secret&channelId=0", "http://h/user/login"},
        {"http://h/a#frag", "http://h/a"},
        {"http://h/plain", "http://h/plain"},
    };
    for (const auto& [in, out] : urls) EXPECT_EQ(urlWithoutQuery(in), out) << in;
}

}  // namespace
}  // namespace engine::transport
