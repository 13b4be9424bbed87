#include "game/apprentices/ApprenticesModule.h"

#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticesWindows.h"
#include "game/apprentices/JourneyDataMgr.h"

using vell::ui::ViewType;

const vell::ui::FeatureModule& apprenticesModule() {
    static const vell::ui::FeatureModule module{
        .name = "apprentices",
        .windows =
            {
                VELL_WINDOW_ROW(JourneyMainView, ViewType::Jounrney),
                VELL_WINDOW_ROW(UseMedicineView, ViewType::UseMedicine),
                VELL_WINDOW_ROW(JourneyEventView, ViewType::JourneyEvent),
                VELL_WINDOW_ROW(QuickTravelRewardsView, ViewType::QuickTravel),
                VELL_WINDOW_ROW(ApprenticeRewardsView, ViewType::ApprenticeRewards),
                VELL_WINDOW_ROW(JourneyBuildInfoUIView, ViewType::JourneyBuildInfo),
                VELL_WINDOW_ROW(ApprentGraduationView, ViewType::ApprenticeGraduation),
                VELL_WINDOW_ROW(ApprenticeHomeView, ViewType::ApprenticeHome),
                VELL_WINDOW_ROW(ApprenticeTrainView, ViewType::ApprenticeTrain),
                VELL_WINDOW_ROW(ApprentNamingView, ViewType::ApprentNaming),
                VELL_WINDOW_ROW(EntrepreneurshipNotyetView, ViewType::EntrepreneurshipNotyet),
                VELL_WINDOW_ROW(EntrepreneurshipSuccessView, ViewType::EntrepreneurshipSuccess),
                VELL_WINDOW_ROW(EntrepreneurshipAlreadyView, ViewType::EntrepreneurshipAlready),
                VELL_WINDOW_ROW(EntrepreneurshipMainView, ViewType::EntrepreneurshipMain),
                VELL_WINDOW_ROW(RecruitPartnersView, ViewType::RecruitPartners),
                VELL_WINDOW_ROW(PusherEntrepreneurshipView, ViewType::PusherEntrepreneurship),
                VELL_WINDOW_ROW(EntrepreneurshipRequestView, ViewType::EntrepreneurshipRequest),
                VELL_WINDOW_ROW(EntrepreneurshipSureView, ViewType::EntrepreneurshipSure),
                VELL_WINDOW_ROW(EntrepreneurshipReqFaileView, ViewType::EntrepreneurshipRequestFaile),
            },
        .managers =
            {
                VELL_MANAGER_ROW(JourneyDataMgr),
                VELL_MANAGER_ROW(ApprenticeDataMgr),
            },
    };
    return module;
}
