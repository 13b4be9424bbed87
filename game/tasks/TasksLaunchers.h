#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

enum class TalkType : int32_t;

namespace vell::ui {

// Task launchers (game/tasks/TaskLaunchers.cpp)
// The task window on a page (0 daily, 1 achievements) and its two shortcuts; the chain dialog of
// an achievement chain (task_type); the main-task dialog.
void showTaskInfoView(UIMgr& ui, int32_t type);
void showDailyView(UIMgr& ui);
void showAchievementView(UIMgr& ui);
void showAchievementInfoView(UIMgr& ui, int32_t achieveType);
void showMainTaskView(UIMgr& ui);
// Chat, mail and help launchers (game/tasks/ChatLaunchers.cpp)
// The chat window on a channel, the mail list, one mail's detail, a feature's help dialog.
void showTalkSys(UIMgr& ui, TalkType type);
void showMailHomeView(UIMgr& ui);
void showMailDetailView(UIMgr& ui, int64_t mailId);
void showHelp(UIMgr& ui, int32_t sysId);
// Guide and story launchers (game/tasks/guide/GuideLaunchers.cpp)
// The new-player, system and weak guide overlays on a chain (callback runs when one closes);
// the story player on a dungeon stage's scene (replay from its first step) or a guide's scene.
void showGuidePlayer(UIMgr& ui, GameSystem sys, int32_t gidx, std::function<void()> callback);
void SysGuidePlayerView(UIMgr& ui, GameSystem sys, int32_t gidx, std::function<void()> callback);
void WeakPlayerView(UIMgr& ui, int32_t gidx, const std::string& param, std::function<void()> callback);
void showPlotPlayer(UIMgr& ui, int32_t dungeonId, bool replay);
void showPlotPlayer(UIMgr& ui, int32_t plotId, std::function<void()> callback);

}  // namespace vell::ui
