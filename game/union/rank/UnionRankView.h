#pragma once
// The union ranking window: the ranked unions with their join buttons and the player's own union in
// a row of its own.

#include <memory>

#include "game/union/rank/UnionRankCxtData.h"
#include "ui/bindings/rank/rankBindings.h"
#include "ui/framework/UIWindowBase.h"

class UnionRankView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<UnionRankCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

    Bnd::rank::UIUnionRankUI* view() const { return getUI<Bnd::rank::UIUnionRankUI>(); }

  private:
    void drawRow(Bnd::rank::UIUnionRandItem& item, const UnionCxtData& row);
};
