// The game's rich-text tags fed arbitrary text: nothing may crash, and text from other players, once
// escaped, must come out with no markup of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/UBBParser.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vell::ui::UBBParser& parser = vell::ui::UBBParser::inst();
    (void)parser.parse(text);
    const std::string chat = parser.parse(vell::ui::UBBParser::escapePlayerText(text));
    check(chat.find('<') == std::string::npos);
    return 0;
}
