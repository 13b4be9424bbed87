#pragma once
// The privilege-card dialog (every privilege card with its count, activate and info buttons and the
// time left) and the privilege tip that closes on any touch.

#include <memory>

#include "game/commerce/ActivatingPrivilegesCxtData.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/widgets/BasicMotionUIView.h"

class ActivatingPrivilegesView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<ActivatingPrivilegesCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void onClickCallback(const ActivatingPrivilegesCxtData::CardCxtData& card);
    static void onClickInfo(const ActivatingPrivilegesCxtData::CardCxtData& card);
    void DestroyWindow() override;
};

class PrivilegeDesView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<PrivilegeDesViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
