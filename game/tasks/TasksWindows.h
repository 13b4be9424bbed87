#pragma once
// The windows of tasks, guide, story and social that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(GuidePlayerView, ::vell::ui::ViewType::NewBieGuide)
VELL_PLACEHOLDER_WINDOW(SysGuidePlayerView, ::vell::ui::ViewType::SysGuide)
VELL_PLACEHOLDER_WINDOW(WeakGuidePlayerView, ::vell::ui::ViewType::WeakGuide)
