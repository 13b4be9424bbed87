// The seven-day login pop-up: the cards' states and the preview from the pushed state, the cards'
// icons by reward kind and where they are drawn, a claim and a refused claim, the other cards and
// the details button opening their reward's window, and the close callback.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/SevenDayLoginView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/activities/LoginPopupFixture.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/game/gameBindings.h"

namespace {

using vell::content::ResIconType;
using vell::content::ResMgr;
using vell::ui::ViewType;
using Model = SevenDayLoginViewCxtData;
using S = Model::RewardStatus;

// Drives the seven-day pop-up as a player and a server would. A test delivers a login state, opens
// the window through its launcher, presses cards or sends replies, then compares the model's items
// with what the cards draw. State enters by pushes and is read back two ways, so a model that is
// right under a card that is stale still fails. Days count from 1 in the pushes and the card
// names, while the model's items count from 0.
class SevenDayLoginTest : public popuptest::LoginPopupFixture {
  protected:
    // Gives the window half a second to open before looking it up. A window that exists but is
    // hidden counts as not open and comes back null, so callers assert on the result first.
    SevenDayLoginView* openSeven(std::function<void()> callback = nullptr) {
        showSevenDayLoginView(*ui, std::move(callback));
        runFor(0.5);
        auto* w = ui->GetGameWindow<SevenDayLoginView>(ViewType::SevenDay);
        return w && w->isShown ? w : nullptr;
    }
    // Keeps the order of the model's items, so entry 0 is day 1 and a whole week can be compared
    // with one list.
    static std::vector<S> statuses(const Model& m) {
        std::vector<S> out;
        for (const auto& card : m.sevenDayItems) out.push_back(card->status);
        return out;
    }
    // Finds a card by its button name, day 2 being "com_Day2". The result is null when the window
    // has no such button.
    static Bnd::activity::UIsevendayItem* card(SevenDayLoginView& w, int day) {
        auto* object = w.getButton("com_Day" + std::to_string(day));
        return object ? object->as<Bnd::activity::UIsevendayItem>() : nullptr;
    }
    // The marks of its state a card draws.
    static std::set<std::string> marks(Bnd::activity::UIsevendayItem& card) {
        // Only the listed marks that really draw are returned. Comparing the set for equality
        // therefore also proves that the marks of the other states are absent.
        return drawnparts::drawnOfThese(card,
                                        {"chosen", "claimable", "lockedVeil", "claimedVeil", "claimedTick"});
    }
    // The reward is filled in whatever the result code, so a refused reply carries one too. That
    // way the refusal test proves that the code decides, not a missing reward.
    void reply(int ret) {
        moraline::GetSevenLoginRewardResp resp;
        resp.set_ret(ret);
        auto* reward = resp.mutable_reward()->add_reward();
        reward->set_itemid(2);
        reward->set_value("100");
        deliver(ProtoColID::S_SEVEN_LOGIN_GET_REWARD, resp);
        runFor(0.5);
    }
};

// A day in the claimed list is AlreadyGet, any other day up to the login count is CanGet, and
// later days are CanNotGet. The preview takes the first day not yet claimed and stays on day 7
// when none is left.
TEST_F(SevenDayLoginTest, TheCardsAndThePreviewFollowTheSevenDayState) {
    const S G = S::CanGet, A = S::AlreadyGet, N = S::CanNotGet;
    struct Case {
        int loginDays;
        std::vector<int> claimed;
        std::vector<S> cards;
        const char* preview;
    };
    // With three login days and day 1 claimed, days 2 and 3 are open and the preview is row 2.
    // With only day 7 claimed out of seven, the preview goes back to row 1, so it follows the
    // first gap and not the latest day.
    const Case cases[] = {
        {3, {1}, {A, G, G, N, N, N, N}, "Row 2 Gold"},
        {7, {1, 2, 3, 4, 5, 6, 7}, {A, A, A, A, A, A, A}, "Row 7 Gold"},
        {7, {7}, {G, G, G, G, G, G, A}, "Row 1 Hero talent 0"},
    };
    for (const auto& c : cases) {
        moraline::SyncSevenLoginMsg push;
        push.set_logindays(c.loginDays);
        for (int d : c.claimed) push.add_rewarddays(d);
        deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, push);
        // The model is built after the push has been delivered, so it has to pick up the state
        // that is already there instead of waiting for a message.
        auto m = std::make_shared<Model>(nullptr);
        EXPECT_EQ(statuses(*m), c.cards) << c.loginDays << " days";
        EXPECT_EQ(m->curLabel, c.preview) << c.loginDays << " days";
        EXPECT_EQ(m->curDay, c.loginDays);
        // Selection depends on the status alone: each claimable card is selected, not just the one
        // for the current day, and claimed or locked cards are not.
        for (const auto& card : m->sevenDayItems)
            EXPECT_EQ(card->select,
                      card->status == G ? Model::RewardSelect::Sel : Model::RewardSelect::NotSel)
                << "day " << card->day;
        m->dispose();
    }
}

