/*
 * Plays the tour step "union-admin", in which a union leader accepts an application, makes a
 * member an elite member and renames the union. All of it happens in the management window, whose
 * panels are reached through showPanel; each panel has its own view-model, which is awaited or
 * checked before it is used. The order is fixed: the home opens the management window, the panels
 * follow one another, and the windows are left in reverse. An action counts as done when a list
 * empties, a dialog closes or the union model holds the new value.
 */
#include "app/tour/UnionMgmtTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "app/tour/UnionHomeSteps.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionManagementView.h"
#include "game/union/UnionMemberDialogViews.h"
#include "game/union/UnionModifyViews.h"
#include "ui/bindings/union/unionBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

using T2 = UnionManagementCxtData::UIType2;

// Both typed into the dialog and compared with the model's name afterwards, so the two uses cannot
// drift apart.
constexpr const char* kNewName = "絲絨巷";

UnionManagementView* management() {
    return shown<UnionManagementView>(ViewType::UnionManagement);
}

// Taps the management page's tab, then, once the page's request is answered, the panel's tab;
// `shown` is false, with the step failed, when one of them cannot be pressed.
rt::Routine showPanel(TourContext& ctx, T2 panel, bool& shown) {
    shown = false;
    auto* w = management();
    auto* b = w ? w->view() : nullptr;
    auto* page = b ? b->getChild("btn_pageManagement") : nullptr;
    engine::ui::Button* tab = nullptr;
    // The panel decides the tab: UnionInfo is btn_tab1, UnionApply btn_tab2 and MemberMgr
    // btn_tab3. Another panel leaves the pointer null and fails the step.
    if (b && panel == T2::UnionInfo) tab = b->btn_tab1;
    if (b && panel == T2::UnionApply) tab = b->btn_tab2;
    if (b && panel == T2::MemberMgr) tab = b->btn_tab3;
    if (!page || !tab) co_return ctx.fail("the management window has no tab for that panel");
    if (!ctx.tap(*page)) co_return;
    bool met = false;
    // The tab object is already found before the page is tapped, so its existence proves nothing;
    // displayed() tells when it can be pressed.
    std::function<bool()> tabShown = [tab] { return tab->displayed(); };
    co_await TourContext::waitFor(tabShown, 3, met);
    if (!met) co_return ctx.fail("the management page shows no panel tabs");
    shown = ctx.tap(*tab);
}

