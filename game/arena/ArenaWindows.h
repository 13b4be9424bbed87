#pragma once
// The windows of arena and dungeon that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(ArenaVisitorInfoView, ::vell::ui::ViewType::ArenaVisitorInfo)
VELL_PLACEHOLDER_WINDOW(ArenaCompetitiveGainView, ::vell::ui::ViewType::ArenaCompetitiveGain)
VELL_PLACEHOLDER_WINDOW(ArenaPursuitView, ::vell::ui::ViewType::ArenaPursuit)
VELL_PLACEHOLDER_WINDOW(ArenaRankUIView, ::vell::ui::ViewType::ArenaRankUI)
