/*
 * Tracks which windows exist, which are shown and how to get back from them. Showing a window
 * lists it in dicShownWindows and may make it the current navigation window; hiding takes it off
 * that list but leaves it in dicAllWindows for reuse. Going back takes the top record of
 * backSequence, hides its window and re-shows the ids it covered, or follows the window's
 * PreWindowID when there is no history. The maps hold weak references, so an entry can outlive its
 * window and lookups test for that.
 */
#include "ui/framework/UIManagerBase.h"

#include <algorithm>

#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

using core::DebugTool;

namespace {

bool isFixed(const UIWindowBase& w) {
    return w.windowData.windowType == UIWindowType::Fixed;
}

}  // namespace

// An entry whose window is destroyed or marked destoryed gives null, which lets the show path
// create the window anew.
UIWindowBase* UIManagerBase::GetGameWindow(int id) const {
    SCRIPT_HOOK(UIManagerBase, GetGameWindow, id);
    auto it = dicAllWindows.find(id);
    if (it == dicAllWindows.end() || !live(it->second)) return nullptr;
    return it->second.get();
}

bool UIManagerBase::isShown(int id) const {
    SCRIPT_HOOK(UIManagerBase, isShown, id);
    auto it = dicShownWindows.find(id);
    return it != dicShownWindows.end() && live(it->second);
}

// Forgets the windows without destroying them. InitWindowControl comes last, so a derived manager
// sets up its ids on empty tables.
void UIManagerBase::InitWindowManager() {
    SCRIPT_HOOK(UIManagerBase, InitWindowManager);
    dicAllWindows.clear();
    dicShownWindows.clear();
    backSequence.clear();
    InitWindowControl();
}

bool UIManagerBase::IsWindowInControl(int id) const {
    SCRIPT_HOOK(UIManagerBase, IsWindowInControl, id);
    return std::find(managedWindowIds.begin(), managedWindowIds.end(), id) != managedWindowIds.end();
}

// Stops all routines of this component, so a later call replaces a delayed show that is still
// waiting: window 5 asked for in 2 seconds and then, at once, window 8 in 1 second shows only 8.
void UIManagerBase::ShowWindowDelay(float delayTime, int id, ShowWindowData showData) {
    SCRIPT_HOOK(UIManagerBase, ShowWindowDelay, delayTime, id, showData);
    stopAllRoutines();
    startRoutine(delayedShow(delayTime, id, std::move(showData)));
}

// The data is taken by value because the routine resumes long after the caller's arguments are
// gone.
engine::runtime::Routine UIManagerBase::delayedShow(float delayTime, int id, ShowWindowData showData) {
    SCRIPT_HOOK_ROUTINE(UIManagerBase, delayedShow, delayTime, id, showData);
    co_await engine::runtime::waitSeconds(delayTime);
    ShowWindow(id, std::move(showData));
}

void UIManagerBase::RealShowWindow(UIWindowBase& window, int id, const ShowWindowData& showData) {
    SCRIPT_HOOK(UIManagerBase, RealShowWindow, window, id, showData);
    window.ShowWindow(showData.contextData);
    dicShownWindows[id] = WindowRef(&window);
    // Windows of other navigation modes leave the current window as it is, so going back still
    // starts from the last normal one.
    if (window.windowData.navigationMode == UIWindowNavigationMode::NormalNavigation) {
        lastNavigationWindow = curNavigationWindow;
        curNavigationWindow = WindowRef(&window);
        DebugTool::Log("<color=magenta>### current Navigation window </color>" + std::to_string(window.ID()));
    }
}

void UIManagerBase::HideWindow(int id, std::function<void()> onCompleted) {
    checkDirectlyHide(id, std::move(onCompleted));
}

