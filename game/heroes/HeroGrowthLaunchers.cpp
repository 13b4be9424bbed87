// The launchers of the hero growth windows.

#include <memory>

#include "engine/script/FormHooks.h"
#include "game/heroes/HeroHaloView.h"
#include "game/heroes/HeroIntimacyGiveToView.h"
#include "game/heroes/HeroPetEquipView.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

// Builds the window's model from the three ids and hands it over in the wrapper made by withModel.
// The launchers below follow the same pattern, so the model exists before the window is asked to
// show.
void showHeroTalentView(UIMgr& ui, int32_t heroId, int32_t pos, int32_t talentId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroTalentView, ui, heroId, pos, talentId);
    auto data = withModel(std::make_shared<HeroTalentCxtData>(heroId, pos, talentId));
    // The flag sits on the wrapper, not on the model, and has to be set before the wrapper is
    // moved into ShowWindow. Among the launchers here only this one sets it.
    data.ignoreAddNavData = true;
    ui.ShowWindow(ViewType::HeroTalent, std::move(data));
}

void showHeroStarUpGrade(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroStarUpGrade, ui, heroId);
    ui.ShowWindow(ViewType::HeroStarUpGrade, withModel(std::make_shared<HeroUpGradeStarCxtData>(heroId)));
}

// The result has its own view type and model, apart from the upgrade window above. The level
// before the upgrade goes first and the new one second; both are int32_t, so a swap would compile
// unnoticed.
void showHeroStarUpGradeSuccess(UIMgr& ui, int32_t heroId, int32_t preLv, int32_t curLv) {
    SCRIPT_HOOK_AS(UIMgr, showHeroStarUpGradeSuccess, ui, heroId, preLv, curLv);
    ui.ShowWindow(ViewType::HeroStarUpGradeSuccess,
                  withModel(std::make_shared<HeroUpGradeStarSucCxtData>(heroId, preLv, curLv)));
}

void showHeroHaloView(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroHaloView, ui, heroId);
    ui.ShowWindow(ViewType::HeroHalo, withModel(std::make_shared<HeroHaloCxtData>(heroId)));
}

// The description is passed on as an optional, so the model can tell an absent text from an empty
// one.
void showHeroSkillLevelUp(UIMgr& ui, int32_t heroId, int32_t skillId,
                          const std::optional<std::string>& unLoclDesc) {
    SCRIPT_HOOK_AS(UIMgr, showHeroSkillLevelUp, ui, heroId, skillId, unLoclDesc);
    ui.ShowWindow(ViewType::HeroSkillLevelUp,
                  withModel(std::make_shared<HeroSkillsLevelUpViewCxtData>(heroId, skillId, unLoclDesc)));
}

void showHeroIntimacyGiveToView(UIMgr& ui, int32_t heroId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroIntimacyGiveToView, ui, heroId);
    ui.ShowWindow(ViewType::HeroIntimacyGiveTo,
                  withModel(std::make_shared<HeroIntimacyGiveToCxtData>(heroId)));
}

// pos picks the equipment position on the hero and is handed to the model unchanged.
void showHeroPetEquipView(UIMgr& ui, int32_t heroId, int32_t pos) {
    SCRIPT_HOOK_AS(UIMgr, showHeroPetEquipView, ui, heroId, pos);
    ui.ShowWindow(ViewType::HeroPetEquip, withModel(std::make_shared<HeroPetEquipViewCxtData>(heroId, pos)));
}

// Takes a pet id, not a hero id, and in 64 bits; narrowing it to the int32_t used for heroes here
// could cut it off.
void showHeroPetPutOffTipView(UIMgr& ui, int64_t petId) {
    SCRIPT_HOOK_AS(UIMgr, showHeroPetPutOffTipView, ui, petId);
    ui.ShowWindow(ViewType::HeroPetPutOffTips, withModel(std::make_shared<HeroPetPutOffTipsCxtData>(petId)));
}

void showLimitedRecruitmentView(UIMgr& ui, int32_t activityType) {
    SCRIPT_HOOK_AS(UIMgr, showLimitedRecruitmentView, ui, activityType);
    ui.ShowWindow(ViewType::LimitedRecruitment,
                  withModel(std::make_shared<LimitedRecruitmentCxtData>(activityType)));
}

// For callers that know the condition as a number. The cast does not check the range, so type must
// already be a value of RecruitConditionType.
void showLimitedRecruitHeroDetailView(UIMgr& ui, int32_t heroId, int32_t type) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showLimitedRecruitHeroDetailView, ui, heroId, type);
    ui.ShowWindow(ViewType::LimitedRecruitHeroDetail,
                  withModel(std::make_shared<LimitedRecruitHeroDetailCxtData>(
                      heroId, static_cast<RecruitConditionType>(type))));
}

// For callers that bring their own text. The condition is fixed to FirstCharge and descript goes
// to the model as a third argument. The type of the last argument picks the overload: an integer
// selects the one above, a string or a string literal this one.
void showLimitedRecruitHeroDetailView(UIMgr& ui, int32_t heroId, const std::string& descript) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showLimitedRecruitHeroDetailView, ui, heroId, descript);
    ui.ShowWindow(ViewType::LimitedRecruitHeroDetail,
                  withModel(std::make_shared<LimitedRecruitHeroDetailCxtData>(
                      heroId, RecruitConditionType::FirstCharge, descript)));
}

}  // namespace vell::ui
