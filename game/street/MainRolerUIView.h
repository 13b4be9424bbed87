#pragma once
// The role window: the player's own card with the entries to the wardrobe, head icon, settings,
// account, honour titles, rename and role-title upgrade.

#include <memory>

#include "game/street/MainRolerInfoViewCxtData.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/framework/UIWindowBase.h"

class MainRolerUIView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<MainRolerInfoViewCxtData> contextData;

    ~MainRolerUIView() override;
    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void back() override;

  private:
    Bnd::game::UIMainRolerInfoViewUI* view() const { return getUI<Bnd::game::UIMainRolerInfoViewUI>(); }
    void onRenderTitle(Bnd::game::UImainHonorItem* item, const MainRolerInfoViewCxtData::TitleCxtData& title);
};
