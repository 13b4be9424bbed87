// The attack on one chosen player: the ticket and the request of each action, the heroes offered,
// the not-enough window without a ticket, and the round opened only on an accepted challenge.
#include <gtest/gtest.h>

#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaEnterRoundView.h"
#include "game/arena/pvp/ArenaPursuitView.h"
#include "game/items/ItemDialogViews.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"
#include "ui/bindings/common/commonBindings.h"

namespace {

using vell::ui::ViewType;

// A test here pushes heroes and tickets, opens the dialog for one action and follows the path from
// hero row to confirmation to request, or to the not-enough window when the ticket is missing. The
// round screen comes into play only once the server has accepted.
class ArenaPursuitTest : public arenatest::ArenaFixture {
  protected:
    ArenaPursuitTest() {
        heroestest::HeroesFixture::items({{2, 1}, {4004, 5}, {6007, 5}, {6011, 5}});
        // The three actions have different titles, which matters because Strike and Challenge
        // share both their ticket and the type they send: the title alone tells them apart.
        texts({{"street_btn_fj", "Strike back"},
               {"street_btn_tz", "Challenge"},
               {"street_btn_zj", "Pursue"},
               {"street_txt_xxrc", "Pick a hero"},
               {"item_name_6007", "Challenge ticket"},
               {"item_name_6011", "Pursuit ticket"},
               {"hero_name_1", "Lina"},
               {"hero_name_2", "Mara"},
               {"hero_name_3", "Oda"}});
        // Tests start from status 0; the one that goes on to the round pushes status 2 itself.
        pushArena(0);
    }
    static moraline::HeroDataMsg heroWith(int id, int level, int fashion) {
        auto h = hero(id, level);
        h.set_fashionvalue(fashion);
        return h;
    }
    ArenaPursuitView* open(ArenaFigthtType type, std::int64_t target = arenatest::kFoe) {
        showArenaPursuitView(*ui, type, target);
        frames(30);
        return shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit);
    }
    // The index is a row's place in the sorted list, not a hero id. The result is null when there
    // is no such row or it is of another type.
    static Bnd::dungeon::UIPurSuitHeroItem* heroRow(ArenaPursuitView& w, int i) {
        auto* list = w.getUI<Bnd::dungeon::UIArenaPursuitView>()->list_hero;
        return dynamic_cast<Bnd::dungeon::UIPurSuitHeroItem*>(list->getChildAt(i));
    }
};

