#pragma once
// Letter counting for the typed speech lines of the apprentice screens (UTF-8 code points).

#include <cstddef>
#include <string>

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

}  // namespace apprentices
