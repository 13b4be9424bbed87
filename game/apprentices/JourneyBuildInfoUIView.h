/*
 * Displays the model handed to ShowWindow and keeps it until DestroyWindow.
 */
#pragma once
// Who can be met at one building.

#include <memory>

#include "game/apprentices/JourneyBuildInfoCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class JourneyBuildInfoUIView : public vell::ui::BasicMotionUIView {
  public:
    // Null until a model of this type arrives; a different one disposes its predecessor.
    std::shared_ptr<JourneyBuildInfoCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
};
