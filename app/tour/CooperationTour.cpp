/*
 * Plays both sides of a cooperation: publish() offers an entry of the player's own, and accept()
 * takes up someone else's request. run() checks the managers once for both and starts the second
 * part only if the first reported no failure. The two parts share no window pointers, just the
 * apprentice data and the window manager. Both let a passing tip vanish before they open a
 * full-screen window, and both leave their windows when they get through.
 */
#include "app/tour/CooperationTour.h"

#include <memory>
#include <string>

#include "app/tour/TourWindows.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticeDataMgr.h"
#include "game/apprentices/ApprenticeHomeView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/CooperationPartnerViews.h"
#include "game/apprentices/CooperationRecordViews.h"
#include "game/apprentices/CooperationRequestViews.h"
#include "game/apprentices/EntrepreneurshipNotyetView.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The entry that the step publishes. It must also be the one the entries window selects by itself
// on opening, since no tap here selects it.
constexpr std::int64_t kOffered = 98001;
// The value of the entry's status that publish() takes as published to all players.
constexpr int kPublish = 1;

// Looks the entry up anew on each call, so the waits below see data that has arrived or changed
// since their last poll.
std::shared_ptr<CooperationData> entry(std::int64_t id) {
    auto* mgr = ApprenticeDataMgr::getInstance();
    return mgr ? mgr->getCooperationDataData(id) : nullptr;
}

// A full-screen window opened over a passing tip would bring the tip back when left.
rt::Routine tipGone() {
    bool met = false;
    std::function<bool()> gone = [] { return !shown(ViewType::TipsWindow); };
    // The outcome is dropped on purpose of the bound: after 5 seconds the caller carries on even
    // if a tip is still up.
    co_await TourContext::waitFor(gone, 5, met);
}

// Publishes the offer of the first open entry to all players.
rt::Routine publish(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* mgr = ApprenticeDataMgr::getInstance();
    bool met = false;
    // The apprentice home fetched the entries already when its step ran.
    if (!entry(kOffered)) mgr->GetUnCooperationDataReq();
    // Holds at once when the entry was there already, so the same wait serves with and without the
    // request above.
    std::function<bool()> listed = [] { return entry(kOffered) != nullptr; };
    co_await TourContext::waitFor(listed, 3, met);
    if (!met) {
        ctx.fail("no open cooperation entry arrived");
        co_return;
    }
    co_await tipGone();
    showEntrepreneurshipNotyet(*ui);
    EntrepreneurshipNotyetView* entries = nullptr;
    co_await openedWindow(ctx, ViewType::EntrepreneurshipNotyet, "open cooperation entries", entries);
    if (!entries) co_return;
    auto* panel = entries->getUI<Bnd::apprentice::UIEntrepreneurshipNotyetView>()->mc_info;
    // The release button acts on the selected entry. Comparing curID first keeps another entry
    // from being published when the selection differs.
    if (!panel || !panel->btn_release || entries->contextData->curID != kOffered) {
        ctx.fail("the entry to publish is not selected");
        co_return;
    }
    ctx.say("open entries: " + std::to_string(entries->contextData->apprenticeList->size()) +
            " in the apprentice data, the selected one's panel reads \"" + textOf(panel) + "\"");
    ctx.tap(*panel->btn_release);
    PusherEntrepreneurshipView* dialog = nullptr;
    co_await openedWindow(ctx, ViewType::PusherEntrepreneurship, "publish dialog", dialog);
    if (!dialog) co_return;
    ctx.say("publish dialog: \"" + textOf(dialog->gui()) + "\"");
    auto* dialogUI = dialog->getUI<Bnd::apprentice::UIPusherEntrepreneurshipView>();
    if (!dialogUI || !dialogUI->btn_all || !ctx.tap(*dialogUI->btn_all)) {
        ctx.fail("the publish button cannot be pressed");
        co_return;
    }
    // Both halves are needed: the status shows that the offer went through, and the dialog has to
    // be gone so that the entries window beneath can be left.
    std::function<bool()> published = [] {
        const auto e = entry(kOffered);
        return e && e->data.status() == kPublish && !shown(ViewType::PusherEntrepreneurship);
    };
    co_await TourContext::waitFor(published, 3, met);
    if (!met) {
        ctx.fail("the offer was not published");
        co_return;
    }
    ctx.say("published to all players: in the apprentice data \"" + entry(kOffered)->data.name() +
            "\" waits for a partner");
    // Looked up again after the waits; if the entries window is no longer shown there is nothing
    // to leave, and that is not a failure.
    if ((entries = shown<EntrepreneurshipNotyetView>(ViewType::EntrepreneurshipNotyet)))
        co_await ctx.leave(*entries);
}