// The callback runs only for a managed window that is shown; in the refused cases it is dropped,
// so callers cannot count on it for clean-up.
void UIManagerBase::checkDirectlyHide(int id, std::function<void()> onComplete) {
    if (!IsWindowInControl(id)) {
        DebugTool::Log("## Current UI Manager has no control power of " + std::to_string(id));
        return;
    }
    if (!isShown(id)) {
        // The entry may still be there for a destroyed window, so it is removed here.
        dicShownWindows.erase(id);
        return;
    }
    UIWindowBase* window = dicShownWindows[id].get();
    // Without waiting, the callback comes before the hide, while the window is still visible and
    // listed as shown.
    if (!isNeedWaitHideOver) {
        if (onComplete) onComplete();
        window->HideWindow(nullptr);
        dicShownWindows.erase(id);
        return;
    }
    // With nothing to run afterwards, the entry goes as soon as HideWindow returns, even if the
    // window has not finished hiding.
    if (!onComplete) {
        window->HideWindow(nullptr);
        dicShownWindows.erase(id);
        return;
    }
    // The hide may complete after the manager is gone, hence the weak reference.
    engine::runtime::Weak<UIManagerBase> self(this);
    window->HideWindow([self, id, onComplete = std::move(onComplete)] {
        // During the callback the id still counts as shown, so a ShowWindow for the same id from
        // inside it is refused.
        onComplete();
        if (auto* mgr = self.get()) mgr->dicShownWindows.erase(id);
    });
}

// The id of the topmost shown window that is not Fixed, or 0 if there is none. With a Fixed window
// at depth 60 and others at 41 and 45, the one at 45 is returned. On equal depths the higher id
// wins, because the map is ordered by id and the sorted list is read from the back.
int UIManagerBase::GetCurrentShownWindow() const {
    SCRIPT_HOOK(UIManagerBase, GetCurrentShownWindow);
    std::vector<UIWindowBase*> shown;
    for (const auto& [id, w] : dicShownWindows)
        if (live(w)) shown.push_back(w.get());
    std::stable_sort(shown.begin(), shown.end(), [](const UIWindowBase* a, const UIWindowBase* b) {
        return a->MinDepth() < b->MinDepth();
    });
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (!isFixed(**it)) return (*it)->ID();
    return 0;
}

// With containsFiexed every created window is destroyed, hidden ones too. Without it only shown
// windows that are not Fixed go, and hidden ones remain in dicAllWindows. The history is emptied
// either way.
void UIManagerBase::ClearAllWindow(bool containsFiexed) {
    SCRIPT_HOOK(UIManagerBase, ClearAllWindow, containsFiexed);
    DebugTool::LogErrorRecord(std::string("ClearAllWindow==containsFiexed==") +
                              (containsFiexed ? "True" : "False"));
    if (containsFiexed) {
        // A copy is walked so that the loop stays valid if destroying a window erases it from the
        // map, as removeFromWindow does.
        auto all = dicAllWindows;
        for (auto& [id, w] : all)
            if (auto* window = w.get()) window->DestroyWindow();
        dicAllWindows.clear();
        dicShownWindows.clear();
        backSequence.clear();
        return;
    }
    std::vector<int> noted;
    auto shown = dicShownWindows;
    for (auto& [id, w] : shown) {
        auto* window = w.get();
        if (!window) {
            noted.push_back(id);
            continue;
        }
        if (isFixed(*window)) continue;
        noted.push_back(id);
        window->DestroyWindowEx();
    }
    for (int id : noted) dicShownWindows.erase(id);
    backSequence.clear();
}

// Hidden windows stay in dicAllWindows and the history is kept, so they can be shown again without
// being created. Entries of dead windows are dropped along the way.
void UIManagerBase::HideAllShownWindow(bool includeFixed) {
    SCRIPT_HOOK(UIManagerBase, HideAllShownWindow, includeFixed);
    std::vector<int> noted;
    auto shown = dicShownWindows;
    for (auto& [id, w] : shown) {
        auto* window = w.get();
        if (!window) {
            noted.push_back(id);
            continue;
        }
        if (!includeFixed && isFixed(*window)) continue;
        noted.push_back(id);
        window->HideWindowDirectly();
    }
    for (int id : noted) dicShownWindows.erase(id);
}

