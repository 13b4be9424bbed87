/*
 * Text with bracket tags becomes styled spans in two stages. BracketParser::parse replaces known
 * tags with angle-bracket markup from its handlers and escapes the text around them; parseMarkup
 * then splits that markup into spans, using a stack of styles for nesting. The stages depend on
 * each other: escape and unescape must cover the same three entities, and attribute values must
 * not contain characters that end a quoted value or a tag.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine::ui {

namespace {

// An empty string is not a number here, and a sign fails too. Together with the callers' limit of
// four characters this keeps std::stoi from throwing.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A quote would end the attribute value early and '>' would end the tag, so these characters are
// dropped: a"b>c becomes abc.
std::string quoteSafe(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '"' && c != '<' && c != '>') out.push_back(c);
    return out;
}

// One pass decodes each entity once, so "&amp;lt;" becomes "&lt;" and not '<'. Other entities stay
// as written.
std::string unescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&') {
            if (s.substr(i, 4) == "&lt;") {
                out.push_back('<');
                // The loop's own increment skips the fourth character of the entity.
                i += 3;
                continue;
            }
            if (s.substr(i, 4) == "&gt;") {
                out.push_back('>');
                i += 3;
                continue;
            }
            if (s.substr(i, 5) == "&amp;") {
                out.push_back('&');
                i += 4;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// The value of `key="..."` or `key=...` inside a markup tag.
std::string attribute(std::string_view tag, std::string_view key) {
    const auto at = tag.find(std::string(key) + "=");
    if (at == std::string_view::npos) return {};
    auto rest = tag.substr(at + key.size() + 1);
    if (!rest.empty() && rest[0] == '"') {
        rest.remove_prefix(1);
        // Without a closing quote the value runs to the end of the tag.
        return std::string(rest.substr(0, rest.find('"')));
    }
    // An unquoted value ends at a space, '/' or '>', so a value with a slash in it needs quotes.
    const auto end = rest.find_first_of(" />");
    return std::string(rest.substr(0, end));
}

}  // namespace

BracketParser::BracketParser() {
    handlers_["color"] = [](std::string_view, bool end, std::string_view attr, TextField*) -> std::string {
        if (end) return "</font>";
        // A colour that does not parse still opens a plain font tag. Otherwise its closing tag
        // would end an outer font instead.
        return Color::parse(attr) ? fontColor(attr) : "<font>";
    };
    handlers_["size"] = [](std::string_view, bool end, std::string_view attr, TextField*) -> std::string {
        if (end) return "</font>";
        // "[size=24]" gives "<font size=24>", while "[size=big]" or five digits give a plain font
        // tag that changes nothing but keeps the closing tag paired.
        return allDigits(attr) && attr.size() <= 4 ? "<font size=" + std::string(attr) + ">" : "<font>";
    };
    for (const char* simple : {"b", "i", "u"}) {
        handlers_[simple] = [](std::string_view tag, bool end, std::string_view, TextField*) -> std::string {
            return std::string(end ? "</" : "<") + std::string(tag) + ">";
        };
    }
    handlers_["img"] = [](std::string_view, bool end, std::string_view attr, TextField*) -> std::string {
        // An image has no content to close, so "[/img]" simply disappears.
        if (end) return {};
        return "<img src=\"" + quoteSafe(attr) + "\"/>";
    };
    handlers_["url"] = [](std::string_view, bool end, std::string_view attr, TextField*) -> std::string {
        if (end) return "</a>";
        return "<a href=\"" + quoteSafe(attr) + "\">";
    };
}

std::string BracketParser::fontColor(std::string_view color) {
    return "<font color=\"" + quoteSafe(color) + "\">";
}

std::string BracketParser::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out.push_back(c);
    }
    return out;
}

void BracketParser::setHandler(std::string tag, Handler handler) {
    // An existing handler of that name is replaced, including a standard one.
    handlers_[std::move(tag)] = std::move(handler);
}

void BracketParser::removeHandler(std::string_view tag) {
    if (auto it = handlers_.find(tag); it != handlers_.end()) handlers_.erase(it);
}

bool BracketParser::hasHandler(std::string_view tag) const {
    return handlers_.find(tag) != handlers_.end();
}

std::string BracketParser::parse(std::string_view text, TextField* field) const {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find('[', i);
        if (open == std::string_view::npos) {
            out += escape(text.substr(i));
            break;
        }
        out += escape(text.substr(i, open - i));
        const auto close = text.find(']', open + 1);
        if (close == std::string_view::npos) {
            // With no ']' left, the rest of the text cannot hold a tag and is kept as text.
            out += escape(text.substr(open));
            break;
        }
        std::string_view inside = text.substr(open + 1, close - open - 1);
        const bool end = !inside.empty() && inside[0] == '/';
        if (end) inside.remove_prefix(1);
        // Only the first '=' separates, so "[url=a=b]" has the attribute "a=b".
        const auto eq = inside.find('=');
        const std::string_view tag = inside.substr(0, eq);
        const std::string_view attr =
            eq == std::string_view::npos ? std::string_view() : inside.substr(eq + 1);
        auto it = handlers_.find(tag);
        if (tag.empty() || it == handlers_.end()) {
            // Not a tag of ours: the bracket stays text and scanning goes on after it.
            out += escape(text.substr(open, 1));
            // Going on just after the bracket lets a real tag inside be found: in "[x[b]" the name
            // "x[b" is unknown, '[' is kept, and the scan then meets "[b]".
            i = open + 1;
            continue;
        }
        // The handler's result goes in unescaped, so a custom handler must escape any plain text
        // it returns.
        out += it->second(tag, end, attr, field);
        i = close + 1;
    }
    return out;
}

const Emoji* Emojis::find(char32_t codePoint) const {
    auto it = map_.find(codePoint);
    return it == map_.end() ? nullptr : &it->second;
}

std::vector<TextSpan> parseMarkup(std::string_view markup, const Emojis* emojis) {
    struct Style {
        std::optional<Color> color;
        std::optional<int> size;
        bool bold = false, italic = false, underline = false;
        std::string link;
        char kind = 0;  // 'f' font, 'b', 'i', 'u', 'a'
    };
    // The bottom entry is the unstyled default and is never popped, so stack.back() is always
    // valid.
    std::vector<Style> stack{Style{}};
    std::vector<TextSpan> spans;
    auto emitText = [&](std::string_view raw) {
        if (raw.empty()) return;
        // Entities are decoded only after the tags have been split off, so an escaped '<' cannot
        // start a tag.
        const std::string text = unescape(raw);
        const Style& s = stack.back();
        auto push = [&](std::string piece, const Emoji* emoji) {
            TextSpan span;
            span.text = std::move(piece);
            if (emoji) {
                span.icon = emoji->url;
                span.iconWidth = emoji->width;
                span.iconHeight = emoji->height;
            }
            span.color = s.color;
            span.size = s.size;
            span.bold = s.bold;
            span.italic = s.italic;
            span.underline = s.underline;
            span.link = s.link;
            // Runs of the same style join.
            if (span.icon.empty() && !spans.empty() && spans.back().icon.empty()) {
                TextSpan& last = spans.back();
                if (last.color == span.color && last.size == span.size && last.bold == span.bold &&
                    last.italic == span.italic && last.underline == span.underline &&
                    last.link == span.link) {
                    last.text += span.text;
                    return;
                }
            }
            spans.push_back(std::move(span));
        };
        if (!emojis || emojis->empty()) {
            push(text, nullptr);
            return;
        }
        std::u32string run;
        for (char32_t cp : decodeUtf8(text)) {
            if (const Emoji* emoji = emojis->find(cp)) {
                // The text gathered so far must go out before the icon to keep the order: a
                // letter, an emoji and a letter give three spans. The icon's span also keeps the
                // code point as its text.
                if (!run.empty()) push(encodeUtf8(run), nullptr);
                run.clear();
                push(encodeUtf8(std::u32string(1, cp)), emoji);
            } else {
                run.push_back(cp);
            }
        }
        if (!run.empty()) push(encodeUtf8(run), nullptr);
    };
    auto pop = [&](char kind) {
        // Searches from the top down to index 1, sparing the default style. Closing a tag also
        // drops what was opened inside it, so "</b>" after "<b><i>" ends the italic too. A closing
        // tag without a match changes nothing.
        for (std::size_t k = stack.size(); k-- > 1;) {
            if (stack[k].kind == kind) {
                stack.resize(k);
                return;
            }
        }
    };
    std::size_t i = 0;
    while (i < markup.size()) {
        const auto lt = markup.find('<', i);
        if (lt == std::string_view::npos) {
            emitText(markup.substr(i));
            break;
        }
        emitText(markup.substr(i, lt - i));
        const auto gt = markup.find('>', lt);
        // A '<' that is never closed ends the parse, and the rest of the markup is dropped.
        if (gt == std::string_view::npos) break;
        const std::string_view tag = markup.substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        if (tag.starts_with("/")) {
            const auto name = tag.substr(1);
            pop(name == "font" ? 'f' : name == "a" ? 'a' : name.empty() ? 0 : name[0]);
            continue;
        }
        // Each new style starts as a copy of the current one, so a nested tag changes its own
        // property and inherits the others.
        Style next = stack.back();
        if (tag.starts_with("font")) {
            next.kind = 'f';
            // A missing or bad colour keeps the inherited one, and the frame is still pushed for
            // the closing tag to pop.
            if (auto c = Color::parse(attribute(tag, "color"))) next.color = *c;
            if (auto size = attribute(tag, "size"); allDigits(size) && size.size() <= 4)
                next.size = std::stoi(size);
            stack.push_back(next);
        } else if (tag == "b" || tag == "i" || tag == "u") {
            next.kind = tag[0];
            if (tag == "b") next.bold = true;
            if (tag == "i") next.italic = true;
            if (tag == "u") next.underline = true;
            stack.push_back(next);
        } else if (tag.starts_with("a ")) {
            next.kind = 'a';
            next.link = attribute(tag, "href");
            stack.push_back(next);
        } else if (tag.starts_with("img")) {
            // An image adds a span but no style, so it needs no closing tag. It takes nothing from
            // the styles around it, not even a link.
            TextSpan span;
            span.icon = attribute(tag, "src");
            spans.push_back(std::move(span));
        }
    }
    return spans;
}

}  // namespace engine::ui
