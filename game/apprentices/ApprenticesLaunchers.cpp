// The launchers of the journey's windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprenticeRewardsViewCxtData.h"
#include "game/apprentices/JourneyBuildInfoCxtData.h"
#include "game/apprentices/JourneyEventCxtData.h"
#include "game/apprentices/JourneyViewCxtData.h"
#include "game/apprentices/QuickTravelRewardsCxtData.h"
#include "game/apprentices/UseMedicineViewCxtData.h"
#include "ui/framework/UIMgr.h"

namespace vell::ui {

void UIMgr::showJourneyView() {
    SCRIPT_HOOK(UIMgr, showJourneyView);
    if (!checkUnLockSys(GameSystem::JounrneySys, true)) return;
    auto model = std::make_shared<JourneyViewCxtData>();
    model->initData();
    ShowWindow(ViewType::Jounrney, withModel(std::move(model)));
}

void UIMgr::showJourneyEventView(const moraline::TravelResultMsg& info, int32_t fortune) {
    SCRIPT_HOOK(UIMgr, showJourneyEventView, info, fortune);
    ShowWindow(ViewType::JourneyEvent, withModel(std::make_shared<JourneyEventCxtData>(info, fortune)));
}

void UIMgr::showApprenticeRewardsView(const moraline::TravelResultMsg& info, std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showApprenticeRewardsView, info, callback);
    ShowWindow(ViewType::ApprenticeRewards,
               withModel(std::make_shared<ApprenticeRewardsViewCxtData>(info, std::move(callback))));
}

void UIMgr::showQuickTravelRewardView(const std::vector<moraline::TravelResultMsg>& infoList,
                                      std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showQuickTravelRewardView, infoList, callback);
    ShowWindow(ViewType::QuickTravel,
               withModel(std::make_shared<QuickTravelRewardsCxtData>(infoList, std::move(callback))));
}

void UIMgr::showJourneyBuildInfoView(int32_t buildId) {
    SCRIPT_HOOK(UIMgr, showJourneyBuildInfoView, buildId);
    ShowWindow(ViewType::JourneyBuildInfo, withModel(std::make_shared<JourneyBuildInfoCxtData>(buildId)));
}

void UIMgr::showUseMedicineView(int32_t itemId, int32_t freeCount) {
    SCRIPT_HOOK(UIMgr, showUseMedicineView, itemId, freeCount);
    ShowWindow(ViewType::UseMedicine, withModel(std::make_shared<UseMedicineViewCxtData>(itemId, freeCount)));
}

}  // namespace vell::ui
