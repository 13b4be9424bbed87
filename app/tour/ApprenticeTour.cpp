#include "app/tour/ApprenticeTour.h"

#include <memory>
#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticeHomeView.h"
#include "game/apprentices/ApprenticeTrainView.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

ApprenticeTrainView* training() {
    return shown<ApprenticeTrainView>(ViewType::ApprenticeTrain);
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    ui->showApprenticeHome();
    bool met = false;
    std::function<bool()> homeOpen = [] {
        return shown<ApprenticeHomeView>(ViewType::ApprenticeHome) != nullptr;
    };
    co_await TourContext::waitFor(homeOpen, 3, met);
    if (!met) {
        ctx.fail("the apprentice home did not open");
        co_return;
    }
    auto* home = shown<ApprenticeHomeView>(ViewType::ApprenticeHome);
    auto* homeUI = home->getUI<Bnd::apprentice::UIApprenticeHomeView>();
    // The line changes when the request list answers; the typing itself is not waited for.
    const std::string first = home->contextData->heroTalk;
    std::function<bool()> answered = [home, first] {
        return home->contextData && home->contextData->heroTalk != first;
    };
    co_await TourContext::waitFor(answered, 2, met);
    ctx.say("apprentice home: \"" + home->contextData->title + "\", entries \"" + home->contextData->txt_py +
            "\" and \"" + home->contextData->txt_cy + "\", the guide says \"" + home->contextData->heroTalk +
            "\"");
    if (!homeUI || !homeUI->btn_trainning || !engine::ui::probe::press(*homeUI->btn_trainning)) {
        ctx.fail("the training entry cannot be pressed");
        co_return;
    }
    std::function<bool()> trainOpen = [] { return training() != nullptr; };
    co_await TourContext::waitFor(trainOpen, 3, met);
    if (!met) {
        ctx.fail("the training window did not open");
        co_return;
    }
    for (const auto& tile : *training()->contextData->apprenticeList)
        ctx.say("seat tile: " + (tile.apprenticeNo == -1
                                     ? std::string("buy a seat")
                                     : "\"" + tile.apprenticeName + "\" " + tile.apprenticeLevel));

    if (auto* window = training()) window->back();
    if ((home = shown<ApprenticeHomeView>(ViewType::ApprenticeHome))) home->back();
}

}  // namespace

TourStep apprenticeTour() {
    return {"apprentices", run};
}

}  // namespace app