TEST_F(ArenaPursuitTest, EachActionShowsItsTicketAndSendsItsType) {
    struct Case {
        ArenaFigthtType type;
        const char* title;
        std::int32_t ticket;
        const char* ticketName;
        std::int32_t sentType;
    };
    const Case cases[] = {
        {ArenaFigthtType::Strike, "Strike back", 6007, "Challenge ticket", 2},
        {ArenaFigthtType::Challenge, "Challenge", 6007, "Challenge ticket", 2},
        {ArenaFigthtType::Pursuit, "Pursue", 6011, "Pursuit ticket", 3},
    };
    pushHeroes({heroWith(1, 3, 500)});
    // The two tickets are held in different numbers, so a dialog counting the wrong one would show
    // "x1" for "x2" or the other way round.
    pushBag({{6007, 2}, {6011, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto* w = open(c.type);
        ASSERT_NE(w, nullptr);
        const auto& m = *w->contextData;
        EXPECT_EQ(m.txt_title, c.title);
        EXPECT_EQ(m.curItemId, c.ticket);
        EXPECT_EQ(m.txt_itemName, c.ticketName);
        EXPECT_EQ(m.value_cardNum, c.ticket == 6007 ? "x2" : "x1");
        auto* row = heroRow(*w, 0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(engine::ui::probe::drawnText(*row->btn_Pursuit), c.title)
            << "the hero button reads as the action";
        // Pressing the row only opens the confirmation; the request waits for its use button.
        ASSERT_TRUE(engine::ui::probe::press(*row->btn_Pursuit));
        frames(30);
        auto* confirm = shownWindow<SureUseItemView>(ViewType::SureUseItem);
        ASSERT_NE(confirm, nullptr);
        // Counted afresh in each pass, since the requests of earlier cases stay in the count.
        const auto before = sentCount(ProtoColID::S_ARENA_CHALLENGE);
        ASSERT_TRUE(engine::ui::probe::press(*confirm->getUI<Bnd::common::UISureUseItemWindow>()->btn_use));
        EXPECT_EQ(sentCount(ProtoColID::S_ARENA_CHALLENGE), before + 1) << "sent only on confirmation";
        const auto sent = lastSent<moraline::ChallengeReq>(ProtoColID::S_ARENA_CHALLENGE);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->defenderid(), arenatest::kFoe);
        EXPECT_EQ(sent->heroid(), 1);
        EXPECT_EQ(sent->type(), c.sentType);
        // The confirmation goes too, so the next case cannot pick up one that belongs to another
        // action.
        ui->DestroyWindow({ViewType::ArenaPursuit, ViewType::SureUseItem});
        frames(30);
    }
}

TEST_F(ArenaPursuitTest, OffersHeroesThatMayStillAttackByFashionValue) {
    // The level needed is 3, which hero 2 meets exactly. The second entry supplies the talent
    // weights from which the total of 11 is worked out.
    streettest::configValues({{"pvp_battle_hero_level", "3"}, {"formula_hero_talent", "1,0,1,0,0,0,0,0,0"}});
    auto exact = heroWith(2, 3, 900);
    for (auto [talent, level] : {std::pair{102, 3}, {101, 5}}) {
        auto* t = exact.add_talent();
        t->set_talentid(talent);
        t->set_level(level);
    }
    // Hero 1 is above the level but has attacked; hero 3 is one level short.
    pushHeroes({heroWith(1, 5, 2000), exact, heroWith(3, 2, 3000)});
    // The state is built by hand because it has to list hero 1 as having attacked. Heroes 1 and 3
    // both have a higher fashion value than hero 2, so if either slipped through the filter it
    // would stand first in the list.
    moraline::ArenaDataMsg state;
    state.set_open(true);
    state.set_status(0);
    state.set_fighttimes(0);
    state.set_recoderedpoint(false);
    state.add_challengeheroids(1);
    deliver(ProtoColID::S_SYNC_ARENA_DATA, state);
    auto* w = open(ArenaFigthtType::Challenge);
    ASSERT_NE(w, nullptr);
    {
        // This reference points into the window's own data, so its block closes before the window
        // is destroyed.
        const auto& heroes = w->contextData->pursuitHeroDatas;
        ASSERT_EQ(heroes.size(), 1u);
        EXPECT_EQ(heroes[0].heroId, 2) << "the hero at exactly the arena level is offered";
        EXPECT_EQ(heroes[0].level, "Lv.3");
        EXPECT_EQ(heroes[0].fashionNum, "900");
        EXPECT_EQ(heroes[0].tatalTalentNum, "11") << "2 x 3 + 1 x 5";
        EXPECT_EQ(heroes[0].heroName, "Mara");
        EXPECT_EQ(w->getUI<Bnd::dungeon::UIArenaPursuitView>()->list_hero->numChildren(), 1);
    }
    ui->DestroyWindow({ViewType::ArenaPursuit});
    // With the level lowered to 1 and a new state without hero 1 in it, all three heroes qualify.
    // Fashion values 3000, 2000 and 900 then give the order 3, 1, 2.
    streettest::configValues({{"pvp_battle_hero_level", "1"}, {"formula_hero_talent", "1,0,1,0,0,0,0,0,0"}});
    pushArena(0);
    w = open(ArenaFigthtType::Challenge);
    ASSERT_NE(w, nullptr);
    std::vector<std::int32_t> order;
    for (const auto& h : w->contextData->pursuitHeroDatas) order.push_back(h.heroId);
    EXPECT_EQ(order, (std::vector<std::int32_t>{3, 1, 2})) << "highest fashion value first";
}

TEST_F(ArenaPursuitTest, WithoutATicketTheNotEnoughWindowOpensInstead) {
    // No bag is pushed, so the ticket count is 0. The same press that opens the confirmation in
    // the other test must lead to the not-enough window here and send nothing.
    pushHeroes({heroWith(1, 3, 500)});
    auto* w = open(ArenaFigthtType::Pursuit);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->contextData->value_cardNum, "x0");
    ASSERT_TRUE(engine::ui::probe::press(*heroRow(*w, 0)->btn_Pursuit));
    frames(30);
    EXPECT_NE(ui->GetGameWindow(ViewType::NotEnoughRes), nullptr);
    EXPECT_EQ(shownWindow<SureUseItemView>(ViewType::SureUseItem), nullptr);
    EXPECT_EQ(sentCount(ProtoColID::S_ARENA_CHALLENGE), 0u);
}

TEST_F(ArenaPursuitTest, OnlyAnAcceptedChallengeOpensTheRound) {
    pushHeroes({heroWith(1, 3, 500)});
    pushBag({{6007, 1}});
    auto* w = open(ArenaFigthtType::Strike);
    ASSERT_NE(w, nullptr);
    // Sets the hero directly and skips the row and the confirmation, as only the handling of the
    // answer is tested here.
    w->contextData->heroID = 1;
    w->contextData->ChallengeReq();
    moraline::ChallengeResp refused;
    refused.set_ret(9);
    deliver(ProtoColID::S_ARENA_CHALLENGE, refused);
    frames(30);
    EXPECT_EQ(shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound), nullptr);
    EXPECT_NE(shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit), nullptr)
        << "the dialog stays with its list";
    // After a refusal the same dialog can ask again without being reopened.
    w->contextData->ChallengeReq();
    moraline::ChallengeResp accepted;
    accepted.set_ret(0);
    // The status moves to 2 before the acceptance arrives, so the round screen opens in a state
    // that fits it.
    pushArena(2);
    deliver(ProtoColID::S_ARENA_CHALLENGE, accepted);
    frames(30);
    EXPECT_NE(shownWindow<ArenaEnterRoundView>(ViewType::ArenaEnterRound), nullptr);
}

