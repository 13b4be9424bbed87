#pragma once
// The launchers of the area: each builds a show request (and view-model) and shows one window.

#include "ui/framework/UIMgr.h"

namespace moraline {
class TravelResultMsg;
class ApprenticeGraduationResp;
class CooperationRecordData;
}  // namespace moraline

namespace vell::ui {

// Destroys the apprentice windows, and the travel map.
void DestroyApprentice(UIMgr& ui);
void DestroyJoure(UIMgr& ui);
// Launchers that do nothing, for scripts to replace.
void showTravel(UIMgr& ui);
// Apprentices launchers (game/apprentices/ApprenticesLaunchers.cpp)
// The travel map (the journey must be unlocked), a travel's event, an apprentice met, the sum of a
// quick travel, a building's characters and the strength and fortune item dialog.
void showJourneyView(UIMgr& ui);
void showJourneyEventView(UIMgr& ui, const moraline::TravelResultMsg& info, int32_t fortune);
void showApprenticeRewardsView(UIMgr& ui, const moraline::TravelResultMsg& info,
                               std::function<void()> callback);
void showQuickTravelRewardView(UIMgr& ui, const std::vector<moraline::TravelResultMsg>& infoList,
                               std::function<void()> callback);
void showJourneyBuildInfoView(UIMgr& ui, int32_t buildId);
void showUseMedicineView(UIMgr& ui, int32_t itemId, int32_t freeCount);
// The apprentice home (feature 500 must be unlocked), the training window on an apprentice (0:
// none given), the naming dialog (isFirst 0: a first, free naming) and the graduation dialog.
void showApprenticeHome(UIMgr& ui);
void showApprenticeTrain(UIMgr& ui, int64_t id);
void showApprentNaming(UIMgr& ui, int32_t isFirst, int64_t apprenticeId, int32_t apprenticeNo);
void showApprenticeGraduation(UIMgr& ui, const moraline::ApprenticeGraduationResp& info);
// The entrepreneurship screen, the cooperation records, and one cooperation's success (callBack
// runs when it is left).
void showEntrepreneurshipMain(UIMgr& ui);
// The open cooperation entries (graduated apprentices without a partner).
void showEntrepreneurshipNotyet(UIMgr& ui);
void showEntrepreneurshipAlready(UIMgr& ui);
void showEntrepreneurshipSuccess(UIMgr& ui, const moraline::CooperationRecordData& record,
                                 std::function<void()> callBack);
// Publishing an offer, the server's offers and agreeing with one; apprenticeId is the id of the
// player's cooperation entry, cooperationId the offer's.
void showPusherEntrepreneurship(UIMgr& ui, int64_t apprenticeId);
void showRecruitPartnersView(UIMgr& ui, int64_t apprenticeId);
void showEntrepreneurshipSure(UIMgr& ui, int64_t apprenticeId, int64_t cooperationId);
// The requests of other players (callback runs when the window is closed) and the failed requests.
void showEntrepreneurshipRequestView(UIMgr& ui, std::function<void()> callback);
void showEntrepreneurshipRequestFaileView(UIMgr& ui);

}  // namespace vell::ui
