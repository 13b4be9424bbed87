#pragma once
// The union home: the join choices or the cooldown outside a union, the union and its building
// entries for a member; it hands out the position-change notices.

#include <memory>

#include "game/union/UnionHomeCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIWindowBase.h"

class UnionHomeView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<UnionHomeCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void back() override;
    void onBatchUpdate() override;

  private:
    Bnd::union_::UIUnionMainUI* view() const { return getUI<Bnd::union_::UIUnionMainUI>(); }
};
