#pragma once
// The banner picker: every banner in a list, the chosen one shown large; btn_ok hands it back.

#include <memory>

#include "game/union/UnionSelectedBannerCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionSelecteBannerView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionSelectedBannerCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionSelecteBannerView* view() const {
        return getUI<Bnd::union_::UIUnionSelecteBannerView>();
    }
    void selectItem(Bnd::union_::UIBannerItem* item);
    engine::runtime::Weak<Bnd::union_::UIBannerItem> selected_;
};
