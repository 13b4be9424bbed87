#pragma once
// Which of an object's named parts the player sees: the names of the elements drawn under it, read
// off the drawn screen, to tell the pages of a controller apart by what they draw.

#include <set>
#include <string>
#include <vector>

#include "engine/ui/Probe.h"
#include "engine/ui/UiObject.h"

namespace drawnparts {

// Of `names`, the ones drawn under `object` (an element's name is the last step of its path).
inline std::set<std::string> drawnOfThese(const engine::ui::UiObject& object,
                                          const std::vector<std::string>& names) {
    std::set<std::string> out;
    for (const auto& element : engine::ui::probe::drawnOf(object)) {
        const auto slash = element.path.rfind('/');
        const auto last = slash == std::string::npos ? element.path : element.path.substr(slash + 1);
        for (const auto& name : names)
            if (last == name) out.insert(name);
    }
    return out;
}

}  // namespace drawnparts
