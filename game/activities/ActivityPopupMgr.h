#pragma once
// The login pop-up queue: the windows that greet the player after entering the game (offline gold,
// seven-day login, gift-pack advert), opened one at a time while the street is on view, each
// closing window asking for the next; nothing opens while a guide plays.

#include <deque>

#include "net/BaseNet.h"
#include "ui/framework/ViewType.h"

class ActivityPopupMgr : public BaseNetSingleton<ActivityPopupMgr> {
  public:
    std::deque<vell::ui::ViewType> windwos;

    // Appends the windows due at this entry into the game: offline gold when gold was earned away;
    // on the first login of the day also the seven-day window while days are unclaimed and the
    // gift-pack advert while a gift-pack activity is open.
    void startCheck();
    // Opens the next queued window with this as its close callback; nothing while a guide plays,
    // while the street is not on view or while one of the queue's windows is open.
    void PopupOneWindow();
    // Whether the previous login fell on the same game day as now.
    bool hasShowToDay() const;
    // A new-player, system or weak guide plays.
    bool hasNewbieGuide() const;
    bool dayFirstLogin() const;
    void clear() override;
};
