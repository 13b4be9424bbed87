#pragma once
// The segments of a boss fight's health bar as drawn: each segment image that put pixels on the
// screen, with the share of the bar's width it covers and the colour it inks.

#include <map>
#include <optional>
#include <string>

#include "engine/ui/Painter.h"
#include "engine/ui/Probe.h"
#include "engine/ui/UiObject.h"

namespace barsegments {

struct Drawn {
    float share = 0;  // drawn width over the segment's full width
    std::optional<engine::ui::Color> color;
};

// Segment name ("bar_0", …) to what it draws; a segment that draws nothing is absent.
inline std::map<std::string, Drawn> drawnSegments(const engine::ui::UiObject& bar) {
    std::map<std::string, Drawn> out;
    for (const auto& e : engine::ui::probe::drawnOf(bar)) {
        const auto slash = e.path.rfind('/');
        const std::string name = e.path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (!name.starts_with("bar_") || e.rect.width <= 0 || !e.object) continue;
        const auto& segment = *e.object;
        const float full = segment.localToGlobal({segment.width(), 0}).x - segment.localToGlobal({0, 0}).x;
        out[name] = {full > 0 ? static_cast<float>(e.rect.width) / full : 0, e.color};
    }
    return out;
}

// The segments as "name share" pairs, shares to two places, for a readable comparison.
inline std::string describe(const std::map<std::string, Drawn>& segments) {
    std::string out;
    for (const auto& [name, d] : segments) {
        if (!out.empty()) out += " ";
        const int hundredths = static_cast<int>(d.share * 100 + 0.5f);
        out += name + " " + std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
               std::to_string(hundredths % 100);
    }
    return out;
}

}  // namespace barsegments
