#include "game/apprentices/ApprenticesModule.h"

#include <memory>

#include "game/apprentices/ApprentGraduationView.h"
#include "game/apprentices/ApprentNamingView.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticeHomeView.h"
#include "game/apprentices/ApprenticeLvUpEffect.h"
#include "game/apprentices/ApprenticeRewardsView.h"
#include "game/apprentices/ApprenticeTrainView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationPartnerViews.h"
#include "game/apprentices/CooperationRecordViews.h"
#include "game/apprentices/CooperationRequestViews.h"
#include "game/apprentices/EntrepreneurshipMainView.h"
#include "game/apprentices/EntrepreneurshipNotyetView.h"
#include "game/apprentices/JourneyBuildInfoUIView.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/JourneyEventView.h"
#include "game/apprentices/JourneyMainView.h"
#include "game/apprentices/QuickTravelRewardsView.h"
#include "game/apprentices/TravelFontEffect.h"
#include "game/apprentices/UseMedicineView.h"
#include "model/AreaHooks.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/LauncherForms.h"
#include "ui/framework/UIMgr.h"
#include "ui/framework/WindowArgs.h"

using vell::ui::launch;
using vell::ui::UIMgr;
using vell::ui::ViewType;
using vell::ui::WindowArgs;

namespace {

using Result = std::shared_ptr<const moraline::TravelResultMsg>;

// A travel result of the arguments; none (logged) when the item is empty.
Result resultOf(const WindowArgs& args) {
    auto result = vell::ui::argRef<Result>(args, 0);
    if (!result) vell::core::DebugTool::LogError("journey: a window was opened without its travel result");
    return result;
}

void openEvent(UIMgr& ui, const WindowArgs& args) {
    const auto fortune = vell::ui::argValue<std::int32_t>(args, 1);
    if (auto result = resultOf(args)) showJourneyEventView(ui, *result, fortune);
}

void openApprenticeRewards(UIMgr& ui, const WindowArgs& args) {
    if (auto result = resultOf(args)) showApprenticeRewardsView(ui, *result, nullptr);
}

void openBuildInfo(UIMgr& ui, const WindowArgs& args) {
    showJourneyBuildInfoView(ui, vell::ui::argValue<std::int32_t>(args, 0));
}

// The first apprentice without an array.
void openTrain(UIMgr& ui, const WindowArgs& args) {
    showApprenticeTrain(ui, args ? vell::ui::argValue<std::int64_t>(args, 0) : 0);
}

void openUseMedicine(UIMgr& ui, const WindowArgs& args) {
    showUseMedicineView(ui, vell::ui::argValue<std::int32_t>(args, 0),
                        vell::ui::argValue<std::int32_t>(args, 1));
}

// The player's cooperation entry (and the offer) of a partner window.
std::int64_t entryOf(const WindowArgs& args, std::size_t k) {
    return vell::ui::argValue<std::int64_t>(args, k);
}

void openPusher(UIMgr& ui, const WindowArgs& args) {
    showPusherEntrepreneurship(ui, entryOf(args, 0));
}

void openRecruit(UIMgr& ui, const WindowArgs& args) {
    showRecruitPartnersView(ui, vell::ui::argWide(args, 0));
}

void openSure(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipSure(ui, vell::ui::argWide(args, 0), vell::ui::argWide(args, 1));
}

void openRequests(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipRequestView(ui, vell::ui::argRef<std::function<void()>>(args, 0));
}

// By name the callback may be left out.
void requests(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipRequestView(
        ui, vell::ui::hasItems(args) ? vell::ui::argRef<std::function<void()>>(args, 0) : nullptr);
}

void openGraduation(UIMgr& ui, const WindowArgs& args) {
    showApprenticeGraduation(ui, vell::ui::argMessage<moraline::ApprenticeGraduationResp>(args, 0));
}

void openNaming(UIMgr& ui, const WindowArgs& args) {
    showApprentNaming(ui, vell::ui::argValue<std::int32_t>(args, 0),
                      vell::ui::argValue<std::int64_t>(args, 1), vell::ui::argValue<std::int32_t>(args, 2));
}

void openEntrepreneurshipSuccess(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipSuccess(ui, vell::ui::argMessage<moraline::CooperationRecordData>(args, 0), nullptr);
}

void openQuickTravel(UIMgr& ui, const WindowArgs& args) {
    showQuickTravelRewardView(ui, vell::ui::argList<moraline::TravelResultMsg>(args, 0),
                              vell::ui::argRef<std::function<void()>>(args, 1));
}

// By name: the launchers' own arguments; a script leaves messages nil.
void journeyEvent(UIMgr& ui, const WindowArgs& args) {
    showJourneyEventView(ui, vell::ui::argMessage<moraline::TravelResultMsg>(args, 0),
                         vell::ui::argValue<std::int32_t>(args, 1));
}

void apprenticeRewards(UIMgr& ui, const WindowArgs& args) {
    showApprenticeRewardsView(ui, vell::ui::argMessage<moraline::TravelResultMsg>(args, 0),
                              vell::ui::argRef<std::function<void()>>(args, 1));
}

void train(UIMgr& ui, const WindowArgs& args) {
    showApprenticeTrain(ui, vell::ui::argWide(args, 0));
}

void naming(UIMgr& ui, const WindowArgs& args) {
    showApprentNaming(ui, vell::ui::argValue<std::int32_t>(args, 0), vell::ui::argWide(args, 1),
                      vell::ui::argValue<std::int32_t>(args, 2));
}

void entrepreneurshipSuccess(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipSuccess(ui, vell::ui::argMessage<moraline::CooperationRecordData>(args, 0),
                                vell::ui::argRef<std::function<void()>>(args, 1));
}

void pusher(UIMgr& ui, const WindowArgs& args) {
    showPusherEntrepreneurship(ui, vell::ui::argWide(args, 0));
}

void recruit(UIMgr& ui, const WindowArgs& args) {
    showRecruitPartnersView(ui, vell::ui::argWide(args, 0));
}

void sure(UIMgr& ui, const WindowArgs& args) {
    showEntrepreneurshipSure(ui, vell::ui::argWide(args, 0), vell::ui::argWide(args, 1));
}

}  // namespace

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
        .launchers =
            {
                VELL_LAUNCHER(showJourneyView, launch<&vell::ui::showJourneyView>),
                VELL_LAUNCHER(showApprenticeHome, launch<&vell::ui::showApprenticeHome>),
                VELL_LAUNCHER(showEntrepreneurshipMain, launch<&vell::ui::showEntrepreneurshipMain>),
                VELL_LAUNCHER(showEntrepreneurshipNotyet, launch<&vell::ui::showEntrepreneurshipNotyet>),
                VELL_LAUNCHER(showPusherEntrepreneurship, pusher),
                VELL_LAUNCHER(showRecruitPartnersView, recruit),
                VELL_LAUNCHER(showEntrepreneurshipSure, sure),
                VELL_LAUNCHER(showEntrepreneurshipRequestView, requests),
                VELL_LAUNCHER(showEntrepreneurshipRequestFaileView,
                              launch<&vell::ui::showEntrepreneurshipRequestFaileView>),
                VELL_LAUNCHER(showTravel, launch<&vell::ui::showTravel>),
                VELL_LAUNCHER(showJourneyEventView, journeyEvent),
                VELL_LAUNCHER(showApprenticeRewardsView, apprenticeRewards),
                VELL_LAUNCHER(showQuickTravelRewardView, openQuickTravel),
                VELL_LAUNCHER(showJourneyBuildInfoView, openBuildInfo),
                VELL_LAUNCHER(showUseMedicineView, openUseMedicine),
                VELL_LAUNCHER(showApprenticeTrain, train),
                VELL_LAUNCHER(showApprentNaming, naming),
                VELL_LAUNCHER(showApprenticeGraduation, openGraduation),
                VELL_LAUNCHER(showEntrepreneurshipAlready, launch<&vell::ui::showEntrepreneurshipAlready>),
                VELL_LAUNCHER(showEntrepreneurshipSuccess, entrepreneurshipSuccess),
            },
        .dispatch =
            {
                {ViewType::Jounrney, launch<&vell::ui::showJourneyView>},
                {ViewType::JourneyEvent, openEvent},
                {ViewType::ApprenticeRewards, openApprenticeRewards},
                {ViewType::JourneyBuildInfo, openBuildInfo},
                {ViewType::UseMedicine, openUseMedicine},
                {ViewType::ApprenticeHome, launch<&vell::ui::showApprenticeHome>},
                {ViewType::ApprenticeTrain, openTrain},
                {ViewType::EntrepreneurshipNotyet, launch<&vell::ui::showEntrepreneurshipNotyet>},
                {ViewType::EntrepreneurshipAlready, launch<&vell::ui::showEntrepreneurshipAlready>},
                {ViewType::EntrepreneurshipMain, launch<&vell::ui::showEntrepreneurshipMain>},
                {ViewType::PusherEntrepreneurship, openPusher},
                {ViewType::RecruitPartners, openRecruit},
                {ViewType::EntrepreneurshipSure, openSure},
                {ViewType::EntrepreneurshipRequest, openRequests},
                {ViewType::EntrepreneurshipRequestFaile,
                 launch<&vell::ui::showEntrepreneurshipRequestFaileView>},
                {ViewType::ApprenticeGraduation, openGraduation},
                {ViewType::ApprentNaming, openNaming},
                {ViewType::EntrepreneurshipSuccess, openEntrepreneurshipSuccess},
                {ViewType::QuickTravel, openQuickTravel},
            },
        .managers =
            {
                VELL_MANAGER_ROW(JourneyDataMgr),
                VELL_MANAGER_ROW(ApprenticeDataMgr),
            },
        .components = {vell::ui::componentRow<CooperationInfo>(Bnd::apprentice::UICooperationInfo::URL)},
        .effects =
            {
                vell::ui::EffectRow{vell::ui::EffectType::TravelFont,
                                    [] { return vell::ui::UIEffectBase::create<TravelFontEffect>(); }},
                vell::ui::EffectRow{vell::ui::EffectType::ApprenticeLevelUp,
                                    [] { return vell::ui::UIEffectBase::create<ApprenticeLvUpEffect>(); }},
            },
        .hooks =
            [](vell::ui::FeatureHooks&) {
                AreaHooks::current().apprenticeCount = [] {
                    const ApprenticeDataMgr* apprentices = ApprenticeDataMgr::getInstance();
                    return apprentices ? apprentices->getApprenticeCurCount() : 0;
                };
            },
    };
    return module;
}
