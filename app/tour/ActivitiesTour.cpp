/*
 * Plays the activities step: it works out which login pop-ups are open, covered or still waiting,
 * reads and closes them in turn, and then goes on to the activity lists. loginPopups runs the loop
 * and hands each window to a routine that reads it and taps it shut, while the loop itself waits
 * until the window has gone. Trouble travels through ctx.failure, so callers test it after a
 * co_await before they go on. The gift-pack advert can also be read from inside sevenDay, which
 * tells the loop through the shared giftRead flag.
 */
#include "app/tour/ActivitiesTour.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/tour/ActivityListsTour.h"
#include "app/tour/TourWindows.h"
#include "engine/ui/Probe.h"
#include "game/activities/ActivityPopupMgr.h"
#include "game/activities/SevenDayLoginView.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/street/LoginAddGoldUIView.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/game/gameBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// Seconds of game time a pop-up gets to open, to close or to show its claim before the step fails.
constexpr double kWait = 5;
const ViewType kPopups[] = {ViewType::LoginAddGold, ViewType::SevenDay, ViewType::GiftPackageEnter};

// A type without a name of its own is told by its number, so an unexpected window in the queue can
// still be identified in the output.
std::string popupName(ViewType type) {
    switch (type) {
        case ViewType::LoginAddGold:
            return "offline gold";
        case ViewType::SevenDay:
            return "seven-day login";
        case ViewType::GiftPackageEnter:
            return "gift-pack advert";
        default:
            return "window " + std::to_string(static_cast<int>(type));
    }
}

// The switch has no default, so a compiler can warn when a status is added; the "?" after it
// serves a value outside the enumeration.
const char* statusName(SevenDayLoginViewCxtData::RewardStatus status) {
    switch (status) {
        case SevenDayLoginViewCxtData::RewardStatus::CanGet:
            return "claimable";
        case SevenDayLoginViewCxtData::RewardStatus::AlreadyGet:
            return "claimed";
        case SevenDayLoginViewCxtData::RewardStatus::CanNotGet:
            return "locked";
    }
    return "?";
}

// Each day's card as drawn, with its state in the window's data.
std::string cardsLine(const SevenDayLoginView& window) {
    // The buttons count from one and the data from zero, so days[0] belongs to com_Day1. Two days
    // give a line such as "A" (claimed), "B" (claimable), where A and B are the drawn texts.
    std::string line;
    const auto& days = window.contextData->sevenDayItems;
    for (std::size_t i = 0; i < days.size(); ++i)
        line += (line.empty() ? "" : ", ") + std::string("\"") +
                textOf(window.getButton("com_Day" + std::to_string(i + 1))) + "\" (" +
                statusName(days[i]->status) + ")";
    return line;
}

// The pop-up the queue has open, if any.
std::optional<ViewType> openPopup() {
    for (ViewType type : kPopups)
        if (shown(type)) return type;
    return std::nullopt;
}

// Reads the amount and taps OK, but does not wait for the window to close; loginPopups does that.
rt::Routine offlineGold(TourContext& ctx) {
    LoginAddGoldUIView* dialog = nullptr;
    co_await openedWindow(ctx, ViewType::LoginAddGold, "offline-gold window", dialog);
    if (!dialog) co_return;
    auto* view = dialog->getUI<Bnd::game::UILoginAddGoldUI>();
    if (!view || !view->btn_ok) {
        ctx.fail("the offline-gold window has no OK button");
        co_return;
    }
    ctx.say("offline gold: " + textOf(view->txt_money) + " while away");
    ctx.tap(*view->btn_ok);
}

// Has no button to look for: it taps the container of the window's origin panel to close the
// advert. Both callers, loginPopups and sevenDay, wait for the closing themselves.
rt::Routine giftPack(TourContext& ctx) {
    GiftPackageEnterView* window = nullptr;
    co_await openedWindow(ctx, ViewType::GiftPackageEnter, "gift-pack advert", window);
    if (!window) co_return;
    auto* ui = window->getUI<Bnd::welfare::UIGiftPackageEnterView>();
    ctx.say("gift-pack advert: " + textOf(ui ? ui->txt_title : nullptr) + ": " +
            drawnRowsLine(ui ? ui->list_reward : nullptr));
    ctx.tap(window->originPanel()->container());
}

