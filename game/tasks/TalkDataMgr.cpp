/*
 * Builds a chat line in which name and content are escaped separately, so markup typed by a player
 * shows as text.
 */
#include "game/tasks/TalkDataMgr.h"

#include "engine/script/MethodHooks.h"
#include "ui/framework/UBBParser.h"

std::string TalkDataMgr::getScrollText(const moraline::TalkDataMsg& message) {
    SCRIPT_HOOK_STATIC(TalkDataMgr, getScrollText, message);
    using vell::ui::UBBParser;
    // A message without a sender starts with the colon.
    const std::string name = message.has_sender() ? message.sender().nickname() : std::string();
    return UBBParser::escapePlayerText(name) + ":" + UBBParser::escapePlayerText(message.content());
}
