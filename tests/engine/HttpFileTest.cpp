/*
 * Downloads patterned bytes from a local RangeFileServer, whole and by range, and compares what
 * reaches the sink with the served content. The body is passed to the sink as it arrives, so the
 * failure cases check the collected bytes as well as the result.
 */
#include <gtest/gtest.h>

#include "RangeFileServer.h"
#include "engine/assets/HttpFile.h"

namespace assets = engine::assets;
using engine::transport::test::patternBytes;
using engine::transport::test::RangeFileServer;

namespace {}  // namespace

TEST(HttpFile, LengthAndRanges) {
    RangeFileServer server(patternBytes(5000));
    EXPECT_EQ(assets::httpContentLength(server.url()), 5000u);

    struct Case {
        std::optional<std::uint64_t> first, last;
        std::size_t from, count;
    };
    // Both ends of a range are inclusive: 10 to 19 is 10 bytes and 0 to 0 is one. Without a last
    // offset the range runs to the end, so 1000 onwards of 5000 leaves 4000.
    const Case cases[] = {{{}, {}, 0, 5000}, {1000, {}, 1000, 4000}, {10, 19, 10, 10}, {0, 0, 0, 1}};
    for (const auto& c : cases) {
        std::string got;
        auto r = assets::httpGetRange(server.url(), c.first, c.last, [&](std::string_view b) {
            got.append(b);
            return true;
        });
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(got, server.content.substr(c.from, c.count));
        EXPECT_EQ(r.bytes, c.count);
    }
}

TEST(HttpFile, RefusesAnswersThatWouldCorruptTheTarget) {
    RangeFileServer server(patternBytes(3000));
    std::string got;
    auto sink = [&](std::string_view b) {
        got.append(b);
        return true;
    };
    server.ignoreRanges = true;
    auto whole = assets::httpGetRange(server.url(), 1000, std::nullopt, sink);
    EXPECT_FALSE(whole.ok);
    EXPECT_EQ(whole.status, 200);
    EXPECT_TRUE(got.empty()) << "a whole file is not a range";

    server.ignoreRanges = false;
    server.status = 503;
    auto error = assets::httpGetRange(server.url(), std::nullopt, std::nullopt, sink);
    EXPECT_FALSE(error.ok);
    EXPECT_TRUE(got.empty()) << "an error page is no body";
    EXPECT_FALSE(assets::httpContentLength(server.url()));

    server.status = 200;
    server.cutAt = 100;
    // The 100 bytes sent before the cut have already gone to the sink, so a caller must go by ok
    // and not by having received data.
    auto cut = assets::httpGetRange(server.url(), std::nullopt, std::nullopt, sink);
    EXPECT_FALSE(cut.ok);
    EXPECT_EQ(got.size(), 100u);

    // The flag is set before the request starts, and the final check that got is empty covers this
    // case too.
    std::atomic<bool> stop{true};
    assets::HttpFileOptions stopped;
    stopped.stop = &stop;
    server.cutAt.reset();
    got.clear();
    auto r = assets::httpGetRange(server.url(), std::nullopt, std::nullopt, sink, stopped);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.stopped);

    EXPECT_FALSE(assets::httpGetRange("file:///etc/passwd", std::nullopt, std::nullopt, sink).ok);
    EXPECT_TRUE(got.empty());
}
