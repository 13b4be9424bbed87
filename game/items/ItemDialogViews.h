/*
 * Declares five dialog windows over BasicMotionUIView, which override the same base steps for the
 * window id, the data, the show call, the display and the teardown. ShowWindow takes its model
 * through the base context type, while contextData has the concrete type, so each window has to be
 * shown with its own kind of model. The launchers do that pairing: ViewType::SelecteItem, for one,
 * goes with a SelecteItemCxtData. Texts, rows and callbacks live in the model, so these classes
 * declare no other state.
 */
#pragma once
// The small item dialogs: confirm-spend, use-count, item-select, returned item and the reward-box
// preview. Hiding one destroys it and disposes its view-model.

#include <memory>

#include "game/items/ItemDialogsCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class SureUseItemView : public vell::ui::BasicMotionUIView {
  public:
    // Shared, because the launcher gives up its own reference when it hands the model to
    // ShowWindow.
    std::shared_ptr<SureUseItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class UseItemView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<UseItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class SelectedItemView : public vell::ui::BasicMotionUIView {
  public:
    // Rows shown without scrolling.
    static constexpr int kVisibleRows = 7;
    std::shared_ptr<SelecteItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    // Takes the id in the 64-bit type that ItemDataCxt::id and SelecteItemCxtData::select use.
    void onClickItem(std::int64_t id);
    void DestroyWindow() override;
};

// The one dialog here without an InitWindow override, so the base version runs for it.
class ReturnItemView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ReturnItemCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};

class RewardBoxInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<RewardBoxInfoViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
