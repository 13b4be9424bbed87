#pragma once
// The game's window manager: creates windows from the registry on first show and runs the
// navigation step of every show.

#include "core/Run.h"
#include "ui/framework/UIManagerBase.h"

namespace vell::ui {

class UICenterMasterManager : public UIManagerBase {
  public:
    static UICenterMasterManager* Instance() { return instance().get(); }

    void InitWindowManager() override;
    void ShowWindow(int id, ShowWindowData showData) override;
    bool PopNavigationWindow() override;
    void CloseWindow(int wndId);
    void removeFromWindow(int id);
    void ExecuteNavigationLogic(UIWindowBase& baseWindow, const ShowWindowData& showData);
    void RefreshBackSequenceData(UIWindowBase& targetWindow, const ShowWindowData& showData);
    void CheckBackSequenceData(UIWindowBase& baseWindow);

    void onCreate() override;

  protected:
    UIWindowBase* ReadyToShowBaseWindow(int id, const ShowWindowData& showData) override;
    // A new manager starts with an empty window table (a restart of the client in one process).
    void InitWindowControl() override;

  private:
    // The run's instance.
    static engine::runtime::Weak<UICenterMasterManager>& instance() {
        return core::Run::state<engine::runtime::Weak<UICenterMasterManager>>();
    }
};

}  // namespace vell::ui
