/*
 * Walks from the hero list to a hero's info window and back, then opens the dispatch window and
 * sends a hero to a shop. The sort tabs are checked straight after each tap, while window
 * openings, level-ups and the dispatch are waited for with a time limit. Windows are looked up
 * again after waits, because a pointer from before may no longer be the window on show. Level and
 * shop changes are confirmed in the data models, not in the drawn texts.
 */
#include "app/tour/HeroWindowsTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "content/tables/HeroRows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroDispatchView.h"
#include "game/heroes/HeroInfoView.h"
#include "game/heroes/HeroUIView.h"
#include "game/heroes/HeroesLaunchers.h"
#include "model/BuildeDataMgr.h"
#include "model/HeroDataMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
constexpr std::int32_t kShop = 1002;

// The window of the type once it is shown and set up.
template <class T>
T* ready(ViewType type) {
    // Being shown is not enough: while isfirstInit is set the window has not finished its setup,
    // and its widgets and lists may not be there to read.
    auto* ui = UIMgr::getInstance();
    auto* w = ui ? ui->GetGameWindow<T>(type) : nullptr;
    return w && w->isShown && !w->isfirstInit ? w : nullptr;
}

// The cards' texts as drawn: the text list that lies over the cards.
std::string cardsLine(const HeroUIView& list) {
    auto* view = list.getUI<Bnd::game::UIHeroViewUI>();
    return drawnRowsLine(view ? view->list_txt : nullptr);
}

// Gives 0 when the hero is not found, so a hero that vanishes during a wait can never look like a
// rise in level.
std::int32_t levelOf(std::int32_t heroId) {
    auto* heroes = HeroDataMgr::getInstance();
    auto hero = heroes ? heroes->getHeroById(heroId) : nullptr;
    return hero ? hero->data.level() : 0;
}

// What the window's name and basic tab draw.
std::string basicLine(const HeroInfoView& window) {
    auto* ui = window.getUI<Bnd::game::UIHeroInfoViewUI>();
    return ui ? "\"" + textOf(ui->txt_name) + "\", basic tab \"" + textOf(ui->mc_default) + "\""
              : "no window";
}

