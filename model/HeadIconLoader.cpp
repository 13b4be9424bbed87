/*
 * Fills the head widget's two image loaders, the portrait and the frame around it, and gives their
 * images back on disposal. The id form of setHeadAllData() remembers the ids, turns them into
 * picture paths through the config rows and hands over to the path form, which loads each part on
 * its own. A part whose loader is absent is skipped, so the other is still shown.
 */
#include "model/HeadIconLoader.h"

#include "content/resources/CreateObj.h"
#include "content/tables/ListText.h"
#include "content/tables/RoleRows.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/MainRolerDataMgr.h"

using vell::content::CreateObj;
using vell::core::DebugTool;

std::string HeadIconLoader::headIconPath(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeadIconLoader, headIconPath, id);
    const auto* row = MainRolerDataMgr::getHeadPortraitConfig(id);
    if (!row) {
        DebugTool::LogError("head icon " + std::to_string(id) + " has no row");
        return {};
    }
    return vellGameData::headIcon(*row);
}

std::string HeadIconLoader::headFramePath(std::int32_t id) {
    SCRIPT_HOOK_STATIC(HeadIconLoader, headFramePath, id);
    const auto* row = MainRolerDataMgr::getFramePortraitConfig(id);
    if (!row) {
        DebugTool::LogError("head frame " + std::to_string(id) + " has no row");
        return {};
    }
    return vellGameData::headFrameIcon(*row);
}

std::int32_t HeadIconLoader::parseId(const std::string& text, const char* what) {
    SCRIPT_HOOK_STATIC(HeadIconLoader, parseId, text, what);
    // An empty text is taken as "no id" and gives 0 without a log line; a text such as "12a" gives
    // 0 and is logged.
    if (text.empty()) return 0;
    if (auto id = vell::content::parseInt32(text)) return *id;
    DebugTool::LogError(std::string(what) + " \"" + text + "\" is not a decimal id; the default is shown");
    return 0;
}

void HeadIconLoader::setHeadAllData(std::int32_t head, std::int32_t frame) {
    SCRIPT_HOOK_FORM(HeadIconLoader, setHeadAllData, head, frame);
    headId = head;
    frameId = frame;
    // Frame 0 means no frame, so it skips the row lookup and its error. Head 0 has no such
    // exception and is looked up like any other id.
    setHeadAllData(headIconPath(head), frame == 0 ? std::string() : headFramePath(frame));
}

void HeadIconLoader::setHeadAllData(const std::string& headURL, const std::string& frameURL) {
    SCRIPT_HOOK_FORM(HeadIconLoader, setHeadAllData, headURL, frameURL);
    setHeadData(headURL);
    setFrameData(frameURL);
}

void HeadIconLoader::setHeadData(const std::string& headURL) {
    SCRIPT_HOOK(HeadIconLoader, setHeadData, headURL);
    if (auto* loader = portrait()) CreateObj::loadImage(loader, headURL);
}

void HeadIconLoader::setFrameData(const std::string& frameURL) {
    SCRIPT_HOOK(HeadIconLoader, setFrameData, frameURL);
    if (loader_frame) CreateObj::loadImage(loader_frame, frameURL);
}

void HeadIconLoader::dispose() {
    SCRIPT_HOOK(HeadIconLoader, dispose);
    // Both images go back before the base dispose(), which destroys the widget that holds these
    // loaders.
    if (loader_frame) CreateObj::disposeImage(loader_frame);
    if (auto* loader = portrait()) CreateObj::disposeImage(loader);
    Bnd::common::UIHeadIcomMc::dispose();
}
