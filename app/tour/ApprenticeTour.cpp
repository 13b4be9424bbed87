/*
 * Plays through the apprentice windows by tapping their controls and checks the results in the
 * model. One coroutine makes the whole walk: it presses a control, waits with a time limit for a
 * window or a changed seat record, then reports the outcome or records a failure and stops. Seats
 * are looked up by position in ApprenticeDataMgr, while presses go through the tiles of the
 * training window. That window has to stay open from the first training to the graduation, because
 * the three seat actions all start from its main button.
 */
#include "app/tour/ApprenticeTour.h"

#include <memory>
#include <string>

#include "app/tour/TourWindows.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprentGraduationView.h"
#include "game/apprentices/ApprentNamingView.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticeHomeView.h"
#include "game/apprentices/ApprenticeTrainView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Gives the first seat with this position. Null means no manager or no such seat, so callers test
// the result or first wait on a condition that requires the seat.
std::shared_ptr<ApprenticeData> seatAt(int pos) {
    auto* mgr = ApprenticeDataMgr::getInstance();
    if (!mgr) return nullptr;
    for (const auto& seat : mgr->getApprenticeList())
        if (seat && seat->data.pos() == pos) return seat;
    return nullptr;
}

// A seat at position 2 named Ann with level 4, energy 10 and fashion 0 reads: seat data 2 "Ann"
// Lv.4, energy 10, fashion 0.
std::string describe(const ApprenticeData& seat) {
    const auto& d = seat.data;
    return "seat data " + std::to_string(d.pos()) + " \"" + d.name() + "\" Lv." + std::to_string(d.lv()) +
           ", energy " + std::to_string(d.energy()) + ", fashion " + std::to_string(d.curfashion());
}

// Null while the window is not shown. It is looked up anew instead of being kept from one wait to
// the next.
ApprenticeTrainView* training() {
    return shown<ApprenticeTrainView>(ViewType::ApprenticeTrain);
}

