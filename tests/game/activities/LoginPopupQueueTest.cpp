// The login pop-up queue: which windows a login queues (offline gold always, the seven-day window
// and the gift-pack advert only on the first login of a game day), the day turning at 19:00 UTC, the
// windows opening one after another on the street, and nothing opening while a guide plays.
#include <gtest/gtest.h>

#include <vector>

#include "game/activities/SevenDayLoginView.h"
#include "game/commerce/GiftPackPopups.h"
#include "game/street/LoginAddGoldUIView.h"
#include "game/street/StreetLaunchers.h"
#include "tests/game/activities/LoginPopupFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"

namespace {

using vell::ui::ViewType;
using Queue = std::vector<ViewType>;

// 2026-12-29 18:59 UTC and 19:01 UTC, 2026-12-30 18:59 UTC.
constexpr std::int64_t k1859 = 1798570740;
// Only 120 seconds after k1859, so the pair straddles the turn of the game day within one calendar
// day.
constexpr std::int64_t k1901 = 1798570860;
// A full 86400 seconds after k1859 but 23 hours 58 minutes after k1901, so it still belongs to the
// game day in which k1901 lies.
constexpr std::int64_t kNext1859 = 1798657140;

// The tests set user data and push server state, let startCheck turn them into a queue, and then
// show the street, whose delayed call asks for the first window. An entry leaves the queue when
// its window opens, so the queue's size tells how many are still waiting.
class LoginPopupQueueTest : public popuptest::LoginPopupFixture {
  protected:
    // Copied into a vector so that the whole queue, order included, compares with an expected
    // list.
    Queue queued() const { return Queue(queue->windwos.begin(), queue->windwos.end()); }
    void setNow(std::int64_t unixSeconds) {
        clock().setNow(engine::runtime::Clock::WallTime{std::chrono::seconds(unixSeconds)});
    }
    // A login with offline gold and a seven-day day due, then the street on view.
    void enterWithGoldAndSevenDay() {
        // Gold and seven-day state have to be in place before startCheck, which picks the windows
        // from what it finds at that moment. With 3 login days and only day 1 claimed, the queue
        // becomes LoginAddGold, then SevenDay.
        data->userData().addGold = "1200";
        data->userData().addTime = 5400;
        pushSeven(3, {1});
        queue->startCheck();
        showMainTopBar(*ui);
        // The wait of 1 second before the first window starts with this showing, so callers count
        // their running time from here.
        ui->showMain();
    }
};

TEST_F(LoginPopupQueueTest, ALoginQueuesTheWindowsDueThatDay) {
    struct Case {
        const char* name;
        const char* gold;
        bool sameDay;
        int loginDays;
        std::vector<int> claimed;
        bool giftPack;
        Queue expected;
    };
    const Case cases[] = {
        {"first login of the day",
         "1200",
         false,
         3,
         {1},
         true,
         {ViewType::LoginAddGold, ViewType::SevenDay, ViewType::GiftPackageEnter}},
        {"second login of the day", "1200", true, 3, {1}, true, {ViewType::LoginAddGold}},
        {"no gold, every day claimed", "0", false, 2, {1, 2}, false, {}},
        {"empty gold text", "", false, 1, {}, false, {ViewType::SevenDay}},
        {"no seven-day days yet",
         "5",
         false,
         0,
         {},
         true,
         {ViewType::LoginAddGold, ViewType::GiftPackageEnter}},
    };
    setNow(k1901);
    for (const auto& c : cases) {
        // startCheck appends, so without this each case would also see the windows of the one
        // before.
        queue->clear();
        data->userData().addGold = c.gold;
        // The same-day login is at 19:00:00 exactly, the first second of the new game day. The
        // other is only 120 seconds before now but falls in the previous game day.
        data->lastLoginTime = c.sameDay ? k1901 - 60 : k1859;
        moraline::SyncSevenLoginMsg seven;
        seven.set_logindays(c.loginDays);
        for (int d : c.claimed) seven.add_rewarddays(d);
        deliver(ProtoColID::S_SYNC_SEVEN_LOGIN_DATA, seven);
        if (c.giftPack) pushGiftPack();
        queue->startCheck();
        EXPECT_EQ(queued(), c.expected) << c.name;
        // An open gift pack would stay in the model and add its window to the next case, so it is
        // closed here.
        if (c.giftPack) {
            moraline::SyncActivityClose close;
            close.add_idlist(kGiftPack);
            deliver(ProtoColID::S_NOTICE_ACTIVITY_CLOSE, close);
        }
    }
    // The last case left LoginAddGold and GiftPackageEnter behind. The gift pack is closed by now
    // and there are no login days, so only the gold window is added, and a type already queued may
    // appear twice.
    queue->startCheck();
    EXPECT_EQ(queued(), (Queue{ViewType::LoginAddGold, ViewType::GiftPackageEnter, ViewType::LoginAddGold}))
        << "a new login appends to what is left";
    queue->clear();
    EXPECT_TRUE(queue->windwos.empty());
}

TEST_F(LoginPopupQueueTest, TheGameDayTurnsAtNineteenHundredUtc) {
    struct Case {
        std::int64_t last, now;
        bool sameDay;
    };
    // The gap in time does not decide: 2 minutes across the turn are two days, 10 hours before it
    // are one, 23 hours 58 minutes from 19:01 are one even across midnight, and exactly 24 hours
    // are two.
    for (const auto& c : {Case{k1859, k1901, false}, Case{k1859 - 3600 * 10, k1859, true},
                          Case{k1901, kNext1859, true}, Case{k1859, kNext1859, false}}) {
        setNow(c.now);
        data->lastLoginTime = c.last;
        EXPECT_EQ(queue->hasShowToDay(), c.sameDay) << c.last << " against " << c.now;
    }
}

TEST_F(LoginPopupQueueTest, TheWindowsOpenOneAfterAnotherOnTheStreet) {
    data->userData().addGold = "1200";
    data->userData().addTime = 5400;
    pushSeven(3, {1});
    pushGiftPack();
    queue->startCheck();
    showMainTopBar(*ui);
    ui->showMain();
    // At 60 frames a second this is 54 frames, and the 0.3 s below adds 18, so the two checks
    // stand at 0.9 s and 1.2 s, on either side of the 1 s delay.
    runFor(0.9);
    EXPECT_FALSE(isShown(ViewType::LoginAddGold)) << "not before 1 s";
    runFor(0.3);
    auto* gold = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
    ASSERT_TRUE(gold && gold->isShown);
    EXPECT_FALSE(isShown(ViewType::SevenDay));
    ASSERT_TRUE(tap(*gold, "btn_ok"));
    runFor(0.5);
    auto* seven = ui->GetGameWindow<SevenDayLoginView>(ViewType::SevenDay);
    ASSERT_TRUE(seven && seven->isShown) << "the offline-gold window's close opens the next";
    EXPECT_FALSE(isShown(ViewType::GiftPackageEnter));
    auto* view = seven->getUI<Bnd::activity::UISevenDayLoginView>();
    ASSERT_TRUE(view && view->bg && engine::ui::probe::press(*view->bg));
    // Closing destroys this window, so neither seven nor view may be used after the frames below
    // have run.
    runFor(0.5);
    EXPECT_EQ(ui->GetGameWindow(ViewType::SevenDay), nullptr) << "destroyed once hidden";
    auto* gift = ui->GetGameWindow<GiftPackageEnterView>(ViewType::GiftPackageEnter);
    ASSERT_TRUE(gift && gift->isShown);
    gift->closeByPanel();
    runFor(0.5);
    EXPECT_FALSE(isShown(ViewType::GiftPackageEnter));
    EXPECT_TRUE(queue->windwos.empty());
}

// A second ask for the next window while one is open (the street's delayed call beside a closing
// window's) opens none over it.
TEST_F(LoginPopupQueueTest, AnAskWhileAPopUpIsOpenOpensNoSecondOverIt) {
    enterWithGoldAndSevenDay();
    runFor(1.2);
    auto* gold = ui->GetGameWindow<LoginAddGoldUIView>(ViewType::LoginAddGold);
    ASSERT_TRUE(gold && gold->isShown);
    // This ask must neither open a window nor take the entry off the queue; an entry lost here
    // would never get its turn.
    queue->PopupOneWindow();
    runFor(0.5);
    EXPECT_FALSE(isShown(ViewType::SevenDay)) << "not over the offline-gold window";
    EXPECT_EQ(queue->windwos.size(), 1u) << "the seven-day window waits its turn";
    ASSERT_TRUE(tap(*gold, "btn_ok"));
    runFor(0.5);
    EXPECT_TRUE(isShown(ViewType::SevenDay)) << "the offline-gold window's close opens the next";
}

// As drawn, each pop-up of the queue in its turn: a dim background covering the screen, the dialog's
// panel in its middle, and every text the dialog draws lying on that panel.
TEST_F(LoginPopupQueueTest, EachPopUpDrawsItsTextsOnAPanelInTheMiddleOfADimScreen) {
    enterWithGoldAndSevenDay();
    // Covers the 1 s delay and leaves half a second for the first window to finish opening, since
    // the loop expects it unlocked.
    runFor(1.5);
    const auto& root = engine::ui::Ui::get().root();
    const engine::ui::Rect screen{0, 0, root.width(), root.height()};
    using engine::ui::probe::TapAt;
    struct Case {
        ViewType type;
        const char* close;  // what the player taps to go on to the next
        TapAt at;
    };
    // The seven-day dialog closes on a tap beside its panel.
    for (const Case c : {Case{ViewType::LoginAddGold, "btn_ok", TapAt::Centre},
                         Case{ViewType::SevenDay, "bg", TapAt::FreeSpot}}) {
        auto* window = ui->GetGameWindow(c.type);
        ASSERT_TRUE(window && window->isShown) << static_cast<int>(c.type);
        EXPECT_FALSE(window->IsLock()) << "opened";
        // The dim layer belongs to the window's origin panel, not to the dialog's own content, so
        // the two are looked up separately.
        auto* dim = window->originPanel()->content();
        auto* bg = dim ? dim->as<engine::ui::Component>()->getChild("bg") : nullptr;
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(drawnlayout::rootBox(*bg), screen);
        auto* content = window->getUI<engine::ui::Component>();
        auto* frame = content ? content->getChild("frame") : nullptr;
        ASSERT_NE(frame, nullptr) << window->componentName << " has no panel";
        const auto panel = drawnlayout::rootBox(*frame);
        EXPECT_NEAR(panel.x + panel.width / 2, screen.width / 2, 1) << window->componentName;
        EXPECT_NEAR(panel.y + panel.height / 2, screen.height / 2, 1) << window->componentName;
        EXPECT_LT(panel.width, screen.width);
        EXPECT_LT(panel.height, screen.height);
        const auto texts = drawnlayout::drawnTexts(*content);
        EXPECT_GE(texts.size(), 3u) << window->componentName;
        for (const auto& text : texts) {
            const auto on = drawnlayout::intersection(text.box, panel);
            // Compares areas, leaving 1 % for rounding: a text box of 100 by 20 needs at least
            // 1980 of its 2000 on the panel.
            EXPECT_GE(on.width * on.height, text.box.width * text.box.height * 0.99f)
                << window->componentName << ": " << drawnlayout::describe(text) << " lies off its panel";
        }
        EXPECT_EQ(drawnlayout::faults(texts, screen), std::vector<std::string>{}) << window->componentName;
        auto* close = window->getButton(c.close);
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(engine::ui::probe::tap(*close, c.at).reached) << c.close;
        // Gives this window time to close and the next one time to open, as the following round
        // looks it up at once.
        runFor(0.5);
    }
    EXPECT_FALSE(isShown(ViewType::SevenDay));
}

TEST_F(LoginPopupQueueTest, NothingOpensWhileAGuidePlaysAndTheStreetsNextShowingGoesOn) {
    data->userData().addGold = "1200";
    // Day 1 is unclaimed, so together with the gold two windows are queued.
    pushSeven(1, {});
    queue->startCheck();
    // Set before the street shows, so that the guide is already playing when the delayed ask comes
    // at 1 s.
    guides->isPlayWeakGuide = true;
    ui->showMain();
    runFor(1.5);
    EXPECT_FALSE(isShown(ViewType::LoginAddGold));
    EXPECT_EQ(queue->windwos.size(), 2u) << "the queue is left as it was";
    guides->isPlayWeakGuide = false;
    // Longer than the 1 s delay, so an ask repeated after the guide's end would have shown itself
    // by now.
    runFor(1.5);
    EXPECT_FALSE(isShown(ViewType::LoginAddGold)) << "only the street's next showing asks again";
    // The street has to be hidden and shown again to start a new delay, which again ends between
    // 0.9 s and 1.2 s.
    ui->HideWindow(ViewType::Main);
    runFor(0.5);
    ui->showMain();
    runFor(0.9);
    EXPECT_FALSE(isShown(ViewType::LoginAddGold));
    runFor(0.3);
    EXPECT_TRUE(isShown(ViewType::LoginAddGold));
    EXPECT_EQ(queue->windwos.size(), 1u);
}

TEST_F(LoginPopupQueueTest, AWindowWithoutALauncherIsDroppedAndOpensNothing) {
    // Filled by hand to put a type without a launcher at the front.
    queue->windwos = {ViewType::Bag, ViewType::SevenDay};
    pushSeven(1, {});
    ui->showMain();
    // One call handles one entry: it drops Bag and stops, leaving SevenDay for the next call. Only
    // 0.5 s runs in this test, so the street's own ask at 1 s takes no part.
    queue->PopupOneWindow();
    EXPECT_EQ(queued(), Queue{ViewType::SevenDay});
    EXPECT_EQ(ui->GetGameWindow(ViewType::Bag), nullptr);
    queue->PopupOneWindow();
    runFor(0.5);
    EXPECT_TRUE(isShown(ViewType::SevenDay));
    EXPECT_TRUE(queue->windwos.empty());
    queue->PopupOneWindow();
    EXPECT_TRUE(queue->windwos.empty()) << "an empty queue opens nothing";
}

}  // namespace
