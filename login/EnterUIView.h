#pragma once
// The enter screen: background and login character, the chosen server and its status, the client
// version, the update's progress bar while resources update, then the login, change-server,
// notice and customer-service buttons.

#include <memory>

#include "content/resources/ResUpdate.h"
#include "core/Subscription.h"
#include "engine/runtime/Subscription.h"
#include "login/EnterViewCxtData.h"
#include "ui/framework/UIWindowBase.h"

class EnterUIView : public vell::ui::UIWindowBase, public vell::content::IResUpdateUI {
  public:
    // The width of the full progress bar.
    static constexpr float kBarWidth = 750;

    std::shared_ptr<EnterViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
    void onBatchUpdate() override;
    void BeforeDestroyWindow() override;
    void close() override;

    // 0 to 1: the bar's width and the percentage text.
    void setProgress(float progress) override;
    // The page of cType: 0 ready, 1 updating.
    int page() const;

  private:
    void bindButtons();
    void showReady();

    engine::runtime::Subscription progressUi_;
    vell::core::Subscription updateFinish_;
};
