#pragma once
// The seven-day login pop-up: seven day cards and the featured reward's preview; a touch on the
// background closes it and runs its close callback.

#include <memory>

#include "game/activities/SevenDayLoginViewCxtData.h"
#include "ui/widgets/BasicMotionUIView.h"

class SevenDayLoginView : public vell::ui::BasicMotionUIView {
  public:
    static constexpr int kCards = 7;

    std::shared_ptr<SevenDayLoginViewCxtData> contextData;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> _contextData) override;
    void onDisplayUI() override;
    // Hides the window, then runs the close callback and destroys the window.
    void closeByBg();
    void DestroyWindow() override;
};
