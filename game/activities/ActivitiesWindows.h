#pragma once
// The windows of activities and rankings that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(UnLockActivityTopRewardView, ::vell::ui::ViewType::UnLockActivityTopReward)
VELL_PLACEHOLDER_WINDOW(SevenDayLoginView, ::vell::ui::ViewType::SevenDay)
