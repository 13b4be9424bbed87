/*
 * Turns the game's bracket tags into toolkit markup. The constructor registers one static handler
 * per tag name; a handler gets the tag, whether it is a closing one, the attribute and the target
 * field, and returns the text that takes the tag's place. Colour and icon handlers check the
 * attribute first and fall back to asText, which shows the tag as it was written. Handlers keep no
 * state of their own, but the colour handler can change the field's outline as it runs.
 */
#include "ui/framework/UBBParser.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "content/tables/ListText.h"
#include "core/ColorUtils.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/Run.h"
#include "core/Utf8.h"
#include "engine/script/MethodHooks.h"
#include "engine/ui/Ui.h"
#include "ui/framework/FeatureHooks.h"

namespace vell::ui {

namespace {

bool allDigits(std::string_view s) {
    // Refusing an empty piece is what makes "1,,2", "1," and an empty attribute invalid in the
    // colour list.
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A colour text that cannot leave its markup attribute.
bool safeColorText(std::string_view s) {
    return s.find_first_of("\"<>&") == std::string_view::npos;
}

}  // namespace

bool UBBParser::validColorAttribute(std::string_view a) {
    SCRIPT_HOOK_STATIC(UBBParser, validColorAttribute, a);
    if (!a.empty() && a[0] == '#') {
        if (a.size() != 7) return false;
        for (char c : a.substr(1))
            if (!isHex(c)) return false;
        return true;
    }
    size_t start = 0;
    while (true) {
        const size_t comma = a.find(',', start);
        // For the last piece comma is npos, so the length is huge and substr cuts it at the end of
        // the text. "3,14" is checked as "3", then "14".
        const std::string_view piece = a.substr(start, comma - start);
        if (!allDigits(piece) || !content::parseInt32(piece)) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

std::string UBBParser::asText(std::string_view tag, bool end, std::string_view attribute) {
    SCRIPT_HOOK_STATIC(UBBParser, asText, tag, end, attribute);
    std::string raw = "[";
    if (end) raw += "/";
    raw += tag;
    if (!attribute.empty()) {
        raw += "=";
        raw += attribute;
    }
    raw += "]";
    // Escaped because the result goes into markup, where a '<' or '&' from the attribute would
    // otherwise be read as such.
    return escape(raw);
}

std::string UBBParser::onTag_CLR(std::string_view tag, bool end, std::string_view attribute,
                                 engine::ui::TextField* field) {
    if (end) return "</font>";
    if (!validColorAttribute(attribute)) {
        core::DebugTool::LogError("UBBParser: bad colour [" + std::string(tag) + "=" +
                                  std::string(attribute) + "]");
        return asText(tag, end, attribute);
    }
    // The colour raises the field's outline from what it has, never lowers it.
    core::ColorUtils::TextStroke stroke;
    // Without a field the default stroke is passed on and no outline is set. Colour channels go
    // from 0..255 to 0..1 for ColorUtils and are turned back below.
    if (field) {
        const auto c = field->strokeColor();
        stroke.stroke = field->stroke();
        stroke.strokeColor = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    std::string text = core::ColorUtils::parse(attribute, &stroke);
    if (field && stroke.stroke > 0) {
        const auto& c = stroke.strokeColor;
        // Clamps, then adds a half so that the cast rounds: 0.5 gives 127.5 + 0.5 = 128, and 1.0
        // gives 255.5, cut to 255.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        field->setStroke(stroke.stroke, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
    if (!safeColorText(text)) return asText(tag, end, attribute);
    return "<font color=\"" + text + "\">";
}

std::string UBBParser::onTag_COLOR_New(std::string_view tag, bool end, std::string_view attribute,
                                       engine::ui::TextField* field) {
    return onTag_CLR(tag, end, attribute, field);
}

std::string UBBParser::onTag_Language(std::string_view, bool end, std::string_view attribute,
                                      engine::ui::TextField*) {
    // The text is escaped so that its characters are shown and not read as markup. A closing tag
    // adds nothing.
    return end ? std::string() : escape(core::Language::getText(attribute));
}

std::string UBBParser::onTag_Emoji(std::string_view tag, bool end, std::string_view attribute,
                                   engine::ui::TextField*) {
    if (end) return {};
    uint32_t id = 0;
    const auto* last = attribute.data() + attribute.size();
    auto [ptr, ec] = std::from_chars(attribute.data(), last, id);
    // from_chars reports numbers too big for 32 bits. The range ends at the last Unicode code
    // point and leaves out the surrogates, which UTF-8 cannot encode. It also limits the ids that
    // reach itemToEmoji.
    const bool valid = allDigits(attribute) && ec == std::errc() && ptr == last && id > 0 && id <= 0x10FFFF &&
                       !(id >= 0xD800 && id <= 0xDFFF);
    if (!valid) return asText(tag, end, attribute);
    // The item's emoji: its icon in the system set of the fields that hold it.
    if (const auto& itemToEmoji = FeatureHooks::current().itemToEmoji) return itemToEmoji(id);
    // With no hook set, the id is taken as a code point: 128512 is U+1F600, a smiling face.
    std::string out;
    core::utf8::append(out, static_cast<char32_t>(id));
    return out;
}

UBBParser::UBBParser() {
    setHandler("clr", onTag_CLR);
    setHandler("color", onTag_COLOR_New);
    setHandler("lan", onTag_Language);
    setHandler("icon", onTag_Emoji);
}

UBBParser& UBBParser::inst() {
    SCRIPT_HOOK_STATIC(UBBParser, inst);
    engine::ui::Ui* ui = engine::ui::Ui::current();
    // Without a UI there is nowhere to install a parser, so the one kept in the run's state
    // serves.
    if (!ui) return core::Run::state<UBBParser>();
    if (auto* current = dynamic_cast<UBBParser*>(&ui->bracketParser())) return *current;
    auto parser = std::make_unique<UBBParser>();
    // The reference is taken before the move, which leaves the pointer empty while the object
    // stays where it is, now owned by the UI.
    UBBParser& ref = *parser;
    ui->setBracketParser(std::move(parser));
    return ref;
}

std::string UBBParser::escapePlayerText(std::string_view text) {
    SCRIPT_HOOK_STATIC(UBBParser, escapePlayerText, text);
    // A word joiner after each '[' keeps the bracket visible but never names a tag.
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is fine in UTF-8, as '[' never occurs inside a longer character. Each
    // bracket adds three bytes, so the text can outgrow the reserved size.
    for (char c : text) {
        out.push_back(c);
        if (c == '[') out += "\u2060";
    }
    return out;
}

}  // namespace vell::ui
