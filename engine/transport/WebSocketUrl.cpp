#include "engine/transport/WebSocketUrl.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine::transport {

std::optional<WebSocketUrl> parseWebSocketUrl(const std::string& url) {
    WebSocketUrl out;
    std::string_view rest(url);
    auto lower = [](std::string_view s) {
        std::string r(s);
        // std::tolower is undefined for negative values, hence the unsigned char.
        std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
        return r;
    };
    auto scheme = rest.find("://");
    if (scheme == std::string_view::npos) return std::nullopt;
    std::string name = lower(rest.substr(0, scheme));
    if (name == "wss") {
        out.secure = true;
    } else if (name != "ws") {
        return std::nullopt;
    }
    rest.remove_prefix(scheme + 3);
    // A query may follow the authority without a path, so either character ends it; with neither,
    // substr(0, npos) takes the whole rest.
    auto slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    if (slash == std::string_view::npos) {
        out.target.assign(1, '/');  // a literal trips GCC 12 -Wrestrict here
    } else {
        std::string_view target = rest.substr(slash);
        out.target = target.front() == '?' ? fmt::format("/{}", target) : std::string(target);
    }
    if (authority.empty()) return std::nullopt;
    out.hostHeader = authority;
    std::string_view portText;
    // The colons inside a bracketed IPv6 address must not count as the port separator:
    // "[::1]:8080" gives host "::1" and port "8080".
    if (authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        out.host = authority.substr(1, close - 1);
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        auto colon = authority.rfind(':');
        out.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (out.host.empty()) return std::nullopt;
    // A bare trailing colon, as in "host:", also lands here and gets the default port.
    if (portText.empty()) {
        out.port = out.secure ? "443" : "80";
    } else {
        // The order matters: std::stoi throws on text without digits and on overflow, so it runs
        // only on one to five digits.
        if (!std::all_of(portText.begin(), portText.end(), [](unsigned char c) { return std::isdigit(c); }) ||
            portText.size() > 5 || std::stoi(std::string(portText)) > 65535) {
            return std::nullopt;
        }
        out.port = portText;
    }
    return out;
}

}  // namespace engine::transport
