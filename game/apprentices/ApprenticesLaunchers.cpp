// The launchers of the journey's and the apprentices' windows.

#include "game/apprentices/ApprenticesLaunchers.h"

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

void showJourneyView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showJourneyView, ui);
    if (!ui.checkUnLockSys(GameSystem::JounrneySys, true)) return;
    auto model = std::make_shared<JourneyViewCxtData>();
    model->initData();
    ui.ShowWindow(ViewType::Jounrney, withModel(std::move(model)));
}

void showJourneyEventView(UIMgr& ui, const moraline::TravelResultMsg& info, int32_t fortune) {
    SCRIPT_HOOK_AS(UIMgr, showJourneyEventView, ui, info, fortune);
    ui.ShowWindow(ViewType::JourneyEvent, withModel(std::make_shared<JourneyEventCxtData>(info, fortune)));
}

void showApprenticeRewardsView(UIMgr& ui, const moraline::TravelResultMsg& info,
                               std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showApprenticeRewardsView, ui, info, callback);
    ui.ShowWindow(ViewType::ApprenticeRewards,
                  withModel(std::make_shared<ApprenticeRewardsViewCxtData>(info, std::move(callback))));
}

void showQuickTravelRewardView(UIMgr& ui, const std::vector<moraline::TravelResultMsg>& infoList,
                               std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showQuickTravelRewardView, ui, infoList, callback);
    ui.ShowWindow(ViewType::QuickTravel,
                  withModel(std::make_shared<QuickTravelRewardsCxtData>(infoList, std::move(callback))));
}

void showJourneyBuildInfoView(UIMgr& ui, int32_t buildId) {
    SCRIPT_HOOK_AS(UIMgr, showJourneyBuildInfoView, ui, buildId);
    ui.ShowWindow(ViewType::JourneyBuildInfo, withModel(std::make_shared<JourneyBuildInfoCxtData>(buildId)));
}

void showUseMedicineView(UIMgr& ui, int32_t itemId, int32_t freeCount) {
    SCRIPT_HOOK_AS(UIMgr, showUseMedicineView, ui, itemId, freeCount);
    ui.ShowWindow(ViewType::UseMedicine,
                  withModel(std::make_shared<UseMedicineViewCxtData>(itemId, freeCount)));
}

void showApprenticeHome(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showApprenticeHome, ui);
    if (!ui.checkUnLockSys(GameSystem::ApprenticeSys, true)) return;
    ui.ShowWindow(ViewType::ApprenticeHome, withModel(std::make_shared<ApprenticeHomeCxtData>()));
}

void showApprenticeTrain(UIMgr& ui, int64_t id) {
    SCRIPT_HOOK_AS(UIMgr, showApprenticeTrain, ui, id);
    ui.ShowWindow(ViewType::ApprenticeTrain, withModel(std::make_shared<ApprenticeTrainCxtData>(id)));
}

void showApprentNaming(UIMgr& ui, int32_t isFirst, int64_t apprenticeId, int32_t apprenticeNo) {
    SCRIPT_HOOK_AS(UIMgr, showApprentNaming, ui, isFirst, apprenticeId, apprenticeNo);
    ui.ShowWindow(ViewType::ApprentNaming,
                  withModel(std::make_shared<ApprentNamingCxtData>(isFirst, apprenticeId, apprenticeNo)));
}

void showApprenticeGraduation(UIMgr& ui, const moraline::ApprenticeGraduationResp& info) {
    SCRIPT_HOOK_AS(UIMgr, showApprenticeGraduation, ui, info);
    ui.ShowWindow(ViewType::ApprenticeGraduation,
                  withModel(std::make_shared<ApprentGraduationCxtData>(info)));
}

void showEntrepreneurshipMain(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipMain, ui);
    ui.ShowWindow(ViewType::EntrepreneurshipMain, withModel(std::make_shared<EntrepreneurshipMainCxtData>()));
}

void showEntrepreneurshipNotyet(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipNotyet, ui);
    ui.ShowWindow(ViewType::EntrepreneurshipNotyet,
                  withModel(std::make_shared<EntrepreneurshipNotyetCxtData>()));
}

void showEntrepreneurshipAlready(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipAlready, ui);
    ui.ShowWindow(ViewType::EntrepreneurshipAlready,
                  withModel(std::make_shared<EntrepreneurshipAlreadyCxtData>()));
}

void showEntrepreneurshipSuccess(UIMgr& ui, const moraline::CooperationRecordData& record,
                                 std::function<void()> callBack) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipSuccess, ui, record, callBack);
    ui.ShowWindow(ViewType::EntrepreneurshipSuccess,
                  withModel(std::make_shared<EntrepreneurshipSuccessCxtData>(record, std::move(callBack))));
}

void showPusherEntrepreneurship(UIMgr& ui, int64_t apprenticeId) {
    SCRIPT_HOOK_AS(UIMgr, showPusherEntrepreneurship, ui, apprenticeId);
    ui.ShowWindow(ViewType::PusherEntrepreneurship,
                  withModel(std::make_shared<PusherEntrepreneurshipCxtData>(apprenticeId)));
}

void showRecruitPartnersView(UIMgr& ui, int64_t apprenticeId) {
    SCRIPT_HOOK_AS(UIMgr, showRecruitPartnersView, ui, apprenticeId);
    ui.ShowWindow(ViewType::RecruitPartners,
                  withModel(std::make_shared<RecruitPartnersCxtData>(apprenticeId)));
}

void showEntrepreneurshipSure(UIMgr& ui, int64_t apprenticeId, int64_t cooperationId) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipSure, ui, apprenticeId, cooperationId);
    ui.ShowWindow(ViewType::EntrepreneurshipSure,
                  withModel(std::make_shared<EntrepreneurshipSureCxtData>(apprenticeId, cooperationId)));
}

void showEntrepreneurshipRequestView(UIMgr& ui, std::function<void()> callback) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipRequestView, ui, callback);
    ui.ShowWindow(ViewType::EntrepreneurshipRequest,
                  withModel(std::make_shared<EntrepreneurshipRequestCxtData>(std::move(callback))));
}

void showEntrepreneurshipRequestFaileView(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showEntrepreneurshipRequestFaileView, ui);
    ui.ShowWindow(ViewType::EntrepreneurshipRequestFaile,
                  withModel(std::make_shared<EntrepreneurshipReqFaileCxtData>()));
}

void showTravel(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, showTravel, ui);
}
void DestroyApprentice(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyApprentice, ui);
    ui.DestroyWindow({ViewType::ApprenticeHome, ViewType::EntrepreneurshipMain,
                      ViewType::EntrepreneurshipAlready, ViewType::EntrepreneurshipSuccess,
                      ViewType::EntrepreneurshipNotyet, ViewType::ApprenticeTrain, ViewType::ApprentNaming});
}
void DestroyJoure(UIMgr& ui) {
    SCRIPT_HOOK_AS(UIMgr, DestroyJoure, ui);
    ui.DestroyWindow({ViewType::Jounrney});
}

}  // namespace vell::ui
