#pragma once
// The count dialog of using an item on a hero: the item, a count slider and the use button.

#include <memory>

#include "game/heroes/SelectNumForHeroViewCxtData.h"
#include "ui/bindings/bagpack/bagpackBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class SelectNumForHeroView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<SelectNumForHeroViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::bagpack::UISelectNumForHeroView* view() const {
        return getUI<Bnd::bagpack::UISelectNumForHeroView>();
    }
};