TEST_F(SevenDayLoginTest, EachCardDrawsItsStateClaimedClaimableOrLocked) {
    // The three sets share no mark, so a card that mixes two states, such as a tick over a
    // claimable frame, matches none of them.
    const std::set<std::string> claimed = {"claimedVeil", "claimedTick"}, open = {"chosen", "claimable"},
                                locked = {"lockedVeil"};
    struct Case {
        int loginDays;
        std::vector<int> claimedDays;
        std::vector<std::set<std::string>> cards;
    };
    const Case cases[] = {
        {3, {1}, {claimed, open, open, locked, locked, locked, locked}},
        {7, {7}, {open, open, open, open, open, open, claimed}},
    };
    for (const auto& c : cases) {
        moraline::SyncSevenLoginMsg push;
        push.set_logindays(c.loginDays);
        for (int d : c.claimedDays) push.add_rewarddays(d);
        deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, push);
        auto* w = openSeven();
        ASSERT_NE(w, nullptr);
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(marks(*card(*w, day)), c.cards[static_cast<std::size_t>(day - 1)])
                << c.loginDays << " days, day " << day;
        // Closed and left to finish before the next case, so that each case opens the window on
        // its own push.
        ui->closeWindow(ViewType::SevenDay);
        runFor(0.5);
    }
}

