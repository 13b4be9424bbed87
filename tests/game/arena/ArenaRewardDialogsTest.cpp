// The reward boxes (the picked one from the server's answer, the others from the pool) and the five
// result dialogs (pages, texts and when the opener's continuation runs).
#include <gtest/gtest.h>

#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaResultDialogs.h"
#include "game/arena/pvp/ArenaTreasureBoxAward.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/fight/fightBindings.h"

namespace {

using Box = ArenaTreasureBoxAwardCxtData::BoxRewardCxtData;
using HasHero = ArenaTreasureBoxAwardCxtData::HasHero;
using vell::ui::ViewType;

class ArenaRewardDialogsTest : public arenatest::ArenaFixture {
  protected:
    // Opens the boxes for the given hero and hands over `done`, which runs when the window is
    // closed. Hero 0 means that there is no hero.
    ArenaTreasureBoxAwardView* boxes(std::int32_t hero, std::function<void()> done = nullptr) {
        showArenaTreasureBoxAward(*ui, hero, std::move(done));
        frames(30);
        return shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
    }
    // Plays the server's reply to a pick: item 4004 in the given amount, with a finish record
    // whose score is 40. The amount travels as text, so a test can send one that is not a valid
    // count.
    void answerBox(std::int32_t ret = 0, const char* count = "2") {
        moraline::GetBoxRewardResp resp;
        resp.set_ret(ret);
        auto* r = resp.mutable_reward()->add_reward();
        r->set_itemid(4004);
        r->set_value(count);
        resp.mutable_finishdata()->set_beatbuildingnum(2);
        resp.mutable_finishdata()->set_score(40);
        deliver(ProtoColID::S_GET_BOX_REWARD, resp);
    }
};

TEST_F(ArenaRewardDialogsTest, ThePickedBoxOpensOnTheAnswerAndTheOthersOnThePool) {
    int closed = 0;
    auto* window = boxes(1, [&closed] { ++closed; });
    ASSERT_NE(window, nullptr);
    // Tapping outside must do nothing yet: closing now would lose the reward, as the pick has not
    // been made.
    tapAway(ViewType::ArenaTreasureBoxAward);
    EXPECT_NE(shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward), nullptr)
        << "no tap-to-close before the pick";
    auto* list = window->getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>()->list_rewards;
    ASSERT_EQ(list->numChildren(), 6);
    // What a box draws: whether its closed picture shows, and its texts.
    auto drawnBox = [list](int p) {
        // The first value tells whether the closed picture is drawn. The second joins all the
        // box's texts in drawing order, so an open box reads like "Thread×5" and a closed one is
        // empty.
        std::pair<bool, std::string> seen{false, ""};
        for (const auto& e : engine::ui::probe::drawnOf(*list->getChildAt(p))) {
            if (e.picture.find("rewardBoxClosed") != std::string::npos) seen.first = true;
            seen.second += e.text;
        }
        return seen;
    };
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(drawnBox(p), std::make_pair(true, std::string()))
            << "box " << p << " is closed and tells nothing";
    // The player's tap on a box, which goes on up to the background under it.
    ASSERT_TRUE(engine::ui::probe::tap(*list->getChildAt(3)).reached);
    frames(30);
    ASSERT_NE(shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward), nullptr)
        << "the tap that picks a box closes nothing";
    EXPECT_EQ(sentCount(ProtoColID::S_GET_BOX_REWARD), 1u);
    // The answer has not arrived yet, so it is the first pick itself that blocks a second request,
    // not the opened box.
    engine::ui::probe::press(*list->getChildAt(1));
    EXPECT_EQ(sentCount(ProtoColID::S_GET_BOX_REWARD), 1u) << "one pick only";
    answerBox();
    // The data has the same order as the list's children: the box tapped at position 3 is entry 3
    // here.
    const auto& all = window->contextData->boxRewardCxtDatas;
    EXPECT_EQ(all[3].itemNum, "2");
    EXPECT_EQ(all[3].itemName, "Star stone");
    EXPECT_EQ(all[3].chasHero, HasHero::has);
    // Which pool item lands in which box is left open, so either name is accepted. The amount must
    // belong to the name, though: 5 goes with Thread and 10 with Button.
    for (int p : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(all[p].status, ArenaTreasureBoxAwardCxtData::BoxStatus::IsOpen);
        EXPECT_TRUE(all[p].itemName == "Thread" || all[p].itemName == "Button") << p;
        EXPECT_EQ(all[p].itemNum, all[p].itemName == "Thread" ? "5" : "10");
    }
    frames(2);
    EXPECT_EQ(drawnBox(3), std::make_pair(false, std::string("Star stone×2"))) << "the picked box is open";
    for (int p : {0, 1, 2, 4, 5}) {
        const auto [closedPicture, texts] = drawnBox(p);
        EXPECT_FALSE(closedPicture) << p;
        EXPECT_TRUE(texts == "Thread×5" || texts == "Button×10") << p << ": " << texts;
    }
    // The finish data sent along with the reward also has to reach the manager's game record, here
    // seen by its score of 40.
    ASSERT_TRUE(mgr->gameRecord);
    EXPECT_EQ(mgr->gameRecord->score(), 40);
    // After the answer the same tap that was ignored before closes the window and runs the
    // continuation exactly once.
    tapAway(ViewType::ArenaTreasureBoxAward);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetGameWindow(ViewType::ArenaTreasureBoxAward), nullptr);
}

