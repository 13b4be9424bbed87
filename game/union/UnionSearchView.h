#pragma once
// The union search dialog: an id input, the union found and its join button.

#include <memory>

#include "game/union/UnionSearchCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionSearchView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionSearchCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionSearch* view() const { return getUI<Bnd::union_::UIUnionSearch>(); }
};
