/*
 * Adds a window id and a component name to PlainTextScreen, which is shared with other text
 * windows.
 */
#pragma once
// The privacy policy window.

#include "login/GamePrivateCxtData.h"
#include "login/PlainTextScreen.h"

class GamePrivateView : public PlainTextScreen {
  public:
    void SetWindowId() override { setID(vell::ui::ViewType::GamePrivate); }
    void InitWindowData() override { setScreenData("GamePrivateUI"); }
};
