#pragma once
// The event of one travel: building, character, talk line typed letter by letter, reward; closing an
// apprentice event opens the apprentice window.

#include <memory>

#include "engine/runtime/Routine.h"
#include "game/apprentices/JourneyEventCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class JourneyEventView : public vell::ui::BasicMotionUIView {
  public:
    std::shared_ptr<JourneyEventCxtData> contextData;
    bool fastModel = false;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void hide() override;
    void DestroyWindow() override;
    engine::runtime::Routine playTalk();
};
