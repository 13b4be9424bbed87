// Blocking HTTP transfers for download worker threads (libcurl): the length of a resource and a GET of
// a byte range streamed into a sink. Only http and https URLs are fetched.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

struct HttpFileOptions {
    long connectTimeoutMs = 5000;             // time to connect and get an answer started
    long stallTimeoutMs = 2000;               // longest time without a byte read or written
    long totalTimeoutMs = 0;                  // 0: no limit on the whole transfer
    const std::atomic<bool>* stop = nullptr;  // set by another thread to end the transfer early
};

struct HttpFileResult {
    bool ok = false;          // complete and with a success status
    bool stopped = false;     // ended by the stop flag
    long status = 0;          // HTTP status, 0 when no answer came
    std::uint64_t bytes = 0;  // body bytes handed to the sink
    std::string error;
};

// The Content-Length answered to a HEAD request; none (with `error`) on failure or when unknown.
std::optional<std::uint64_t> httpContentLength(const std::string& url, const HttpFileOptions& options = {},
                                               std::string* error = nullptr);

// GETs `url`, or the byte range [first, last] of it (last none: to the end), handing the body to `sink`
// in chunks; `sink` returns false to end the transfer. For a range that does not start at 0 the
// server must answer 206 (an answer of the whole file is refused, since appending it would corrupt
// the target); otherwise a 2xx status. Any other status is a failure and no body reaches the sink.
HttpFileResult httpGetRange(const std::string& url, std::optional<std::uint64_t> first,
                            std::optional<std::uint64_t> last,
                            const std::function<bool(std::string_view)>& sink,
                            const HttpFileOptions& options = {});

}  // namespace engine::assets
