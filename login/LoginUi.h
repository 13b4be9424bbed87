#pragma once
// What the login logic asks of the windows: boxes, the browser, the login windows and the entry into
// the game. The default logs what it shows and opens the windows through the window manager's
// launchers where they exist; the window layer or a test can put its own in.

#include <functional>
#include <memory>
#include <string>

#include "net/messages/login.pb.h"

class LoginUi {
  public:
    virtual ~LoginUi() = default;

    // One confirm button; the button and the box's close both run onButton.
    virtual void showMessageBox(const std::string& text, std::function<void()> onButton);
    // Two buttons labelled by their texts; the left one only closes the box.
    virtual void showTwoButtonBox(const std::string& text, const std::string& leftLabel,
                                  const std::string& rightLabel, std::function<void()> onRight);
    virtual void showTipBox(const std::string& text);
    // The system browser; only http and https addresses reach it.
    virtual void openURL(const std::string& url);
    virtual void quitApplication();
    // The create-role window, the local account-login window.
    virtual void showCreateName();
    virtual void showLogin();
    // Entering the game: the enter and create-role windows go, the top bar and the street come.
    virtual void destroyEnter();
    virtual void showMainTopBar();
    virtual void showMain();
    virtual void showRewardsItemView(const moraline::RewardListMsg& rewards);

    static LoginUi& get();
    // Null puts the default back.
    static void set(std::unique_ptr<LoginUi> ui);
};

// Whether the address is an http or https one (the only kind opened in a browser).
bool isWebAddress(const std::string& url);