// The picked box's count is the server's amount: an answer whose count is none is refused and the box
// stays as it was.
TEST_F(ArenaRewardDialogsTest, AnAnswerWhoseCountIsNoAmountOpensNoBox) {
    // A null `shown` marks an amount that must be refused: a negative one, an empty one and the
    // lowest 64-bit number. The last case, "3", goes the same way and is accepted, so the refusals
    // are not caused by the setup.
    const struct {
        const char* count;
        const char* shown;
    } cases[] = {{"-1", nullptr}, {"", nullptr}, {"-9223372036854775808", nullptr}, {"3", "3"}};
    for (const auto& c : cases) {
        // Each case needs a window of its own, because a window allows only one pick.
        auto* window = boxes(1);
        ASSERT_NE(window, nullptr) << c.count;
        auto* list = window->getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>()->list_rewards;
        ASSERT_TRUE(engine::ui::probe::press(*list->getChildAt(3))) << c.count;
        // Read after the press and before the answer, so a refused answer is compared with the box
        // exactly as the pick left it.
        const auto before = window->contextData->boxRewardCxtDatas[3].itemNum;
        // Without this, a refusal logged by an earlier case would still be found in the last one,
        // which expects none.
        errors.clear();
        answerBox(0, c.count);
        EXPECT_EQ(window->contextData->boxRewardCxtDatas[3].itemNum, c.shown ? c.shown : before) << c.count;
        // Checks both directions: a refused amount must be logged and an accepted one must not.
        EXPECT_EQ(loggedError("GetBoxRewardResp.reward.value"), c.shown == nullptr) << c.count;
        ui->DestroyWindow({ViewType::ArenaTreasureBoxAward});
        frames(2);
    }
}

TEST_F(ArenaRewardDialogsTest, ABadPoolFillsTheOtherBoxesWithNothing) {
    // A usable pool entry is an item id and an amount with a comma between them: "11,5" gives five
    // of item 11, which is Thread. The empty pool and the lone "11" have no such pair.
    for (const char* pool : {"", "11", "11,5"}) {
        tunables(pool);
        // The model is used without a window. The two reward fields set below take the place of
        // the server's answer, and `SetCurItemInfo(0)` then makes box 0 the picked one and fills
        // the others.
        ArenaTreasureBoxAwardCxtData model(0, nullptr);
        model.targretItemId = 4004;
        model.targretItemNum = "2";
        model.SetCurItemInfo(0);
        EXPECT_EQ(model.boxRewardCxtDatas[0].chasHero, HasHero::no) << "no hero: the item's own icon";
        const auto& other = model.boxRewardCxtDatas[4];
        // Even with a bad pool the other boxes open. Only their name and count stay empty, and the
        // pool is reported in the log.
        EXPECT_EQ(other.status, ArenaTreasureBoxAwardCxtData::BoxStatus::IsOpen) << pool;
        if (std::string(pool) == "11,5") {
            EXPECT_EQ(other.itemName, "Thread");
            EXPECT_EQ(other.itemNum, "5");
        } else {
            EXPECT_TRUE(other.itemName.empty()) << pool;
            EXPECT_TRUE(other.itemNum.empty()) << pool;
            EXPECT_TRUE(loggedError("box reward pool")) << pool;
        }
        // No window owns this model, so the test disposes of it itself in each round.
        model.dispose();
    }
}

