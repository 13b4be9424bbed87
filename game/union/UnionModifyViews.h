/*
 * Declares two windows of the same build, each with a shared model and a binding looked up on
 * demand. The banner window also remembers which grid item is highlighted, so that the mark can be
 * moved without redrawing the grid.
 */
#pragma once
// The rename dialog and the banner-change dialog of the union, each with its price on btn_ok.

#include <memory>

#include "game/union/UnionModifyCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionModifyNameView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionModifyNameCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionModifyNameView* view() const { return getUI<Bnd::union_::UIUnionModifyNameView>(); }
};

class UnionModifyBannerView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionModifyBannerCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    // The binding's name has Change where the class has Modify; both belong to the same dialog.
    Bnd::union_::UIUnionChangeBannerView* view() const {
        return getUI<Bnd::union_::UIUnionChangeBannerView>();
    }
    void selectItem(Bnd::union_::UIBannerItem* item);
    // Weak, because the grid owns its items and may drop them; an item that is gone is simply not
    // unmarked when the highlight moves.
    engine::runtime::Weak<Bnd::union_::UIBannerItem> selected_;
};