// The dialog gets 60 frames after the press, twice the wait used for opening, to finish closing.
TEST_F(ArenaPursuitTest, TheCloseButtonHidesAndDestroysTheDialog) {
    auto* w = open(ArenaFigthtType::Challenge);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*w->getUI<Bnd::dungeon::UIArenaPursuitView>()->btn_close));
    frames(60);
    EXPECT_EQ(shownWindow<ArenaPursuitView>(ViewType::ArenaPursuit), nullptr);
}

// The attack dialog of each action over heroes that may attack: no lookup into the package misses.
struct ArenaPursuitSweepTest : windowsweep::WindowSweep<ArenaPursuitTest> {};

TEST_F(ArenaPursuitSweepTest, EachActionLooksUpNothingItsPackageLacks) {
    pushHeroes({heroWith(1, 5, 2000), heroWith(2, 3, 900), heroWith(3, 2, 3000)});
    pushArena(0);
    // The array only collects the steps; openShown receives it once all three are filled in. Its
    // size has to match the number of pairs in the loop.
    windowsweep::Shown shown[3];
    int k = 0;
    // Each lambda copies its type, because it is kept beyond the loop pass in which the pair
    // exists. A reference to the loop's variable would be dead by the time the window is opened.
    for (auto [type, what] : {std::pair{ArenaFigthtType::Strike, "a strike-back over three heroes"},
                              {ArenaFigthtType::Challenge, "a challenge over three heroes"},
                              {ArenaFigthtType::Pursuit, "a pursuit over three heroes"}})
        shown[k++] = {ViewType::ArenaPursuit, what, [this, type = type] { open(type); }};
    openShown(shown);
    failOnWarnings();
}

}  // namespace
