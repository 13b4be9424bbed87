/*
 * Gives title and msg the same localized text, read when initData runs.
 */
#include "login/GameServerTermsCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"

void GameServerTermsCxtData::initData() {
    SCRIPT_HOOK(GameServerTermsCxtData, initData);
    title = vell::core::Language::getText("role_txt_fwtk");
    msg = title;
}
