#pragma once
// The windows of tasks, guide, story and social that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(TaskInfoView, ::vell::ui::ViewType::TaskInfo)
VELL_PLACEHOLDER_WINDOW(AchievementInfoView, ::vell::ui::ViewType::AchievementInfo)
VELL_PLACEHOLDER_WINDOW(MainTaskView, ::vell::ui::ViewType::MainTask)
VELL_PLACEHOLDER_WINDOW(GuidePlayerView, ::vell::ui::ViewType::NewBieGuide)
VELL_PLACEHOLDER_WINDOW(SysGuidePlayerView, ::vell::ui::ViewType::SysGuide)
VELL_PLACEHOLDER_WINDOW(WeakGuidePlayerView, ::vell::ui::ViewType::WeakGuide)
