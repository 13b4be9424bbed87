#pragma once
// The union construction window: the union's banner, level, wealth and experience bar, the player's
// contributions and one row per way of donating, each with its cost button.

#include <memory>
#include <string>

#include "game/union/construct/UnionConstructCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIWindowBase.h"

class UnionConstructView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<UnionConstructCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    // "item" followed by a row index names that row's cost button.
    engine::ui::UiObject* getButton(const std::string& name) const override;
    void DestroyWindow() override;

    Bnd::union_::UIUnionConstructView* view() const { return getUI<Bnd::union_::UIUnionConstructView>(); }

  private:
    void drawRow(std::int32_t index, Bnd::union_::UIConstructItem& item,
                 const UnionConstructItemCxtData& row);
};
