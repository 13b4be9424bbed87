#pragma once
// The story player: one scene full screen, with background fades and animations, typed narration
// and dialog, voices, two-way choices, the stage fight, the chapter end, auto-play and skip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Routine.h"
#include "game/tasks/story/PlotPlayerCxtData.h"
#include "ui/framework/UIWindowBase.h"

namespace Bnd::dungeon {
class UIPlotViewUI;
}

class PlotPlayerView : public vell::ui::UIWindowBase {
  public:
    using PlotData = PlotPlayerCxtData::PlotData;

    std::shared_ptr<PlotPlayerCxtData> contextData;
    bool waiteForNext = false;
    bool fastModel = false;
    float waiteTime = 0;
    std::int64_t startTime = 0;
    float moveSpeed = 1;
    float scaleSpeed = 0.001f;
    float saturationSpeed = 0.01f;
    float saturation = 0;
    std::string bgUrl;

    Bnd::dungeon::UIPlotViewUI* view() const;
    // The picture that the background animations move.
    engine::ui::UiObject* bgImage() const;

    void SetWindowId() override;
    void InitWindow() override;
    void InitWindowData() override;
    void ShowWindow(std::shared_ptr<vell::ui::BaseWindowContextData> data) override;
    void HideWindowDirectly() override;
    void DestroyWindow() override;
    void back() override;
    void onDisplayUI() override;

    void playNextPlot() { onDisplayUI(); }
    // An Option or a Fight step is on show.
    bool ignoreClick() const;
    // The tap on the window's background.
    void onTap();

  private:
    engine::runtime::Routine loadImageBg(std::shared_ptr<PlotData> pd);
    void excue(const std::shared_ptr<PlotData>& pd);
    void playBgImageAni(std::vector<PlotPlayerCxtData::AnimationData>& list);
    void stopPlayAni();
    engine::runtime::Routine PlayBgImageAni(std::shared_ptr<PlotData> owner);
    // Types `text` into `target`, after a 0.2 s pause when `pause`, then waits for the go-on.
    engine::runtime::Routine typeText(engine::ui::TextField* target, std::string text, double perChar,
                                      bool pause);
    engine::runtime::Routine playText(std::shared_ptr<PlotData> pd);
    engine::runtime::Routine playDialog(std::shared_ptr<PlotData> pd);
    engine::runtime::Routine playOptionGroup(std::shared_ptr<PlotData> pd);
    engine::runtime::Routine playFight(std::shared_ptr<PlotData> pd);
    void playEndChapter(const std::shared_ptr<PlotData>& pd);
    engine::runtime::Routine checkPlayNextPlot();
    engine::runtime::Routine fadeMask(float from, float to, double seconds);
    void clearClicks();

    engine::runtime::RoutineHandle bgAni_;
    engine::runtime::RoutineHandle step_;
    bool buttonsReady_ = false;
};
