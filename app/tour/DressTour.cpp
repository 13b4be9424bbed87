/*
 * Changes the player's outfit in the dress-up window and proves the save by comparing the role
 * data before and after it. run() keeps a copy of the worn set, lets dress() pick one piece and
 * one suit, saves, and polls until the role data differs and a tip has been seen. The edited set
 * lives in the window's context data and the worn one in the role manager; the two must agree at
 * the end. The check needs a starting outfit that the save really changes, since an unchanged set
 * counts as a failure.
 */
#include "app/tour/DressTour.h"

#include <memory>
#include <string>
#include <vector>

#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/items/ItemsLaunchers.h"
#include "game/items/dress/FixClothesUIView.h"
#include "model/MainRolerDataMgr.h"
#include "ui/framework/UIMgr.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// The first-level tabs by index: 2 the underwaists, 3 the suits.
constexpr const char* kUnderwaistTab = "tabmenu2";
constexpr const char* kSuitTab = "tabmenu3";
// An id from the underwaist tab; the suit id after it belongs to the other tab. Each must be
// picked under its own tab, because the cell is searched for in the list that tab shows.
constexpr std::int32_t kPiece = 3101;
constexpr std::int32_t kSuit = 911;

template <class T>
std::string joined(const std::vector<T>& list) {
    // Joins with commas, so 3101 and 911 become "3101,911"; an empty list gets a visible marker
    // instead of a blank in the report.
    std::string out;
    for (const auto& v : list) {
        if (!out.empty()) out += ",";
        // The choice has to be made at compile time: std::to_string takes no std::string, so a
        // plain if would not compile for a list of strings.
        if constexpr (std::is_same_v<T, std::string>)
            out += v;
        else
            out += std::to_string(v);
    }
    return out.empty() ? "<none>" : out;
}

// Taps the tab, then the cell of `id` in the panel it opens.
bool dress(TourContext& ctx, FixClothesUIView& window, const char* tab, std::int32_t id) {
    auto* tabObject = window.getButton(tab);
    if (!tabObject || !ctx.tap(*tabObject)) {
        ctx.fail(std::string("the tab ") + tab + " did not answer");
        return false;
    }
    auto* ui = window.getUI<Bnd::clothes::UIFixClothesViewUI>();
    // Read after the tab was tapped, as the tap is what switches the panel. Page 1 of the
    // controller is the suit layout with a list of its own; any other page uses the list of single
    // pieces.
    const bool suit = ui->mc_items && ui->mc_items->cType && ui->mc_items->cType->selectedIndex() == 1;
    engine::ui::List* list = nullptr;
    if (ui->mc_items && suit && ui->mc_items->list_item2) list = ui->mc_items->list_item2->list_items2;
    if (ui->mc_items && !suit && ui->mc_items->list_item1) list = ui->mc_items->list_item1->list_items1;
    // Cells are found by name, the name being the id in decimal, such as "911", so the position in
    // the list does not matter.
    auto* cell = list ? list->getChild(std::to_string(id)) : nullptr;
    if (!cell || !ctx.tap(*cell)) {
        ctx.fail("no cell " + std::to_string(id) + " under " + tab);
        return false;
    }
    ctx.say("dress: tapped " + std::to_string(id) + "; the edit holds " +
            joined(window.contextData->currentApparelList) + ", the figure is given skins " +
            joined(window.contextData->spineSkins));
    return true;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* roles = MainRolerDataMgr::getInstance();
    if (!ui || !roles) {
        ctx.fail("no window manager or main role");
        co_return;
    }
    // A copy by value, taken before any tap; it stays as it was while the manager's own list
    // changes.
    const auto wornBefore = roles->getMainRolerApparelList();
    ctx.say("dress: the role data wears " + joined(wornBefore) + ", skins " +
            joined(roles->getMainRolerSkinList()));
    showFixClothesView(*ui);
    FixClothesUIView* window = nullptr;
    co_await openedWindow(ctx, ViewType::FixClothes, "dress-up window", window);
    if (!window) co_return;
    auto* view = window->getUI<Bnd::clothes::UIFixClothesViewUI>();
    ctx.say("dress: buttons \"" + textOf(view->btn_save) + "\" / \"" + textOf(view->btn_reback) +
            "\", the figure is given skins " + joined(window->contextData->spineSkins));
    // The suit is tapped only if the piece went through, and dress() has already reported what
    // went wrong, so no message is added here.
    if (!dress(ctx, *window, kUnderwaistTab, kPiece) || !dress(ctx, *window, kSuitTab, kSuit)) co_return;

    auto* save = window->getButton("btn_save");
    if (!save || !ctx.tap(*save)) {
        ctx.fail("the save button did not answer");
        co_return;
    }
    bool met = false;
    // The tip is read while it shows, with the save: a wait goes on until a toast has gone.
    auto tip = std::make_shared<std::string>();
    // The tip's text sits behind a shared pointer, so copies of this function fill the same string
    // that is read after the wait. The first text found is kept, even if the tip disappears before
    // the worn set changes.
    std::function<bool()> saved = [roles, wornBefore, tip] {
        auto* t = shown<vell::ui::TipsWindowUIView>(ViewType::TipsWindow);
        if (t && tip->empty()) *tip = textOf(t->getButton("txt_msg"));
        return roles->getMainRolerApparelList() != wornBefore && !tip->empty();
    };
    co_await TourContext::waitFor(saved, kWaitSeconds, met);
    // Either missing part leaves met false. The worn set is tested first, so that a save without
    // effect is told apart from one that merely showed no tip.
    if (roles->getMainRolerApparelList() == wornBefore) {
        ctx.fail("the worn set did not change");
        co_return;
    }
    if (!met) {
        ctx.fail("no tip after the save");
        co_return;
    }
    ctx.say("dress tip: " + *tip);
    ctx.say("dress: the role data wears " + joined(roles->getMainRolerApparelList()) + ", skins " +
            joined(roles->getMainRolerSkinList()));
    // After a save the edit should equal what is worn; a difference left here means the role data
    // took over something other than the chosen set.
    if (window->contextData->hasChanged()) {
        ctx.fail("the edited set differs from the worn one after the save");
        co_return;
    }
    ui->closeWindow(ViewType::FixClothes);
}

}  // namespace

TourStep dressTour() {
    return {"dress", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
