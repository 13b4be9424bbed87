/*
 * Takes the pets through a chain: one is adopted with a card, two equal ones are merged by
 * dragging, and a rare one is starred up in its own room. Each link depends on the one before, and
 * a shared done flag tells run() whether to go on. The checks compare two sources, the pet and bag
 * data on one side and the figures in the room on the other, because a change can reach them at
 * different times. However far the chain gets after the pet room has opened, run() then leaves the
 * rooms, the rare one first.
 */
#include "app/tour/PetsTour.h"

#include <string>
#include <vector>

#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/heroes/HeroesLaunchers.h"
#include "game/heroes/PetCottageViews.h"
#include "game/heroes/PetDialogViews.h"
#include "game/heroes/PetStarUpGradeView.h"
#include "model/BagDataMgr.h"
#include "model/PetDataMgr.h"
#include "ui/framework/EffectMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// The pet number that adopt() expects from a card and that merge() looks for in pairs.
constexpr std::int32_t kCardPet = 2501;
// The pet number that merging two of the above must give.
constexpr std::int32_t kMergedPet = 2502;
// The id of one single pet, compared with petId; the two constants above are pet numbers, which
// several pets can share.
constexpr std::int64_t kRarePet = 250011;

// Counts the pets with this number in the pet data, not the figures in the room. Without pet data
// the result is 0.
int freePets(std::int32_t petNo) {
    auto* pets = PetDataMgr::getInstance();
    int n = 0;
    if (pets)
        for (const auto& pet : pets->getData(PetType::All))
            if (pet->data.petno() == petNo) ++n;
    return n;
}

// Gives -1 when the data or the pet is missing, which cannot be mistaken for the star of 1 that
// the star-up waits for.
int rareStar() {
    auto* pets = PetDataMgr::getInstance();
    const auto pet = pets ? pets->getData(kRarePet) : nullptr;
    return pet ? pet->data.star() : -1;
}

// A template because both the pet room and the rare room are passed in; it needs an itemList of
// weak references to figures. Figures that have gone or have no slot are left out, and an empty
// result reads "none". Positions and sizes are cut to whole numbers, so an x of 10.9 is written as
// 10.
template <class View>
std::string figures(const View& room) {
    std::string line;
    for (const auto& weak : room.itemList) {
        const auto* figure = weak.get();
        const auto slot = figure ? PetCottageUIView::slotOf(*figure) : nullptr;
        if (!slot) continue;
        const auto* row = PetDataMgr::getConfig(static_cast<std::int32_t>(slot->petData.petNo));
        line += (line.empty() ? "" : ", ") + (row ? vellGameData::realName(*row) : std::string("?")) +
                " star " + std::to_string(slot->petData.star) + " at (" + std::to_string(int(figure->x())) +
                "," + std::to_string(int(figure->y())) + ") " + std::to_string(int(figure->width())) + "x" +
                std::to_string(int(figure->height()));
    }
    return "in the room's data " + (line.empty() ? std::string("none") : line);
}

// Success is reported through done, since the coroutine returns no value. It is cleared first and
// set on the last line, so each early exit leaves it false.
rt::Routine adopt(TourContext& ctx, PetCottageUIView& room, bool& done) {
    done = false;
    // Both counts are taken before the tap, because the wait below judges the adoption by their
    // change.
    const int before = freePets(kCardPet);
    const auto cards = BagDataMgr::getItemNums(6052);
    auto* ui = room.getUI<Bnd::pet::UIPetHomeViewUI>();
    if (!ui->btn_get || !ctx.tap(*ui->btn_get)) {
        ctx.fail("the adopt button takes no tap");
        co_return;
    }
    bool met = false;
    // The condition is polled while the routine is suspended, and the room may go in that time; a
    // weak reference lets it notice this.
    engine::runtime::Weak<PetCottageUIView> weak(&room);
    // The bag push that takes the card may come after the pet: wait for both.
    std::function<bool()> adopted = [before, cards, weak] {
        // With one such pet and three cards before, this asks for exactly two pets and fewer than
        // three cards. The room is tested first, as the loop below reads through it.
        if (!weak || freePets(kCardPet) != before + 1 || BagDataMgr::getItemNums(6052) >= cards) return false;
        int shownCards = 0;
        for (const auto& f : weak->itemList) {
            const auto slot = f ? PetCottageUIView::slotOf(*f.get()) : nullptr;
            if (slot && slot->petData.petNo == kCardPet) ++shownCards;
        }
        // The data alone is not enough: the new pet must also stand in the room as a figure,
        // because merge() drags figures.
        return shownCards == before + 1;
    };
    co_await TourContext::waitFor(adopted, kWaitSeconds, met);
    if (!met) {
        ctx.fail("no adopted pet appeared in the room");
        co_return;
    }
    ctx.say("adopted with a card (" + std::to_string(cards) + " -> " +
            std::to_string(BagDataMgr::getItemNums(6052)) + " cards): " + figures(room));
    done = true;
}

