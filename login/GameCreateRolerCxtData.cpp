#include "login/GameCreateRolerCxtData.h"

#include "content/resources/ResMgr.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"

using vell::core::Language;

void GameCreateRolerCxtData::initData() {
    SCRIPT_HOOK(GameCreateRolerCxtData, initData);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg,
                                                   "hero_background_img_30");
    // The avatar's outfit comes from the main-role data, which has no skin lookup yet.
    spineSkins.clear();
    txt_title = Language::getText("role_txt_jscj");
    btn_title = Language::getText("role_btn_cjjs");
    txt_tips = Language::getText("role_txt_qsrjsmc");
}
