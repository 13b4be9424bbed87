#pragma once
// Letter counting for the typed speech lines of the apprentice screens (UTF-8 code points), and the
// typing itself.

#include <cstddef>
#include <string>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace apprentices {

// The byte end of the first n letters of a UTF-8 text.
inline std::size_t letterEnd(const std::string& text, std::size_t letters) {
    std::size_t at = 0;
    while (at < text.size() && letters > 0) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        --letters;
    }
    return at;
}

inline std::size_t letterCount(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// After `delay` seconds, empties the label and types the text into it one letter every `step`
// seconds; the whole text stays. Ends early when the label goes.
inline engine::runtime::Routine typeOut(engine::runtime::Weak<engine::ui::TextField> label, std::string text,
                                        float step, float delay = 0) {
    if (delay > 0) co_await engine::runtime::waitSeconds(delay);
    if (!label) co_return;
    label->setText("");
    const std::size_t length = letterCount(text);
    for (std::size_t n = 1; n <= length; ++n) {
        if (!label) co_return;
        label->setText(text.substr(0, letterEnd(text, n)));
        co_await engine::runtime::waitSeconds(step);
    }
}

}  // namespace apprentices
