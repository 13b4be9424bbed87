// The launchers of the journey's and the apprentices' windows.

#include <memory>

#include "engine/script/MethodHooks.h"
#include "game/apprentices/ApprentGraduationCxtData.h"
#include "game/apprentices/ApprentNamingCxtData.h"
#include "game/apprentices/ApprenticeHomeCxtData.h"
#include "game/apprentices/ApprenticeRewardsViewCxtData.h"
#include "game/apprentices/ApprenticeTrainCxtData.h"
#include "game/apprentices/CooperationPartnerCxtData.h"
#include "game/apprentices/CooperationRecordCxtData.h"
#include "game/apprentices/CooperationRequestCxtData.h"
#include "game/apprentices/EntrepreneurshipMainCxtData.h"
#include "game/apprentices/EntrepreneurshipNotyetCxtData.h"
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

void UIMgr::showApprenticeHome() {
    SCRIPT_HOOK(UIMgr, showApprenticeHome);
    if (!checkUnLockSys(GameSystem::ApprenticeSys, true)) return;
    ShowWindow(ViewType::ApprenticeHome, withModel(std::make_shared<ApprenticeHomeCxtData>()));
}

void UIMgr::showApprenticeTrain(int64_t id) {
    SCRIPT_HOOK(UIMgr, showApprenticeTrain, id);
    ShowWindow(ViewType::ApprenticeTrain, withModel(std::make_shared<ApprenticeTrainCxtData>(id)));
}

void UIMgr::showApprentNaming(int32_t isFirst, int64_t apprenticeId, int32_t apprenticeNo) {
    SCRIPT_HOOK(UIMgr, showApprentNaming, isFirst, apprenticeId, apprenticeNo);
    ShowWindow(ViewType::ApprentNaming,
               withModel(std::make_shared<ApprentNamingCxtData>(isFirst, apprenticeId, apprenticeNo)));
}

void UIMgr::showApprenticeGraduation(const moraline::ApprenticeGraduationResp& info) {
    SCRIPT_HOOK(UIMgr, showApprenticeGraduation, info);
    ShowWindow(ViewType::ApprenticeGraduation, withModel(std::make_shared<ApprentGraduationCxtData>(info)));
}

void UIMgr::showEntrepreneurshipMain() {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipMain);
    ShowWindow(ViewType::EntrepreneurshipMain, withModel(std::make_shared<EntrepreneurshipMainCxtData>()));
}

void UIMgr::showEntrepreneurshipNotyet() {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipNotyet);
    ShowWindow(ViewType::EntrepreneurshipNotyet,
               withModel(std::make_shared<EntrepreneurshipNotyetCxtData>()));
}

void UIMgr::showEntrepreneurshipAlready() {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipAlready);
    ShowWindow(ViewType::EntrepreneurshipAlready,
               withModel(std::make_shared<EntrepreneurshipAlreadyCxtData>()));
}

void UIMgr::showEntrepreneurshipSuccess(const moraline::CooperationRecordData& record,
                                        std::function<void()> callBack) {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipSuccess, record, callBack);
    ShowWindow(ViewType::EntrepreneurshipSuccess,
               withModel(std::make_shared<EntrepreneurshipSuccessCxtData>(record, std::move(callBack))));
}

void UIMgr::showPusherEntrepreneurship(int64_t apprenticeId) {
    SCRIPT_HOOK(UIMgr, showPusherEntrepreneurship, apprenticeId);
    ShowWindow(ViewType::PusherEntrepreneurship,
               withModel(std::make_shared<PusherEntrepreneurshipCxtData>(apprenticeId)));
}

void UIMgr::showRecruitPartnersView(int64_t apprenticeId) {
    SCRIPT_HOOK(UIMgr, showRecruitPartnersView, apprenticeId);
    ShowWindow(ViewType::RecruitPartners, withModel(std::make_shared<RecruitPartnersCxtData>(apprenticeId)));
}

void UIMgr::showEntrepreneurshipSure(int64_t apprenticeId, int64_t cooperationId) {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipSure, apprenticeId, cooperationId);
    ShowWindow(ViewType::EntrepreneurshipSure,
               withModel(std::make_shared<EntrepreneurshipSureCxtData>(apprenticeId, cooperationId)));
}

void UIMgr::showEntrepreneurshipRequestView(std::function<void()> callback) {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipRequestView, callback);
    ShowWindow(ViewType::EntrepreneurshipRequest,
               withModel(std::make_shared<EntrepreneurshipRequestCxtData>(std::move(callback))));
}

void UIMgr::showEntrepreneurshipRequestFaileView() {
    SCRIPT_HOOK(UIMgr, showEntrepreneurshipRequestFaileView);
    ShowWindow(ViewType::EntrepreneurshipRequestFaile,
               withModel(std::make_shared<EntrepreneurshipReqFaileCxtData>()));
}

}  // namespace vell::ui
