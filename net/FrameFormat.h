#pragma once
// Sizes and magic of the frame on the game connection: an 18-byte big-endian header
// {int16 magic, int32 total length, int32 message id, int64 player id} and a protobuf body.

#include <cstdint>

namespace vell::core {

inline constexpr int32_t HEAD_LENGTH = 18;
inline constexpr int16_t HeadShort = 29099;  // 0x71AB
inline constexpr int32_t RECV_BUFFER_MAX = 40960;
inline constexpr int32_t SEND_BUFFER_MAX = 20480;

}  // namespace vell::core
