/*
 * Declares the adapter that lets code knowing only core::NetUi drive the windows.
 */
#pragma once
// The network layer's masks, tips and boxes shown in the windows.

#include "net/NetServices.h"

namespace vell::ui {

class WindowNetUi final : public core::NetUi {
  public:
    void showNetLoading(bool showNow, bool checkNetOut) override;
    void hideNetLoading() override;
    void closeLongTimeLoading() override;
    void showLongTimeLoading() override;
    void showTipBox(const std::string& text, std::function<void()> onClose) override;
    void showMessageBox(const std::string& text, std::function<void()> onButton, bool mustbe) override;
    void closeMessageBox() override;
    void closeAllWindows() override;
    void showEnterScreen() override;
    bool loginViewShown() override;
    // While this is false, showTipBox runs its onClose immediately and showMessageBox drops its
    // onButton, so a caller that needs an answer from the player can ask here first.
    bool windowsReady() override;
};

}  // namespace vell::ui
