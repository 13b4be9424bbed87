#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace {

using vell::core::utf8::printable;

TEST(Utf8Printable, ControlAndInvisibleCharactersAreShownAndMalformedBytesReplaced) {
    const std::pair<std::string, std::string> cases[] = {
        {"Dev", "Dev"},
        {"\xe5\xbc\xa0\xe4\xb8\x89 \xc3\xa9", "\xe5\xbc\xa0\xe4\xb8\x89 \xc3\xa9"},  // kept as they are
        {"a\nin the game: Forged", "a\\nin the game: Forged"},
        {"\r\t", "\\r\\t"},
        {"\x1b[2J", "\\x1b[2J"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},  // the one-character CSI
        {"\xff\xfe", "\xef\xbf\xbd\xef\xbf\xbd"},
        {"\xc3(", "\xef\xbf\xbd("},
        {"\xed\xa0\x80", "\xef\xbf\xbd"},  // a surrogate
        // Invisible controls: a right-to-left override, a zero-width space, a byte-order mark, a line
        // separator.
        {"abc\xe2\x80\xae"
         "fed",
         "abc\\u202efed"},
        {"a\xe2\x80\x8b"
         "b\xef\xbb\xbf"
         "c\xe2\x80\xa8"
         "d",
         "a\\u200bb\\ufeffc\\u2028d"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(printable(in), out) << in;
        EXPECT_EQ(printable(out), out) << "escaping again changes nothing: " << in;
    }
}

}  // namespace
