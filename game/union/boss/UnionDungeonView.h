#pragma once
// The union boss list dialog: each boss's state, health and rewards, its damage ranking and the
// open-or-enter button.

#include <memory>

#include "game/union/boss/UnionDungeonCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionDungeonView : public vell::ui::BasicMotionUIView {
  public:
    using Row = UnionDungeonCxtData::UnionDungeonItemCxtData;

    std::shared_ptr<UnionDungeonCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onDungeonItemRender(int index, Bnd::union_::UIUnionDungeonOpenItem* item, const Row& data);
    void onRankClick(const Row& row);
    void onEnterClick(const Row& row);

    Bnd::union_::UIUnionDungeonView* view() const { return getUI<Bnd::union_::UIUnionDungeonView>(); }
};
