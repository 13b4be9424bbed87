#pragma once
// Questions about the pixels of a drawn frame: how many of a region pass a test, and where those
// that pass lie.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/runtime/Rasterizer.h"
#include "engine/ui/Types.h"

namespace engine::testing {

using Pixel = std::array<std::uint8_t, 4>;

// The pixels of `area` (the whole frame without one) for which `test` holds.
inline int countPixels(const runtime::RenderTexture& frame, const std::function<bool(Pixel)>& test,
                       std::optional<ui::Rect> area = std::nullopt) {
    const ui::Rect a =
        area.value_or(ui::Rect{0, 0, static_cast<float>(frame.width()), static_cast<float>(frame.height())});
    int n = 0;
    for (int y = static_cast<int>(a.y); y < static_cast<int>(a.bottom()); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(a.right()); ++x)
            n += test(frame.pixel(x, y));
    return n;
}

// The smallest rectangle holding every pixel for which `test` holds (empty when none does).
inline ui::Rect pixelExtent(const runtime::RenderTexture& frame, const std::function<bool(Pixel)>& test) {
    int x0 = frame.width(), y0 = frame.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (test(frame.pixel(x, y)))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
            static_cast<float>(y1 - y0 + 1)};
}

}  // namespace engine::testing