TEST_F(SevenDayLoginTest, EachCardShowsItsRewardByKindInItsHolder) {
    // One login day with nothing claimed leaves day 1 claimable and days 2 to 7 locked, which the
    // checks on the marks below rely on.
    pushSeven(1, {});
    auto* w = openSeven();
    ASSERT_NE(w, nullptr);
    const auto& m = *w->contextData;
    ASSERT_EQ(m.sevenDayItems.size(), 7u);
    EXPECT_EQ(m.txt_title, "Seven days");
    EXPECT_EQ(m.curLabel, "Row 1 Hero talent 0") << "the first row's preview, a hero's talent as {1}";
    EXPECT_EQ(m.curInfo, "Details");
    // Each row gives what the model must work out for one day: the kind, the icon path and the
    // name. The icon folder follows the kind, and the coat is found by a picture name where the
    // other rows use a number.
    struct Case {
        int day;
        Model::RewardType type;
        std::string icon;
        const char* name;
    };
    const Case cases[] = {
        {1, Model::RewardType::Item, ResMgr::getAssetsPath(ResIconType::ItemIcon, "2"), "Gold"},
        {2, Model::RewardType::Hero, ResMgr::getAssetsPath(ResIconType::Hero_Icon, "1003"), "Hero"},
        {3, Model::RewardType::Pet, ResMgr::getAssetsPath(ResIconType::PetImage, "3001"), "Pet"},
        {4, Model::RewardType::Apparel, ResMgr::getAssetsPath(ResIconType::ApparelIcon, "coat"), "Coat"},
        {5, Model::RewardType::Item, ResMgr::getAssetsPath(ResIconType::ItemIcon, "4004"), "Box"},
        {6, Model::RewardType::Item, ResMgr::getAssetsPath(ResIconType::ItemIcon, "9"), "Energy"},
    };
    for (const auto& c : cases) {
        const auto& item = *m.sevenDayItems[static_cast<std::size_t>(c.day - 1)];
        EXPECT_EQ(item.title, "Day" + std::to_string(c.day));
        EXPECT_EQ(item.type, c.type) << "day " << c.day;
        EXPECT_EQ(item.icon, c.icon) << "day " << c.day;
        EXPECT_EQ(item.rewardName, c.name);
        auto* view = card(*w, c.day);
        ASSERT_NE(view, nullptr);
        // No holder but the one of its kind draws (a picture the test lacks draws nothing); the first
        // day is claimable, the others still locked.
        const std::vector<std::string> holders = {"loader_item", "heroImg", "loader_pet", "clothImg"};
        // The holder names stand in the order of RewardType, whose values start at 1 here, so the
        // type less one picks the holder. The list of backing colours below is indexed the same
        // way, and a new kind has to be added to both.
        const auto drawnHolders = drawnparts::drawnOfThese(*view, holders);
        EXPECT_TRUE(drawnHolders.empty() ||
                    drawnHolders == std::set<std::string>{holders[static_cast<std::size_t>(c.type) - 1]})
            << "day " << c.day << ": " << ::testing::PrintToString(drawnHolders);
        const std::set<std::string> expected =
            c.day == 1 ? std::set<std::string>{"chosen", "claimable"} : std::set<std::string>{"lockedVeil"};
        EXPECT_EQ(marks(*view), expected) << "day " << c.day;
        // The icon stands on a backing of its kind's colour.
        const char* backings[] = {"#e9dcc8", "#d9ccf0", "#cce9d4", "#f2cfdc"};
        std::string backing;
        // Takes the colour from the card's drawn parts. If no kindBack draws, the string stays
        // empty and the comparison fails, so a missing backing is caught as well as a wrong one.
        for (const auto& e : engine::ui::probe::drawnOf(*view))
            if (e.path.ends_with("/kindBack") && e.color) backing = e.color->toString();
        EXPECT_EQ(backing, backings[static_cast<std::size_t>(c.type) - 1]) << "day " << c.day;
    }
    // Each kind in its own holder; a bag item (kind 5) is drawn as an item.
    auto loaded = [w](engine::ui::UiObject* holder) {
        auto* box = holder ? holder->as<engine::ui::Component>() : nullptr;
        auto* loader = box ? box->getChild("loader_img") : nullptr;
        // Reads the window's record of what was loaded into the holder, not the drawn picture, so
        // the check also works for pictures the test lacks.
        const auto* record = loader ? w->getResInfo(loader) : nullptr;
        return record ? record->url : std::string("<nothing loaded>");
    };
    EXPECT_EQ(loaded(card(*w, 1)->loader_item), m.sevenDayItems[0]->icon);
    EXPECT_EQ(loaded(card(*w, 2)->heroImg), m.sevenDayItems[1]->icon);
    EXPECT_EQ(loaded(card(*w, 3)->loader_pet), m.sevenDayItems[2]->icon);
    EXPECT_EQ(loaded(card(*w, 4)->clothImg), m.sevenDayItems[3]->icon);
    EXPECT_EQ(loaded(card(*w, 5)->loader_item), m.sevenDayItems[4]->icon);
    auto* view = w->getUI<Bnd::activity::UISevenDayLoginView>();
    EXPECT_EQ(engine::ui::probe::drawnText(*view->txt_des), "Row 1 Hero talent 0");
    EXPECT_EQ(engine::ui::probe::drawnText(*view->btn_detail->txt_detail), "Details");
    // The title stands in the middle of the panel's width, the caption in the middle of its button.
    const auto screen = engine::ui::probe::drawn();
    // Centres are compared instead of edges, so the widths may differ: a box at x 100 that is 40
    // wide has its middle at 120.
    const auto middle = [](const engine::ui::Rect& r) {
        return engine::ui::Vec2{r.x + r.width / 2, r.y + r.height / 2};
    };
    auto* panel = view->getChild("frame");
    ASSERT_NE(panel, nullptr);
    const auto title = middle(drawnlayout::drawnBox(*view->txt_title, screen));
    EXPECT_NEAR(title.x, middle(drawnlayout::drawnBox(*panel, screen)).x, 4);
    const auto caption = middle(drawnlayout::drawnBox(*view->btn_detail->txt_detail, screen));
    const auto button = middle(drawnlayout::drawnBox(*view->btn_detail, screen));
    EXPECT_NEAR(caption.x, button.x, 4);
    EXPECT_NEAR(caption.y, button.y, 6);
}

