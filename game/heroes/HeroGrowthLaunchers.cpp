// The launchers of the hero growth windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/heroes/HeroHaloView.h"
#include "game/heroes/HeroIntimacyGiveToView.h"
#include "game/heroes/HeroPetEquipView.h"
#include "game/heroes/HeroSkillsLevelUpView.h"
#include "game/heroes/HeroStarUpGradeView.h"
#include "game/heroes/HeroTalentView.h"
#include "game/heroes/LimitedRecruitmentView.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showHeroTalentView(int32_t heroId, int32_t pos, int32_t talentId) {
    SCRIPT_HOOK(UIMgr, showHeroTalentView, heroId, pos, talentId);
    auto data = withModel(std::make_shared<HeroTalentCxtData>(heroId, pos, talentId));
    data.ignoreAddNavData = true;
    ShowWindow(ViewType::HeroTalent, std::move(data));
}

void UIMgr::showHeroStarUpGrade(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showHeroStarUpGrade, heroId);
    ShowWindow(ViewType::HeroStarUpGrade, withModel(std::make_shared<HeroUpGradeStarCxtData>(heroId)));
}

void UIMgr::showHeroStarUpGradeSuccess(int32_t heroId, int32_t preLv, int32_t curLv) {
    SCRIPT_HOOK(UIMgr, showHeroStarUpGradeSuccess, heroId, preLv, curLv);
    ShowWindow(ViewType::HeroStarUpGradeSuccess,
               withModel(std::make_shared<HeroUpGradeStarSucCxtData>(heroId, preLv, curLv)));
}

void UIMgr::showHeroHaloView(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showHeroHaloView, heroId);
    ShowWindow(ViewType::HeroHalo, withModel(std::make_shared<HeroHaloCxtData>(heroId)));
}

void UIMgr::showHeroSkillLevelUp(int32_t heroId, int32_t skillId,
                                 const std::optional<std::string>& unLoclDesc) {
    SCRIPT_HOOK(UIMgr, showHeroSkillLevelUp, heroId, skillId, unLoclDesc);
    ShowWindow(ViewType::HeroSkillLevelUp,
               withModel(std::make_shared<HeroSkillsLevelUpViewCxtData>(heroId, skillId, unLoclDesc)));
}

void UIMgr::showHeroIntimacyGiveToView(int32_t heroId) {
    SCRIPT_HOOK(UIMgr, showHeroIntimacyGiveToView, heroId);
    ShowWindow(ViewType::HeroIntimacyGiveTo, withModel(std::make_shared<HeroIntimacyGiveToCxtData>(heroId)));
}

void UIMgr::showHeroPetEquipView(int32_t heroId, int32_t pos) {
    SCRIPT_HOOK(UIMgr, showHeroPetEquipView, heroId, pos);
    ShowWindow(ViewType::HeroPetEquip, withModel(std::make_shared<HeroPetEquipViewCxtData>(heroId, pos)));
}

void UIMgr::showHeroPetPutOffTipView(int64_t petId) {
    SCRIPT_HOOK(UIMgr, showHeroPetPutOffTipView, petId);
    ShowWindow(ViewType::HeroPetPutOffTips, withModel(std::make_shared<HeroPetPutOffTipsCxtData>(petId)));
}

void UIMgr::showLimitedRecruitmentView(int32_t activityType) {
    SCRIPT_HOOK(UIMgr, showLimitedRecruitmentView, activityType);
    ShowWindow(ViewType::LimitedRecruitment,
               withModel(std::make_shared<LimitedRecruitmentCxtData>(activityType)));
}

void UIMgr::showLimitedRecruitHeroDetailView(int32_t heroId, int32_t type) {
    ShowWindow(ViewType::LimitedRecruitHeroDetail,
               withModel(std::make_shared<LimitedRecruitHeroDetailCxtData>(
                   heroId, static_cast<RecruitConditionType>(type))));
}

void UIMgr::showLimitedRecruitHeroDetailView(int32_t heroId, const std::string& descript) {
    ShowWindow(ViewType::LimitedRecruitHeroDetail,
               withModel(std::make_shared<LimitedRecruitHeroDetailCxtData>(
                   heroId, RecruitConditionType::FirstCharge, descript)));
}

}  // namespace vell::ui
