/*
 * Visits the activity pages of two games with the same three routines, driven by a table of window
 * ids and launchers. For each game the page is opened first and stays open while its rankings and
 * reward track are visited, and is left at the end, before the next game starts. Each routine
 * opens a window, waits until its data has arrived, logs its text and leaves it. The routines
 * return no value, so failures travel through the context, and the loop tests it after each visit.
 */
#include "app/tour/MinigamePagesTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/pages/ActivityMainPage.h"
#include "game/minigames/pages/RankListScreen.h"
#include "game/minigames/pages/RankRewardScreen.h"
#include "game/minigames/pages/RewardTrackScreen.h"
#include "game/minigames/pages/SpecialRewardDialog.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

constexpr double kWaitSeconds = 5;
// Indexed by the page's status as a number, so the order must follow that enumeration and the
// status must lie between 0 and 2.
constexpr const char* kStatus[] = {"waiting", "open", "reward period"};

// Ties a game's four window ids to the functions that open them. The list's launcher takes an
// extra number, which chooses the ranking to show.
struct Game {
    const char* name;
    ViewType page, rank, list, track;
    void (*openPage)(UIMgr&);
    void (*openRank)(UIMgr&);
    void (*openList)(UIMgr&, int32_t);
    void (*openTrack)(UIMgr&);
};

// The order matters: the first entry is the one whose reward run() claims.
constexpr Game kGames[] = {
    {"brick", ViewType::PetOfParadise, ViewType::PetParadiseRank, ViewType::PetParadiseRankList,
     ViewType::PetParadiseActiveReward, &vell::ui::showPetOfParadiseView, &vell::ui::showPetParadiseRankView,
     &vell::ui::showPetParadiseRankListView, &vell::ui::showPetParadiseActiveRewardView},
    {"merge", ViewType::MergeMain, ViewType::MergeRank, ViewType::MergeRankList, ViewType::MergeActiveReward,
     &vell::ui::showMergeActiveMainView, &vell::ui::showMergeRankView, &vell::ui::showMergeRankListView,
     &vell::ui::showMergeActiveRewardView},
};

// The page: status, countdown and top ranks; the special reward it brought up, read and closed.
rt::Routine visitPage(TourContext& ctx, const Game& game) {
    auto* ui = UIMgr::getInstance();
    game.openPage(*ui);
    bool met = false;
    const ViewType id = game.page;
    // The page opens before its data, so three things are awaited: the model, at least one ranked
    // entry, and the special reward window. Without the last one the page could be read and left
    // before the reward came up.
    std::function<bool()> loaded = [id] {
        auto* page = shown<ActivityMainView>(id);
        return page && page->model() && !page->model()->rankList.empty() && shown(ViewType::PetSpecialReward);
    };
    co_await TourContext::waitFor(loaded, kWaitSeconds, met);
    auto* page = shown<ActivityMainView>(id);
    if (!met || !page) {
        ctx.fail(std::string("the ") + game.name + " page did not load with its special reward");
        co_return;
    }
    // The model can be read without a test here because the condition that was just met required
    // it.
    ctx.say(std::string(game.name) + " page (" + kStatus[static_cast<int>(page->model()->status)] +
            " in its data): \"" + textOf(page->gui()) + "\"");
    auto* special = shown<PetSpecialRewardView>(ViewType::PetSpecialReward);
    if (!special) co_return;
    ctx.say(std::string(game.name) + " special reward: \"" + textOf(special->gui()) + "\"");
    co_await ctx.leave(*special);
    // Waits until the reward has really gone, so that the ranking windows are not opened while it
    // is still shown.
    std::function<bool()> closed = [] { return !shown(ViewType::PetSpecialReward); };
    co_await TourContext::waitFor(closed, kWaitSeconds, met);
    if (!met) ctx.fail("the special reward stayed open");
}

