/*
 * Fills the create-role model from assets, configuration and language texts, for the window to
 * read when it is shown.
 */
#include "login/GameCreateRolerCxtData.h"

#include <exception>

#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "model/MainRolerDataMgr.h"

using vell::core::Language;

void GameCreateRolerCxtData::initData() {
    SCRIPT_HOOK(GameCreateRolerCxtData, initData);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg,
                                                   "hero_background_img_30");
    // A failed outfit lookup is logged and leaves the skin list empty. The texts below are still
    // set, and the window then skips changing the avatar's skin.
    try {
        spineSkins = MainRolerDataMgr::getFullSkin(vell::core::GameConfig::getInitApparel());
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("the first outfit: ") + e.what());
        spineSkins.clear();
    }
    txt_title = Language::getText("role_txt_jscj");
    btn_title = Language::getText("role_btn_cjjs");
    txt_tips = Language::getText("role_txt_qsrjsmc");
}