// The Main window is refused even with mustbe. Without mustbe, a window that a history record
// would re-show is kept too, since ShowWindowForNavigation cannot create it again.
void UIManagerBase::DestroyWindow(int id, bool mustbe) {
    SCRIPT_HOOK(UIManagerBase, DestroyWindow, id, mustbe);
    if (id == static_cast<int>(ViewType::Main)) return;
    if (!mustbe) {
        for (const auto& record : backSequence)
            if (record.backShowTargets &&
                std::find(record.backShowTargets->begin(), record.backShowTargets->end(), id) !=
                    record.backShowTargets->end())
                return;
    }
    auto it = dicAllWindows.find(id);
    if (it == dicAllWindows.end()) return;
    if (auto* window = it->second.get()) window->DestroyWindow();
    // Erased by key and not through the iterator, which is invalid if DestroyWindow has already
    // removed the entry.
    dicAllWindows.erase(id);
    dicShownWindows.erase(id);
}

// Hands the return to the manager the window belongs to. False for a null window or one without a
// manager tells the caller to carry on itself.
bool UIManagerBase::PopUpWindowManager(UIWindowBase* window) {
    SCRIPT_HOOK_STATIC(UIManagerBase, PopUpWindowManager, window);
    if (!window) return false;
    UIManagerBase* own = window->GetWindowManager();
    return own ? own->PopNavigationWindow() : false;
}

// Shows a window only if it already exists; it neither creates one nor runs the navigation step.
void UIManagerBase::ShowWindowForOtherWindowManager(int id, ShowWindowData showData) {
    SCRIPT_HOOK(UIManagerBase, ShowWindowForOtherWindowManager, id, showData);
    if (!IsWindowInControl(id)) {
        DebugTool::Log("UIRankManager has no control power of " + std::to_string(id));
        return;
    }
    if (isShown(id)) return;
    UIWindowBase* window = GetGameWindow(id);
    if (!window) return;
    if (window->ID() != id) {
        DebugTool::LogErrorFormat("[UIRankManager BaseWindowId :{0} != shownWindowId :{1}]", window->ID(),
                                  id);
        return;
    }
    RealShowWindow(*window, window->ID(), showData);
}

// Records the first suitable window in the order of managedWindowIds, not of depth, and at most
// one per call. The record has no covered list, so popping it hides the window and re-shows
// nothing.
void UIManagerBase::DealWithNavigationWhenPopWindow() {
    SCRIPT_HOOK(UIManagerBase, DealWithNavigationWhenPopWindow);
    if (dicShownWindows.empty()) return;
    for (int id : managedWindowIds) {
        if (!isShown(id)) continue;
        UIWindowBase* window = dicShownWindows[id].get();
        if (!window->CanAddedToBackSeq() || window->IsLock()) continue;
        NavigationData record;
        record.hideTargetWindow = WindowRef(window);
        record.hideTargetId = id;
        backSequence.push_back(std::move(record));
        return;
    }
}

