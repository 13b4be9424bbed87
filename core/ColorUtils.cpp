/*
 * Turns colour ids into colour text by way of a table kept in the run's state. init splits the
 * entries into ColorSets, and must run before parse, which finds no ids in an empty table. parse
 * on an id looks up one set, while parse on text splits a list of ids and joins what the first
 * form returns for each. Main colours stay as text; only outline colours are converted to numbers,
 * by parseHtmlColor.
 */
#include "core/ColorUtils.h"

#include <array>
#include <stdexcept>

#include "core/NumberText.h"
#include "core/Run.h"
#include "core/kpUtility.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::core {

ColorUtils::RunState& ColorUtils::runState() {
    return Run::state<RunState>();
}

namespace {

// id, colours separated by ",", then optionally "|" outline colour and "," outline width.
constexpr std::array<std::string_view, 68> kEntries{
    "1,#f5f6ff",
    "2,#dfe2fb",
    "3,#6a718e",
    "4,#09dd72",
    "5,#09cb69",
    "6,#d41717",
    "7,#ffd44f",
    "8,#d7dff1",
    "9,#909cbe",
    "10,#595f7a",
    "11,#7a4a3b",
    "12,#543f77",
    "13,#c7c7c7",
    "14,#313957",
    "15,#494c6b",
    "16,#394773",
    "17,#fffdf1|#6a4431",
    "18,#595f7a|#829cb7",
    "19,#fffdf6,#ffdc89",
    "20,#ffdc89,#fffdf6|#554e43",
    "21,#fffdf6,#ffdc89",
    "22,#d73e48",
    "23,#894b01",
    "24,#00ae56",
    "25,#fefefe",
    "26,#b19054",
    "27,#90a3d6",
    "28,#b7966f",
    "29,#ffe295",
    "30,#7d80ab",
    "31,#68618c|#ffe8af",
    "32,#8b94b8",
    "33,#fff9d4,#f5d683|#0c0f1b",
    "34,#fffbe0,#ebc97f|#652f04",
    "35,#ffe186,#ffd44f|#bfc9eb",
    "36,#b9b9b9,#ffffff|#554e43",
    "37,#ffdc89,#fffdf6|#554e43",
    "38,#ffd075,#fffdf6|#80471d",
    "39,#ffb74f,#fffdf6|#743c30",
    "40,#ffffff,#fff4cf|#8886a4",
    "41,#f2f8ff,#bcdcff|#536170",
    "42,#c39d7c",
    "43,#936d74",
    "44,#959598",
    "45,#fffbe0,#ebc97f|#9a6336",
    "46,#f1f4fb,#c6d9ff|#757198",
    "47,#feedd1,ffb986|#9d6056",
    "48,#b6440b",
    "49,#ffffff,#cad9ff|#695c73",
    "50,#fffdf6#ffc78b|#c79154",
    "51,#ffdf6#ffd0b0|#9a4358",
    "52,#ffffd6#ffdf9b|#955f38",
    "53,#843e4c",
    "54,#b2b8c9",
    "55,#ffffff,#9ccdff|#56483e",
    "56,#d7a151|##f7faff",
    "57,#ffc77c,#d59057|#fff9f1,2",
    "58,#9ca9d6",
    "59,#79282d",
    "60,#a67642",
    "61,#ffffff#fff4cf|#d1a862",
    "62,#7892f6#58a6ee|#fff9f1",
    "63,#fffe83#fffdf6|#7fabca",
    "64,#fffaab#ffe13d|#452100",
    "65,#fefefe|#9893be",
    "66,#ffffff#d1c3f2|#523d76",
    "67,#b03d55#5b4766|#fffff7",
    "68,#fffde1#d7cff0|#665886",
};

// Gives -1 for a character that is no hex digit. parseHtmlColor tests every digit for this before
// computing a channel.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// out is written only on success, so a caller's colour survives a false result.
bool ColorUtils::parseHtmlColor(std::string_view text, Color& out) {
    SCRIPT_HOOK_STATIC(ColorUtils, parseHtmlColor, text, out);
    if (text.empty() || text.front() != '#') return false;
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex) {
        if (hexDigit(c) < 0) return false;
    }
    auto channel = [&](std::size_t i) {
        // A short digit stands for itself doubled, which is a multiplication by 17: "8" gives 136,
        // the same as "88", and "f" gives 255.
        if (hex.size() == 3) return static_cast<float>(hexDigit(hex[i]) * 17) / 255.0f;
        return static_cast<float>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1])) / 255.0f;
    };
    out = Color{channel(0), channel(1), channel(2), hex.size() == 8 ? channel(3) : 1.0f};
    return true;
}

