/*
 * Declares two pairs of a data class and a window. The data classes hold texts and numbers ready
 * for drawing, so the windows only place them. Each window shares ownership of its model through
 * contextData, and ShowWindow is where that model arrives.
 */
#pragma once
// The star-up window of a hero: the stars and caps before and after and the costs of the next star;
// the request turns touch off until its effect has played or the reply failed. And the success
// pop-up comparing two star levels.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/heroes/HeroGrowthEffects.h"
#include "game/items/NeedItemCxtData.h"
#include "net/messages/street.pb.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroUpGradeStarCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit HeroUpGradeStarCxtData(std::int32_t heroid);

    std::string title, title2, buttonLabel;
    std::string levelLimitLabel, talentLimitLabel;
    // Hero level cap at the current star. nextLimitLevel holds the same value when there is no
    // next star.
    std::int32_t curLimitLevel = 0;
    std::int32_t nextLimitLevel = 0;
    std::int32_t curStarLevel = 0;
    // Set to curStarLevel + 1 by initData, without regard to the maximum.
    std::int32_t nextStarLevel = 0;
    std::int32_t heroID = 0;
    std::string heroImageBg;
    // Never null after construction, since the code only clears and fills the vector; the view
    // reads it without a check. Empty means there is nothing to upgrade.
    std::shared_ptr<std::vector<NeedItemCxtData>> needItemCxtData =
        std::make_shared<std::vector<NeedItemCxtData>>();
    // Written by the reply handler, which passes it on to the effect.
    StarUpSuccessData upSuccessData;
    // Runs when a failed reply gives touch back.
    std::function<void()> onRefused;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroid);
    void UpHeroStarLevelReq();
    // Reached through eventMethods, not called by the view.
    void UpHeroStarLevelResp(const moraline::UpHeroStarLevelResp& reply);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};

class HeroStarUpGradeView : public vell::ui::BasicMotionUIView {
  public:
    // Null before the first ShowWindow with fitting data and after DestroyWindow, so each use
    // tests it.
    std::shared_ptr<HeroUpGradeStarCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void onUpgradeClick();
    void onCloseClick();

  private:
    Bnd::game::UIHeroUpGradeStarUI* view() const { return getUI<Bnd::game::UIHeroUpGradeStarUI>(); }
};

class HeroUpGradeStarSucCxtData : public vell::ui::BaseWindowContextData {
  public:
    HeroUpGradeStarSucCxtData(std::int32_t heroid, std::int32_t prevLv, std::int32_t curLv);

    std::string title, descript, txtLabel1, txtLabel2, txtLabel3;
    std::int32_t curStarLevel = 0;
    std::int32_t nextStarLevel = 0;
    // The Last texts belong to prevLv and the Cur texts to curLv.
    std::string txtLastValue1, txtLastValue2, txtCurValue3, txtCurValue1, txtCurValue2;
    std::string HeroImg;
    std::int32_t heroID = 0;

    using BaseWindowContextData::initData;
    void initData(std::int32_t heroid, std::int32_t prevLv, std::int32_t curLv);
};

class HeroStarUpGradeSucView : public vell::ui::BasicMotionUIView {
  public:
    // Disposed and reset by DestroyWindow.
    std::shared_ptr<HeroUpGradeStarSucCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
};