rt::Routine run(TourContext& ctx) {
    auto* mgr = unionModel(ctx);
    if (!mgr) co_return;
    // Only the leader passes here; a deputy is turned away before any window opens.
    if (mgr->postType() != UnionPostType::Leader) {
        ctx.fail("the player leads no union");
        co_return;
    }
    bool met = false;
    // A condition that cannot come true makes waitFor run its full time, which turns it into a
    // plain pause. The met flag it fills is not read after such a pause.
    std::function<bool()> never = [] { return false; };
    UnionHomeView* home = nullptr;
    co_await openUnionHome(ctx, home);
    if (!home) co_return;
    if (!pressHome(
            ctx,
            [](Bnd::union_::UIUnionMainUI& b) {
                return b.mc_budiler ? static_cast<engine::ui::Button*>(b.mc_budiler->btn_mamagement)
                                    : nullptr;
            },
            "management building"))
        co_return;
    // The member list has a view-model of its own that may be null at first, so it is tested
    // before the list is touched.
    std::function<bool()> listed = [] {
        auto* w = management();
        return w && w->contextData->memberInfoCxtData &&
               !w->contextData->memberInfoCxtData->memberList->empty();
    };
    co_await TourContext::waitFor(listed, 5, met);
    if (!met) {
        ctx.fail("the management window shows no member list");
        co_return;
    }
    { ctx.say("management: member list \"" + textOf(management()->gui()) + "\""); }

    // met doubles as showPanel's result here and is then reused by the following wait.
    co_await showPanel(ctx, T2::UnionApply, met);
    if (!met) co_return;
    std::function<bool()> applied = [] {
        auto* w = management();
        const auto m = w ? w->contextData->unionApplyManagementCxtData : nullptr;
        return m && !m->aplyMemberList->empty();
    };
    co_await TourContext::waitFor(applied, 5, met);
    if (!met) {
        ctx.fail("no join application arrived");
        co_return;
    }
    {
        // Row 0 is both the application that is printed and the one whose btn_2 accepts it.
        auto* w = management();
        const auto first = drawnRows(w->view()->list_member2);
        ctx.say("applications: \"" + (first.empty() ? std::string("<none>") : first.front()) + "\"");
        if (!tapInRow(ctx, w->view()->list_member2, 0, "btn_2")) {
            ctx.fail("the accept button cannot be pressed");
            co_return;
        }
        ctx.say("the leader accepts the first application");
    }
    // Waits for an empty list, not for one entry fewer, so the step needs exactly one pending
    // application: with two, one would remain and the wait would run out.
    std::function<bool()> handled = [] {
        auto* w = management();
        return w && w->contextData->unionApplyManagementCxtData->aplyMemberList->empty();
    };
    co_await TourContext::waitFor(handled, 5, met);
    if (!met) {
        ctx.fail("the accepted application stayed");
        co_return;
    }
    ctx.say("the application list is empty in the union data; the page reads \"" +
            textOf(management()->gui()) + "\"");

    co_await showPanel(ctx, T2::MemberMgr, met);
    if (!met) co_return;
    std::function<bool()> managed = [] {
        auto* w = management();
        const auto m = w ? w->contextData->unionMemberManagementCxtData : nullptr;
        return m && !m->memberList->empty();
    };
    co_await TourContext::waitFor(managed, 5, met);
    if (!met) {
        ctx.fail("the member-management panel stayed empty");
        co_return;
    }
    std::string target;
    {
        auto* w = management();
        const auto& m = *w->contextData->unionMemberManagementCxtData;
        int row = 0;
        // Without a break, the last plain member wins: for Leader, Member, Member the row is 2.
        // With no plain member the row stays 0.
        for (int i = 0; i < static_cast<int>(m.memberList->size()); ++i)
            if ((*m.memberList)[static_cast<std::size_t>(i)].postType == UnionPostType::Member) row = i;
        // Copied out because the name is still printed after the dialog has closed, when the
        // member list may have been replaced.
        target = (*m.memberList)[static_cast<std::size_t>(row)].userName;
        // A button that draws nothing is reported as "hidden", one that draws something as
        // "offered".
        ctx.say("member management: \"" + textOf(w->gui()) + "\", hand-over " +
                (engine::ui::probe::drawnOf(*w->view()->btn_transfer).empty() ? "hidden" : "offered") +
                ", disband " +
                (engine::ui::probe::drawnOf(*w->view()->btn_dismiss).empty() ? "hidden" : "offered"));
        if (!tapInRow(ctx, w->view()->list_member, row, "btn_2")) {
            ctx.fail("the change-post button cannot be pressed");
            co_return;
        }
    }
    // The dialog counts as open only once its list of posts is filled, since the search below
    // walks that list.
    std::function<bool()> postOpen = [] {
        auto* d = shown<UnionChangePostView>(ViewType::UnionChangePost);
        return d && !d->contextData->postDataList->empty();
    };
    co_await TourContext::waitFor(postOpen, 3, met);
    if (!met) {
        ctx.fail("the change-post dialog did not open");
        co_return;
    }
    // The posts are in the view-model by now; the half second leaves time for the rows to be drawn
    // before they are read and tapped.
    co_await TourContext::waitFor(never, 0.5, met);
    {
        auto* d = shown<UnionChangePostView>(ViewType::UnionChangePost);
        auto* b = d->getUI<Bnd::union_::UIUnionChangePostView>();
        // The position in the data is used as the row in the drawn list: for Member, EliteMember
        // it is 1. It stays -1 when the elite post is not offered, which fails the step before a
        // tap.
        int elite = -1, i = 0;
        for (const auto& p : *d->contextData->postDataList) {
            if (p.postType == UnionPostType::EliteMember) elite = i;
            ++i;
        }
        ctx.say("posts for " + target + ": " + drawnRowsLine(b ? b->list_post : nullptr));
        if (elite < 0 || !tapInRow(ctx, b ? b->list_post : nullptr, elite, "btn_change")) {
            ctx.fail("the elite post cannot be chosen");
            co_return;
        }
    }
    // The closing of the dialog is the sign waited for; the member's post itself is not read back.
    std::function<bool()> postClosed = [] { return !shown<UnionChangePostView>(ViewType::UnionChangePost); };
    co_await TourContext::waitFor(postClosed, 5, met);
    if (!met) {
        ctx.fail("the change-post dialog stayed open");
        co_return;
    }
    ctx.say(target + " is made an elite member; the dialog closed and the member list was asked again");

    co_await showPanel(ctx, T2::UnionInfo, met);
    if (!met) co_return;
    // A pause instead of a condition, so the panel's view-model is checked for null right after
    // it.
    co_await TourContext::waitFor(never, 0.5, met);
    {
        auto* w = management();
        const auto info = w ? w->contextData->unionInfoManagementCxtData : nullptr;
        if (!info) {
            ctx.fail("the information panel did not open");
            co_return;
        }
        ctx.say("union information: \"" + textOf(w->gui()) + "\"");
        auto* rename = w->view()->btn_changeName;
        if (!rename || !ctx.tap(*rename)) {
            ctx.fail("the rename button cannot be pressed");
            co_return;
        }
    }
    UnionModifyNameView* d = nullptr;
    co_await openedWindow(ctx, ViewType::UnionModifyName, "rename dialog", d);
    if (!d) co_return;
    {
        auto* b = d->getUI<Bnd::union_::UIUnionModifyNameView>();
        if (!b || !b->input_NewName || !b->btn_ok) {
            ctx.fail("the rename dialog has no input");
            co_return;
        }
        // The text goes in before the dialog is read, so the printed line includes the state after
        // typing and before the confirmation.
        b->input_NewName->typeText(kNewName);
        ctx.say("the leader renames the union \"" + std::string(kNewName) + "\"; the dialog reads \"" +
                textOf(d->gui()) + "\"");
        ctx.tap(*b->btn_ok);
    }
    // Both are required: the dialog has closed and the union model carries the new name. The
    // dialog's closing alone would not show that the name changed.
    std::function<bool()> renamed = [mgr] {
        return !shown<UnionModifyNameView>(ViewType::UnionModifyName) && mgr->unionName() == kNewName;
    };
    co_await TourContext::waitFor(renamed, 5, met);
    if (!met) {
        ctx.fail("the union kept its name");
        co_return;
    }
    // The model already has the new name; this short pause gives the panel time to draw it before
    // its text is read.
    co_await TourContext::waitFor(never, 0.2, met);
    ctx.say("the information panel reads \"" + textOf(management()->gui()) + "\"");
    // The management window is closed before the home it was opened from. The outcome of the wait
    // is not read, so leaveUnionHome runs in either case.
    if (auto* w = management(); w && w->view()->btn_back) ctx.tap(*w->view()->btn_back);
    std::function<bool()> closed = [] { return management() == nullptr; };
    co_await TourContext::waitFor(closed, 3, met);
    co_await leaveUnionHome(ctx);
}

}  // namespace

// run keeps a reference to the context across its waits, so the context has to outlive the
// returned routine.
TourStep unionAdminTour() {
    return {"union-admin", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
