#pragma once
// The view-model of the sound window: its title and the labels of the music and effects toggles.

#include <string>

#include "ui/framework/BaseWindowContextData.h"

class SoundControlCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::string title;
    std::string label1;  // music
    std::string label2;  // effects

    void initData() override;
};