// Accepts the first request from the apprentice home and reads the success window.
rt::Routine accept(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    co_await tipGone();
    showApprenticeHome(*ui);
    ApprenticeHomeView* home = nullptr;
    co_await openedWindow(ctx, ViewType::ApprenticeHome, "apprentice home", home);
    if (!home) co_return;
    auto* homeUI = home->getUI<Bnd::apprentice::UIApprenticeHomeView>();
    if (!homeUI || !homeUI->btn_dialog || !ctx.tap(*homeUI->btn_dialog)) {
        ctx.fail("the requests cannot be opened from the home");
        co_return;
    }
    bool met = false;
    // The window may be up before its first setup is over or before any request has come, so the
    // flag and the list are both checked before a row is touched.
    std::function<bool()> listed = [] {
        auto* w = shown<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest);
        return w && !w->isfirstInit && !w->contextData->cooperateList.empty();
    };
    co_await TourContext::waitFor(listed, 5, met);
    auto* requests = shown<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest);
    // A missing window, list or first row passes on as null through these steps, so the one test
    // below covers them together.
    auto* list = requests ? requests->getUI<Bnd::apprentice::UIEntrepreneurshipRequestView>()->list : nullptr;
    auto* row = list && list->numChildren() > 0
                    ? dynamic_cast<Bnd::apprentice::UIEntrepreneurReqItem*>(list->getChildAt(0))
                    : nullptr;
    if (!met || !row || !row->btno_open) {
        ctx.fail("no cooperation request was listed");
        co_return;
    }
    ctx.say("request: \"" + textOf(row) + "\"");
    ctx.tap(*row->btno_open);
    // Read right after the tap with no wait between, so opening the row must set up its panel and
    // apprentice icons at once. An empty icon list means there is nobody to send.
    auto* panel = dynamic_cast<CooperationInfo*>(row->mc_info);
    if (!panel || panel->aIconList.empty() || !panel->btn_ok) {
        ctx.fail("the request's panel offers no apprentice");
        co_return;
    }
    ctx.say("partner chosen, the panel reads \"" + textOf(panel) + "\"");
    ctx.tap(*panel->btn_ok);
    EntrepreneurshipSuccessView* success = nullptr;
    co_await openedWindow(ctx, ViewType::EntrepreneurshipSuccess, "success window", success);
    if (!success) co_return;
    ctx.say("success: \"" + textOf(success->gui()) + "\"");
    // The request dialog lies over the success: it is closed first, and leaving the success goes back
    // to the requests, fetched anew.
    std::function<bool()> closed = [] { return !shown(ViewType::EntrepreneurshipRequest); };
    co_await ctx.leave(*requests);
    co_await TourContext::waitFor(closed, 3, met);
    co_await ctx.leave(*success);
    // The requests were closed a moment ago, so seeing them with the success gone means that
    // leaving it brought them back.
    std::function<bool()> back = [] {
        auto* w = shown<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest);
        return w && !shown(ViewType::EntrepreneurshipSuccess);
    };
    co_await TourContext::waitFor(back, 3, met);
    if (!met) {
        ctx.fail("leaving the success did not go back to the requests");
        co_return;
    }
    ctx.say("left the success: back to the requests");
    // The windows are left from the top down: the reopened requests first, then, once they have
    // closed, the home underneath.
    if (auto* again = shown<EntrepreneurshipRequestView>(ViewType::EntrepreneurshipRequest))
        co_await ctx.leave(*again);
    co_await TourContext::waitFor(closed, 3, met);
    if ((home = shown<ApprenticeHomeView>(ViewType::ApprenticeHome))) co_await ctx.leave(*home);
}

rt::Routine run(TourContext& ctx) {
    if (!UIMgr::getInstance() || !ApprenticeDataMgr::getInstance()) {
        ctx.fail("no window manager or apprentice data");
        co_return;
    }
    co_await publish(ctx);
    // With a failed publish, windows may still lie open and the failure is already recorded, so
    // accept() is not tried on top of it.
    if (ctx.failure) co_return;
    co_await accept(ctx);
}

}  // namespace

TourStep cooperationTour() {
    return {"cooperation", run};
}

}  // namespace app
