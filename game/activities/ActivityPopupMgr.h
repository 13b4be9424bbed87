#pragma once
// The login pop-up queue: the windows that greet the player after entering the game, opened one at
// a time while the street is on view, each closing window asking for the next.

#include <deque>

#include "net/BaseNet.h"
#include "ui/framework/ViewType.h"

class ActivityPopupMgr : public BaseNetSingleton<ActivityPopupMgr> {
  public:
    std::deque<vell::ui::ViewType> windwos;

    // Fills the queue at entry into the game: the offline-gold window when gold was earned away.
    // (The seven-day and gift-pack windows join with their activities.)
    void startCheck();
    // Opens the next queued window, if any, with this as its close callback.
    void PopupOneWindow();
    void clear() override;
};
