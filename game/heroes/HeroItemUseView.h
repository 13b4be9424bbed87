#pragma once
// The dialog of using an item on a hero: the item with its count and one row per hero.

#include <memory>

#include "game/heroes/HeroItemUseViewCxtData.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class HeroItemUseView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HeroItemUseViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::bagpack::UIHeroItemUseView* view() const { return getUI<Bnd::bagpack::UIHeroItemUseView>(); }
};
