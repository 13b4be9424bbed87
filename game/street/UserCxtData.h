#pragma once
// The view-model of the player's header card on the home screens: head icon and frame, nickname,
// fashion value, VIP level and whether the next role title can be taken.

#include <string>

#include "ui/framework/BaseWindowContextData.h"

class UserCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::string headIcon;
    std::string headFrame;
    std::string userName;
    std::string fashionLabel;
    std::string fashionValue;
    std::string vipLevel;
    bool canUpLevel = false;

    void initData() override;
    void OnUIEnable() override;
};
