// The launchers of the guide overlays and the story player.

#include <memory>

#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/guide/GuidePlayerCxtData.h"
#include "game/tasks/story/PlotPlayerCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

// The model's constructor already walks the chain and loads the first step, so the window receives
// a model that is ready to draw. GuidePlayerView::close runs the callback stored here, and at most
// once.
ShowWindowData guideModel(GameSystem sys, int32_t gidx, const std::string& param,
                          std::function<void()> callback) {
    auto model = std::make_shared<GuidePlayerCxtData>(sys, gidx, param);
    model->closeCallBack = std::move(callback);
    return withModel(std::move(model), true);
}

}  // namespace

void showGuidePlayer(UIMgr& ui, GameSystem sys, int32_t gidx, std::function<void()> callback) {
    // The hook line comes before the move, so a script still sees the callback intact.
    SCRIPT_HOOK_AS(UIMgr, showGuidePlayer, ui, sys, gidx, callback);
    ui.ShowWindow(ViewType::NewBieGuide, guideModel(sys, gidx, "", std::move(callback)));
}

void SysGuidePlayerView(UIMgr& ui, GameSystem sys, int32_t gidx, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, SysGuidePlayerView, ui, sys, gidx, callback);
    ui.ShowWindow(ViewType::SysGuide, guideModel(sys, gidx, "", std::move(callback)));
}

// A weak guide belongs to no feature: the model gets GameSystem::None, and whatever progress it
// records goes to setRecord under that value. It is also the one launcher here that passes a
// parameter on; the other two pass an empty text.
void WeakPlayerView(UIMgr& ui, int32_t gidx, const std::string& param, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, WeakPlayerView, ui, gidx, param, callback);
    ui.ShowWindow(ViewType::WeakGuide, guideModel(GameSystem::None, gidx, param, std::move(callback)));
}

void showPlotPlayer(UIMgr& ui, int32_t dungeonId, bool replay) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showPlotPlayer, ui, dungeonId, replay);
    ui.ShowWindow(ViewType::PlotPlayer, withModel(std::make_shared<PlotPlayerCxtData>(dungeonId, replay)));
}

// The third argument picks the overload: a bool makes the number a dungeon id, a callback makes it
// a plot id. GuidePlayerView::playLinkPlot uses this form to resume the guide when the plot
// closes.
void showPlotPlayer(UIMgr& ui, int32_t plotId, std::function<void()> callback) {
    SCRIPT_HOOK_FORM_AS(UIMgr, showPlotPlayer, ui, plotId, callback);
    auto model = std::make_shared<PlotPlayerCxtData>(plotId);
    model->closeCallBack = std::move(callback);
    ui.ShowWindow(ViewType::PlotPlayer, withModel(std::move(model)));
}

}  // namespace vell::ui
