/*
 * Gives title and msg the same localized text, read when initData runs.
 */
#include "login/GamePrivateCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"

void GamePrivateCxtData::initData() {
    SCRIPT_HOOK(GamePrivateCxtData, initData);
    title = vell::core::Language::getText("role_txt_yszc");
    msg = title;
}