TEST_F(ArenaRewardDialogsTest, TheFightWonDialogShowsPageOneWithoutExperience) {
    int done = 0;
    // The arguments are experience, score, item id, item count and the continuation. With
    // experience, item and count all 0, the dialog shows the page that has only the score.
    showArenaBattleWin(*ui, 0, 30, 0, 0, [&done] { ++done; });
    frames(30);
    auto* win = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
    ASSERT_NE(win, nullptr);
    auto* b = win->getUI<Bnd::fight::UIArenaBattleWinView>();
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->txt_exp).empty()) << "a win without experience shows none";
    EXPECT_TRUE(engine::ui::probe::drawnOf(*b->mc_item).empty());
    EXPECT_EQ(b->txt_score->var("value"), "30");
    // The variable must be absent, not "0": on this page the experience is never written at all.
    EXPECT_FALSE(b->txt_exp->var("value")) << "no experience written on page 1";
    EXPECT_EQ(done, 0);
    tapAway(ViewType::ArenaBattleWin);
    EXPECT_EQ(done, 1) << "after the dialog has closed";

    // The same dialog with 15 experience and two of item 4004 now shows both. The continuation is
    // null here, and the dialog must still close on the tap.
    showArenaBattleWin(*ui, 15, 30, 4004, 2, nullptr);
    frames(30);
    win = shownWindow<ArenaBattleWinView>(ViewType::ArenaBattleWin);
    ASSERT_NE(win, nullptr);
    b = win->getUI<Bnd::fight::UIArenaBattleWinView>();
    EXPECT_NE(engine::ui::probe::drawnText(*b->txt_exp).find("：15"), std::string::npos)
        << "caption, then value";
    EXPECT_EQ(b->txt_exp->var("value"), "15");
    EXPECT_EQ(b->txt_itemNum->var("label"), "2");
    tapAway(ViewType::ArenaBattleWin);
}

TEST_F(ArenaRewardDialogsTest, TheChallengeDialogRunsItsCallbackAtTheTapTheOthersAfterClosing) {
    // `atTap` tells when the continuation is due: true for at the press itself, false for only
    // once the dialog is gone.
    struct Case {
        ViewType id;
        std::function<void(std::function<void()>)> open;
        bool atTap;
    };
    const Case cases[] = {
        {ViewType::ArenaChallengeSuccess, [this](auto f) { showArenaChallengeSuccess(*ui, 20, 2, f); }, true},
        {ViewType::ArenaBattleFailed, [this](auto f) { showArenaBattleFailed(*ui, -5, f); }, false},
    };
    for (const auto& c : cases) {
        int done = 0;
        c.open([&done] { ++done; });
        frames(30);
        auto* w = ui->GetGameWindow(c.id);
        ASSERT_TRUE(w && w->isShown);
        // No frames run between this press and the next check, so that check sees the count before
        // the dialog has had time to close.
        engine::ui::probe::press(w->originPanel()->container());
        EXPECT_EQ(done, c.atTap ? 1 : 0) << static_cast<int>(c.id);
        frames(30);
        // By now both kinds have run once. For the challenge dialog this also proves that closing
        // does not run the continuation a second time.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(ui->GetGameWindow(c.id), nullptr);
    }
}

TEST_F(ArenaRewardDialogsTest, TheRoundDialogsShareOneComponent) {
    showArenaEndOfBattleWin(*ui, 3, 120, 1);
    frames(30);
    auto* won = shownWindow<ArenaEndOfBattleWinView>(ViewType::ArenaEndOfBattleWin);
    ASSERT_NE(won, nullptr);
    auto* b = won->getUI<Bnd::fight::UIArenaEndOfBattleWinView>();
    // The first two arguments fill the text: 3 shops beaten, 120 gained.
    EXPECT_EQ(b->txt_result->var("label"), "Beat 3 shops for 120");
    EXPECT_EQ(b->txt_win->var("label"), "Report");
    tapAway(ViewType::ArenaEndOfBattleWin);
    showArenaEndOfBattleFailed(*ui, 1);
    frames(30);
    auto* lost = shownWindow<ArenaEndOfBattleFailedView>(ViewType::ArenaEndOfBattleFailed);
    ASSERT_NE(lost, nullptr);
    // The losing window is asked for the winning window's binding, since both are built from that
    // one component. A change to it therefore shows in both dialogs, which differ here only in the
    // result text.
    b = lost->getUI<Bnd::fight::UIArenaEndOfBattleWinView>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->txt_win->var("label"), "Report");
    EXPECT_EQ(b->txt_result->var("label"), "Lost");
}