rt::Routine merge(TourContext& ctx, PetCottageUIView& room, bool& done) {
    done = false;
    // Plain pointers are enough here: they are collected and used with no suspension in between.
    std::vector<PetCottageUIView::Figure*> equal;
    for (const auto& weak : room.itemList) {
        auto* figure = weak.get();
        const auto slot = figure ? PetCottageUIView::slotOf(*figure) : nullptr;
        if (slot && slot->petData.petNo == kCardPet) equal.push_back(figure);
    }
    // The first pair whose dragged pet a finger can take.
    bool dragged = false;
    std::string missed;
    // Tries each ordered pair, since it matters which of the two is dragged: a covered pet may be
    // out of reach while its partner is not. Three figures give up to six tries, and both loops
    // stop at the first that succeeds.
    for (std::size_t a = 0; a < equal.size() && !dragged; ++a)
        for (std::size_t b = 0; b < equal.size() && !dragged; ++b) {
            if (a == b) continue;
            // Both centres are converted to root coordinates, so that their difference is the path
            // of the finger: from (100, 200) to (160, 180) it moves by (60, -20).
            const auto from = equal[a]->localToRoot({equal[a]->width() / 2, equal[a]->height() / 2});
            const auto to = equal[b]->localToRoot({equal[b]->width() / 2, equal[b]->height() / 2});
            const auto swiped = engine::ui::probe::swipe(*equal[a], {to.x - from.x, to.y - from.y});
            // Says that the finger reached the dragged pet, not that the two merged; the wait
            // below decides that.
            dragged = swiped.reached;
            if (!dragged) missed += (missed.empty() ? "" : "; ") + swiped.fault;
        }
    if (!dragged) {
        // With fewer than two equal pets no swipe is tried and no fault is collected, hence the
        // separate wording.
        ctx.fail("no pet could be dragged onto an equal one: " +
                 (missed.empty() ? "fewer than two" : missed));
        co_return;
    }
    bool met = false;
    // Asks for exactly one pet of the merged number, so the tour must start with none of them. The
    // pop-up is part of the condition because it is closed next.
    std::function<bool()> merged = [] { return freePets(kMergedPet) == 1 && shown(ViewType::GetNewPet); };
    co_await TourContext::waitFor(merged, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the merge gave no pet of the next level; " + figures(room));
        co_return;
    }
    ctx.say("merged two equal pets by drag: new pet pop-up shown; room " + figures(room));
    if (auto* popUp = shown<GetNewPetUIView>(ViewType::GetNewPet)) {
        auto* ui = popUp->getUI<Bnd::pet::UIGetPetRewardUI>();
        co_await ctx.leave(*popUp, ui ? ui->btn_ok : nullptr);
    }
    // Ties success to the pop-up having gone, so that the star-up does not begin beneath it.
    done = !shown(ViewType::GetNewPet);
}

