/*
 * Adds a window id and a component name to PlainTextScreen, as the privacy policy window does.
 */
#pragma once
// The terms of service window.

#include "login/GameServerTermsCxtData.h"
#include "login/PlainTextScreen.h"

class GameServerTermsView : public PlainTextScreen {
  public:
    void SetWindowId() override { setID(vell::ui::ViewType::GameServerTerms); }
    void InitWindowData() override { setScreenData("GameServerTermsUI"); }
};
