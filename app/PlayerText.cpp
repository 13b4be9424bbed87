/*
 * Removes markup in two passes: the UBB parser rewrites the tags, then the parsed spans' texts are
 * joined without styling.
 */
#include "app/PlayerText.h"

#include "engine/ui/RichText.h"
#include "ui/framework/UBBParser.h"

namespace app {

std::string playerText(std::string_view text) {
    if (text.find('[') == std::string_view::npos) return std::string(text);
    std::string plain;
    for (const auto& span : engine::ui::parseMarkup(vell::ui::UBBParser::inst().parse(text)))
        plain += span.text;
    return plain;
}

}  // namespace app
