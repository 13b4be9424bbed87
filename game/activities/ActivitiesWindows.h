#pragma once
// The windows of activities and rankings that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(RankingActivityView, ::vell::ui::ViewType::RankingActivity)
VELL_PLACEHOLDER_WINDOW(RankingActivityDetailView, ::vell::ui::ViewType::RankingActivityDetail)
VELL_PLACEHOLDER_WINDOW(LimitTimeActivityView, ::vell::ui::ViewType::LimitTimeActivity)
VELL_PLACEHOLDER_WINDOW(LimitTimeActivityDetailView, ::vell::ui::ViewType::LimitTimeActivityDetail)
VELL_PLACEHOLDER_WINDOW(RechargeActivityView, ::vell::ui::ViewType::RechargeActivity)
