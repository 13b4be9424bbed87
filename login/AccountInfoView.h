#pragma once
// The account window: nickname with the login channel, player id, server, head and frame, and the
// rows of the login channels; a row binds its channel or switches the account.

#include <memory>

#include "login/AccountInfoCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class AccountInfoView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<AccountInfoCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onRowClick(const LoginChannelRow& row);
};
