#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Input.h"

namespace engine::ui {

using Vec2 = runtime::Vec2;

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The area of a mask in its component's coordinates: what lies inside it shows and takes touches,
// or, inverted, what lies outside it.
struct Mask {
    Rect area;
    bool inverted = false;
    bool letsThrough(Vec2 p) const { return area.contains(p) != inverted; }
};

// An RGBA colour, each channel 0..255.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const Color&, const Color&) = default;

    // "#rrggbb" or "#aarrggbb"; none for anything else.
    static std::optional<Color> parse(std::string_view text);
    // "#rrggbb", or "#aarrggbb" when not opaque.
    std::string toString() const;
};

// The colour-matrix effects an object can carry. Neutral values mean no filter.
struct ColorFilter {
    float brightness = 0;  // -1..1
    float contrast = 0;    // -1..1
    float saturation = 0;  // -1..1
    float hue = 0;         // -1..1
    std::optional<Color> tint;
    bool empty() const { return brightness == 0 && contrast == 0 && saturation == 0 && hue == 0 && !tint; }
    friend bool operator==(const ColorFilter&, const ColorFilter&) = default;
};

// How a picture is partly shown: `fillAmount` (0..1) of it, cut along a side or swept round.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };
// The method named in package data ("horizontal", "vertical", "radial90", ...), if it is one.
std::optional<FillMethod> fillMethodNamed(std::string_view name);

// The kinds of objects the toolkit builds.
enum class Kind {
    Image,
    MovieClip,
    Graph,
    Group,
    Text,
    RichText,
    InputText,
    Loader,
    Component,
    Label,
    Button,
    ComboBox,
    ProgressBar,
    Slider,
    ScrollBar,
    List,
    Tree,
};

std::string_view toString(Kind kind);
std::optional<Kind> kindFromString(std::string_view name);

}  // namespace engine::ui
