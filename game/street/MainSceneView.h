#pragma once
// The city scene: a map of seven buildings, each opening its feature and showing by its name plate
// whether that feature is unlocked, with the player's header card.

#include <memory>

#include "game/street/MainSceneViewCxtData.h"
#include "game/street/UserInfoView.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class MainSceneView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<MainSceneViewCxtData> contextData;
    std::unique_ptr<UserInfoView> usesrInfoView;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::game::UIMainScene* view() const { return getUI<Bnd::game::UIMainScene>(); }
};
