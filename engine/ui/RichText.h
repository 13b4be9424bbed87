#pragma once

#include <functional>
#include <map>
#include <optional>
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

// The image drawn for a code point, at its size in pixels (the image's own size without one).
struct Emoji {
    std::string url;
    std::optional<int> width;
    std::optional<int> height;
};

// A set of emoji: code points a text field draws as images (chat faces, item icons). A field holds
// the set it was given, so entries added later show in it too, from its next text on.
class Emojis {
  public:
    void add(char32_t codePoint, Emoji emoji) { map_[codePoint] = std::move(emoji); }
    const Emoji* find(char32_t codePoint) const;
    bool contains(char32_t codePoint) const { return map_.contains(codePoint); }
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }

  private:
    std::map<char32_t, Emoji> map_;
};

// Styled runs of markup ("<font color=...>", "<font size=...>", "<b>", "<i>", "<u>", "<img src=...>",
// "<a href=...>"), with the code points of `emojis` as icons. Unknown markup is dropped.
std::vector<TextSpan> parseMarkup(std::string_view markup, const Emojis* emojis = nullptr);

}  // namespace engine::ui
