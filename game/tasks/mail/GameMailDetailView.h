/*
 * Keeps the view-model and the window's bindings together; view() is fetched anew at each use and
 * may be null, which the methods check.
 */
#pragma once
// The mail detail dialog: title, time, text, attached reward and the claim button.

#include <memory>

#include "game/tasks/mail/GameMailDetailCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class GameMailDetailView : public vell::ui::BasicMotionUIView {
  public:
    // Null until ShowWindow receives a matching context, and again after DestroyWindow.
    std::shared_ptr<GameMailDetailCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void DestroyWindow() override;

  private:
    Bnd::common::UIMailDetailWindow* view() const { return getUI<Bnd::common::UIMailDetailWindow>(); }
};
