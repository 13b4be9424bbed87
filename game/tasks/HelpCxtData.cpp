/*
 * Looks up one feature's help row on construction and prepares its text for display.
 */
#include "game/tasks/HelpCxtData.h"

#include "content/ProtoDatabase.h"
#include "content/tables/SystemRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"

HelpCxtData::HelpCxtData(std::int32_t sysId) {
    title = vell::core::Language::getText("txt_bangzhu");
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_SYSTEM_HELP>(sysId);
    // The title is already set here, so a missing row gives a dialog with a title and an empty
    // text.
    if (!row) {
        vell::core::DebugTool::LogError("HelpCxtData: no TC_SYSTEM_HELP row " + std::to_string(sysId));
        return;
    }
    helpText = lineBreaks(vellGameData::helpText(*row));
}

// The table text a\n\rb has six characters, with the escapes spelled out; the result has four: a,
// line feed, carriage return, b.
std::string HelpCxtData::lineBreaks(std::string_view text) {
    SCRIPT_HOOK_STATIC(HelpCxtData, lineBreaks, text);
    return vell::core::StringUtils::replaceAll(text, "\\n\\r", "\n\r");
}
