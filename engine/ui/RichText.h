#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine::ui {

// Turns bracket tags ("[tag]", "[tag=attribute]", "[/tag]") into the toolkit's markup through a table
// of handlers by tag name. A handler gets the tag, whether it is the closing one, the attribute and
// the text field being filled, and returns what replaces the tag. Unknown tags stay as written; the
// text between tags is escaped, so it can never open markup of its own.
// Standard tags: color, size, b, i, u, img, url.
class BracketParser {
  public:
    using Handler = std::function<std::string(std::string_view tag, bool end, std::string_view attribute,
                                              TextField* field)>;

    BracketParser();
    virtual ~BracketParser() = default;

    void setHandler(std::string tag, Handler handler);
    void removeHandler(std::string_view tag);
    bool hasHandler(std::string_view tag) const;
    virtual std::string parse(std::string_view text, TextField* field = nullptr) const;

    // The markup of the standard tags, for handlers that build on them.
    static std::string fontColor(std::string_view color);
    static std::string escape(std::string_view text);

  private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

// Inline icons for code points (chat emoji, item icons).
class Emojis {
  public:
    void add(char32_t codePoint, std::string iconUrl) { map_[codePoint] = std::move(iconUrl); }
    void remove(char32_t codePoint) { map_.erase(codePoint); }
    const std::string* find(char32_t codePoint) const;
    std::size_t size() const { return map_.size(); }

  private:
    std::map<char32_t, std::string> map_;
};

// Styled runs of markup ("<font color=...>", "<font size=...>", "<b>", "<i>", "<u>", "<img src=...>",
// "<a href=...>"), with emoji code points as icons. Unknown markup is dropped.
std::vector<TextSpan> parseMarkup(std::string_view markup, const Emojis* emojis = nullptr);

}  // namespace engine::ui
