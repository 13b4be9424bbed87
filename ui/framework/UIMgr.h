#pragma once
// The window manager: the window table, the launchers and the net-loading mask.

#include "core/BasicMgr.h"
#include "core/Subscription.h"
#include "engine/runtime/Routine.h"

namespace vell::ui {

class UIMgr : public BasicMgr<UIMgr> {
  public:
    // Binds the generated classes of every UI package.
    void regisiterComponents();
    // Fills the window table.
    void regisiterUI();
    // Opens the enter screen.
    void showEnter();
    void showNoticeView();
    void showNetLoading(bool showNow, bool checknetOut);
    void hideNetLoading();

  protected:
    void init() override {}

  private:
    engine::runtime::Routine enterScreen();

    core::Subscription enterFinish_;
};

}  // namespace vell::ui