// True means that a history record, or the window's own manager, took the return. The PreWindowID
// path gives false even though it starts a hide and a show.
bool UIManagerBase::RealPopNavigationWindow() {
    SCRIPT_HOOK(UIManagerBase, RealPopNavigationWindow);
    if (backSequence.empty()) {
        UIWindowBase* cur = curNavigationWindow.get();
        if (!cur) return false;
        if (PopUpWindowManager(cur)) return true;
        UIMgr* ui = UIMgr::getInstance();
        if (cur->PreWindowID() == -1) {
            if (ui) ui->showMain();
            DebugTool::LogError("## CurrentShownWindow " + std::to_string(cur->ID()) + " preWindowId is 0");
            return false;
        }
        const int pre = cur->PreWindowID();
        DebugTool::LogErrorFormat("## Current nav window {0} need show pre window {1}.", cur->ID(), pre);
        engine::runtime::Weak<UIManagerBase> self(this);
        // The previous window is shown from the hide's callback and without the navigation step,
        // so going back adds no record.
        HideWindow(GetCurrentShownWindow(), [self, pre] {
            ShowWindowData data;
            data.executeNavLogic = false;
            if (auto* mgr = self.get()) mgr->ShowWindow(pre, data);
        });
        return false;
    }
    NavigationData& top = backSequence.back();
    const int cur = GetCurrentShownWindow();
    const int topId = top.hideTargetId;
    // The record's window has to be in front, apart from the listed exceptions. If another window
    // lies over it, the call returns false and the history stays as it was.
    const bool allowed = cur == static_cast<int>(ViewType::TipsWindow) ||
                         cur == static_cast<int>(ViewType::RarePet) || cur == topId ||
                         topId == static_cast<int>(ViewType::Pet);
    if (!allowed) {
        DebugTool::Log(
            "<color=red>Can't PopUp seq data [backData.hideTargetWindow.ID != "
            "this.curShownWindowId]</color>" +
            std::to_string(topId) + "==" + std::to_string(cur));
        return false;
    }
    UIWindowBase* target = top.hideTargetWindow.get();
    if (PopUpWindowManager(target)) return true;
    // Copied because top refers into backSequence, which may change before the hide completes and
    // which ExectuteBackSeqData pops.
    NavigationData record = top;
    if (isShown(topId)) {
        engine::runtime::Weak<UIManagerBase> self(this);
        HideWindow(topId, [self, record] {
            if (auto* mgr = self.get()) mgr->ExectuteBackSeqData(record);
        });
        return true;
    }
    ExectuteBackSeqData(record);
    return true;
}

void UIManagerBase::ExectuteBackSeqData(NavigationData nd) {
    SCRIPT_HOOK(UIManagerBase, ExectuteBackSeqData, nd);
    if (!backSequence.empty()) backSequence.pop_back();
    // No list means nothing to restore, whereas an empty list means the window was opened over
    // nothing and leads to the main window.
    if (!nd.backShowTargets) return;
    if (nd.backShowTargets->empty()) {
        if (UIMgr* ui = UIMgr::getInstance()) ui->showMain();
        return;
    }
    for (int id : *nd.backShowTargets) {
        // A failed re-show sends the player to the street and ends the restore.
        ShowWindowForNavigation(id);
        // Reset here, or the next restore would stop after its first window.
        if (restoreFailed_) {
            restoreFailed_ = false;
            return;
        }
    }
    // For the list {3, 8}, 3 and then 8 are shown, and 8, the topmost, becomes the current window
    // if it can be added to the history.
    const int last = nd.backShowTargets->back();
    UIWindowBase* window = GetGameWindow(last);
    if (window && window->CanAddedToBackSeq()) {
        lastNavigationWindow = curNavigationWindow;
        curNavigationWindow = WindowRef(window);
        DebugTool::Log(
            "<color=magenta>##[UIManagerBase return window]##</color> Change currentShownNormalWindow : " +
            std::to_string(last));
    }
}

// Re-shows an existing window without creating it or moving curNavigationWindow. If the window is
// gone, the history is dropped and restoreFailed_ tells ExectuteBackSeqData to stop, so that no
// further covered windows open over the main one.
void UIManagerBase::ShowWindowForNavigation(int id) {
    SCRIPT_HOOK(UIManagerBase, ShowWindowForNavigation, id);
    if (!IsWindowInControl(id)) {
        DebugTool::Log("## Current UI Manager has no control power of " + std::to_string(id));
        return;
    }
    if (isShown(id)) return;
    UIWindowBase* window = GetGameWindow(id);
    DebugTool::LogErrorRecord("id====" + std::to_string(id));
    if (!window) {
        DebugTool::LogError("ShowWindowForNavigation==如果找不到界面就强制跳转到主界面==");
        backSequence.clear();
        restoreFailed_ = true;
        if (UIMgr* ui = UIMgr::getInstance()) ui->showMain();
        return;
    }
    window->ShowWindow(nullptr);
    dicShownWindows[window->ID()] = WindowRef(window);
}

}  // namespace vell::ui
