#pragma once
// The role-title upgrade window: current and next title with their perks, the next title's rewards,
// the experience bar and the upgrade button.

#include <memory>

#include "game/street/MainRolerUpGradeCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class MainRolerUpGradeUIView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<MainRolerUpGradeCxtData> contextData;

    ~MainRolerUpGradeUIView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;
    // The upgrade button: the not-enough window below a full bar, else the request.
    void onUpgrade();

  private:
    Bnd::game::UIMainRolerUpGradeUI* view() const { return getUI<Bnd::game::UIMainRolerUpGradeUI>(); }
};