// Each result dialog is a panel in the screen's middle, over the dim background, and every text it
// draws lies on that panel.
TEST_F(ArenaRewardDialogsTest, EachResultDialogDrawsItsTextsOnAPanelInTheScreensMiddleClearOfItsHero) {
    // The openers are stored and called inside the loop, so each dialog is opened, measured and
    // removed before the next one appears.
    struct Case {
        ViewType id;
        std::function<void()> open;
    };
    const Case cases[] = {
        {ViewType::ArenaBattleWin, [this] { showArenaBattleWin(*ui, 15, 30, 4004, 2, nullptr); }},
        {ViewType::ArenaBattleFailed, [this] { showArenaBattleFailed(*ui, 5, nullptr); }},
        {ViewType::ArenaChallengeSuccess, [this] { showArenaChallengeSuccess(*ui, 20, 2, nullptr); }},
        {ViewType::ArenaEndOfBattleWin, [this] { showArenaEndOfBattleWin(*ui, 3, 120, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        c.open();
        frames(30);
        auto* w = ui->GetGameWindow(c.id);
        ASSERT_TRUE(w && w->isShown);
        // The dialogs have different bindings, so the content is taken as a plain component and
        // its parts are found by the child names "frame" and "mc_hero".
        auto* content = w->getUI<engine::ui::Component>();
        ASSERT_NE(content, nullptr);
        auto* frame = content->getChild("frame");
        ASSERT_NE(frame, nullptr) << "no panel";
        const auto panel = drawnlayout::drawnBox(*frame, engine::ui::probe::drawn());
        // 375 and 667 are the screen's middle. Sideways the panel may be off by 2, but up or down
        // by as much as 60.
        EXPECT_NEAR(panel.x + panel.width / 2, 375, 2);
        EXPECT_NEAR(panel.y + panel.height / 2, 667, 60);
        const auto texts = drawnlayout::drawnTexts(*content);
        // Without this check, a dialog that draws no text would pass, as the loop below would have
        // nothing to look at.
        EXPECT_FALSE(texts.empty());
        for (const auto& t : texts) {
            // At least 99 percent of a text's area must lie on the panel. A text of 200 by 30
            // covers 6000, so 5940 of it has to be inside.
            const auto on = drawnlayout::intersection(t.box, panel);
            EXPECT_GE(on.width * on.height, t.box.width * t.box.height * 0.99f) << drawnlayout::describe(t);
        }
        // A hero standing on the panel leaves its texts clear.
        const auto screen = engine::ui::probe::drawn();
        // Each fault is added as a failure that does not stop the test, so one run lists them all
        // for every dialog.
        for (const auto& fault :
             drawnlayout::placeFaults(screen, content->name(), {content->getChild("mc_hero")}))
            ADD_FAILURE() << fault;
        for (const auto& fault : drawnlayout::figureFaults(screen, content->name())) ADD_FAILURE() << fault;
        // The measurements above read the whole screen, so a dialog left standing would be counted
        // with the next one.
        ui->DestroyWindow({c.id});
        frames(2);
    }
}

// Built on the fixture above so that the openers below can use its helpers, such as `answerBox`.
struct ArenaRewardDialogsSweepTest : windowsweep::WindowSweep<ArenaRewardDialogsTest> {};

TEST_F(ArenaRewardDialogsSweepTest, EachResultAndTheBoxesLookUpNothingTheirPackageLacks) {
    // A window is listed once for each state that draws different parts: the win with and without
    // an item, the boxes before and after the pick.
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaBattleWin, "a win with an item",
         [this] { showArenaBattleWin(*ui, 15, 30, 4004, 2, nullptr); }},
        {ViewType::ArenaBattleWin, "a win without one",
         [this] { showArenaBattleWin(*ui, 0, 30, 0, 0, nullptr); }},
        {ViewType::ArenaBattleFailed, "a loss", [this] { showArenaBattleFailed(*ui, 5, nullptr); }},
        {ViewType::ArenaChallengeSuccess, "a challenge won",
         [this] { showArenaChallengeSuccess(*ui, 20, 2, nullptr); }},
        {ViewType::ArenaEndOfBattleWin, "the end won", [this] { showArenaEndOfBattleWin(*ui, 3, 120, 1); }},
        {ViewType::ArenaEndOfBattleFailed, "the end lost", [this] { showArenaEndOfBattleFailed(*ui, 1); }},
        {ViewType::ArenaTreasureBoxAward, "the boxes before a pick",
         [this] { showArenaTreasureBoxAward(*ui, 1, nullptr); }},
        {ViewType::ArenaTreasureBoxAward, "the boxes opened, the picked one and the pool's",
         [this] {
             showArenaTreasureBoxAward(*ui, 1, nullptr);
             // The list must be up before a box can be pressed, so this opener runs the frames
             // itself and then makes the pick and delivers the answer in the order a player would
             // cause them.
             frames(30);
             auto* window = shownWindow<ArenaTreasureBoxAwardView>(ViewType::ArenaTreasureBoxAward);
             // A failed assertion leaves only this opener, not the test around it.
             ASSERT_NE(window, nullptr);
             auto* list = window->getUI<Bnd::dungeon::UIArenaTreasureBoxAwardView>()->list_rewards;
             ASSERT_EQ(list->numChildren(), 6);
             engine::ui::probe::press(*list->getChildAt(3));
             answerBox();
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
