#pragma once
// The hero info window: one owned hero's figure, name, level and stars, its four tabs, the level-up
// button and the arrows and swipe that step through the heroes.

#include <memory>

#include "engine/ui/Gestures.h"
#include "game/heroes/HeroInfoPanels.h"
#include "game/heroes/HeroInfoViewCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class HeroInfoView : public vell::ui::UIWindowBase {
  public:
    static constexpr float kSwipeVelocity = 5;

    std::shared_ptr<HeroInfoViewCxtData> contextData;
    std::unique_ptr<HeroInfoDefaultView> defaultUI;
    std::unique_ptr<HeroInfoTalentView> talentUI;
    std::unique_ptr<HeroInfoSkillView> skillUI;
    std::unique_ptr<HeroInfoPetView> petUI;
    std::unique_ptr<engine::ui::SwipeGesture> gesture;

    // Neither reaches the view-model: it follows its hero for as long as the window holds it, so a
    // kept window shown again for another hero draws that hero, not the one it showed before.
    void onEnable() override;
    void onDisable() override;
    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void DestroyWindow() override;
    void back() override;
    // Both step back through the navigation stack.
    void close() override;
    void onCloseClick();
    void onBatchUpdate() override;
    void onDisplayUI() override;
    engine::ui::UiObject* getButton(const std::string& name) const override;

    void onTypeChange();
    void updateTabLabel();
    void closeAllView();
    // The level-up button: star-up at the level cap, a request when a level can be bought.
    void onUpGrade();

  private:
    Bnd::game::UIHeroInfoViewUI* view() const { return getUI<Bnd::game::UIHeroInfoViewUI>(); }
    vell::core::Subscription tabChanged_;
    vell::core::Subscription swiped_;
};
