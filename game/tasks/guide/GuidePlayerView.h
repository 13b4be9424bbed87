#pragma once
// The guide overlay above the game: it types a character's lines, points at a button of another
// window and waits for its press, plays a linked story, waits for a window, or moves a finger
// across the screen. The system guide adds a skip button; the weak guide only hints, lets every
// touch through and ends at the first touch elsewhere.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "engine/ui/Events.h"
#include "engine/ui/UiObject.h"
#include "game/tasks/guide/GuidePlayerCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::enter {
class UINewBieGuideUI;
}

class GuidePlayerView : public vell::ui::UIWindowBase {
  public:
    // How long a wait may hold the touchable overlay before the guide ends (game seconds).
    static constexpr double kHoldTimeOut = 30.0;

    std::shared_ptr<GuidePlayerCxtData> contextData;
    bool fastModel = false;
    engine::runtime::RoutineHandle tweener;
    engine::runtime::Weak<engine::ui::UiObject> curBtn;

    Bnd::enter::UINewBieGuideUI* view() const;

    void adapterUI() override {}
    void SetWindowId() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void onDisplayUI() override;
    void DestroyWindow() override;
    void close() override;

    // Ends a finger-move step and advances the chain.
    void doNext();

  protected:
    virtual engine::runtime::Routine checkInWindow(GuideDataPtr pData);
    virtual engine::runtime::Routine playButton(std::shared_ptr<GuidePlayerCxtData::GuideData_Click> pData);
    virtual void onStageClick(engine::ui::EventContext& info);

    engine::runtime::Routine playDialog(std::shared_ptr<GuidePlayerCxtData::GuideData_Dialog> pData);
    engine::runtime::Routine playLinkPlot(std::shared_ptr<GuidePlayerCxtData::GuideData_Plot> pData);
    engine::runtime::Routine playWaite(GuideDataPtr pData);
    engine::runtime::Routine playMoveFugiter(
        std::shared_ptr<GuidePlayerCxtData::GuideData_MoveFugiter> pData);
    engine::runtime::Routine moveFinger(engine::ui::Vec2 from, engine::ui::Vec2 to);

    // Runs a step's routine; a configuration fault or a held wait past its time-out ends the guide.
    engine::runtime::Routine runStep(engine::runtime::Routine step);
    // Ends the guide without saving: logged, closed; an ended new-player guide shows the street.
    void abort(const std::string& why);
    // Throws the guide's fault when a wait that began at `start` holds the touchable overlay too long.
    void checkHold(double start, std::int32_t stepId) const;
    static double now();
    void setTouchable(bool on);
    // The window of the step, or null.
    static vell::ui::UIWindowBase* windowOf(vell::ui::ViewType type);
    // Moves an object to the UI root above all windows, or back into the overlay.
    static void lift(engine::ui::UiObject* object);
    void putBack(engine::ui::UiObject* object);
    // The centre of `target` in the coordinates of the overlay's component.
    engine::ui::Vec2 centreOf(const engine::ui::UiObject& target) const;
    void placeRect(const engine::ui::UiObject& target, float scale);
    void hideRect();

    engine::runtime::Subscription targetClick_;
    // Counts the pointers shown and the presses taken, so a pointer's watch knows when it is over.
    std::uint64_t pointing_ = 0;
};

class SysGuidePlayerView : public GuidePlayerView {
  public:
    void SetWindowId() override;
    void InitWindow() override;
    void onDisplayUI() override;

  private:
    // Takes the guide manager's asks for the next step.
    engine::runtime::Subscription nextAsked_;
};

class WeakGuidePlayerView : public GuidePlayerView {
  public:
    // Once the pointed button was pressed.
    bool clickButton = false;

    void SetWindowId() override;
    void InitWindow() override;
    void onDisplayUI() override;
    void close() override;
    void forceClose();
    void onButtonClick(engine::ui::EventContext& context);

  protected:
    engine::runtime::Routine checkInWindow(GuideDataPtr pData) override;
    engine::runtime::Routine playButton(std::shared_ptr<GuidePlayerCxtData::GuideData_Click> pData) override;
    void onStageClick(engine::ui::EventContext& info) override;

  private:
    engine::runtime::Subscription stageClick_;
    // Takes the guide manager's asks for a forced close.
    engine::runtime::Subscription closeAsked_;
};