void ColorUtils::init() {
    SCRIPT_HOOK_STATIC(ColorUtils, init);
    // The table is built in a local map and moved in at the end, so an exception part way leaves
    // colors() empty and a later call starts again.
    if (!colors().empty()) return;
    std::map<std::int32_t, ColorSet> built;
    for (std::string_view entry : kEntries) {
        ColorSet set;
        // For "57,#ffc77c,#d59057|#fff9f1,2" the first half gives id 57 and two colours, the
        // second the outline colour and width 2. Without a width the outline is 1 wide.
        std::vector<std::string> halves = kpUtility::SplitWithString(entry, "|");
        std::vector<std::string> main = kpUtility::SplitWithString(halves[0], ",");
        if (halves.size() > 1) {
            std::vector<std::string> outline = kpUtility::SplitWithString(halves[1], ",");
            set.strokeSize = outline.size() > 1 ? requireInt32(outline[1]) : 1;
            // An outline colour that cannot be read becomes transparent black, and the set still
            // counts as outlined.
            if (!parseHtmlColor(outline[0], set.stroke)) set.stroke = Color{};
            set.type = ColorType::Stroke;
        } else {
            // main[0] is the id, so more than two pieces means at least two colours:
            // "19,#fffdf6,#ffdc89" has three and is a gradient. An outlined entry is Stroke even
            // with several colours.
            set.type = main.size() > 2 ? ColorType::Gradient : ColorType::Normal;
        }
        set.Id = requireInt32(main[0]);
        set.colors.assign(main.begin() + 1, main.end());
        if (!built.emplace(set.Id, set).second)
            throw std::logic_error("颜色表编号重复: " + std::to_string(set.Id));
    }
    colors() = std::move(built);
}

std::string ColorUtils::parse(std::int32_t cId, TextStroke* txt) {
    SCRIPT_HOOK_FORM_STATIC(ColorUtils, parse, cId, txt);
    auto it = colors().find(cId);
    if (it == colors().end()) return "";
    const ColorSet& set = it->second;
    if (set.type == ColorType::Stroke && txt != nullptr) {
        // The width is only ever raised: a field at 3 keeps 3 for a set of width 1, while one at 0
        // becomes 1. The outline colour is replaced either way.
        if (txt->stroke < set.strokeSize) txt->stroke = set.strokeSize;
        txt->strokeColor = set.stroke;
    }
    std::string out;
    for (std::size_t i = 0; i < set.colors.size(); ++i) {
        if (i > 0) out += ',';
        out += set.colors[i];
    }
    return out;
}

std::string ColorUtils::parse(std::string_view sign, TextStroke* txt) {
    SCRIPT_HOOK_FORM_STATIC(ColorUtils, parse, sign, txt);
    // Literal colours return here, so txt keeps its outline.
    if (sign.find('#') != std::string_view::npos) return std::string(sign);
    std::string out;
    bool first = true;
    for (const std::string& piece : kpUtility::SplitWithString(sign, ",")) {
        if (!first) out += ',';
        first = false;
        // "1,2" becomes "#f5f6ff,#dfe2fb". An unknown id adds an empty piece but keeps its comma.
        // With several outlined ids, txt ends with the last one's colour and the greatest width.
        out += parse(requireInt32(piece), txt);
    }
    return out;
}

}  // namespace vell::core
