#pragma once
// The view-model of the create-role window: its texts, the background picture and the avatar's
// skins in the initial outfit.

#include <string>
#include <vector>

#include "ui/framework/BaseWindowContextData.h"

class GameCreateRolerCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The longest name, in display units (an ideograph counts 2).
    static constexpr int kNameLimit = 12;

    std::string txt_title;
    std::string btn_title;
    std::string txt_tips;
    std::string bgImage;
    std::vector<std::string> spineSkins;

    void initData() override;
    void dispose() override {}
};
