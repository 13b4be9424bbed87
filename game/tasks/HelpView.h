/*
 * Declares the window that pairs the common help layout with a HelpCxtData. The window shares
 * ownership of the view-model, and view() can return null, so callers check it first.
 */
#pragma once
// The shared help dialog: a title and one feature's help text.

#include <memory>

#include "game/tasks/HelpCxtData.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/widgets/BasicMotionUIView.h"

class HelpView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<HelpCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void DestroyWindow() override;

  private:
    Bnd::common::UIHelpViewUI* view() const { return getUI<Bnd::common::UIHelpViewUI>(); }
};