// Chooses the one-level or ten-level mode, taps the level-up button and waits for the hero's level
// to rise. The mode must be settled before the tap, because one button serves both modes. The
// caller learns of success through done.
rt::Routine levelUp(TourContext& ctx, HeroInfoView& window, bool ten, bool& done) {
    done = false;
    auto* ui = window.getUI<Bnd::game::UIHeroInfoViewUI>();
    if (!ui || !ui->mc_default || !ui->mc_default->btn_upGrade || !ui->mc_default->cUpGradeModel) {
        ctx.fail("the info window has no level-up button");
        co_return;
    }
    // The mode switch shows the mode it turns to; hidden, its mode is already chosen.
    auto* panel = ui->mc_default;
    auto* toMode = ten ? panel->btn_tenlevel : panel->getChild("btn_onelevel");
    if (!toMode) {
        ctx.fail("the info window has no one-level / ten-level switch");
        co_return;
    }
    if (toMode->displayed() && !ctx.tap(*toMode)) co_return;
    // Index 1 is the ten-level mode and 0 the one-level mode. This holds the switch to its result
    // whether it was tapped or already stood right.
    if (panel->cUpGradeModel->selectedIndex() != (ten ? 1 : 0)) {
        ctx.fail(std::string("the switch did not choose ") + (ten ? "ten levels" : "one level"));
        co_return;
    }
    const std::int32_t id = window.contextData->heroId;
    // Read before the button is tapped, so the wait has the old level to compare with even if the
    // new one arrives at once.
    const std::int32_t before = levelOf(id);
    ctx.say("before: " + basicLine(window));
    ctx.tap(*ui->mc_default->btn_upGrade);
    bool met = false;
    // Asks for a rise and not for an exact step: from level 5, both 6 and 15 satisfy it. The id is
    // captured by value, so the check does not depend on the window staying open.
    std::function<bool()> levelled = [id, before] { return levelOf(id) > before; };
    co_await TourContext::waitFor(levelled, kWaitSeconds, met);
    if (!met) {
        ctx.fail(std::string("the hero did not level up ") + (ten ? "ten levels" : "once"));
        co_return;
    }
    ctx.say(std::string(ten ? "ten levels" : "one level") + ": the hero data's level went " +
            std::to_string(before) + " -> " + std::to_string(levelOf(id)) + "; now " + basicLine(window));
    done = true;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    bool met = false;
    showHeroList(*ui);
    std::function<bool()> listShown = [] { return ready<HeroUIView>(ViewType::Hero) != nullptr; };
    co_await TourContext::waitFor(listShown, kWaitSeconds, met);
    auto* list = ready<HeroUIView>(ViewType::Hero);
    if (!met || !list || !list->cells) {
        ctx.fail("the hero list did not open");
        co_return;
    }
    auto* view = list->getUI<Bnd::game::UIHeroViewUI>();
    if (!view || !view->cType || !view->list_card2) {
        ctx.fail("the hero list has no sort tabs or cards");
        co_return;
    }
    ctx.say("hero list: " + textOf(view->txt_num) + " heroes");
    // Listed in the order of the sort type's values, since the loop compares its index with
    // sortType. Index 2 taps "btn_tab3", expects sort type 2 and is reported as "talent"; a new
    // order has to be added at the matching place.
    const char* orders[] = {"default", "level", "talent", "fashion"};
    for (int page = 0; page < 4; ++page) {
        auto* tab = view->getChild("btn_tab" + std::to_string(page + 1));
        if (!tab || !ctx.tap(*tab)) {
            ctx.fail(std::string("the ") + orders[page] + " tab cannot be pressed");
            co_return;
        }
        // Checked with no wait in between, so the tab's handler must change the order and refill
        // the cells within the tap itself.
        if (static_cast<int>(list->contextData->sortType) != page || list->cells->empty()) {
            ctx.fail(std::string("the ") + orders[page] + " order did not rebuild the list");
            co_return;
        }
        ctx.say(std::string("by ") + orders[page] + ": " + cardsLine(*list));
    }
    // Tapped a second time after the report, so that the full list is not what the first card is
    // picked from below.
    if (view->btn_showAll) {
        ctx.tap(*view->btn_showAll);
        ctx.say("with every hero: " + cardsLine(*list));
        ctx.tap(*view->btn_showAll);
    }
    // The loop ended on the fashion order; this returns to the default one, which makes the front
    // cell below the first hero of that order.
    if (auto* tab = view->getChild("btn_tab1"); !tab || !ctx.tap(*tab)) {
        ctx.fail("the default order tab cannot be pressed");
        co_return;
    }
    // The cells are known to hold something after the checks in the loop, and front needs that.
    // The card's button is registered under "hero" and the id, so id 2401 is found as "hero2401".
    const auto& first = list->cells->front();
    auto* card = list->getButton("hero" + std::to_string(first.id));
    if (!card || !ctx.tap(*card)) {
        ctx.fail("the first hero card takes no tap");
        co_return;
    }
    std::function<bool()> infoShown = [] { return ready<HeroInfoView>(ViewType::HeroInfo) != nullptr; };
    co_await TourContext::waitFor(infoShown, kWaitSeconds, met);
    auto* info = ready<HeroInfoView>(ViewType::HeroInfo);
    if (!met || !info || !info->contextData) {
        ctx.fail("the hero's info window did not open");
        co_return;
    }
    ctx.say("info window of \"" + textOf(info->getUI<Bnd::game::UIHeroInfoViewUI>()->txt_name) + "\", " +
            std::to_string(info->contextData->heroIds.size()) + " heroes in its data to step through");
    bool done = false;
    // One level first, then ten on the same hero, so the second call also tests turning the switch
    // over.
    co_await levelUp(ctx, *info, false, done);
    if (!done) co_return;
    co_await levelUp(ctx, *info, true, done);
    if (!done) co_return;
    // Back to the list, and from it to the street.
    if (!(info = ready<HeroInfoView>(ViewType::HeroInfo))) {
        ctx.fail("the hero's info window closed before its back button was tapped");
        co_return;
    }
    co_await ctx.leave(*info);
    // The leave routine has no result flag, so a failure is read from the context; going on after
    // one would look for windows that never changed.
    if (ctx.failure) co_return;
    if (!(list = ready<HeroUIView>(ViewType::Hero))) {
        ctx.fail("leaving the hero's info window did not go back to the hero list");
        co_return;
    }
    co_await ctx.leave(*list);
    if (ctx.failure) co_return;

    showHeroDispatchView(*ui, kShop, 0, 0);
    std::function<bool()> dispatchShown = [] {
        return ready<HeroDispatchView>(ViewType::HeroDispatch) != nullptr;
    };
    co_await TourContext::waitFor(dispatchShown, kWaitSeconds, met);
    auto* dispatch = ready<HeroDispatchView>(ViewType::HeroDispatch);
    auto* dispatchUI = dispatch ? dispatch->getUI<Bnd::game::UIHeroDispatchViewUI>() : nullptr;
    if (!met || !dispatchUI || !dispatchUI->list_card || !dispatch->contextData) {
        ctx.fail("the dispatch window did not open");
        co_return;
    }
    const auto& candidates = dispatch->contextData->heroList;
    int chosen = -1;
    // Picks the first candidate that has no status, has a row in the hero table and is of hero
    // type 2. The test on chosen keeps later matches from replacing it.
    for (size_t i = 0; i < candidates.size(); ++i) {
        const auto& c = candidates[i];
        const auto* row = HeroDataMgr::getHeroDataT(c.id);
        if (chosen < 0 && c.type == HeroDispatchViewCxtData::StatusType::None && row && row->hero_type() == 2)
            chosen = static_cast<int>(i);
    }
    ctx.say("candidates for shop " + std::to_string(kShop) +
            " slot 1: " + drawnRowsLine(dispatchUI->list_txt));
    // Cards are named by their position among the candidates, so index 4 is the child "4". This
    // holds as long as the window draws them in the order of heroList.
    auto* chosenCard = chosen < 0 ? nullptr : dispatchUI->list_card->getChild(std::to_string(chosen));
    if (!chosenCard || !ctx.tap(*chosenCard)) {
        ctx.fail("no free hero to send");
        co_return;
    }
    // Copied before the wait: candidates refers to data of the dispatch window, which is expected
    // to close before the name is reported.
    const std::int32_t heroId = candidates[chosen].id;
    const std::string name = candidates[chosen].name;
    // Success needs the hero entered in this very shop and the dispatch window gone; sending
    // closes it, so no leave call follows.
    std::function<bool()> sent = [heroId] {
        auto* shops = BuildeDataMgr::getInstance();
        return shops && shops->getHeroEntryBuilde(heroId) == kShop &&
               ready<HeroDispatchView>(ViewType::HeroDispatch) == nullptr;
    };
    co_await TourContext::waitFor(sent, kWaitSeconds, met);
    if (!met) {
        ctx.fail(name + " did not arrive in the shop");
        co_return;
    }
    ctx.say("in the shop data " + name + " now works in shop " + std::to_string(kShop));
}

}  // namespace

TourStep heroWindowsTour() {
    return {"heroes-windows", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