// Claims the first claimable day, reads its reward and waits for the day to show as claimed.
rt::Routine sevenDay(TourContext& ctx, bool& giftRead) {
    // Stays null when the window did not open, and the routine then ends without a message of its
    // own.
    SevenDayLoginView* window = nullptr;
    co_await openedWindow(ctx, ViewType::SevenDay, "seven-day window", window);
    if (!window) co_return;
    auto model = window->contextData;
    ctx.say("seven-day login: " + cardsLine(*window));
    if (auto* view = window->getUI<Bnd::activity::UISevenDayLoginView>())
        ctx.say("seven-day preview: \"" + textOf(view->txt_des) + "\"");
    // Stops at the first claimable day, or at the size of the list when there is none. With
    // claimed, claimed, claimable the index ends at 2 and the button is com_Day3.
    std::size_t index = 0;
    while (index < model->sevenDayItems.size() &&
           model->sevenDayItems[index]->status != SevenDayLoginViewCxtData::RewardStatus::CanGet)
        ++index;
    if (index == model->sevenDayItems.size()) {
        ctx.fail("no seven-day reward to claim");
        co_return;
    }
    const auto card = model->sevenDayItems[index];
    auto* button = window->getButton("com_Day" + std::to_string(index + 1));
    // fail keeps the first reason, so one recorded inside tap stands, and this message counts when
    // the button is missing.
    if (!button || !ctx.tap(*button)) {
        ctx.fail("the card of day " + std::to_string(card->day) + " cannot be tapped");
        co_return;
    }
    ctx.say("the player claims day " + std::to_string(card->day));
    co_await readReward(ctx, "seven-day reward: ");
    if (ctx.failure) co_return;
    bool met = false;
    // Reads the status through card on each check, so it sees the change once the claim has
    // reached the window's data.
    std::function<bool()> claimed = [card] {
        return card->status == SevenDayLoginViewCxtData::RewardStatus::AlreadyGet;
    };
    co_await TourContext::waitFor(claimed, kWait, met);
    if (!met) {
        ctx.fail("day " + std::to_string(card->day) + " did not show as claimed");
        co_return;
    }
    ctx.say("seven-day login: " + cardsLine(*window));
    // The street may pop the next pop-up up over this one: the player closes that one first.
    if (shown(ViewType::GiftPackageEnter)) {
        ctx.say("the gift-pack advert popped up over the seven-day window; the player closes it first");
        co_await giftPack(ctx);
        if (ctx.failure) co_return;
        std::function<bool()> giftClosed = [] { return !shown(ViewType::GiftPackageEnter); };
        co_await TourContext::waitFor(giftClosed, kWait, met);
        if (!met) {
            ctx.fail("the gift-pack advert stayed open");
            co_return;
        }
        // Tells loginPopups that the advert has been dealt with; without it the loop would wait
        // for a window that has already closed.
        giftRead = true;
    }
    // The tap asks for a free spot because it has to reach the background itself, not something
    // drawn over it.
    auto* ui = window->getUI<Bnd::activity::UISevenDayLoginView>();
    if (!ui || !ui->bg || !ctx.tap(*ui->bg, engine::ui::probe::TapAt::FreeSpot))
        ctx.fail("the seven-day window cannot be closed");
}

// The login pop-ups: those open (a window an earlier step opened over one covers it; it shows again)
// and those queued, each read and closed, which opens the next.
rt::Routine loginPopups(TourContext& ctx) {
    auto* popups = ActivityPopupMgr::getInstance();
    auto* ui = UIMgr::getInstance();
    if (!popups || !ui) {
        ctx.fail("no login pop-up queue");
        co_return;
    }
    // queue holds the order of reading, and covered those of its windows that exist but are not
    // shown. Offline gold on screen with the other two still waiting gives offline gold first,
    // then the waiting ones in their own order.
    std::vector<ViewType> queue;
    std::vector<ViewType> covered;
    if (shown(ViewType::LoginAddGold)) queue.push_back(ViewType::LoginAddGold);
    for (ViewType type : {ViewType::SevenDay, ViewType::GiftPackageEnter}) {
        // A window can exist without being shown, so this finds the covered ones too, which a test
        // with shown alone would miss.
        if (!ui->GetGameWindow(type)) continue;
        queue.push_back(type);
        if (!shown(type)) covered.push_back(type);
    }
    // Copied, because the pop-up manager's own list has to be empty by the end of the loop.
    queue.insert(queue.end(), popups->windwos.begin(), popups->windwos.end());
    std::string names;
    for (ViewType type : queue) names += (names.empty() ? "" : ", ") + popupName(type);
    ctx.say("login pop-up queue: " + (names.empty() ? std::string("empty") : names));
    // The street asks for the next one when it comes into view; here it is on view already.
    if (!openPopup() && covered.empty()) popups->PopupOneWindow();
    bool claimed = false;
    bool giftRead = false;
    for (ViewType type : queue) {
        if (type == ViewType::GiftPackageEnter && giftRead) continue;
        // A covered one shows again in its turn, so that none lies over the one being read.
        if (std::find(covered.begin(), covered.end(), type) != covered.end()) {
            ctx.say("the " + popupName(type) +
                    " window was covered by an earlier step's windows; it shows again");
            ui->ShowWindow(type);
        }
        bool met = false;
        std::function<bool()> isOpen = [type] { return shown(type); };
        co_await TourContext::waitFor(isOpen, kWait, met);
        if (!met) {
            ctx.fail("the " + popupName(type) + " window did not pop up");
            co_return;
        }
        // A type without a branch here is neither read nor closed, so unless it closes by itself
        // the wait below ends the step as failed.
        if (type == ViewType::LoginAddGold) co_await offlineGold(ctx);
        if (type == ViewType::SevenDay) {
            co_await sevenDay(ctx, giftRead);
            claimed = true;
        }
        if (type == ViewType::GiftPackageEnter) co_await giftPack(ctx);
        if (ctx.failure) co_return;
        // The next window is awaited only after this one has gone, so a pop-up that stays open is
        // reported under its own name.
        std::function<bool()> isClosed = [type] { return !shown(type); };
        co_await TourContext::waitFor(isClosed, kWait, met);
        if (!met) {
            ctx.fail("the " + popupName(type) + " window stayed open");
            co_return;
        }
        ctx.say("the " + popupName(type) + " window closes");
    }
    // When both checks fail, the missing seven-day window is the reason reported, as the first one
    // counts.
    if (!claimed) ctx.fail("no seven-day window in the queue");
    if (!popups->windwos.empty()) ctx.fail("the login pop-up queue is not empty");
}

// The lists are opened only after the pop-ups succeeded, so no leftover pop-up lies over them.
rt::Routine run(TourContext& ctx) {
    co_await loginPopups(ctx);
    if (!ctx.failure) co_await activityLists(ctx);
}

}  // namespace

// The routine keeps a reference to ctx across its waits, so the context has to outlive it.
TourStep activitiesTour() {
    return {"activities", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
