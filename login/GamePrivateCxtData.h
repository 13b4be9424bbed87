#pragma once
// The view-model of the privacy policy window: its title and its text.

#include "login/PlainTextScreen.h"

class GamePrivateCxtData : public PlainTextCxtData {
  public:
    void initData() override;
};
