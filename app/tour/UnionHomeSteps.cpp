/*
 * Gives the union steps a common way into and out of the union home. unionModel has to succeed
 * first, because openUnionHome dereferences the window manager without a check of its own.
 */
#include "app/tour/UnionHomeSteps.h"

#include <functional>
#include <string>

#include "app/tour/TourWindows.h"
#include "game/union/UnionDataMgr.h"
#include "game/union/UnionHomeView.h"
#include "game/union/UnionLaunchers.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

UnionDataMgr* unionModel(TourContext& ctx) {
    auto* mgr = UnionDataMgr::getInstance();
    if (!UIMgr::getInstance() || !mgr) {
        ctx.fail("no window manager or union model");
        return nullptr;
    }
    return mgr;
}

rt::Routine openUnionHome(TourContext& ctx, UnionHomeView*& home) {
    showUnionHome(*UIMgr::getInstance());
    co_await openedWindow(ctx, ViewType::UnionHome, "union home", home);
}

bool pressHome(TourContext& ctx, engine::ui::Button* (*pick)(Bnd::union_::UIUnionMainUI&), const char* what) {
    auto* home = shown<UnionHomeView>(ViewType::UnionHome);
    // Each lookup passes null on, so a missing home, layout or button ends in the same failure
    // message as a missed tap.
    auto* b = home ? home->getUI<Bnd::union_::UIUnionMainUI>() : nullptr;
    auto* button = b ? pick(*b) : nullptr;
    if (button && ctx.tap(*button)) return true;
    ctx.fail(std::string("the ") + what + " cannot be pressed");
    return false;
}

rt::Routine leaveUnionHome(TourContext& ctx) {
    if (auto* home = shown<UnionHomeView>(ViewType::UnionHome))
        if (auto* b = home->getUI<Bnd::union_::UIUnionMainUI>(); b && b->btn_back) ctx.tap(*b->btn_back);
    bool met = false;
    // Asks the window manager itself instead of shown(), so a home that is merely hidden still
    // counts as open. The wait's outcome is not reported to the caller.
    std::function<bool()> closed = [] {
        auto* ui = UIMgr::getInstance();
        return !ui || !ui->GetGameWindow<UnionHomeView>(ViewType::UnionHome);
    };
    co_await TourContext::waitFor(closed, 3, met);
}

}  // namespace app
