/*
 * Looks up the sound window's title and its two toggle labels in the current language.
 */
#include "login/SoundControlCxtData.h"

#include "core/Language.h"
#include "engine/script/MethodHooks.h"

using vell::core::Language;

void SoundControlCxtData::initData() {
    SCRIPT_HOOK(SoundControlCxtData, initData);
    title = Language::getText("role_txt_sy");
    label1 = Language::getText("role_txt_yy3");
    label2 = Language::getText("role_txt_yx");
}