// The rank rewards and the full ranking list of the single ranking.
rt::Routine visitRanking(TourContext& ctx, const Game& game) {
    auto* ui = UIMgr::getInstance();
    game.openRank(*ui);
    RankRewardView* rank = nullptr;
    co_await openedWindow(ctx, game.rank, "rank rewards", rank);
    if (!rank) co_return;
    bool met = false;
    const ViewType id = game.rank;
    // A rank number of 0 is taken as "no answer yet"; the window itself is already open at this
    // point.
    std::function<bool()> answered = [id] {
        auto* w = shown<RankRewardView>(id);
        return w && w->contextData->rankNum != 0;
    };
    co_await TourContext::waitFor(answered, kWaitSeconds, met);
    // Looked up again, since the window may have closed during the wait.
    rank = shown<RankRewardView>(id);
    if (!met || !rank) {
        ctx.fail(std::string("the ") + game.name + " ranking did not answer");
        co_return;
    }
    ctx.say(std::string(game.name) + " rank rewards: \"" + textOf(rank->gui()) + "\"");
    game.openList(*ui, minipages::ConditionType::Single_Rank);
    RankListView* list = nullptr;
    co_await openedWindow(ctx, game.list, "ranking list", list);
    if (!list) co_return;
    const ViewType listId = game.list;
    // The list window can be shown while still empty, so its rows have a wait of their own before
    // the text is read.
    std::function<bool()> rows = [listId] {
        auto* w = shown<RankListView>(listId);
        return w && !w->contextData->RankList.empty();
    };
    co_await TourContext::waitFor(rows, kWaitSeconds, met);
    list = shown<RankListView>(listId);
    if (!met || !list) {
        ctx.fail(std::string("the ") + game.name + " ranking list stayed empty");
        co_return;
    }
    ctx.say(std::string(game.name) + " ranking: \"" + textOf(list->gui()) + "\"");
    co_await ctx.leave(*list);
    // Going back brings the rank rewards up again once the list has gone: they are closed then, so
    // that they lie over nothing that follows.
    std::function<bool()> back = [id, listId] { return !shown(listId) && shown(id); };
    // The outcome is not tested: if the rank rewards do not come back within the limit, there is
    // nothing to leave and the next wait is met at once.
    co_await TourContext::waitFor(back, 3, met);
    if (auto* again = shown<RankRewardView>(id)) co_await ctx.leave(*again);
    std::function<bool()> gone = [id] { return !shown(id); };
    co_await TourContext::waitFor(gone, kWaitSeconds, met);
    if (!met) ctx.fail(std::string("the ") + game.name + " rank rewards stayed open");
}

// The reward track; the brick game's first threshold is claimed and seen claimed in the record.
rt::Routine visitTrack(TourContext& ctx, const Game& game, bool claim) {
    auto* ui = UIMgr::getInstance();
    game.openTrack(*ui);
    RewardTrackView* track = nullptr;
    co_await openedWindow(ctx, game.track, "reward track", track);
    if (!track || !track->model()) co_return;
    ctx.say(std::string(game.name) + " reward track: \"" + textOf(track->gui()) + "\"");
    if (claim) {
        // Calls the window's handler directly, without a tap. The reward pop-up it leads to is
        // read before the track is looked at again.
        track->onClickGet(1);
        co_await readReward(ctx, std::string(game.name) + " reward claimed: ");
        bool met = false;
        const ViewType id = game.track;
        // A normalStatus of 2 on the first entry is taken as claimed. The empty test has to come
        // before front(), which needs at least one entry.
        std::function<bool()> claimed = [id] {
            auto* w = shown<RewardTrackView>(id);
            return w && w->model() && !w->model()->selectedRewardList.empty() &&
                   w->model()->selectedRewardList.front().normalStatus == 2;
        };
        co_await TourContext::waitFor(claimed, kWaitSeconds, met);
        if (!met) {
            ctx.fail("the claimed reward did not show as claimed");
            co_return;
        }
        ctx.say(std::string(game.name) + " record ActivityMSG" + std::to_string(track->model()->activityID) +
                ": threshold " + track->model()->selectedRewardList.front().score + " claimed");
    }
    // Fetched again because the claim may have suspended the routine; a track that has gone is not
    // left a second time.
    if (auto* again = shown<RewardTrackView>(game.track)) co_await ctx.leave(*again);
}

rt::Routine run(TourContext& ctx) {
    if (!UIMgr::getInstance()) {
        ctx.fail("no window manager");
        co_return;
    }
    // Iterates by reference, which the address comparison below depends on: the address of a copy
    // would never equal that of the first entry.
    for (const auto& game : kGames) {
        co_await visitPage(ctx, game);
        if (ctx.failure) co_return;
        co_await visitRanking(ctx, game);
        if (ctx.failure) co_return;
        // True for the first table entry alone, so the brick game's reward is claimed and the
        // merge game's track is just read.
        co_await visitTrack(ctx, game, &game == &kGames[0]);
        if (ctx.failure) co_return;
        // The page has been open since visitPage and is left here, before the next game opens its
        // own.
        if (auto* page = shown<ActivityMainView>(game.page)) co_await ctx.leave(*page);
    }
}

}  // namespace

TourStep minigamePagesTour() {
    return {"minigame-pages", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
