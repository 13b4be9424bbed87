#pragma once
// The own union's detail dialog: banner, name, level and experience, members, fashion, id, wealth,
// contacts, manifesto and notice; the union ranking and quitting (not for the leader).

#include <memory>

#include "game/union/UnionDetailInfoCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionDetailInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UnionDetailInfoCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::union_::UIUnionDetailInfoView* view() const { return getUI<Bnd::union_::UIUnionDetailInfoView>(); }
};
