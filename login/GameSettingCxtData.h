#pragma once
// The view-model of the settings window: its title and the labels of its five buttons.

#include <string>

#include "ui/framework/BaseWindowContextData.h"

class GameSettingCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::string title;
    std::string buttonLabel1;  // language
    std::string buttonLabel2;  // sound
    std::string buttonLabel3;  // terms of service
    std::string buttonLabel4;  // privacy policy
    std::string buttonLabel5;  // customer service

    void initData() override;
};
