/*
 * Decides whether a window id may be shown, creates its window on first use and keeps the back
 * history in step. A show runs from the checks and creation, through the reset and the navigation
 * step, to the base's RealShowWindow; a refusal on the way comes back as a null window. Closing
 * pops the window on top of the history so that what it covered returns, and just hides other
 * windows. The id list and the WindowRegistry are emptied at start-up, so ids have to be
 * registered after onCreate has run.
 */
#include "ui/framework/UICenterMasterManager.h"

#include <algorithm>

#include "core/DebugTool.h"
#include "engine/runtime/Engine.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/WindowRegistry.h"

namespace vell::ui {

using core::DebugTool;

// The instance is held weakly, so Instance() turns null once the manager is gone and callers have
// to test it.
void UICenterMasterManager::onCreate() {
    SCRIPT_HOOK(UICenterMasterManager, onCreate);
    instance() = engine::runtime::Weak<UICenterMasterManager>(this);
    InitWindowManager();
    DebugTool::Log("## UICenterMasterManager is call awake.");
}

void UICenterMasterManager::InitWindowManager() {
    SCRIPT_HOOK(UICenterMasterManager, InitWindowManager);
    UIManagerBase::InitWindowManager();
    // Makes checkDirectlyHide run a hide's callback on the window's completion instead of before
    // the hide starts.
    isNeedWaitHideOver = true;
}

void UICenterMasterManager::InitWindowControl() {
    SCRIPT_HOOK(UICenterMasterManager, InitWindowControl);
    managedWindowIds.clear();
    WindowRegistry::clear();
}

// When ReadyToShowBaseWindow refuses, the view-model is disposed unless the id's window already
// holds that same object: showing an open window again with its own data must not dispose the data
// under it.
void UICenterMasterManager::ShowWindow(int id, ShowWindowData showData) {
    SCRIPT_HOOK(UICenterMasterManager, ShowWindow, id, showData);
    if (UIWindowBase* window = ReadyToShowBaseWindow(id, showData)) {
        RealShowWindow(*window, id, showData);
        return;
    }
    // A refused show never reaches a window: its view-model ends here.
    if (showData.contextData && !(GetGameWindow(id) && GetGameWindow(id)->data == showData.contextData))
        showData.contextData->dispose();
}

// Null means refused: the id is not managed, is already shown, has no registry entry, or its class
// reports another ID.
UIWindowBase* UICenterMasterManager::ReadyToShowBaseWindow(int id, const ShowWindowData& showData) {
    SCRIPT_HOOK(UICenterMasterManager, ReadyToShowBaseWindow, id, showData);
    if (!IsWindowInControl(id)) {
        DebugTool::Log("## UIManager has no control power of " + std::to_string(id));
        return nullptr;
    }
    if (isShown(id)) return nullptr;
    UIWindowBase* window = GetGameWindow(id);
    bool isNew = false;
    // A destroyed window counts as none, so its id gets a new window whose reference replaces the
    // stale entry in dicAllWindows.
    if (!window) {
        isNew = true;
        if (const auto* entry = WindowRegistry::find(id)) {
            auto& object = engine().createObject(entry->className);
            UIWindowBase& created = entry->create(object);
            // Checked before the window is stored, since under a wrong key later lookups by id
            // would return a different window.
            if (created.ID() != id) {
                DebugTool::LogErrorFormat("<color=cyan>[Baseint :{0} != shownint :{1}]</color>", created.ID(),
                                          id);
                object.destroy();
                return nullptr;
            }
            window = &created;
            dicAllWindows[id] = WindowRef(window);
        }
    }
    if (!window) {
        DebugTool::LogError("[window instance is null.]" + std::to_string(id));
        return nullptr;
    }
    if (isNew || showData.forceResetWindow) window->ResetWindow();
    // The window is not in dicShownWindows yet, so the hiding and destroying done here reach only
    // windows shown before it.
    if (showData.executeNavLogic) ExecuteNavigationLogic(*window, showData);
    return window;
}

void UICenterMasterManager::ExecuteNavigationLogic(UIWindowBase& window, const ShowWindowData& showData) {
    SCRIPT_HOOK(UICenterMasterManager, ExecuteNavigationLogic, window, showData);
    if (window.RefreshBackSeqData()) {
        RefreshBackSequenceData(window, showData);
    } else if (window.windowData.showMode == UIWindowShowMode::HideOtherWindow) {
        HideAllShownWindow(false);
    } else if (window.windowData.showMode == UIWindowShowMode::DestoryOtherWindow) {
        ClearAllWindow(false);
    }
    // Clearing comes after the step above, so it also drops a record which that step has just
    // pushed.
    if (window.windowData.forceClearNavigation || showData.forceClearBackSeqData) {
        DebugTool::Log(
            "<color=cyan>## [Enter the start window, reset the backSequenceData for the navigation "
            "system.]##</color>");
        ClearBackSequence();
    } else if (showData.checkNavigation) {
        CheckBackSequenceData(window);
    }
}

void UICenterMasterManager::RefreshBackSequenceData(UIWindowBase& target, const ShowWindowData& showData) {
    SCRIPT_HOOK(UICenterMasterManager, RefreshBackSequenceData, target, showData);
    if (dicShownWindows.empty()) return;
    // Ids are gathered first because erasing from the map inside the range-for would invalidate
    // the iterator in use.
    std::vector<int> hidden;
    std::vector<UIWindowBase*> covered;
    for (auto& [id, ref] : dicShownWindows) {
        UIWindowBase* w = ref.get();
        if (!w) continue;
        const bool fixed = w->windowData.windowType == UIWindowType::Fixed;
        if (target.windowData.showMode != UIWindowShowMode::DoNothing && !fixed) {
            w->HideWindowDirectly();
            hidden.push_back(id);
        }
        // With showMode DoNothing the windows stay visible but are still recorded as covered.
        if (!fixed) covered.push_back(w);
    }
    for (int id : hidden) dicShownWindows.erase(id);
    // The covered windows are hidden by now; the flag holds back just the history record.
    if (showData.ignoreAddNavData) return;
    // ExectuteBackSeqData re-shows in list order and may make the last id the current window, so
    // the topmost has to come last.
    std::stable_sort(covered.begin(), covered.end(), [](const UIWindowBase* a, const UIWindowBase* b) {
        return a->MinDepth() < b->MinDepth();
    });
    NavigationData record;
    record.hideTargetWindow = WindowRef(&target);
    record.hideTargetId = target.ID();
    record.backShowTargets.emplace();
    for (auto* w : covered) record.backShowTargets->push_back(w->ID());
    // The oldest record that lists the target cuts the history there; a record without its list ends
    // the scan (logged) and the new record goes on top.
    const int targetId = target.ID();
    // Say window 2 was opened over 1, and 3 over 2, giving the records 2:{1} and 3:{2}. Opening 2
    // again matches the second record, which is erased and leaves 2:{1}, so going back from 2
    // still leads to 1. Opening 1 matches the first record and empties the history.
    auto cut = backSequence.begin();
    for (; cut != backSequence.end(); ++cut) {
        if (!cut->backShowTargets) {
            DebugTool::LogError("UICenterMasterManager.RefreshBackSequenceData: a record of window " +
                                std::to_string(cut->hideTargetId) + " has no covered-window list");
            DebugTool::LogError("UICenterMasterManager.RefreshBackSequenceData: the scan stops at it");
            cut = backSequence.end();
            break;
        }
        if (std::find(cut->backShowTargets->begin(), cut->backShowTargets->end(), targetId) !=
            cut->backShowTargets->end())
            break;
    }
    if (cut != backSequence.end()) {
        backSequence.erase(cut, backSequence.end());
    } else {
        backSequence.push_back(std::move(record));
    }
    DebugTool::Log("<color=cyan>### !!!Push new Navigation data!!! ###</color>");
}

// Keeps the history while its top record belongs to the window being shown, as it does right after
// RefreshBackSequenceData has pushed one. If ignoreAddNavData held the record back, the top is
// another window's and the history is cleared.
void UICenterMasterManager::CheckBackSequenceData(UIWindowBase& window) {
    SCRIPT_HOOK(UICenterMasterManager, CheckBackSequenceData, window);
    if (!window.RefreshBackSeqData() || backSequence.empty()) return;
    const NavigationData& top = backSequence.back();
    if (!top.hideTargetWindow.get()) {
        DebugTool::LogError("Back data hide target window is null!");
        return;
    }
    if (top.hideTargetId == window.ID()) return;
    DebugTool::Log("<color=cyan>## UICenterMasterManager : clear sequence data ##</color>");
    DebugTool::Log("## UICenterMasterManager : Hide target window and show window id is " +
                   std::to_string(top.hideTargetId) + " != " + std::to_string(window.ID()));
    // Done last, since top refers to an element of backSequence.
    ClearBackSequence();
}

// A false result can also mean that the current window dealt with the return itself, in which case
// nothing is popped here.
bool UICenterMasterManager::PopNavigationWindow() {
    SCRIPT_HOOK(UICenterMasterManager, PopNavigationWindow);
    if (auto* cur = curNavigationWindow.get(); cur && cur->ExecuteReturnLogic()) return false;
    return RealPopNavigationWindow();
}

void UICenterMasterManager::CloseWindow(int wndId) {
    SCRIPT_HOOK(UICenterMasterManager, CloseWindow, wndId);
    if (!IsWindowInControl(wndId)) {
        DebugTool::LogError("## Current UI Manager has no control power of " + std::to_string(wndId));
        return;
    }
    if (!isShown(wndId)) return;
    // With window 3 on top of the history, closing 3 brings back what it covered, while closing 5
    // only hides 5 and leaves the history as it is.
    if (backSequence.empty() || backSequence.back().hideTargetId != wndId) {
        HideWindow(wndId, nullptr);
        DebugTool::Log("<color=magenta>## close window without PopNavigationWindow() ##</color>");
    } else {
        PopNavigationWindow();
        DebugTool::Log("<color=magenta>## close window use PopNavigationWindow() ##</color>");
    }
}

// Only forgets the window: it is neither hidden nor destroyed here, and history records keep its
// id. The next ShowWindow for the id creates a new one.
void UICenterMasterManager::removeFromWindow(int id) {
    SCRIPT_HOOK(UICenterMasterManager, removeFromWindow, id);
    dicShownWindows.erase(id);
    dicAllWindows.erase(id);
}

}  // namespace vell::ui
