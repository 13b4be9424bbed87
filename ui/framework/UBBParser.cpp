#include "ui/framework/UBBParser.h"

#include "core/DebugTool.h"

namespace vell::ui {

UBBParser& UBBParser::inst() {
    static UBBParser parser;
    return parser;
}

UBBParser::UBBParser() {
    core::DebugTool::Log("UBBParser: would install the rich-text tags clr, color, lan and icon");
}

}  // namespace vell::ui
