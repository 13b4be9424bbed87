/*
 * Runs each request to its end on the calling thread with a fresh libcurl handle. For a GET,
 * libcurl calls onBody for each chunk and onProgress in between; both share one Transfer on the
 * stack of httpGetRange. The callbacks record why they ended a transfer, and httpGetRange turns
 * that record, the status and libcurl's code into the result.
 */
#include "engine/assets/HttpFile.h"

#include <curl/curl.h>

#include <memory>

#include "engine/transport/CurlEasy.h"

namespace engine::assets {

namespace {

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

Easy makeEasy(const std::string& url, const HttpFileOptions& o) {
    Easy easy(transport::newHttpEasy(url));
    if (!easy) return easy;
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    if (o.totalTimeoutMs > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    // A stall: less than one byte per second for the stall time.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl takes whole seconds, so the time is rounded up: 1500 ms becomes 2 s. At least 1 is
    // passed, because 0 would switch the stall check off.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, (o.stallTimeoutMs + 999) / 1000));
    return easy;
}

// State of one GET. The pointers are borrowed, so sink, options and handle must outlive
// curl_easy_perform.
struct Transfer {
    const std::function<bool(std::string_view)>* sink;
    const HttpFileOptions* options;
    CURL* easy;
    bool expectRange;
    bool statusChecked = false;
    bool statusOk = false;
    // Set by the stop flag and also when the sink refuses a chunk.
    bool stopped = false;
    std::uint64_t bytes = 0;
};

// Returning fewer bytes than were offered makes libcurl abort the transfer, which is how every
// refusal here works.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The status is known once body data arrives, so it is judged before the first chunk and an
    // error page never reaches the sink.
    if (!t->statusChecked) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->statusOk = t->expectRange ? status == 206 : (status >= 200 && status < 300);
        t->statusChecked = true;
    }
    if (!t->statusOk) return 0;
    if (t->options->stop && t->options->stop->load()) {
        t->stopped = true;
        return 0;
    }
    if (!(*t->sink)(std::string_view(data, n))) {
        t->stopped = true;
        return 0;
    }
    // Counted only after the sink accepted the chunk, so a caller can tell how much was really
    // taken.
    t->bytes += n;
    return n;
}

// Also called while no data flows, so a stop request takes effect during a stalled transfer; a
// nonzero return aborts it.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->options->stop && t->options->stop->load()) {
        t->stopped = true;
        return 1;
    }
    return 0;
}

}  // namespace

std::optional<std::uint64_t> httpContentLength(const std::string& url, const HttpFileOptions& options,
                                               std::string* error) {
    Easy easy = makeEasy(url, options);
    if (!easy) {
        if (error) *error = "cannot create a request";
        return std::nullopt;
    }
    curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
    CURLcode rc = curl_easy_perform(easy.get());
    if (rc != CURLE_OK) {
        if (error) *error = curl_easy_strerror(rc);
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // libcurl reports -1 when the server gave no length, which differs from a real length of 0.
    curl_off_t length = -1;
    curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (status < 200 || status >= 300 || length < 0) {
        if (error) *error = "no content length (status " + std::to_string(status) + ")";
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(length);
}

HttpFileResult httpGetRange(const std::string& url, std::optional<std::uint64_t> first,
                            std::optional<std::uint64_t> last,
                            const std::function<bool(std::string_view)>& sink,
                            const HttpFileOptions& options) {
    HttpFileResult result;
    Easy easy = makeEasy(url, options);
    if (!easy) {
        result.error = "cannot create a request";
        return result;
    }
    CURL* c = easy.get();
    // Decides whether 206 is required: 100 to the end or 0 to 99 needs it, while 0 to the end also
    // accepts 200, since the whole file is the same content. Without a first byte, last is
    // ignored.
    const bool partial = first && (*first > 0 || last);
    Transfer t{&sink, &options, c, partial};
    std::string range;
    if (first) {
        // Both ends are inclusive: 0 and 99 give "0-99", and 100 without a last byte gives "100-".
        range = std::to_string(*first) + "-" + (last ? std::to_string(*last) : std::string());
        curl_easy_setopt(c, CURLOPT_RANGE, range.c_str());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // libcurl leaves progress calls off by default, and without this onProgress would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    result.bytes = t.bytes;
    result.stopped = t.stopped;
    if (!t.statusChecked) {
        // An empty body: judge by the status alone.
        t.statusOk = partial ? result.status == 206 : (result.status >= 200 && result.status < 300);
    }
    // The order matters: an abort from a callback also makes rc an error, so the recorded reasons
    // are checked first. libcurl's own text is used when the status was good but the transfer
    // broke, for example when the connection closed midway.
    if (t.stopped) {
        result.error = "stopped";
    } else if (!t.statusOk) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else if (rc != CURLE_OK) {
        result.error = curl_easy_strerror(rc);
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace engine::assets
