#pragma once
// The windows of items, rewards and clothes that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(RewardPreViewUIView, ::vell::ui::ViewType::Reward)
