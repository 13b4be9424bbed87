/*
 * Plays a player's way into a union as one coroutine, `run`, which presses the buttons of the real
 * windows and reports what they draw. It starts from the union home, searches a union and applies,
 * then creates a union from the same home and waits for the home's data to show the membership.
 * Each stage taps, polls a condition through `waitFor` and reads its outcome from `met`; a stage
 * that cannot go on ends the routine, so later stages can count on the windows before them. The
 * player must not be a member at the start.
 */
#include "app/tour/UnionTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "app/tour/UnionHomeSteps.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionCreateView.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionSearchView.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The password the player types when creating the union.
constexpr const char* kPassWord = "silk-2026";

// The union the local server finds by this id.
constexpr const char* kSearchedUnion = "10001";

// Any status other than the two named, including one added later, reads as "outside a union".
const char* pageName(UnionStatus status) {
    switch (status) {
        case UnionStatus::JoinCD:
            return "join cooldown";
        case UnionStatus::Joined:
            return "member";
        default:
            return "outside a union";
    }
}

rt::Routine run(TourContext& ctx) {
    if (!unionModel(ctx)) co_return;
    auto* ui = UIMgr::getInstance();
    bool met = false;
    // A condition that does not come true turns `waitFor` into a plain pause of the given length.
    std::function<bool()> never = [] { return false; };
    UnionHomeView* home = nullptr;
    co_await openUnionHome(ctx, home);
    if (!home) co_return;
    ctx.say("union home (" + std::string(pageName(home->contextData->status)) + " in its data): \"" +
            textOf(home->gui()) + "\"");
    // Creating a union later needs a player without one, and the wait at the end proves something
    // only if the status was not Joined before.
    if (home->contextData->status == UnionStatus::Joined) {
        ctx.fail("the player is in a union already");
        co_return;
    }
    // The cast fixes the lambda's return type to `Button*`, whatever button class the binding
    // declares.
    if (!pressHome(
            ctx, [](Bnd::union_::UIUnionMainUI& b) { return static_cast<engine::ui::Button*>(b.btn_search); },
            "search button"))
        co_return;
    UnionSearchView* opened = nullptr;
    co_await openedWindow(ctx, ViewType::UnionSearch, "search dialog", opened);
    if (!opened) co_return;
    {
        auto* b = opened->getUI<Bnd::union_::UIUnionSearch>();
        if (!b || !b->input_unionID || !b->btn_search) {
            ctx.fail("the search dialog has no id input");
            co_return;
        }
        b->input_unionID->typeText(kSearchedUnion);
        ctx.say("the player searches union " + std::string(kSearchedUnion));
        ctx.tap(*b->btn_search);
    }
    // The name stays empty until a search result is in the dialog's data. The window is looked up
    // at each poll, so no pointer is kept while the routine is suspended.
    std::function<bool()> found = [] {
        auto* w = shown<UnionSearchView>(ViewType::UnionSearch);
        return w && !w->contextData->searchData.name.empty();
    };
    co_await TourContext::waitFor(found, 5, met);
    if (!met) {
        ctx.fail("no union was found");
        co_return;
    }
    {
        auto* search = shown<UnionSearchView>(ViewType::UnionSearch);
        auto* b = search->getUI<Bnd::union_::UIUnionSearch>();
        ctx.say("found: \"" + textOf(search->gui()) + "\"");
        if (!b->btn_join || !ctx.tap(*b->btn_join)) {
            ctx.fail("the join button cannot be pressed");
            co_return;
        }
        ctx.say("the player applies to join");
    }
    // This is the state of the searched row. Membership is `UnionStatus::Joined` in the home's
    // data, which the step waits for only after creating a union.
    std::function<bool()> joined = [] {
        auto* w = shown<UnionSearchView>(ViewType::UnionSearch);
        return w && w->contextData->searchData.status == UnionApplyStatus::Joined;
    };
    co_await TourContext::waitFor(joined, 5, met);
    if (!met) {
        ctx.fail("the row did not turn Joined");
        co_return;
    }
    {
        auto* search = shown<UnionSearchView>(ViewType::UnionSearch);
        auto* b = search->getUI<Bnd::union_::UIUnionSearch>();
        // Page -1 means that the row has no status controller.
        ctx.say("the row is on its joined page (" +
                std::to_string(b->cStatus ? b->cStatus->selectedIndex() : -1) + ") and reads \"" +
                textOf(search->gui()) + "\"");
        if (b->btn_close) ctx.tap(*b->btn_close);
    }
    std::function<bool()> searchClosed = [ui] {
        return !ui->GetGameWindow<UnionSearchView>(ViewType::UnionSearch);
    };
    // `met` is not tested here: if the dialog lingers, the press on the home decides whether the
    // step goes on.
    co_await TourContext::waitFor(searchClosed, 3, met);

    if (!pressHome(
            ctx, [](Bnd::union_::UIUnionMainUI& b) { return static_cast<engine::ui::Button*>(b.btn_create); },
            "create button"))
        co_return;
    UnionCreateView* form = nullptr;
    co_await openedWindow(ctx, ViewType::UnionCreate, "creation form", form);
    if (!form) co_return;
    {
        auto* b = form->getUI<Bnd::union_::UIUnionCreateView>();
        if (!b || !b->input_name || !b->input_xy || !b->input_mm || !b->btn_create) {
            ctx.fail("the creation form has no inputs");
            co_return;
        }
        b->input_name->typeText("絲絨街");
        b->input_xy->typeText("人人有絲絨");
        b->input_mm->typeText(kPassWord);
        // The line tells whether the input hides the password, not the password itself.
        ctx.say("the player creates \"絲絨街\" (cost " + textOf(b->txt_costNum) + ", banner " +
                std::to_string(form->contextData->msgInfo.flag()) + ", password typed " +
                (b->input_mm->password() ? "hidden" : "in clear") + ")");
        if (!ctx.tap(*b->btn_create)) {
            ctx.fail("the create button of the form cannot be pressed");
            co_return;
        }
    }
    // A dialog that is up but has no union name yet does not count as success.
    std::function<bool()> success = [] {
        auto* w = shown<UnionCreateSucessView>(ViewType::UnionCreateSuccess);
        return w && !w->contextData->unionName.empty();
    };
    co_await TourContext::waitFor(success, 5, met);
    if (!met) {
        ctx.fail("no success dialog with the new union");
        co_return;
    }
    // Half a second's pause before the dialog is read and tapped; `met` means nothing after it.
    co_await TourContext::waitFor(never, 0.5, met);
    {
        auto* dialog = shown<UnionCreateSucessView>(ViewType::UnionCreateSuccess);
        auto* b = dialog->getUI<Bnd::union_::UIUnionCreateSuccessView>();
        // The dialog shows the leader the password; the tour says only whether it is the one typed.
        const bool typed = b && b->txt_label2 &&
                           engine::ui::probe::drawnText(*b->txt_label2).find(kPassWord) != std::string::npos;
        // A missing label also gives "not as typed".
        ctx.say("success: \"" + textOf(b ? b->txt_label1 : nullptr) + "\", password shown " +
                (typed ? "as typed" : "not as typed"));
        if (b && b->btn_ok) ctx.tap(*b->btn_ok);
    }
    // Both must hold: the success dialog is gone, and the home under it has taken over the new
    // membership.
    std::function<bool()> member = [ui] {
        auto* w = shown<UnionHomeView>(ViewType::UnionHome);
        return !ui->GetGameWindow<UnionCreateSucessView>(ViewType::UnionCreateSuccess) && w &&
               w->contextData->status == UnionStatus::Joined;
    };
    co_await TourContext::waitFor(member, 5, met);
    if (!met) {
        ctx.fail("the home did not show the new union");
        co_return;
    }
    // Looked up again, as the pointer from the start of the step has been through many waits.
    home = shown<UnionHomeView>(ViewType::UnionHome);
    ctx.say("union home (" + std::string(pageName(home->contextData->status)) + " in its data): \"" +
            textOf(home->gui()) + "\"");
    co_await leaveUnionHome(ctx);
}

}  // namespace

// `run` keeps `ctx` by reference across its suspensions, so the context must outlive the routine.
TourStep unionTour() {
    return {"union", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
