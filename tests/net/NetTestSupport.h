#pragma once
// Helpers of the network tests: captured log lines and frame bytes.

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/DebugTool.h"
#include "net/Event.h"

namespace vell::test {

using Bytes = std::vector<uint8_t>;

// Captures the log while alive; starts with an empty event queue and leaves one.
class LogCapture {
  public:
    explicit LogCapture(bool open = false) {
        core::DebugTool::isOpen() = open;
        core::DebugTool::setSink(
            [this](engine::runtime::LogLevel kind, std::string_view line, std::string_view) {
                (kind == engine::runtime::LogLevel::Error ? errors : lines).emplace_back(line);
            });
        core::Event::clear();
    }
    ~LogCapture() {
        core::Event::clear();
        core::DebugTool::setSink({});
        core::DebugTool::isOpen() = false;
    }
    bool errorContains(std::string_view text) const {
        for (const auto& e : errors) {
            if (e.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

inline void putBE(Bytes& out, uint64_t v, int width) {
    for (int i = width - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One frame: magic, length (the header's 18 bytes included unless given), id, player id and body.
inline Bytes frame(int32_t msgID, int64_t playerID, const Bytes& body = {}, int64_t length = -1,
                   uint16_t magic = 0x71AB) {
    Bytes out;
    putBE(out, magic, 2);
    putBE(out, static_cast<uint32_t>(length >= 0 ? length : static_cast<int64_t>(body.size()) + 18), 4);
    putBE(out, static_cast<uint32_t>(msgID), 4);
    putBE(out, static_cast<uint64_t>(playerID), 8);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline Bytes encoded(const google::protobuf::Message& m) {
    std::string s = m.SerializePartialAsString();
    return {s.begin(), s.end()};
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace vell::test
