/*
 * Turns a field's raw text into the runs it draws, and handles links and typed input on top of
 * that. The raw text passes through refresh, which fills the template places, then setShown and
 * makeRuns, which parse tags and emoji into spans; the width estimate and the link areas are
 * computed from those spans. Changing the text, a variable, the emoji set or the tag switch
 * repeats this path. A caption supplies the text per language until setText drops it.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LookupReport.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Ui.h"

namespace engine::ui {

// The lead byte's high bits give the number of following bytes, with 9 marking a byte that cannot
// lead. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t extra = c < 0x80         ? 0
                                  : (c >> 5) == 6  ? 1
                                  : (c >> 4) == 14 ? 2
                                  : (c >> 3) == 30 ? 3
                                                   : 9;
        char32_t cp = extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : extra == 3 ? (c & 0x07) : c;
        // The length is checked first, so a sequence cut off at the end of the text is not read
        // past it.
        bool valid = extra <= 3 && i + extra < text.size();
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xc0) != 0x80) valid = false;
            cp = (cp << 6) | (d & 0x3f);
        }
        if (!valid) {
            // Only this one byte is consumed, so decoding resumes at the next. encodeUtf8 writes
            // the resulting code point as two bytes, so invalid input does not come back byte for
            // byte.
            out.push_back(c);  // an invalid byte stands for itself
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Puts the highest bits in the lead byte and six in each following byte: U+00E9 becomes C3 A9.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

// TextField

TextField::TextField(Kind kind) : UiObject(kind) {
    // Without a current Ui the font stays empty until setup or setFont names one.
    if (auto* ui = Ui::current()) font_ = ui->defaultFont();
}

void TextField::setText(std::string text) {
    caption_.reset();
    assignText(std::move(text));
}

void TextField::assignText(std::string text) {
    raw_ = std::move(text);
    refresh();
}

void TextField::applyLanguage() {
    if (caption_) {
        std::string text = inLanguage(*caption_, name());
        setDesignedText(text);
        // setText would drop the caption, and the next language change would then leave the text
        // as it is.
        assignText(std::move(text));
    }
    UiObject::applyLanguage();
}

void TextField::setEmojis(std::shared_ptr<const Emojis> emojis) {
    emojis_ = std::move(emojis);
    refresh();
}

void TextField::setVar(const std::string& name, std::string value) {
    vars_[name] = std::move(value);
    refresh();
}

std::optional<std::string> TextField::var(const std::string& name) const {
    auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    return it->second;
}

bool TextField::hasPlace(std::string_view name) const {
    for (std::size_t open = raw_.find('{'); open != std::string::npos; open = raw_.find('{', open + 1)) {
        const auto close = raw_.find('}', open);
        // With no closing brace after this point, no later place can be closed either.
        if (close == std::string::npos) return false;
        std::string_view place(raw_.data() + open + 1, close - open - 1);
        // Without "=", `eq` is npos and substr takes the whole place, so "{name}" and "{name=x}"
        // both match.
        const auto eq = place.find('=');
        if (place.substr(0, eq) == name) return true;
    }
    return false;
}

void TextField::clearVars() {
    vars_.clear();
    refresh();
}

void TextField::setUbb(bool enabled) {
    ubb_ = enabled;
    refresh();
}

void TextField::setShown(std::string shown) {
    shown_ = std::move(shown);
    // Must come before textWidth, which measures the runs made here.
    makeRuns();
    if (autoSize_ == AutoSize::Both) setSize(textWidth(), height());
}

void TextField::makeRuns() {
    auto* ui = Ui::current();
    // Tags need the Ui's parser; without a Ui they are escaped and appear as characters.
    const bool tags = ubb_ && ui;
    markup_ = tags ? ui->bracketParser().parse(shown_, this) : BracketParser::escape(shown_);
    // A rich text with its tags switched off still goes through parseMarkup, so its emoji become
    // icons.
    if (ubb_ || kind() == Kind::RichText) {
        spans_ = parseMarkup(markup_, emojis_.get());
    } else {
        spans_.assign(1, TextSpan{});
        // The span sets no style of its own, so the field's font size applies to it.
        spans_.front().text = shown_;
        // Tags that a field rendering them would turn into runs are drawn as characters here.
        if (ui && kind() == Kind::Text && shown_.find('[') != std::string::npos &&
            ui->bracketParser().parse(shown_) != markup_)
            reportLookup(*this, {}, "a text that renders markup", "a plain text given \"" + shown_ + "\"");
    }
    plain_.clear();
    for (const auto& s : spans_) plain_ += s.text;
}

// With no variables set, "Hi {name=you}" becomes "Hi you"; with name set to "Ann" it becomes "Hi
// Ann". A place with neither variable nor default disappears. "{{a}" gives "{a}". Filled values
// are not searched for further places, but tags in them are parsed, because makeRuns works on the
// filled text.
void TextField::refresh() {
    if (raw_.find('{') == std::string::npos) {
        setShown(raw_);
        return;
    }
    // "{name=default}" places; "{{" stays a brace.
    std::string out;
    out.reserve(raw_.size());
    for (std::size_t i = 0; i < raw_.size();) {
        if (raw_[i] == '{' && i + 1 < raw_.size() && raw_[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        if (raw_[i] != '{') {
            out.push_back(raw_[i++]);
            continue;
        }
        const auto close = raw_.find('}', i);
        if (close == std::string::npos) {
            // An unclosed brace is no place: the rest is kept as written.
            out.append(raw_, i, std::string::npos);
            break;
        }
        std::string_view place(raw_.data() + i + 1, close - i - 1);
        const auto eq = place.find('=');
        const auto name = place.substr(0, eq);
        // The map's std::less<> lets it be searched with a string_view, without building a string.
        auto it = vars_.find(name);
        if (it != vars_.end())
            out += it->second;
        else if (eq != std::string_view::npos)
            out += place.substr(eq + 1);
        i = close + 1;
    }
    setShown(std::move(out));
}

// At size 24, "A" counts as 12 and U+4E2D as 24.
float TextField::charWidth(char32_t codePoint, int fontSize) {
    return codePoint < 0x2e80 ? fontSize * 0.5f : static_cast<float>(fontSize);
}

float TextField::textWidth() const {
    float w = 0;
    for (const TextSpan& span : spans_) {
        const int size = span.size.value_or(fontSize_);
        if (!span.icon.empty()) {
            w += static_cast<float>(span.iconWidth.value_or(size));
            continue;
        }
        for (char32_t cp : decodeUtf8(span.text)) w += charWidth(cp, size);
    }
    return w;
}

bool TextField::syntheticBold() const {
    auto* ui = Ui::current();
    return bold_ && ui && ui->syntheticBold(font_);
}

// Absent keys keep the current values, and so do colors that do not parse. The entries read with
// value() throw when the type does not fit; those tested with is_string or is_object are skipped
// instead.
void TextField::setup(const nlohmann::json& desc) {
    UiObject::setup(desc);
    if (auto it = desc.find("font"); it != desc.end() && it->is_string()) font_ = it->get<std::string>();
    fontSize_ = desc.value("fontSize", fontSize_);
    if (auto it = desc.find("color"); it != desc.end() && it->is_string())
        if (auto c = Color::parse(it->get<std::string>())) color_ = *c;
    if (auto it = desc.find("stroke"); it != desc.end() && it->is_object()) {
        // A stroke object without a width still means a stroke of 1.
        stroke_ = it->value("width", 1);
        if (auto c = Color::parse(it->value("color", std::string("#000000")))) strokeColor_ = *c;
    }
    bold_ = desc.value("bold", bold_);
    italic_ = desc.value("italic", italic_);
    underline_ = desc.value("underline", underline_);
    singleLine_ = desc.value("singleLine", singleLine_);
    const auto align = desc.value("align", std::string());
    if (align == "center") align_ = TextAlign::Center;
    if (align == "right") align_ = TextAlign::Right;
    const auto autoSize = desc.value("autoSize", std::string());
    if (autoSize == "both") autoSize_ = AutoSize::Both;
    if (autoSize == "height") autoSize_ = AutoSize::Height;
    if (autoSize == "shrink") autoSize_ = AutoSize::Shrink;
    ubb_ = desc.value("ubb", ubb_);
    // The text is read last, since building its runs and fitting the size depend on the tag
    // switch, font size and auto-size set above.
    if (auto it = desc.find("text"); it != desc.end() && it->is_string()) {
        setText(it->get<std::string>());
    } else if (it != desc.end() && (caption_ = Caption::of(*it, name()))) {
        showsCaption();
        assignText(inLanguage(*caption_, name()));
    }
}

// RichTextField

RichTextField::RichTextField() : TextField(Kind::RichText) {
    // Set directly rather than through setUbb, as there is no text to refresh yet.
    ubb_ = true;
    clickHandler_ = onClick().add([this](EventContext& context) {
        if (auto link = linkAt(rootToLocal(context.position))) emit(events::kClickLink, *link);
    });
}

// Lays out the runs character by character. At size 24 in a field 60 wide, the link "abcdef" gives
// two areas: five characters at 12 each fill the first line, and the sixth starts a new one at y =
// 24 with width 12.
std::vector<RichTextField::LinkArea> RichTextField::linkAreas() const {
    std::vector<LinkArea> areas;
    const bool wrap = !singleLine() && size().x > 0;
    float x = 0, lineTop = 0, lineHeight = 0;
    // Holds indices rather than pointers, because adding to `areas` may move its elements.
    std::vector<std::size_t> pieces;  // areas of the current line, heightened when the line grows
    auto newLine = [&] {
        lineTop += lineHeight;
        x = 0;
        lineHeight = 0;
        pieces.clear();
    };
    for (const TextSpan& span : spans()) {
        const int fontSize = span.size.value_or(this->fontSize());
        // A single space stands for the icon, so the loop below runs once for it.
        const std::u32string chars = span.icon.empty() ? decodeUtf8(span.text) : std::u32string(1, U' ');
        // An icon is as wide and high as its emoji's size, else as the font.
        const float height =
            static_cast<float>(span.icon.empty() ? fontSize : span.iconHeight.value_or(fontSize));
        for (char32_t cp : chars) {
            const float w = span.icon.empty() ? charWidth(cp, fontSize)
                                              : static_cast<float>(span.iconWidth.value_or(fontSize));
            // The x > 0 test lets a character wider than the field stay on its line instead of
            // opening another empty one.
            if (cp == U'\n' || (wrap && x > 0 && x + w > size().x)) newLine();
            if (cp == U'\n') continue;
            if (height > lineHeight) {
                lineHeight = height;
                for (std::size_t p : pieces) areas[p].box.height = lineHeight;
            }
            if (!span.link.empty()) {
                LinkArea* last = areas.empty() ? nullptr : &areas.back();
                // Extends the previous area when it has the same link and line and ends exactly
                // here. The exact comparison works because widths are whole or half units.
                if (last && last->link == span.link && last->box.y == lineTop && last->box.right() == x) {
                    last->box.width += w;
                } else {
                    areas.push_back({span.link, Rect{x, lineTop, w, lineHeight}});
                    pieces.push_back(areas.size() - 1);
                }
            }
            x += w;
        }
    }
    return areas;
}

std::optional<std::string> RichTextField::linkAt(Vec2 local) const {
    for (const auto& area : linkAreas())
        if (area.box.contains(local)) return area.link;
    return std::nullopt;
}

void RichTextField::setup(const nlohmann::json& desc) {
    // Read before the base setup, which builds the text; a "ubb" entry read there overrides it.
    ubb_ = desc.value("bracketTags", ubb_);
    TextField::setup(desc);
}

// InputTextField

std::string InputTextField::displayText() const {
    if (text().empty()) return prompt_;
    // One mark per code point, so a two-byte character does not show as two.
    if (password_) return std::string(decodeUtf8(text()).size(), '*');
    return text();
}

// Built on each call, since setPrompt and setPassword do not refresh the stored runs. It hides the
// base method, which is not virtual: a call through a TextField reference gets the stored runs.
// Escaping shows brackets as characters.
std::vector<TextSpan> InputTextField::spans() const {
    return parseMarkup(BracketParser::escape(displayText()), emojis().get());
}

void InputTextField::setText(std::string text) {
    TextField::setText(std::move(text));
}

void InputTextField::typeText(std::string typed) {
    if (!editable_) return;
    if (maxLength_ > 0) {
        auto cps = decodeUtf8(typed);
        if (cps.size() > static_cast<std::size_t>(maxLength_)) {
            // Cuts by code points, so no character is split: with a limit of 3, "héllo" becomes
            // "hél".
            cps.resize(static_cast<std::size_t>(maxLength_));
            typed = encodeUtf8(cps);
        }
    }
    // Compared after the cut, so typing beyond a full field raises no kChanged.
    if (typed == rawText()) return;
    TextField::setText(std::move(typed));
    emit(events::kChanged);
}

void InputTextField::requestFocus() {
    if (auto* ui = Ui::current()) ui->setFocus(this);
}

bool InputTextField::focused() const {
    auto* ui = Ui::current();
    return ui && ui->focus() == this;
}

void InputTextField::setup(const nlohmann::json& desc) {
    TextField::setup(desc);
    prompt_ = desc.value("prompt", prompt_);
    password_ = desc.value("password", password_);
    // The limit is applied in typeText; a text from the description or from setText is not cut.
    maxLength_ = desc.value("maxLength", maxLength_);
    editable_ = desc.value("editable", editable_);
}

UiObject::Look TextField::currentLook(const Look& which) const {
    Look now = UiObject::currentLook(which);
    if (which.color) now.color = color_;
    // The raw text, so that template places survive when the look is shown again.
    if (which.text) now.text = raw_;
    return now;
}

void TextField::showLook(const Look& look) {
    UiObject::showLook(look);
    if (look.color) setColor(*look.color);
    // assignText keeps the caption, so a later language change still replaces the text. An equal
    // text skips the rebuild.
    if (look.text && *look.text != raw_) assignText(*look.text);
}

}  // namespace engine::ui
