#pragma once
// The windows of union that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"

VELL_PLACEHOLDER_WINDOW(UnionDungeonView, ::vell::ui::ViewType::UnionDungeon)
VELL_PLACEHOLDER_WINDOW(UnionDungeonOpenView, ::vell::ui::ViewType::UnionDungeonOpen)
VELL_PLACEHOLDER_WINDOW(UnionDungeonFightBossView, ::vell::ui::ViewType::UnionDungeonFightBoss)
VELL_PLACEHOLDER_WINDOW(UnionDungeonDmgRankView, ::vell::ui::ViewType::UnionDungeonDmgRank)
VELL_PLACEHOLDER_WINDOW(UnionDungeonFightWinView, ::vell::ui::ViewType::UnionFightWin)
VELL_PLACEHOLDER_WINDOW(UnionDungeonFightLoseView, ::vell::ui::ViewType::UnionFightLose)
