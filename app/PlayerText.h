#pragma once
// A text as a player reads it: the rich-text tags rendered away (colours, sizes, underline, links),
// language tags as their texts and item icons as their characters; everything else unchanged.

#include <string>
#include <string_view>

namespace app {

std::string playerText(std::string_view text);

}  // namespace app
