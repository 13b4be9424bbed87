// The palette of numbered text colours (plain, gradient, outlined) that rich-text colour tags and
// language texts refer to by id.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vell::core {

class ColorUtils {
  public:
    enum class ColorType { Normal = 0, Gradient = 1, Stroke = 2 };

    struct Color {
        float r = 0, g = 0, b = 0, a = 0;
        friend bool operator==(const Color&, const Color&) = default;
    };

    struct ColorSet {
        std::int32_t Id = 0;
        ColorType type = ColorType::Normal;
        std::vector<std::string> colors;  // as written in the entry
        Color stroke;                     // transparent black without an outline
        std::int32_t strokeSize = 0;
    };

    // The outline of a text field, as parse(cId, txt) adjusts it.
    struct TextStroke {
        std::int32_t stroke = 0;
        Color strokeColor;
    };

    static std::map<std::int32_t, ColorSet>& colors() { return runState().colors; }

    // Builds the palette from its entries, once; later calls leave it as it is.
    static void init();
    // The colour text of an id ("" for an unknown id); an outlined set also sets txt's outline.
    static std::string parse(std::int32_t cId, TextStroke* txt);
    // sign holding "#" is returned as it is; otherwise each ","-piece is an id replaced by its colour.
    static std::string parse(std::string_view sign, TextStroke* txt);

    // An HTML colour "#rgb", "#rrggbb" or "#rrggbbaa"; false when text is none of these.
    static bool parseHtmlColor(std::string_view text, Color& out);

  private:
    // What the run keeps of this class.
    struct RunState {
        std::map<std::int32_t, ColorSet> colors;
    };
    static RunState& runState();
};

}  // namespace vell::core
