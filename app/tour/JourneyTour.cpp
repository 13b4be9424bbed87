/*
 * Plays the journey through its windows: it opens the map, makes one travel by tapping the button
 * and one quick travel by calling the map's data directly. After each action the coroutine waits
 * for the window that should follow, reads its texts and leaves it before going on. The strength
 * in the journey data is sampled before each travel and compared afterwards, which shows that the
 * travel reached the data and not just the windows. Window pointers are looked up through the
 * window's type and id after a wait.
 */
#include "app/tour/JourneyTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/apprentices/ApprenticeRewardsView.h"
#include "game/apprentices/ApprenticesLaunchers.h"
#include "game/apprentices/JourneyDataMgr.h"
#include "game/apprentices/JourneyEventView.h"
#include "game/apprentices/JourneyMainView.h"
#include "game/apprentices/QuickTravelRewardsView.h"
#include "ui/bindings/apprentice/apprenticeBindings.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Types without a case of their own, including values added later, read as "nothing happens".
std::string eventName(TravelEventType type) {
    switch (type) {
        case TravelEventType::HERO:
            return "a hero visits";
        case TravelEventType::NPC:
            return "an NPC";
        case TravelEventType::APPRENTICE:
            return "an apprentice";
        default:
            return "nothing happens";
    }
}

// Gives -1 when there is no journey data. Two such readings are equal, so a wait for a changed
// strength does not end on missing data alone.
std::int32_t strength() {
    auto* journey = JourneyDataMgr::getInstance();
    return journey ? journey->TData()._strength : -1;
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    if (!ui) {
        ctx.fail("no window manager");
        co_return;
    }
    showJourneyView(*ui);
    bool met = false;
    // The typed lookup yields null until the map is shown, which makes it usable as a polled
    // condition.
    std::function<bool()> mapOpen = [] { return shown<JourneyMainView>(ViewType::Jounrney) != nullptr; };
    co_await TourContext::waitFor(mapOpen, 3, met);
    if (!met) {
        ctx.fail("the travel map did not open");
        co_return;
    }
    auto* map = shown<JourneyMainView>(ViewType::Jounrney);
    auto* binding = map->getUI<Bnd::apprentice::UIJourneyMainUI>();
    // The order matters: com_mcItem is tested before its btn_travel is read through it. Once this
    // has passed, the log and the tap below can use the three parts directly.
    if (!binding || !binding->com_mcItem || !binding->com_fortune || !binding->com_mcItem->btn_travel) {
        ctx.fail("the travel map has no travel panel");
        co_return;
    }
    ctx.say("travel map: strength " + textOf(binding->com_mcItem->txt_strengthNum) + ", fortune " +
            textOf(binding->com_fortune->txt_fortuneNum));

    // One travel: the map scrolls to the building and the event window opens.
    const std::int32_t before = strength();
    if (!ctx.tap(*binding->com_mcItem->btn_travel)) {
        ctx.fail("the travel button cannot be pressed");
        co_return;
    }
    std::function<bool()> eventOpen = [] {
        return shown<JourneyEventView>(ViewType::JourneyEvent) != nullptr;
    };
    co_await TourContext::waitFor(eventOpen, 5, met);
    if (!met) {
        ctx.fail("the travel's event window did not open");
        co_return;
    }
    {
        auto* event = shown<JourneyEventView>(ViewType::JourneyEvent);
        // Puts the event type from the data next to the window's own text, so that the log shows
        // whether the two agree.
        ctx.say("travel: " + std::string(eventName(event->contextData->eventType)) +
                " (the travel data's event), the window reads \"" + textOf(event->gui()) + "\"");
    }
    // The strength may change later than the event window opens, so it has a wait of its own.
    // Running out of time here does not end the step: the strength is logged as it stands.
    std::function<bool()> spent = [before] { return strength() != before; };
    co_await TourContext::waitFor(spent, 2, met);
    ctx.say("strength left in the travel data: " + std::to_string(strength()));
    co_await ctx.leave(*shown<JourneyEventView>(ViewType::JourneyEvent));

    // One quick travel: the sum, then the apprentice met.
    const std::int32_t beforeQuick = strength();
    // The coroutine has been suspended since the map was last looked up, so it is fetched again
    // and tested for having closed.
    map = shown<JourneyMainView>(ViewType::Jounrney);
    if (!map) {
        ctx.fail("the travel map closed");
        co_return;
    }
    // Sent through the map's context data, without a button press; the window that opens is the
    // first sign of an answer.
    map->contextData->QuickTravekReq();
    std::function<bool()> sumOpen = [] {
        return shown<QuickTravelRewardsView>(ViewType::QuickTravel) != nullptr;
    };
    co_await TourContext::waitFor(sumOpen, 3, met);
    if (!met) {
        ctx.fail("the quick-travel window did not open");
        co_return;
    }
    auto* sum = shown<QuickTravelRewardsView>(ViewType::QuickTravel);
    ctx.say("quick travel: \"" + textOf(sum->gui()) + "\"");
    // The sum is left first, and the wait for the apprentice's window starts after that.
    co_await ctx.leave(*sum);
    std::function<bool()> apprenticeOpen = [] {
        return shown<ApprenticeRewardsView>(ViewType::ApprenticeRewards) != nullptr;
    };
    co_await TourContext::waitFor(apprenticeOpen, 3, met);
    if (!met) {
        ctx.fail("the apprentice met on the quick travel was not shown");
        co_return;
    }
    {
        auto* apprentice = shown<ApprenticeRewardsView>(ViewType::ApprenticeRewards);
        ctx.say("quick travel: \"" + textOf(apprentice->gui()) + "\"");
        // "Later": the apprentice met is not trained now.
        auto* meeting = apprentice->getUI<Bnd::apprentice::UIApprenticeRewardsUI>();
        // Stays null when the binding is missing, so one test covers both a missing binding and a
        // missing button.
        auto* later = meeting ? meeting->btn_zaishuo : nullptr;
        if (!later) {
            ctx.fail("the apprentice met offers no later button");
            co_return;
        }
        // The button is passed along so that the window is left through it and not by the default
        // way.
        co_await ctx.leave(*apprentice, later);
    }
    std::function<bool()> spentQuick = [beforeQuick] { return strength() != beforeQuick; };
    co_await TourContext::waitFor(spentQuick, 2, met);
    // Unlike the first travel, a strength that stays the same is a failure here.
    if (!met) {
        ctx.fail("no travel data came after the quick travel");
        co_return;
    }
    ctx.say("strength left in the travel data: " + std::to_string(strength()));
    // The assignment inside the condition is intended: it refreshes the pointer, and a map that
    // has already gone needs no leaving.
    if ((map = shown<JourneyMainView>(ViewType::Jounrney))) co_await ctx.leave(*map);
}

}  // namespace

TourStep journeyTour() {
    return {"journey", run};
}

}  // namespace app
