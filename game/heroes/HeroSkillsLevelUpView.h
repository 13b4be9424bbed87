#pragma once
// The level-up dialog of one intimacy skill of a hero, also of a locked one: the level and fashion
// bonus before and after, the experience cost, and one button that upgrades or, at the top, closes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/HeroData.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroSkillsLevelUpViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class CanLvUp : std::int32_t { No = 0, Yes = 1 };

    HeroSkillsLevelUpViewCxtData(std::int32_t heroID, std::int32_t skillID,
                                 std::optional<std::string> unlockDesc);

    std::string skillUrl, itemUrl;
    std::string txt_title, txt_skillDecs;
    std::int32_t currentLevel = 0;
    std::string txt_upbefore, txt_upAfter;
    std::string txt_fashionB, txt_fashionA;
    std::string txt_upCost;
    std::string txt_leftNums;
    std::string btn_sj, btn_qd;
    std::int32_t isFull = 0;
    std::int32_t curHeroId = 0;
    std::int32_t curSkillId = 0;
    std::int64_t skillExpId = 1002;
    // None until the cost of the next level is known.
    std::optional<std::string> costNum;
    std::optional<std::string> m_unLockDesc;
    CanLvUp status = CanLvUp::No;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroID, std::int32_t skillID, std::optional<std::string> unlockDesc);
    void OnUIEnable() override;
    void onDataChanged(const HeroData& current);
    void UpIntimacySkillReq();
    void UpIntimacySkillResp(const moraline::UpIntimacySkillResp&) {}
    const vell::core::MethodTable& eventMethods() const override;
};

class HeroSkillsLevelUpView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroSkillsLevelUpViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void onUpClick();

  private:
    Bnd::game::UIHeroSkillsLevelUpView* view() const { return getUI<Bnd::game::UIHeroSkillsLevelUpView>(); }
};
