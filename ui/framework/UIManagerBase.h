#pragma once
// The window manager: every window created so far, the shown windows, the navigation history and the
// show, hide, close and destroy paths. UICenterMasterManager is its one concrete form.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/framework/WindowData.h"

namespace vell::ui {

// One history record: the window opened and the ids of the windows it covered, lowest first.
struct NavigationData {
    engine::runtime::Weak<UIWindowBase> hideTargetWindow;
    int hideTargetId = 0;
    std::optional<std::vector<int>> backShowTargets;
};

class UIManagerBase : public engine::runtime::Component {
  public:
    using WindowRef = engine::runtime::Weak<UIWindowBase>;

    // Null when the id has no live window.
    UIWindowBase* GetGameWindow(int id) const;
    virtual void InitWindowManager();
    virtual void ShowWindow(int /*id*/, ShowWindowData /*data*/) {}
    void ShowWindowDelay(float delayTime, int id, ShowWindowData showData);
    virtual void HideWindow(int id, std::function<void()> onCompleted);
    virtual bool PopNavigationWindow() { return false; }
    int GetCurrentShownWindow() const;
    virtual void ClearAllWindow(bool containsFiexed);
    void HideAllShownWindow(bool includeFixed);
    void DestroyWindow(int id, bool mustbe);
    void ClearBackSequence() { backSequence.clear(); }
    bool IsWindowInControl(int id) const;
    void AddWindowInControl(int id) { managedWindowIds.push_back(id); }
    void ShowWindowForOtherWindowManager(int id, ShowWindowData showData);
    void DealWithNavigationWhenPopWindow();
    bool RealPopNavigationWindow();
    void ExectuteBackSeqData(NavigationData nd);
    void ShowWindowForNavigation(int id);
    bool isShown(int id) const;

    std::map<int, WindowRef> dicAllWindows;
    std::map<int, WindowRef> dicShownWindows;
    std::vector<NavigationData> backSequence;  // back() is the top
    WindowRef curNavigationWindow;
    WindowRef lastNavigationWindow;
    bool isNeedWaitHideOver = false;
    std::vector<int> managedWindowIds;

  protected:
    virtual UIWindowBase* ReadyToShowBaseWindow(int, const ShowWindowData&) { return nullptr; }
    void RealShowWindow(UIWindowBase& baseWindow, int id, const ShowWindowData& showData);
    virtual void InitWindowControl() = 0;
    static bool PopUpWindowManager(UIWindowBase* window);
    static bool live(const WindowRef& w) { return w.get() && !w.get()->isDestroyed() && !w.get()->destoryed; }
    void checkDirectlyHide(int id, std::function<void()> onComplete);

  private:
    bool restoreFailed_ = false;
    engine::runtime::Routine delayedShow(float delayTime, int id, ShowWindowData showData);
};

}  // namespace vell::ui
