/*
 * Builds the two-entry language list, with each name written in its own language rather than
 * looked up.
 */
#include "login/GameMulLanguageCtrlCxtData.h"

#include "engine/script/MethodHooks.h"

using vell::core::Language;
using vell::core::LanguageType;

void GameMulLanguageCtrlCxtData::initData() {
    SCRIPT_HOOK(GameMulLanguageCtrlCxtData, initData);
    // isCur is computed here once and is not updated by a later language change.
    listData = std::make_shared<const std::vector<LanguageItemData>>(std::vector<LanguageItemData>{
        {"简体中文", LanguageType::CN, Language::langType() == LanguageType::CN},
        {"繁體中文", LanguageType::HK, Language::langType() == LanguageType::HK},
    });
}
