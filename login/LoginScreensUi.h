#pragma once
// What the login logic asks of the windows, answered by the window manager: message and tip boxes
// through their launchers, the create-role and account-login windows.

#include "login/LoginUi.h"

class LoginScreensUi : public LoginUi {
  public:
    void showMessageBox(const std::string& text, std::function<void()> onButton) override;
    void showTwoButtonBox(const std::string& text, const std::string& leftLabel, const std::string& rightLabel,
                          std::function<void()> onRight) override;
    void showTipBox(const std::string& text) override;
    void showCreateName() override;
    void showLogin() override;
};
