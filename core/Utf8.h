// UTF-8 <-> code points, for the text utilities that count and cut characters.
#pragma once

#include <string>
#include <string_view>

namespace vell::core::utf8 {

// The code point at pos, moving pos past it; a malformed byte sequence gives U+FFFD.
char32_t next(std::string_view text, std::size_t& pos);
// Code points of text; a malformed byte sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
void append(std::string& out, char32_t codePoint);
// A value from outside as it may stand in a console or log line: control characters shown escaped
// ("\n", "\t", "\x1b", "\u009b" …), a malformed byte sequence replaced by U+FFFD.
std::string printable(std::string_view text);

}  // namespace vell::core::utf8
