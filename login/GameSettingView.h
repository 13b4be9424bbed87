#pragma once
// The settings window: the hub that opens the language, sound, terms and privacy screens and the
// customer-service page.

#include <memory>

#include "login/GameSettingCxtData.h"
#include "ui/framework/UIWindowBase.h"

class GameSettingView : public vell::ui::UIWindowBase {
  public:
    std::shared_ptr<GameSettingCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;
};