// Selects the seat's tile and presses the panel's main button.
bool pressMain(TourContext& ctx, int pos) {
    auto* window = training();
    auto* ui = window ? window->getUI<Bnd::apprentice::UIApprenticeTrainView>() : nullptr;
    if (!ui || !ui->list_hero || !ui->mc_info || !ui->mc_info->btn_train) return false;
    const auto tiles = window->contextData->apprenticeList;
    // Tile i is taken to stand for entry i, so the index must stay inside both lists: with 4 tiles
    // and 3 entries the loop ends after index 2. An entry whose apprenticeNo is -1 is not tapped.
    for (int i = 0; i < ui->list_hero->numChildren() && i < static_cast<int>(tiles->size()); ++i)
        if ((*tiles)[i].pos == pos && (*tiles)[i].apprenticeNo != -1) ctx.tap(*ui->list_hero->getChildAt(i));
    // Checks the selection first, so that the main button is not pressed for another seat. A seat
    // that was already selected passes too, even if no tile was tapped.
    if (window->contextData->curPos != pos) return false;
    return ctx.tap(*ui->mc_info->btn_train);
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showApprenticeHome(*ui);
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
    // True once the button's text equals the full line held in heroTalk.
    std::function<bool()> typed = [homeUI, home] {
        return homeUI && homeUI->btn_dialog && homeUI->btn_dialog->txt_dialog && home->contextData &&
               homeUI->btn_dialog->txt_dialog->text() == home->contextData->heroTalk;
    };
    // The result is not tested: if the text is still incomplete when the time is up, the walk goes
    // on and reports what is shown by then.
    co_await TourContext::waitFor(typed, 8, met);
    if (homeUI)
        ctx.say("apprentice home: \"" + textOf(homeUI->txt_title) + "\", entries \"" +
                textOf(homeUI->btn_trainning) + "\" and \"" + textOf(homeUI->btn_business) +
                "\", the guide says \"" + textOf(homeUI->btn_dialog) + "\"");
    if (!homeUI || !homeUI->btn_trainning || !ctx.tap(*homeUI->btn_trainning)) {
        ctx.fail("the training entry cannot be pressed");
        co_return;
    }
    // The panel view comes with the window's creation, a frame after the window is shown.
    std::function<bool()> trainOpen = [] {
        auto* window = training();
        return window && window->infoView && window->infoView->cxtData;
    };
    co_await TourContext::waitFor(trainOpen, 3, met);
    if (!met) {
        ctx.fail("the training window did not open");
        co_return;
    }
    if (auto* trainUI = training()->getUI<Bnd::apprentice::UIApprenticeTrainView>())
        for (const auto& tile : drawnRows(trainUI->list_hero)) ctx.say("seat tile: \"" + tile + "\"");

    // Training the named apprentice below the top level.
    const auto before = seatAt(2);
    if (!before || !pressMain(ctx, 2)) {
        ctx.fail("the apprentice to train cannot be selected");
        co_return;
    }
    std::function<bool()> trained = [before] {
        auto now = seatAt(2);
        return now && now->data.lv() != before->data.lv();
    };
    co_await TourContext::waitFor(trained, 3, met);
    if (!met) {
        ctx.fail("no seat push came after the training");
        co_return;
    }
    ctx.say("trained: " + describe(*before) + " -> " + describe(*seatAt(2)));

    // Naming the unnamed apprentice.
    if (!pressMain(ctx, 1)) {
        ctx.fail("the apprentice to name cannot be selected");
        co_return;
    }
    std::function<bool()> namingOpen = [] {
        return shown<ApprentNamingView>(ViewType::ApprentNaming) != nullptr;
    };
    co_await TourContext::waitFor(namingOpen, 3, met);
    co_await rt::waitSeconds(0.2);  // its buttons are bound with the window's creation, a frame later
    auto* naming = shown<ApprentNamingView>(ViewType::ApprentNaming);
    auto* namingUI = naming ? naming->getUI<Bnd::apprentice::UIApprentNamingView>() : nullptr;
    if (!namingUI || !namingUI->btn_roll || !namingUI->btn_firstOk || !namingUI->txt_name) {
        ctx.fail("the naming dialog did not open");
        co_return;
    }
    ctx.tap(*namingUI->btn_roll);
    ctx.say("naming: a random name \"" + textOf(namingUI->txt_name) + "\"");
    ctx.tap(*namingUI->btn_firstOk);
    // Asks for both the name in the seat record and the closed dialog, so the next press does not
    // happen while the dialog is still up.
    std::function<bool()> named = [] {
        auto seat = seatAt(1);
        return seat && !seat->data.name().empty() && !shown<ApprentNamingView>(ViewType::ApprentNaming);
    };
    co_await TourContext::waitFor(named, 3, met);
    if (!met) {
        ctx.fail("the apprentice was not named");
        co_return;
    }
    ctx.say("named: " + describe(*seatAt(1)));

    // Graduating the apprentice at the top level.
    if (!pressMain(ctx, 3)) {
        ctx.fail("the apprentice to graduate cannot be selected");
        co_return;
    }
    std::function<bool()> graduated = [] {
        return shown<ApprentGraduationView>(ViewType::ApprenticeGraduation) != nullptr;
    };
    co_await TourContext::waitFor(graduated, 3, met);
    if (!met) {
        ctx.fail("the graduation dialog did not open");
        co_return;
    }
    {
        auto* dialog = shown<ApprentGraduationView>(ViewType::ApprenticeGraduation);
        if (auto* d = dialog->getUI<Bnd::apprentice::UIApprentGraduationView>())
            ctx.say("graduation: " + textOf(d->txt_title) + ", " + textOf(d->txt_job) + ", " +
                    textOf(d->txt_teacherName) + ", " + textOf(d->txt_fashion) + ", " +
                    textOf(d->txt_earnSpeed));
        co_await ctx.leave(*dialog);
    }
    // The record itself must still be there with an apprentice id of 0; a seat missing from the
    // list does not count as emptied.
    std::function<bool()> emptied = [] {
        auto seat = seatAt(3);
        return seat && seat->data.apprenticeid() == 0;
    };
    co_await TourContext::waitFor(emptied, 3, met);
    if (!met) {
        ctx.fail("the graduate's seat was not emptied");
        co_return;
    }
    ctx.say("seat 3 is free after the graduation");
    // The training window was opened from the home, so it is left first.
    if (auto* window = training()) co_await ctx.leave(*window);
    // Many frames have passed since the home was first found, so the pointer is fetched again and
    // may be null.
    if ((home = shown<ApprenticeHomeView>(ViewType::ApprenticeHome))) co_await ctx.leave(*home);
}

}  // namespace

TourStep apprenticeTour() {
    return {"apprentices", run};
}

}  // namespace app
