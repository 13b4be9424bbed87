/*
 * Reads the settings texts once per initData; labels 3 and 4 share their keys with the titles of
 * the windows they open.
 */
#include "login/GameSettingCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"

using vell::core::Language;

void GameSettingCxtData::initData() {
    SCRIPT_HOOK(GameSettingCxtData, initData);
    title = Language::getText("role_txt_sz");
    buttonLabel1 = Language::getText("role_txt_yyqh");
    buttonLabel2 = Language::getText("role_txt_syydh");
    buttonLabel3 = Language::getText("role_txt_fwtk");
    buttonLabel4 = Language::getText("role_txt_yszc");
    buttonLabel5 = Language::getText("txt_kefu");
}
