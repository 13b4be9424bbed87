#pragma once
// The notice window: the publisher's notice as rich text; its links open in the system browser,
// and its close button hides it.

#include <memory>
#include <string>

#include "login/GameNoticeCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class GameNoticeView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<GameNoticeCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> context) override;
    void onDisplayUI() override;

    // A link of the notice text was tapped: only http and https addresses open.
    void onClickLink(const std::string& target);
};
