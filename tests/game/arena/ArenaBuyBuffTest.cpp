// The round's buff shop: the offers and the hero's state it shows, the purchase and how the dialog
// closes on the answer, and the option that stops the round's buy-buff prompt.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "content/tables/TC_PVP_STREET_BUFF.pb.h"
#include "content/tables/TC_PVP_STREET_BUFF_TYPE.pb.h"
#include "engine/ui/Controller.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "engine/ui/Transition.h"
#include "game/arena/ArenaLaunchers.h"
#include "game/arena/pvp/ArenaBuyTempBuffView.h"
#include "game/tasks/WindowRecord.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/arena/ArenaFixture.h"

namespace {

using EffectType = ArenaBuyTempBuffViewCxtData::EffectType;
using vell::ui::ViewType;

// One entry of the round's buff store as the tests push it. The id picks the price row, type 1 is
// attack, 2 critical and 3 health, and addition counts ten-thousandths, so 2000 is shown as +20%.
struct Offer {
    int id;
    int type;
    int addition;
    bool buy;
};

// Fills the tables, texts and bag in its constructor, so a test needs just pushRound and then
// open. The round has to be stored first, because the tests read the window's data as soon as open
// returns.
class ArenaBuyBuffTest : public arenatest::ArenaFixture {
  protected:
    ArenaBuyBuffTest() {
        vellGameData::TC_PVP_STREET_BUFF_ARRAY prices;
        // A price reads "item,count": "4004,20" asks for 20 of item 4004. Row 4 is priced in item
        // 1 instead, which the stock line treats differently. There is no row 99, and an offer
        // with that id shows what happens without a price.
        for (auto [id, price] :
             {std::pair{1, "4004,20"}, {2, "4004,50"}, {3, "4004,30"}, {4, "1,9"}, {5, "7"}}) {
            auto* row = prices.add_items();
            row->set_id(id);
            row->set_need_item(price);
        }
        vell::test::putTable(prices);
        vellGameData::TC_PVP_STREET_BUFF_TYPE_ARRAY kinds;
        // One level 1 row per type, matching the level that pushRound gives its offers.
        for (int type : {1, 2, 3}) {
            auto* row = kinds.add_items();
            row->set_id(type);
            row->set_type(type);
            row->set_level(1);
            row->set_icon("buff_" + std::to_string(type));
            row->set_key_name("buff_name_" + std::to_string(type));
            row->set_key_buff_des("buff_des");
        }
        vell::test::putTable(kinds);
        texts({{"buff_name_1", "Attack up"}, {"buff_des", "+{0}%"}});
        // The 75 held here is what the stock line has to show for offers priced in item 4004.
        pushBag({{4004, 75}});
    }
    // Stores a round with these offers and an attack bonus of 15% (or `attack` ten-thousandths).
    void pushRound(std::initializer_list<Offer> offers, std::int32_t attack = 1500) {
        // Health 300 of 1200 makes the progress bar's fraction exactly 0.25.
        auto r = round({{2, false}}, 300, 1200);
        // The hero gets a bonus of type 1 alone, so the critical bonus has no entry and must read
        // 0%.
        auto* bonus = r.mutable_attackerherodata()->add_buffdata();
        bonus->set_type(1);
        bonus->set_addition(attack);
        for (const auto& o : offers) {
            auto* d = r.mutable_buffstore()->add_data();
            d->set_id(o.id);
            d->set_type(o.type);
            d->set_level(1);
            d->set_addition(o.addition);
            d->set_buy(o.buy);
        }
        // Stores a copy straight in the manager's property, with no server message involved. A
        // test can therefore replace the round as often as it likes within a loop.
        mgr->enterRoundData->Value(std::make_shared<moraline::EnterRoundData>(r));
    }
    // The callback is handed to the launcher and runs when the dialog closes. The 30 frames give
    // the window time to open before it is looked up; callers check the result for null.
    ArenaBuyTempBuffView* open(std::function<void()> done = nullptr) {
        showArenBuyView(*ui, std::move(done));
        frames(30);
        return shownWindow<ArenaBuyTempBuffView>(ViewType::ArenaBuyBuff);
    }
    static engine::ui::List& rows(ArenaBuyTempBuffView& w) {
        return *w.getUI<Bnd::dungeon::UIArenaBuyBuffView>()->list_items;
    }
    // The index is a position in the drawn list, which follows the order of the offers that were
    // kept, not their ids.
    static Bnd::dungeon::UIBuyBuffItem& row(ArenaBuyTempBuffView& w, int i) {
        return *dynamic_cast<Bnd::dungeon::UIBuyBuffItem*>(rows(w).getChildAt(i));
    }
    // Plays the server's reply to a purchase, under the same protocol id as the request. A ret of
    // 0 accepts it; the tests use 7 as a refusal.
    void answer(std::int32_t ret) {
        moraline::buyBuffResp resp;
        resp.set_ret(ret);
        deliver(ProtoColID::S_ARENA_BUY_BUFF, resp);
    }
};

TEST_F(ArenaBuyBuffTest, ShowsTheOffersTheHeroAndTheStock) {
    // Offer 99 has no price row, so two of the three remain and offer 3 moves into the list as its
    // second entry.
    pushRound({{1, 1, 2000, false}, {3, 2, 500, false}, {99, 1, 100, false}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    const auto& m = *w->contextData;
    EXPECT_EQ(m.hpLabel, "300");
    EXPECT_EQ(m.hpMaxLabel, "1200");
    EXPECT_FLOAT_EQ(m.hpProgress, 0.25f);
    // The bonus of 1500 ten-thousandths is divided by 100 for display, giving 15%.
    EXPECT_EQ(m.attackValue, "15%");
    EXPECT_EQ(m.criptValue, "0%");
    EXPECT_EQ(m.currentItemNums, 75);
    ASSERT_EQ(m.dataList.size(), 2u) << "an offer without a price row is left out";
    EXPECT_EQ(m.dataList[0].name, "Attack up");
    EXPECT_EQ(m.dataList[0].descript, "+20%");
    // The count is the second half of the price "4004,20", wrapped in the text markup the label
    // draws with.
    EXPECT_EQ(m.dataList[0].itemNums, "[color=12][size=28]20");
    EXPECT_EQ(m.dataList[1].type, EffectType::Cript);
    // Stops the test here if the drawn list is shorter than the data, since the loop below takes
    // both rows by index.
    ASSERT_EQ(rows(*w).numChildren(), 2);
    for (int i : {0, 1}) {
        EXPECT_TRUE(row(*w, i).btn_buy->visible()) << i;
        EXPECT_EQ(engine::ui::probe::drawnText(*row(*w, i).getChild("txt_bought")), "") << i;
    }
    // Compares the bar itself as well as the data above, so a value that never reaches the control
    // is noticed.
    EXPECT_FLOAT_EQ(w->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->hp_progress->fillAmount(), 0.25f);
}

// One number serves as both the hero's attack bonus and the offer's addition. Zero is valid and
// keeps the offer as "+0%", while -1 turns the bonus into 0% and removes the offer.
TEST_F(ArenaBuyBuffTest, ANegativeBonusIsRefusedTheHerosShowsZeroAndTheOfferIsLeftOut) {
    const struct {
        std::int32_t addition;
        const char* attack;   // the hero's attack bonus shown
        const char* offer;    // the offer's description; empty: left out
        const char* refusal;  // empty: none
    } cases[] = {{0, "0%", "+0%", ""},
                 {2000, "20%", "+20%", ""},
                 {-1, "0%", "", "addition -1 is outside 0..2147483647; refused"},
                 {std::numeric_limits<std::int32_t>::min(), "0%", "", "addition -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addition);
        // Cleared before the round is stored, so that a refusal counts whether it is logged on
        // storing or on opening.
        errors.clear();
        pushRound({{1, 1, c.addition, false}}, c.addition);
        auto* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->contextData->attackValue, c.attack);
        if (*c.offer) {
            ASSERT_EQ(w->contextData->dataList.size(), 1u);
            EXPECT_EQ(w->contextData->dataList[0].descript, c.offer);
        } else {
            EXPECT_TRUE(w->contextData->dataList.empty());
        }
        if (*c.refusal) {
            // The table holds the part both messages share. The prefix tells the hero's bonus,
            // BuffData, from the offer, BuffItemData, and both have to be reported.
            EXPECT_TRUE(loggedError(std::string("BuffData.") + c.refusal))
                << ::testing::PrintToString(errors);
            EXPECT_TRUE(loggedError(std::string("BuffItemData.") + c.refusal));
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // The next case must build its window from the new round, not find this one still open.
        ui->DestroyWindow({ViewType::ArenaBuyBuff});
        frames(5);
    }
}

TEST_F(ArenaBuyBuffTest, AHealthOutsideZeroToTheTotalIsRefusedAndShowsNone) {
    constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
    // The order of the checks shows in the messages. The lowest 64-bit value is refused for its
    // sign, before a subtraction that would overflow: 1200 minus it does not fit. The highest one
    // can be subtracted, and 1200 - 9223372036854775807 gives the -9223372036854774607 reported. A
    // total of -1 is named itself, not as a difference of -301.
    const struct {
        std::int64_t cur, total;
        const char* shown;
        float progress;
        const char* refusal;  // empty: none
    } cases[] = {
        {300, 1200, "300", 0.25f, ""},
        {1200, 1200, "1200", 1.0f, ""},
        {0, 1200, "0", 0.0f, ""},
        {-1, 1200, "0", 0.0f, "ArenaHeroDataMsg.curBlood -1 is negative; refused"},
        {kMin64, 1200, "0", 0.0f, "ArenaHeroDataMsg.curBlood -9223372036854775808 is negative"},
        {kMax64, 1200, "0", 0.0f, "ArenaHeroDataMsg.totalBlood - curBlood -9223372036854774607 is negative"},
        {1201, 1200, "0", 0.0f, "ArenaHeroDataMsg.totalBlood - curBlood -1 is negative; refused"},
        {300, -1, "0", 0.0f, "ArenaHeroDataMsg.totalBlood -1 is outside 0..2147483647; refused"},
        {300, kMax64, "0", 0.0f, "ArenaHeroDataMsg.totalBlood 9223372036854775807 is outside 0..2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cur) + "/" + std::to_string(c.total));
        errors.clear();
        mgr->enterRoundData->Value(
            std::make_shared<moraline::EnterRoundData>(round({{2, false}}, c.cur, c.total)));
        auto* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->contextData->hpLabel, c.shown);
        EXPECT_FLOAT_EQ(w->contextData->hpProgress, c.progress);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        ui->DestroyWindow({ViewType::ArenaBuyBuff});
        frames(5);
    }
}

// One purchase uses up the round's choice: the button disappears from the unbought offer too,
// while the bought label appears on the bought row alone.
TEST_F(ArenaBuyBuffTest, OneBoughtOfferHidesEveryBuyButton) {
    pushRound({{1, 1, 2000, false}, {3, 2, 500, true}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(rows(*w).numChildren(), 2);
    for (int i : {0, 1}) EXPECT_FALSE(row(*w, i).btn_buy->visible()) << i;
    EXPECT_EQ(engine::ui::probe::drawnText(*row(*w, 1).getChild("txt_bought")), "已购买") << "a bought buff";
    EXPECT_EQ(engine::ui::probe::drawnText(*row(*w, 0).getChild("txt_bought")), "");
}

// Offer 4 costs "1,9". It stays on sale, but the stock reads 0 with no icon, even though the bag
// holds 75 of item 4004.
TEST_F(ArenaBuyBuffTest, PricesInItemOneLeaveTheStockLineEmpty) {
    pushRound({{4, 3, 1000, false}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->contextData->currentItemNums, 0);
    EXPECT_TRUE(w->contextData->itemIcon.empty());
    ASSERT_EQ(w->contextData->dataList.size(), 1u);
}

TEST_F(ArenaBuyBuffTest, APurchaseClosesAfterItsAnimationAndARefusalAtOnce) {
    struct Case {
        Offer offer;
        std::int32_t ret;
        // Whether an animation must be running right after the answer. Health has none although
        // its purchase succeeds, so this is not the same as ret being 0.
        bool animates;
    };
    const Case cases[] = {
        {{1, 1, 2000, false}, 0, true},   // attack: attackAni, then closes
        {{3, 2, 500, false}, 0, true},    // critical: criptAni, then closes
        {{4, 3, 1000, false}, 0, false},  // health: closes 0.5 s after the answer
        {{1, 1, 2000, false}, 7, false},  // refused: no animation, closes at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offer " << c.offer.id << " ret " << c.ret);
        pushRound({c.offer});
        int closed = 0;
        // The callback refers to this iteration's counter, so the window has to close before the
        // iteration ends. The 120 frames below allow for that, and a count of exactly 1 also rules
        // out a second call.
        auto* w = open([&closed] { ++closed; });
        ASSERT_NE(w, nullptr);
        auto* bnd = w->getUI<Bnd::dungeon::UIArenaBuyBuffView>();
        ASSERT_TRUE(engine::ui::probe::press(*row(*w, 0).btn_buy));
        // The request must carry the offer's id, not its row, which is 0 in all four cases.
        const auto sent = lastSent<moraline::buyBuffReq>(ProtoColID::S_ARENA_BUY_BUFF);
        ASSERT_TRUE(sent);
        EXPECT_EQ(sent->id(), c.offer.id);
        answer(c.ret);
        // Read before a frame passes, so an animation has to start while the answer is being
        // handled.
        const bool playing = bnd->attackAni->playing() || bnd->criptAni->playing();
        EXPECT_EQ(playing, c.animates);
        // Five frames after a health purchase the window must still be there, which tells the
        // delayed close from the immediate one of a refusal.
        if (c.offer.type == 3 && c.ret == 0) {
            frames(5);
            EXPECT_NE(shownWindow<ArenaBuyTempBuffView>(ViewType::ArenaBuyBuff), nullptr) << "waits 0.5 s";
        }
        frames(120);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(shownWindow<ArenaBuyTempBuffView>(ViewType::ArenaBuyBuff), nullptr);
    }
}

TEST_F(ArenaBuyBuffTest, TheOptionIsStoredAndShownOnReopen) {
    pushRound({{1, 1, 2000, false}});
    auto* w = open();
    ASSERT_NE(w, nullptr);
    auto* option = w->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->btn_option;
    // The tick is drawn only while the option is on, the empty box while it is off.
    const auto ticked = [option] { return engine::ui::probe::drawnText(*option); };
    EXPECT_FALSE(option->selected());
    EXPECT_EQ(ticked(), "□");
    ASSERT_TRUE(engine::ui::probe::press(*option));
    // The label is redrawn with the next frame, so its drawn text is read after one.
    frames(1);
    EXPECT_EQ(ticked(), "√");
    // The record changes with the press itself; the window is still open here.
    EXPECT_TRUE(WindowRecord::getValue(WindowRecord::WindowType::ArenaBuyBuff));
    ASSERT_TRUE(engine::ui::probe::press(*option));
    frames(1);
    EXPECT_EQ(ticked(), "□");
    EXPECT_FALSE(WindowRecord::getValue(WindowRecord::WindowType::ArenaBuyBuff));
    // The third press leaves the option on. The reopened window then has to show a stored value
    // that differs from the initial one.
    ASSERT_TRUE(engine::ui::probe::press(*option));
    engine::ui::probe::press(*w->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->btn_close);
    frames(60);
    // The first window has been closed by now, so its pointer and the option's are no longer used.
    auto* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->contextData->showWindow);
    EXPECT_TRUE(again->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->btn_option->selected());
    EXPECT_EQ(engine::ui::probe::drawnText(*again->getUI<Bnd::dungeon::UIArenaBuyBuffView>()->btn_option),
              "√");
}

// Adds the window sweep on top of the fixture above, whose pushRound stays available to the cases.
struct ArenaBuyBuffSweepTest : windowsweep::WindowSweep<ArenaBuyBuffTest> {};

TEST_F(ArenaBuyBuffSweepTest, TheOffersLookUpNothingTheirPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::ArenaBuyBuff, "three offers, one bought",
         [this] {
             // All three types appear together with a bought row, so the sweep passes over each
             // type's icon and the bought label in one opening.
             pushRound({{1, 1, 1000, false}, {2, 2, 500, true}, {3, 3, 200, false}});
             showArenBuyView(*ui, nullptr);
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
