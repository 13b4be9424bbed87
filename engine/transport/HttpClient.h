#pragma once
// The engine's HTTP service: one request in, one reply out, delivered on the main thread.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::transport {

enum class HttpMethod { Get, Post };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // with its query, if any
    HttpFields headers = {};
    std::string body;                // POST bytes; ignored when `form` is set
    std::optional<HttpFields> form;  // POST form fields, sent url-encoded
    std::chrono::milliseconds timeout{10000};
    // A longer reply fails with "reply larger than N bytes"; none means no limit.
    std::optional<std::size_t> maxBytes;
    // A transfer that moves no bytes for this long fails; none leaves it to `timeout`.
    std::optional<std::chrono::seconds> stallTimeout;
    // A cookie store of this request's own: cookies its replies set go back on its redirects.
    bool cookieStore = false;
};

struct HttpResponse {
    long status = 0;
    std::string body;      // reply text and bytes
    std::string finalUrl;  // after redirects
    std::string error;     // empty on success
    // The last reply's header lines in their order, names as sent; a repeated name comes repeated.
    HttpFields headers = {};
    bool ok() const { return error.empty(); }
};

class HttpClient {
  public:
    using Done = std::function<void(HttpResponse)>;
    virtual ~HttpClient() = default;
    // `done` runs exactly once on the main thread, unless the client is destroyed first.
    virtual void send(HttpRequest request, Done done) = 0;
};

// Form escaping of a value's UTF-8 bytes: ' ' becomes '+', reserved and non-printable bytes "%xx".
std::string formEscape(std::string_view value);

// `url` without its query and fragment, for logging.
std::string_view urlWithoutQuery(std::string_view url);

}  // namespace engine::transport
