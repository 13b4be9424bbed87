/*
 * Each connection carries one request: serve() reads it, notes a GET's Range header, builds the
 * answer from `content` and shuts the socket down. The notes are written and read under the mutex,
 * so a test may ask for them while a request is being served. The public fields that shape the
 * answer are read without that lock, so set them before a request is on its way.
 */
#pragma once
// A loopback HTTP server of one file that answers HEAD and byte-range GETs, for download tests.

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TransportTestSupport.h"

namespace engine::transport::test {

// n bytes of a repeating pattern.
inline std::string patternBytes(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    return s;
}

class RangeFileServer {
  public:
    std::string content;
    bool ignoreRanges = false;         // answer 200 with the whole file, as some servers do
    int status = 200;                  // another value answers that status with an error page
    std::optional<std::size_t> cutAt;  // close the connection after this many body bytes

    explicit RangeFileServer(std::string file) : content(std::move(file)) {}

    std::string url() const { return server_.http() + "/file.bin"; }
    std::vector<std::string> ranges() const {
        std::lock_guard lock(mutex_);
        return ranges_;
    }
    int gets() const {
        std::lock_guard lock(mutex_);
        return gets_;
    }

  private:
    void serve(tcp::socket& socket) {
        beast::flat_buffer buffer;
        http::request<http::string_body> req;
        beast::error_code ec;
        http::read(socket, buffer, req, ec);
        if (ec) return;
        std::string range(req[http::field::range]);
        // `last` is inclusive. For ten bytes it starts at 9: "bytes=4-" gives bytes 4 to 9,
        // "bytes=4-6" gives three bytes, and "bytes=4-50" is held to 9.
        std::size_t first = 0, last = content.empty() ? 0 : content.size() - 1;
        bool partial = false;
        {
            std::lock_guard lock(mutex_);
            if (req.method() == http::verb::get) {
                ++gets_;
                // A GET without a Range header is noted as an empty string, so the list has one
                // entry per counted GET.
                ranges_.push_back(range);
            }
        }
        if (!ignoreRanges && range.rfind("bytes=", 0) == 0) {
            auto dash = range.find('-');
            first = std::stoull(range.substr(6, dash - 6));
            if (dash + 1 < range.size())
                last = std::min<std::size_t>(std::stoull(range.substr(dash + 1)), last);
            partial = true;
        }
        const bool failing = status != 200;
        std::string body = failing ? "error page" : content.substr(first, last + 1 - first);
        std::string head = "HTTP/1.1 " + std::to_string(failing ? status : partial ? 206 : 200) + " X\r\n";
        // The length is fixed before `cutAt` shortens the body, so a cut answer promises more
        // bytes than it sends.
        head += "Content-Length: " +
                std::to_string(req.method() == http::verb::head ? content.size() : body.size()) +
                "\r\nConnection: close\r\n\r\n";
        if (req.method() == http::verb::head) body.clear();
        if (cutAt && *cutAt < body.size()) body.resize(*cutAt);
        net::write(socket, net::buffer(head + body), ec);
        socket.shutdown(tcp::socket::shutdown_both, ec);
    }

    mutable std::mutex mutex_;
    std::vector<std::string> ranges_;
    int gets_ = 0;
    // Declared last, so the mutex and the notes exist before a connection can reach serve() and
    // outlive the server.
    LoopbackServer server_{[this](tcp::socket& s, LoopbackServer&) { serve(s); }};
};

}  // namespace engine::transport::test
