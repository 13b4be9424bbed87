#pragma once
// The windows of arena and dungeon that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(DungeonUIView, ::vell::ui::ViewType::Dungeon)
VELL_PLACEHOLDER_WINDOW(HistoryReplayerUIView, ::vell::ui::ViewType::HistoryReplay)
VELL_PLACEHOLDER_WINDOW(DungeonFightUIView, ::vell::ui::ViewType::DungeoFight)
VELL_PLACEHOLDER_WINDOW(DungeonBossFightUIView, ::vell::ui::ViewType::DungeoBossFight)
VELL_PLACEHOLDER_WINDOW(FightResultWinView, ::vell::ui::ViewType::FightResultWin)
VELL_PLACEHOLDER_WINDOW(FightResultLoseView, ::vell::ui::ViewType::FightResultLose)
VELL_PLACEHOLDER_WINDOW(ArenaVisitorInfoView, ::vell::ui::ViewType::ArenaVisitorInfo)
VELL_PLACEHOLDER_WINDOW(ArenaCompetitiveGainView, ::vell::ui::ViewType::ArenaCompetitiveGain)
VELL_PLACEHOLDER_WINDOW(ArenaPursuitView, ::vell::ui::ViewType::ArenaPursuit)
VELL_PLACEHOLDER_WINDOW(ArenaRankUIView, ::vell::ui::ViewType::ArenaRankUI)
VELL_PLACEHOLDER_WINDOW(ArenaBuyTempBuffView, ::vell::ui::ViewType::ArenaBuyBuff)