// A claimable hero prize is seen on its card, over the backing of its kind.
TEST_F(SevenDayLoginTest, AHeroPrizeIsSeenOverTheBackingOfItsKind) {
    // Day 2 is the hero prize. Two login days with day 1 claimed make it claimable, so no locked
    // veil lies over the picture.
    pushSeven(2, {1});
    auto* w = openSeven();
    ASSERT_NE(w, nullptr);
    auto* view = card(*w, 2);
    ASSERT_TRUE(view && view->heroImg);
    ASSERT_EQ(w->contextData->sevenDayItems[1]->type, Model::RewardType::Hero);
    EXPECT_EQ(marks(*view), (std::set<std::string>{"chosen", "claimable"}));
    const auto screen = engine::ui::probe::drawn();
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->heroImg, screen).empty());
    // Being drawn is not enough, since a backing drawn later could cover the picture. The holder
    // must also be what is seen at its own middle.
    EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*view->heroImg, screen))
        << drawnlayout::seenAtMiddleOf(*view->heroImg, screen);
}

// Follows one claim through a refusal, a grant and the push that settles it. The reply only
// decides whether the reward window opens; the card's status changes with the push.
TEST_F(SevenDayLoginTest, AClaimShowsTheRewardOnlyWhenTheServerGrantsIt) {
    pushSeven(2, {1});
    auto* w = openSeven();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*card(*w, 2)));
    auto sent = lastSent<moraline::GetSevenLoginRewardReq>(ProtoColID::S_SEVEN_LOGIN_GET_REWARD);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->day(), 2);
    reply(9);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetReward), nullptr) << "a refused claim shows no reward";
    // The refusal must leave the card claimable, so the same card is pressed again before the
    // granting reply is sent.
    ASSERT_TRUE(engine::ui::probe::press(*card(*w, 2)));
    reply(0);
    EXPECT_TRUE(isShown(ViewType::GetReward));
    EXPECT_EQ(w->contextData->sevenDayItems[1]->status, S::CanGet) << "the cards wait for the next push";
    EXPECT_EQ(marks(*card(*w, 2)), (std::set<std::string>{"chosen", "claimable"}));
    // Only now does the state list day 2 as claimed, and both the model and the drawn card have to
    // change in the open window.
    pushSeven(2, {1, 2});
    EXPECT_EQ(w->contextData->sevenDayItems[1]->status, S::AlreadyGet);
    EXPECT_EQ(marks(*card(*w, 2)), (std::set<std::string>{"claimedVeil", "claimedTick"}));
}

// Checks two separate things: a push that arrives while the window is hidden is caught up on when
// it is shown, and a push after that still reaches it.
TEST_F(SevenDayLoginTest, AWindowCoveredAndShownAgainStillFollowsTheState) {
    pushSeven(2, {});
    auto* w = openSeven();
    ASSERT_NE(w, nullptr);
    // A window that hides the others (here the street) covers the pop-up; it comes back later.
    ui->showMain();
    runFor(0.2);
    ASSERT_FALSE(w->isShown);
    // Delivered while the window is hidden but not closed. The same window object is used
    // throughout, so its model has to survive being covered.
    pushSeven(2, {1});
    ui->ShowWindow(ViewType::SevenDay);
    runFor(0.5);
    ASSERT_TRUE(w->isShown);
    EXPECT_EQ(w->contextData->sevenDayItems[0]->status, S::AlreadyGet) << "caught up when shown again";
    pushSeven(2, {1, 2});
    EXPECT_EQ(w->contextData->sevenDayItems[1]->status, S::AlreadyGet) << "and follows the next push";
    EXPECT_EQ(marks(*card(*w, 2)), (std::set<std::string>{"claimedVeil", "claimedTick"}));
}

