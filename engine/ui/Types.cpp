/*
 * Converts colours, object kinds and fill methods to and from their text forms. Kinds and fill
 * methods go through constant name tables searched in order, with exact, case-sensitive matching.
 * Parsing reports unknown or malformed text as an empty optional, never as a default value.
 */
#include "engine/ui/Types.h"

#include <array>
#include <cstdio>

namespace engine::ui {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value a table of names gives `name`, if any.
template <class T, std::size_t N>
std::optional<T> named(const std::array<std::pair<T, std::string_view>, N>& table, std::string_view name) {
    for (const auto& [value, text] : table)
        if (text == name) return value;
    return std::nullopt;
}

// The size must match the number of rows: a surplus row would be filled with a zero value and an
// empty name, which an empty lookup would then match. The same holds for the kinds below.
constexpr std::array<std::pair<FillMethod, std::string_view>, 5> kFillNames{{
    {FillMethod::Horizontal, "horizontal"},
    {FillMethod::Vertical, "vertical"},
    {FillMethod::Radial90, "radial90"},
    {FillMethod::Radial180, "radial180"},
    {FillMethod::Radial360, "radial360"},
}};

constexpr std::array<std::pair<Kind, std::string_view>, 17> kKindNames{{
    {Kind::Image, "image"},
    {Kind::MovieClip, "movieclip"},
    {Kind::Graph, "graph"},
    {Kind::Group, "group"},
    {Kind::Text, "text"},
    {Kind::RichText, "richtext"},
    {Kind::InputText, "inputtext"},
    {Kind::Loader, "loader"},
    {Kind::Component, "component"},
    {Kind::Label, "label"},
    {Kind::Button, "button"},
    {Kind::ComboBox, "combobox"},
    {Kind::ProgressBar, "progressbar"},
    {Kind::Slider, "slider"},
    {Kind::ScrollBar, "scrollbar"},
    {Kind::List, "list"},
    {Kind::Tree, "tree"},
}};

}  // namespace

std::optional<Color> Color::parse(std::string_view text) {
    // Checking the length first makes text[0] and the digit reads below valid, even for empty
    // input.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::array<std::uint8_t, 4> bytes{};
    const std::size_t n = (text.size() - 1) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const int hi = hexDigit(text[1 + 2 * i]);
        const int lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    if (n == 3) return Color{bytes[0], bytes[1], bytes[2], 255};
    // Eight digits put alpha first: "#80ff0000" is red with alpha 128.
    return Color{bytes[1], bytes[2], bytes[3], bytes[0]};
}

std::string Color::toString() const {
    // Fits the longest form: the hash, eight digits and the terminator.
    char buffer[10];
    // Opaque colours use the short form, which parse() reads back with alpha 255, so both forms
    // survive a round trip.
    if (a == 255)
        std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", r, g, b);
    else
        std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", a, r, g, b);
    return buffer;
}

std::string_view toString(Kind kind) {
    for (const auto& [k, name] : kKindNames)
        if (k == kind) return name;
    // A kind without a row reads as a plain component. The views returned point at string
    // literals, so they stay valid.
    return "component";
}

std::optional<Kind> kindFromString(std::string_view name) {
    return named(kKindNames, name);
}

std::optional<FillMethod> fillMethodNamed(std::string_view name) {
    return named(kFillNames, name);
}

}  // namespace engine::ui
