// Content digests of downloaded files.
#pragma once

#include <string>
#include <string_view>

namespace engine::assets {

// The SHA-256 of the bytes as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace engine::assets
