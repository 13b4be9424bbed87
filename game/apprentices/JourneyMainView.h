#pragma once
// The travel map: five parallax layers with the twelve buildings, strength and fortune, the travel
// buttons and countdowns; a travel's result scrolls to its building before the event window opens.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "game/apprentices/JourneyViewCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::apprentice {
class UIJourneyMainUI;
}

class JourneyMainView : public vell::ui::UIWindowBase {
  public:
    // How long the map waits for the scroll to end before it presents the result anyway.
    static constexpr double kArrivalTimeout = 2.0;

    std::shared_ptr<JourneyViewCxtData> contextData;
    // The window's binding, taken on show.
    engine::runtime::Weak<Bnd::apprentice::UIJourneyMainUI> _ui;
    std::vector<engine::ui::Loader*> urlArray;
    std::vector<std::string> pathArray;
    std::vector<engine::ui::Component*> btnCom;
    std::vector<engine::ui::UiObject*> gButtons;
    std::vector<std::int32_t> buildids;
    float per = 0;

    void SetWindowId() override;
    void InitWindowData() override;
    void InitWindow() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void back() override;
    void DestroyWindow() override;

    void ScrollCloseComponent(bool open);
    // Whether a travel result is being presented (the window takes no touches meanwhile).
    bool presenting() const { return presenting_; }

  private:
    // The five map layers: img_bg, img_build3, img_build2, img_build1, img_sea.
    std::array<engine::ui::Component*, 5> layers() const;
    void lead(engine::ui::Component& leader);
    void clearParallax();
    void presentTravel(const moraline::TravelResultMsg& result);
    void arrived(std::int32_t buildingId);
    void openEvent();
    void setTouch(bool on);

    std::vector<engine::runtime::Subscription> parallax_;
    engine::runtime::Subscription scrollEnd_;
    engine::runtime::RoutineHandle arrivalTimer_;
    engine::runtime::RoutineHandle controlsTimer_;
    moraline::TravelResultMsg presented_;
    bool presenting_ = false;
    bool arrived_ = false;
};