// Goes from the pet room into the rare room, taps one pet there, stars it up in its window and
// returns to the rare room, which it leaves open for run() to close.
rt::Routine starUp(TourContext& ctx, PetCottageUIView& room, bool& done) {
    done = false;
    auto* home = room.getUI<Bnd::pet::UIPetHomeViewUI>();
    if (!home->btn_look || !ctx.tap(*home->btn_look)) {
        ctx.fail("the rare room button takes no tap");
        co_return;
    }
    RarePetCottageUIView* rare = nullptr;
    co_await openedWindow(ctx, ViewType::RarePet, "rare pet room", rare);
    if (!rare) co_return;
    ctx.say("rare pet room: " + figures(*rare));
    PetCottageUIView::Figure* target = nullptr;
    for (const auto& weak : rare->itemList) {
        const auto slot = weak ? PetCottageUIView::slotOf(*weak.get()) : nullptr;
        // Matched by the pet's id, because the star check afterwards follows this same pet. If it
        // is not in the room, target stays null and the tap is not tried.
        if (slot && slot->petData.petId == kRarePet) target = weak.get();
    }
    if (!target || !ctx.tap(*target)) {
        ctx.fail("the rare pet takes no tap");
        co_return;
    }
    PetStarUpGradeView* window = nullptr;
    co_await openedWindow(ctx, ViewType::PetStarUpGrade, "pet star-up window", window);
    if (!window) co_return;
    { ctx.say("pet star-up: \"" + textOf(window->gui()) + "\""); }
    auto* ui = window->getUI<Bnd::pet::UIPetStarUpGradeView>();
    if (!ui->btn_upStar || !ctx.tap(*ui->btn_upStar)) {
        ctx.fail("the star-up button takes no tap");
        co_return;
    }
    bool met = false;
    // The star in the data and the effect must be there in the same poll. The star has to be
    // exactly 1, so the pet must begin below that.
    std::function<bool()> starred = [] {
        return rareStar() == 1 && vell::ui::EffectMgr::getEffect(vell::ui::EffectType::PetUpStar);
    };
    co_await TourContext::waitFor(starred, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the rare pet did not star up with its effect");
        co_return;
    }
    ctx.say("starred up with the star effect: the window reads \"" + textOf(window->gui()) + "\"");
    if (!ui->btn_close || !ctx.tap(*ui->btn_close)) {
        ctx.fail("the star-up window does not close");
        co_return;
    }
    // Checks the star held by the figure's slot, which is the room's side, whereas rareStar()
    // reads the pet data. The star-up window must have closed as well.
    std::function<bool()> refreshed = [] {
        auto* w = shown<RarePetCottageUIView>(ViewType::RarePet);
        if (!w || shown(ViewType::PetStarUpGrade)) return false;
        for (const auto& weak : w->itemList) {
            const auto slot = weak ? PetCottageUIView::slotOf(*weak.get()) : nullptr;
            if (slot && slot->petData.petId == kRarePet && slot->petData.star == 1) return true;
        }
        return false;
    };
    co_await TourContext::waitFor(refreshed, kWaitSeconds, met);
    if (!met) {
        ctx.fail("the rare room did not refresh after the star-up");
        co_return;
    }
    ctx.say("rare pet room after the star-up: " + figures(*shown<RarePetCottageUIView>(ViewType::RarePet)));
    done = true;
}

rt::Routine run(TourContext& ctx) {
    auto* windows = UIMgr::getInstance();
    if (!windows) {
        ctx.fail("no window manager");
        co_return;
    }
    showPetCottage(*windows, true);
    PetCottageUIView* room = nullptr;
    co_await openedWindow(ctx, ViewType::Pet, "pet room", room);
    if (!room) co_return;
    auto* roomUi = room->getUI<Bnd::pet::UIPetHomeViewUI>();
    ctx.say("pet room: " + textOf(roomUi ? roomUi->txt_title : nullptr) + ", cards " +
            textOf(roomUi ? roomUi->CardNumTitleMC : nullptr) + "; " + figures(*room));
    bool done = false;
    co_await adopt(ctx, *room, done);
    // Each step runs when the one before it has succeeded; merge() needs the figure that adopt()
    // added. The steps report their own failures, so nothing is added here.
    if (done) co_await merge(ctx, *room, done);
    if (done) co_await starUp(ctx, *room, done);
    // Back from the rare room to the pet room, and from there out of both.
    bool met = false;
    // Runs after a failed step too. If the rare room was never opened, nothing is left here and
    // the wait below is met at once.
    if (auto* rare = shown<RarePetCottageUIView>(ViewType::RarePet)) co_await ctx.leave(*rare);
    std::function<bool()> inRoom = [] { return !shown(ViewType::RarePet); };
    co_await TourContext::waitFor(inRoom, kWaitSeconds, met);
    if (auto* back = shown<PetCottageUIView>(ViewType::Pet)) co_await ctx.leave(*back);
    // Tests both rooms again, so a rare room that did not close in the first wait is reported here
    // too.
    std::function<bool()> left = [] { return !shown(ViewType::Pet) && !shown(ViewType::RarePet); };
    co_await TourContext::waitFor(left, kWaitSeconds, met);
    if (!met) ctx.fail("the pet rooms did not close");
}

}  // namespace

TourStep petsTour() {
    return {"pets", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
