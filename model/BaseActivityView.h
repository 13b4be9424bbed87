#pragma once
// Base of full-screen windows that own one view-model for their whole life: a show with a new
// view-model disposes the one held so far, destruction disposes the held one, and a back step
// disposes it, steps back and destroys the window, so such a window is never cached behind the
// back stack.

#include <memory>

#include "ui/framework/UIWindowBase.h"

class BaseActivityView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<vell::ui::BaseWindowContextData> contextData;

    void SetWindowId() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) override;
    void DestroyWindow() override;
    void back() override;
    // The window base's disposals are left out: this window disposes its view-model itself.
    void disposeData(const std::shared_ptr<vell::ui::BaseWindowContextData>& d) override;
};
