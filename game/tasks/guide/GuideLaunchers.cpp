// The launchers of the guide overlays and the story player.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/tasks/guide/GuidePlayerCxtData.h"
#include "game/tasks/story/PlotPlayerCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

namespace {

ShowWindowData guideModel(GameSystem sys, int32_t gidx, const std::string& param,
                          std::function<void()> callback) {
    auto model = std::make_shared<GuidePlayerCxtData>(sys, gidx, param);
    model->closeCallBack = std::move(callback);
    return withModel(std::move(model), true);
}

}  // namespace

void UIMgr::showGuidePlayer(GameSystem sys, int32_t gidx, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showGuidePlayer, sys, gidx, callback);
    ShowWindow(ViewType::NewBieGuide, guideModel(sys, gidx, "", std::move(callback)));
}

void UIMgr::SysGuidePlayerView(GameSystem sys, int32_t gidx, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, SysGuidePlayerView, sys, gidx, callback);
    ShowWindow(ViewType::SysGuide, guideModel(sys, gidx, "", std::move(callback)));
}

void UIMgr::WeakPlayerView(int32_t gidx, const std::string& param, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, WeakPlayerView, gidx, param, callback);
    ShowWindow(ViewType::WeakGuide, guideModel(GameSystem::None, gidx, param, std::move(callback)));
}

void UIMgr::showPlotPlayer(int32_t dungeonId, bool replay) {
    ShowWindow(ViewType::PlotPlayer, withModel(std::make_shared<PlotPlayerCxtData>(dungeonId, replay)));
}

void UIMgr::showPlotPlayer(int32_t plotId, std::function<void()> callback) {
    auto model = std::make_shared<PlotPlayerCxtData>(plotId);
    model->closeCallBack = std::move(callback);
    ShowWindow(ViewType::PlotPlayer, withModel(std::move(model), true));
}

}  // namespace vell::ui
