#pragma once
// What the screen shows of counts: the drawn texts that hold a given whole number.

#include <regex>
#include <string>
#include <vector>

#include "engine/ui/Probe.h"

namespace drawncounts {

// "path: text" of every drawn text holding `number` on its own (not inside a longer number or a range
// such as "4-50").
inline std::vector<std::string> drawnHolding(const std::string& number) {
    const std::regex alone("(^|[^0-9])" + number + "($|[^0-9])");
    std::vector<std::string> out;
    for (const auto& element : engine::ui::probe::drawn())
        if (std::regex_search(element.text, alone)) out.push_back(element.path + ": " + element.text);
    return out;
}

}  // namespace drawncounts
