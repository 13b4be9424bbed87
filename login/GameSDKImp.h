#pragma once
// Device operations the game calls: the clipboard, vibration and the screen cut-outs, forwarded to
// the SDK adapter where it knows better.

#include <string>

class GameSDKImp {
  public:
    static void CopyToClipboard(const std::string& input);
    static void Shake();
    static bool hasWriteAuthority();
    // Every screen is treated as having a cut-out.
    static bool hasNotchInScreen();
    static int getNotchTopHeight();
    static int getNotchBottomHeight();
    // A tablet: the screen diagonal is 7 inches or more.
    static bool checkInIpad();
    static bool hasInIphone();
};
