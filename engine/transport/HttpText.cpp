/*
 * Escapes form values and trims URLs for logging, byte by byte and without validating the input.
 */
#include <string_view>

#include "engine/transport/HttpClient.h"

namespace engine::transport {

namespace {
constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
}

std::string formEscape(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size());
    // Unsigned, so that bytes above 127 give valid indexes into `kHex`.
    for (unsigned char c : value) {
        if (c == ' ') {
            out += '+';
        } else if (c < 32 || c > 126 || kReserved.find(static_cast<char>(c)) != std::string_view::npos) {
            // "é" (bytes C3 A9) becomes "%c3%a9", and '%' itself "%25".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string_view urlWithoutQuery(std::string_view url) {
    // With neither character present the whole URL is returned; the view refers to the caller's
    // text.
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace engine::transport
