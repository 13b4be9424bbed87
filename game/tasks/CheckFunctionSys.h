#pragma once
// Whether a feature is open: listed by the server, or its unlock row's rules hold for the player's
// current counts.

#include <string_view>

#include "content/tables/UnlockRule.h"
#include "ui/framework/GameSystem.h"

class CheckFunctionSys {
  public:
    // A feature without an unlock row is closed unless the server opened it.
    static bool hasOpen(vell::ui::GameSystem sys);
    // Whether a rule text holds now; "", "-1" hold, a malformed rule does not.
    static bool checkCondition(std::string_view conditionStr);
    // The player's counts that the rules read.
    static vellGameData::UnlockValues unlockValues();
};