TEST_F(SevenDayLoginTest, OtherCardsAndTheDetailsButtonOpenTheRewardsWindowAndSendNothing) {
    // Day 1 is claimed and the rest are locked, so no card can be claimed and a press on any of
    // them must lead to the reward's own window.
    pushSeven(1, {1});
    auto* w = openSeven();
    ASSERT_NE(w, nullptr);
    const auto claims = sentCount(ProtoColID::S_SEVEN_LOGIN_GET_REWARD);
    struct Case {
        int day;
        ViewType opens;
    };
    for (const auto& c : {Case{1, ViewType::ClothesItemDetail}, Case{2, ViewType::RewardGetNewHero},
                          Case{3, ViewType::PetDetail}, Case{5, ViewType::ClothesItemDetail}}) {
        ASSERT_TRUE(engine::ui::probe::press(*card(*w, c.day)));
        runFor(0.5);
        EXPECT_NE(ui->GetGameWindow(c.opens), nullptr) << "day " << c.day;
        // Day 5 opens the same kind of window as day 1. Without closing each one, the window left
        // from day 1 would satisfy the check for day 5.
        ui->closeWindow(c.opens);
        runFor(0.5);
    }
    EXPECT_EQ(sentCount(ProtoColID::S_SEVEN_LOGIN_GET_REWARD), claims);
    // The featured reward of row 2 (the preview after day 1 is claimed) is item 2: its suit window.
    ASSERT_TRUE(tap(*w, "btn_detail"));
    runFor(0.5);
    EXPECT_NE(ui->GetGameWindow(ViewType::ClothesSuit), nullptr);
}

TEST_F(SevenDayLoginTest, ClosingRunsTheCallbackOnceAndTheStreetsButtonOpensItWithoutOne) {
    pushSeven(1, {});
    int closed = 0;
    // Counts the calls, so a callback that is skipped and one that runs twice both fail the check
    // for exactly one.
    auto* w = openSeven([&closed] { ++closed; });
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::activity::UISevenDayLoginView>();
    ASSERT_TRUE(engine::ui::probe::press(*view->bg));
    runFor(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SevenDay), nullptr);
    // The street's seven-day button opens it with no callback: a window left in the queue stays.
    pushGiftPack();
    ui->showMain();
    runFor(1.2);
    // Replaces whatever the queue held with a single known entry. Closing the pop-up opened from
    // the street must neither show that window nor take it from the queue, which the last two
    // checks confirm.
    queue->windwos = {ViewType::GiftPackageEnter};
    auto* street = ui->GetGameWindowUI<Bnd::game::UIGame>(ViewType::Main);
    ASSERT_TRUE(street && street->btn_sevenDay && street->btn_sevenDay->visible());
    ASSERT_TRUE(engine::ui::probe::press(*street->btn_sevenDay));
    runFor(0.5);
    w = ui->GetGameWindow<SevenDayLoginView>(ViewType::SevenDay);
    ASSERT_TRUE(w && w->isShown);
    ASSERT_TRUE(engine::ui::probe::press(*w->getUI<Bnd::activity::UISevenDayLoginView>()->bg));
    runFor(0.5);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SevenDay), nullptr);
    EXPECT_FALSE(isShown(ViewType::GiftPackageEnter));
    EXPECT_EQ(queue->windwos.size(), 1u);
}

}  // namespace

namespace {

// Lays the sweep over the fixture above, so its tests can push seven-day states and then open the
// window through the sweep's branches.
class SevenDaySweepTest : public windowsweep::WindowSweep<SevenDayLoginTest> {};

// The seven-day dialog on its third day with the first claimed, and with every day claimed: no lookup
// into the package misses.
TEST_F(SevenDaySweepTest, TheDialogPartlyAndWhollyClaimedLooksUpNothingItsPackageLacks) {
    const windowsweep::Branch branches[] = {{ViewType::SevenDay, "the seven days", {}}};
    // Between them the two states show claimed, claimable and locked cards, a preview in mid-week
    // and the preview that stays on the last day.
    for (auto [days, claimed] :
         {std::pair{3, std::vector<int>{1}}, std::pair{7, std::vector<int>{1, 2, 3, 4, 5, 6, 7}}}) {
        moraline::SyncSevenLoginMsg push;
        push.set_logindays(days);
        for (int d : claimed) push.add_rewarddays(d);
        deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, push);
        openBranches(branches);
    }
    // Asked once, after both states have been opened.
    failOnWarnings();
}

}  // namespace
