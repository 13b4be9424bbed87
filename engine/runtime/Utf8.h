// UTF-8 <-> code points, and the escaped form in which an outside text stands in a log or console line.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point at pos, moving pos past it; a malformed byte sequence gives U+FFFD.
char32_t next(std::string_view text, std::size_t& pos);
// Code points of text; a malformed byte sequence becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
void append(std::string& out, char32_t codePoint);
// A text as it may stand in one log or console line: control characters, line and paragraph
// separators and the invisible format characters (bidirectional overrides, zero-width characters,
// byte-order mark) shown escaped ("\n", "\t", "\x1b", "\u009b", "\u202e" …), a malformed byte sequence
// replaced by U+FFFD. Its result is its own fixed point.
std::string printable(std::string_view text);

}  // namespace engine::utf8
