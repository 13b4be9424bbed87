#pragma once
// The main-task dialog: the task's name, description, progress and rewards, a go button that closes
// the dialog before it jumps, and the claim button.

#include <memory>

#include "engine/ui/Types.h"
#include "game/tasks/MainTaskViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class MainTaskView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<MainTaskViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    ~MainTaskView() override;

    // Closes the dialog, then runs the task's jump.
    void onGotoClick();

  private:
    void initButtons();
    bool buttonsReady_ = false;
    engine::ui::Vec2 effectPos_;
};
