#pragma once
// The view-model of the terms of service window: its title and its text.

#include "login/PlainTextScreen.h"

class GameServerTermsCxtData : public PlainTextCxtData {
  public:
    void initData() override;
};
