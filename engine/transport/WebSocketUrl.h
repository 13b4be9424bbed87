#pragma once
// Splits a ws:// or wss:// address into what a connection needs.
#include <optional>
#include <string>

namespace engine::transport {

struct WebSocketUrl {
    bool secure = false;
    std::string host;        // without IPv6 brackets
    std::string port;        // "80" / "443" when absent
    std::string hostHeader;  // as written in the address
    std::string target;      // path and query, "/" when absent
};

std::optional<WebSocketUrl> parseWebSocketUrl(const std::string& url);

}  // namespace engine::transport
