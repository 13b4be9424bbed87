#pragma once
// The game's rich-text parser: the toolkit's bracket tags plus palette colours, language texts and
// inline item icons. Malformed attributes leave the tag as plain text.

#include <string>
#include <string_view>

#include "engine/ui/RichText.h"

namespace vell::ui {

class UBBParser : public engine::ui::BracketParser {
  public:
    UBBParser();

    // The parser of the current UI, made and installed there on first use.
    static UBBParser& inst();
    void init() {}

    // Text from other players, made inert: its brackets open no tag.
    static std::string escapePlayerText(std::string_view text);

    // "#rrggbb" or a ','-list of palette ids; anything else is refused.
    static bool validColorAttribute(std::string_view attribute);

  private:
    static std::string asText(std::string_view tag, bool end, std::string_view attribute);

    // The tag handlers: a palette or "#rrggbb" colour ("clr", and "color" in place of the toolkit's),
    // a language text ("lan") and an item's inline icon ("icon").
    static std::string onTag_CLR(std::string_view tag, bool end, std::string_view attribute,
                                 engine::ui::TextField* field);
    static std::string onTag_COLOR_New(std::string_view tag, bool end, std::string_view attribute,
                                       engine::ui::TextField* field);
    static std::string onTag_Language(std::string_view tag, bool end, std::string_view attribute,
                                      engine::ui::TextField* field);
    static std::string onTag_Emoji(std::string_view tag, bool end, std::string_view attribute,
                                   engine::ui::TextField* field);
};

}  // namespace vell::ui
