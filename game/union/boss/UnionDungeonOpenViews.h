/*
 * Declares two dialogs of the same shape, each pairing a typed model with a typed accessor for its
 * UI. The framework drives them through the overridden window methods, while the row renderers and
 * click handlers are reached from the rows that onDisplayUI sets up.
 */
#pragma once
// The dialog that opens a union boss and the dialog of a boss's damage ranking.

#include <memory>

#include "game/union/boss/UnionDungeonOpenCxtData.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class UnionDungeonOpenView : public vell::ui::BasicMotionUIView {
  public:
    using Row = UnionDungeonOpenCxtData::UnionDungeonBuyItemCxtData;

    // Shared ownership of the model; it can be empty, so drawing and clicks test it first.
    std::shared_ptr<UnionDungeonOpenCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    void onDungeonItemRender(int index, Bnd::union_::UIBuyUnionDungonItem* item, const Row& data);
    void onBuyClick(const Row& row);

    // Looks the UI up on each call and can return null, so the result has to be tested before use.
    Bnd::union_::UIUnionDungeonOpenView* view() const { return getUI<Bnd::union_::UIUnionDungeonOpenView>(); }
};

class UnionDungeonDmgRankView : public vell::ui::BasicMotionUIView {
  public:
    using Row = UnionDungeonDmgRankCxtData::UnionDungeonDmgCxtData;

    std::shared_ptr<UnionDungeonDmgRankCxtData> contextData;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;
    void onDisplayUI() override;
    // `data` is one entry of the model's ranknList; its numeric rank chooses the row's look, and
    // the other values are ready-made text.
    void onItemRenderCard(int index, Bnd::union_::UIRandItem* item, const Row& data);

    Bnd::union_::UIUnionDungeonDmgRankUI* view() const {
        return getUI<Bnd::union_::UIUnionDungeonDmgRankUI>();
    }
};
