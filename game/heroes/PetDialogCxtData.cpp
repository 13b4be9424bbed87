/*
 * Fills the captions and the pet card of two dialog models from a pet number. Each constructor
 * runs initData, which reads the captions through Language and then parses the card, so a model is
 * ready to draw as soon as it is built.
 */
#include "game/heroes/PetDialogCxtData.h"

#include "core/DebugTool.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"

using vell::core::Language;

PetDetailCxtData::PetDetailCxtData(std::int32_t petNo) {
    initData(petNo);
}

PetDetailCxtData::~PetDetailCxtData() {
    vell::core::DebugTool::Log("~PetDetailCxtData==================");
}

void PetDetailCxtData::initData(std::int32_t petNo) {
    SCRIPT_HOOK(PetDetailCxtData, initData, petNo);
    title = Language::getText("txt_xiangqing");
    label1 = Language::getText("txt_pinji");
    label2 = Language::getText("txt_shishangli");
    buttonLabel = Language::getText("btn_queding");
    data = PetCxtData::parse(petNo);
}

Reward_GePetCxtData::Reward_GePetCxtData(std::int32_t petNo) {
    initData(petNo);
}

Reward_GePetCxtData::~Reward_GePetCxtData() {
    vell::core::DebugTool::Log("~Reward_GePetCxtData==================");
}

// Differs from the detail model in its title and in buttonLabel2, the caption the pop-up puts on
// its button to the hero list.
void Reward_GePetCxtData::initData(std::int32_t petNo) {
    SCRIPT_HOOK(Reward_GePetCxtData, initData, petNo);
    title = Language::getText("pet_txt_hdcw");
    label1 = Language::getText("txt_pinji");
    label2 = Language::getText("txt_shishangli");
    buttonLabel = Language::getText("btn_queding");
    buttonLabel2 = Language::getText("pet_btn_zyrc");
    data = PetCxtData::parse(petNo);
}
