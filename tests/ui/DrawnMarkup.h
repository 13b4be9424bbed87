// Markup a player would read as characters: a drawn text that still holds a tag.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Painter.h"

namespace drawnmarkup {

inline bool showsMarkup(std::string_view text) {
    static const std::regex tag(R"(\[/?(color|clr|size|b|i|u|url|img|font)(=[^\]]*)?\])");
    return std::regex_search(text.begin(), text.end(), tag);
}

// "window path: text" for each drawn text of `drawn` that shows its markup.
inline std::vector<std::string> markupDrawn(const engine::ui::DrawnList& drawn) {
    std::vector<std::string> lines;
    for (const auto& element : drawn)
        if (showsMarkup(element.text))
            lines.push_back(element.window + " " + element.path + ": " + element.text);
    return lines;
}

}  // namespace drawnmarkup
