#include "app/tour/UnionMgmtTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionLaunchers.h"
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

using T1 = UnionManagementCxtData::UIType1;
using T2 = UnionManagementCxtData::UIType2;

constexpr const char* kNewName = "絲絨巷";

UnionManagementView* management() {
    return shown<UnionManagementView>(ViewType::UnionManagement);
}

// Turns the window's two controllers as a player's tabs would.
void showPage(T1 page, T2 panel) {
    auto* w = management();
    auto* b = w ? w->view() : nullptr;
    if (!b || !b->cType || !b->cSubType) return;
    b->cType->setSelectedIndex(static_cast<int>(page));
    b->cSubType->setSelectedIndex(static_cast<int>(panel));
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* mgr = UnionDataMgr::getInstance();
    if (!ui || !mgr) {
        ctx.fail("no window manager or union model");
        co_return;
    }
    if (mgr->postType() != UnionPostType::Leader) {
        ctx.fail("the player leads no union");
        co_return;
    }
    bool met = false;
    std::function<bool()> never = [] { return false; };
    showUnionHome(*ui);
    UnionHomeView* home = nullptr;
    co_await openedWindow(ctx, ViewType::UnionHome, "union home", home);
    if (!home) co_return;
    {
        auto* b = home->getUI<Bnd::union_::UIUnionMainUI>();
        if (!b || !b->mc_budiler || !b->mc_budiler->btn_mamagement ||
            !ctx.tap(*b->mc_budiler->btn_mamagement)) {
            ctx.fail("the management building cannot be pressed");
            co_return;
        }
    }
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

    showPage(T1::Management, T2::UnionApply);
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
        auto* w = management();
        const auto first = drawnRows(w->view()->list_member2);
        ctx.say("applications: \"" + (first.empty() ? std::string("<none>") : first.front()) + "\"");
        if (!tapInRow(ctx, w->view()->list_member2, 0, "btn_2")) {
            ctx.fail("the accept button cannot be pressed");
            co_return;
        }
        ctx.say("the leader accepts the first application");
    }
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

    showPage(T1::Management, T2::MemberMgr);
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
        for (int i = 0; i < static_cast<int>(m.memberList->size()); ++i)
            if ((*m.memberList)[static_cast<std::size_t>(i)].postType == UnionPostType::Member) row = i;
        target = (*m.memberList)[static_cast<std::size_t>(row)].userName;
        ctx.say("member management: \"" + textOf(w->gui()) + "\", hand-over " +
                (engine::ui::probe::drawnOf(*w->view()->btn_transfer).empty() ? "hidden" : "offered") +
                ", disband " +
                (engine::ui::probe::drawnOf(*w->view()->btn_dismiss).empty() ? "hidden" : "offered"));
        if (!tapInRow(ctx, w->view()->list_member, row, "btn_2")) {
            ctx.fail("the change-post button cannot be pressed");
            co_return;
        }
    }
    std::function<bool()> postOpen = [] {
        auto* d = shown<UnionChangePostView>(ViewType::UnionChangePost);
        return d && !d->contextData->postDataList->empty();
    };
    co_await TourContext::waitFor(postOpen, 3, met);
    if (!met) {
        ctx.fail("the change-post dialog did not open");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.5, met);
    {
        auto* d = shown<UnionChangePostView>(ViewType::UnionChangePost);
        auto* b = d->getUI<Bnd::union_::UIUnionChangePostView>();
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
    std::function<bool()> postClosed = [] { return !shown<UnionChangePostView>(ViewType::UnionChangePost); };
    co_await TourContext::waitFor(postClosed, 5, met);
    if (!met) {
        ctx.fail("the change-post dialog stayed open");
        co_return;
    }
    ctx.say(target + " is made an elite member; the dialog closed and the member list was asked again");

    showPage(T1::Management, T2::UnionInfo);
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
        b->input_NewName->typeText(kNewName);
        ctx.say("the leader renames the union \"" + std::string(kNewName) + "\"; the dialog reads \"" +
                textOf(d->gui()) + "\"");
        ctx.tap(*b->btn_ok);
    }
    std::function<bool()> renamed = [mgr] {
        return !shown<UnionModifyNameView>(ViewType::UnionModifyName) && mgr->unionName() == kNewName;
    };
    co_await TourContext::waitFor(renamed, 5, met);
    if (!met) {
        ctx.fail("the union kept its name");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.2, met);
    ctx.say("the information panel reads \"" + textOf(management()->gui()) + "\"");
    if (auto* w = management(); w && w->view()->btn_back) ctx.tap(*w->view()->btn_back);
    std::function<bool()> closed = [] { return management() == nullptr; };
    co_await TourContext::waitFor(closed, 3, met);
    if ((home = shown<UnionHomeView>(ViewType::UnionHome)))
        if (auto* b = home->getUI<Bnd::union_::UIUnionMainUI>(); b && b->btn_back) ctx.tap(*b->btn_back);
    std::function<bool()> homeClosed = [ui] {
        return !ui->GetGameWindow<UnionHomeView>(ViewType::UnionHome);
    };
    co_await TourContext::waitFor(homeClosed, 3, met);
}

}  // namespace

TourStep unionAdminTour() {
    return {"union-admin", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
