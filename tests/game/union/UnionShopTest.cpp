/*
 * Tests the union shop at two levels: the context data alone, fed by pushed guild, user and stock
 * data, and the open window with its rows, purchases and reward window. A push of stock rebuilds
 * the rows from the union level known at that moment, so tests push the level first. Purchases are
 * followed from the pressed button to the request and on to the answer, where the return code
 * decides whether a reward appears. Values outside their range are expected to show a fallback
 * and, for the user's figures, to log an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Probe.h"
#include "game/items/GetRewardView.h"
#include "game/union/UnionLaunchers.h"
#include "game/union/shop/UnionShopView.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/union/UnionBuildingsFixture.h"

namespace {

using vell::ui::ViewType;
using Status = UnionShopCxtData::UnionShopItemStatus;

class UnionShopTest : public uniontest::UnionBuildingsFixture {
  protected:
    UnionShopView* openShop() {
        showUnionShop(*ui);
        frames(30);
        return window<UnionShopView>(ViewType::UnionShop);
    }
    // The code and the items are independent, so a refusal can carry a reward too. With no items
    // the reward field is never touched and stays unset.
    static moraline::ExchangeUnionItemResp reply(std::int32_t ret,
                                                 std::initializer_list<std::int32_t> items) {
        moraline::ExchangeUnionItemResp r;
        r.set_ret(ret);
        for (auto id : items) {
            auto* e = r.mutable_reward()->add_reward();
            e->set_itemid(id);
            e->set_value("1");
        }
        return r;
    }
};

TEST_F(UnionShopTest, AGoodFollowsTheUnionLevelAndWhatWasBought) {
    const struct {
        // The level sets the limit and the bought count is taken off it: level 4 allows 5, so 3
        // bought leaves "2/5", while at level 3 the limit is 3 and the same 3 bought leaves "0/3".
        // A count of 4 at level 3 is over the limit, so it is ignored and the good shows "3/3".
        std::int32_t level, bought;
        Status status;
        const char* buyNum;
        std::int32_t canBuy;
        const char* lockDes;
    } cases[] = {
        // Not sold below level 3 (a limit of -1): none left of none, never a negative count.
        {2, 0, Status::Lock, "0/0", 0, "Opens at level 3"},
        {0, 0, Status::Lock, "0/0", 0, "Opens at level 3"},
        {3, 0, Status::CanBuy, "3/3", 3, ""},
        {3, 3, Status::LimitBuy, "0/3", 0, ""},
        {4, 3, Status::CanBuy, "2/5", 2, ""},
        // A bought count outside 0..limit is the server's fault: refused, it counts none.
        {3, -1, Status::CanBuy, "3/3", 3, ""},
        {3, 4, Status::CanBuy, "3/3", 3, ""},
        {3, std::numeric_limits<std::int32_t>::min(), Status::CanBuy, "3/3", 3, ""},
        {3, std::numeric_limits<std::int32_t>::max(), Status::CanBuy, "3/3", 3, ""},
    };
    // One model serves all cases, so each push has to replace what the case before it left behind.
    auto model = std::make_shared<UnionShopCxtData>();
    for (const auto& c : cases) {
        // Has to come before the stock, as a level on its own does not rebuild the rows.
        pushGuild(c.level, 0);
        pushStock({{7, c.bought}});
        ASSERT_EQ(model->shopItemList->size(), 2u);
        // Taken anew in each round, since the stock push has just rebuilt the list.
        const auto& good = model->shopItemList->front();
        EXPECT_EQ(good.status, c.status) << c.level << " " << c.bought;
        EXPECT_EQ(good.buyNum, c.buyNum) << c.level << " " << c.bought;
        EXPECT_EQ(good.canBuyNum, c.canBuy) << c.level << " " << c.bought;
        EXPECT_EQ(good.lockDes, c.lockDes) << c.level << " " << c.bought;
        EXPECT_EQ(good.id, 7);
        EXPECT_EQ(good.itemId, 4004);
        EXPECT_EQ(good.need_contribution, 100);
    }
    // A good without a pushed count has bought nothing.
    EXPECT_EQ(model->shopItemList->back().buyNum, "1/1");
    // Disposing must also empty the list, not merely stop its updates.
    model->dispose();
    EXPECT_TRUE(model->shopItemList->empty());
}

TEST_F(UnionShopTest, AContributionOrHistoryOutsideItsRangeIsRefusedAndShowsZero) {
    const struct {
        // The range ends at 2^53 - 1: that value is shown in full and 2^53 is refused. 2147483648
        // lies just past a signed 32-bit number and must still come through whole.
        std::int64_t history;
        const char* shown;
        const char* refusal;  // empty: none
    } cases[] = {
        {800, "800", ""},
        {2147483648, "2147483648", ""},
        {(std::int64_t{1} << 53) - 1, "9007199254740991", ""},
        {std::int64_t{1} << 53, "0",
         "historyTotalContribution 9007199254740992 is outside 0..9007199254740991"},
        {-1, "0", "UnionUserData.historyTotalContribution -1 is negative; refused"},
        {std::numeric_limits<std::int64_t>::max(), "0",
         "historyTotalContribution 9223372036854775807 is outside"},
        {std::numeric_limits<std::int64_t>::min(), "0",
         "historyTotalContribution -9223372036854775808 is negative"},
    };
    auto model = std::make_shared<UnionShopCxtData>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history);
        // Emptied in each round, so an error from an earlier value cannot satisfy or spoil this
        // one.
        errors.clear();
        // The contribution is held at a valid 10, so any error logged comes from the history.
        pushUser(0, 10, c.history);
        EXPECT_EQ(model->hisconstrut, c.shown);
        // Looks at the first character: an empty text means that no error at all may be logged.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
    const struct {
        // The upper bound equals the largest value of the type, so only negative numbers can fall
        // outside the range.
        std::int32_t contribution;
        const char* shown;
        const char* refusal;  // empty: none
    } held[] = {
        {500, "500", ""},
        {-1, "0", "UnionUserData.contribution -1 is outside 0..2147483647; refused"},
        {std::numeric_limits<std::int32_t>::min(), "0", "UnionUserData.contribution -2147483648 is outside"},
    };
    for (const auto& c : held) {
        SCOPED_TRACE(c.contribution);
        errors.clear();
        // Here the history is held at a valid 800, so any error logged comes from the
        // contribution.
        pushUser(0, c.contribution, 800);
        EXPECT_EQ(model->construt, c.shown);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
    model->dispose();
}

TEST_F(UnionShopTest, APushOfTwoCountsRebuildsEveryRowOnce) {
    pushGuild(4, 0);
    auto model = std::make_shared<UnionShopCxtData>();
    int draws = 0;
    // Attached after the model is built, so only redraws caused by the pushes below are counted.
    model->onDisplayUI = [&draws] { ++draws; };
    pushStock({{7, 1}, {8, 1}});
    EXPECT_EQ(draws, 1);
    // Level 4 allows 5 of good 7, and 1 bought leaves 4. Good 8 allows 1, so the same count sells
    // it out.
    EXPECT_EQ(model->shopItemList->front().buyNum, "4/5");
    EXPECT_EQ(model->shopItemList->back().status, Status::LimitBuy);
    // The union's level alone does not rebuild the rows.
    pushGuild(3, 0);
    EXPECT_EQ(draws, 1);
    // A rebuild at level 3 would have given "2/3", so the old text proves that the row was left
    // alone.
    EXPECT_EQ(model->shopItemList->front().buyNum, "4/5");
    model->dispose();
}

TEST_F(UnionShopTest, BuyingSendsTheShopRowAndOnlyAnAcceptedPurchaseShowsItsReward) {
    // Level 2 locks good 7 and leaves good 8 open, so a single window shows both kinds of row.
    pushGuild(2, 0);
    pushUser(0, 500, 800);
    auto* w = openShop();
    ASSERT_NE(w, nullptr);
    auto* b = w->view();
    EXPECT_EQ(b->txt_construt->var("value").value_or(""), "500");
    EXPECT_EQ(b->txt_hisconstrut->var("value").value_or(""), "800");
    ASSERT_EQ(b->list_item->numChildren(), 2);
    auto* locked = row<Bnd::union_::UIUnionShopItem>(b->list_item, 0);
    auto* open = row<Bnd::union_::UIUnionShopItem>(b->list_item, 1);
    ASSERT_TRUE(locked && open);
    using engine::ui::probe::drawnText;
    EXPECT_EQ(drawnText(*locked->getChild("txt_lock")), "未解锁");
    EXPECT_EQ(drawnText(*open->getChild("txt_lock")), "");
    // The same text field is filled through "label" on a locked row and through "value" on an open
    // one.
    EXPECT_EQ(locked->txt_limitLabel->var("label").value_or(""), "Opens at level 3");
    EXPECT_EQ(open->txt_limitLabel->var("value").value_or(""), "1/1");
    EXPECT_EQ(open->btn_buy->txt_price->var("value").value_or(""), "50");

    EXPECT_TRUE(engine::ui::probe::drawnOf(*locked->btn_buy).empty()) << "a locked good has no price to tap";
    EXPECT_FALSE(engine::ui::probe::tap(*locked->btn_buy));
    EXPECT_FALSE(sentAny(ProtoColID::S_UNION_EXCHANGE));
    ASSERT_TRUE(engine::ui::probe::press(*open->btn_buy));
    auto sent = lastSent<moraline::ExchangeUnionItemReq>(ProtoColID::S_UNION_EXCHANGE);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->itemid(), 8) << "the shop row's id, not the good's";
    // The refusal carries an item on purpose: the reward window must stay away because of the code
    // 31, not for want of a reward.
    deliver(ProtoColID::S_UNION_EXCHANGE, reply(31, {2}));
    frames(30);
    EXPECT_EQ(window<GetRewardView>(ViewType::GetReward), nullptr);

    // Contribution alone rewrites the two texts; a sold-out good still asks the server.
    pushUser(0, 450, 800);
    EXPECT_EQ(b->txt_construt->var("value").value_or(""), "450");
    pushStock({{8, 1}});
    // The row is looked up again because the stock push rebuilt the list, and the earlier pointer
    // may belong to a row no longer in use.
    open = row<Bnd::union_::UIUnionShopItem>(b->list_item, 1);
    EXPECT_EQ(drawnText(*open->getChild("txt_soldOut")), "已售罄");
    ASSERT_TRUE(engine::ui::probe::press(*open->btn_buy));
    // Counts the first purchase and this one, so the sold-out good sent exactly one more request.
    EXPECT_EQ(sentCount(ProtoColID::S_UNION_EXCHANGE), 2u);
    deliver(ProtoColID::S_UNION_EXCHANGE, reply(0, {2, 4004}));
    frames(30);
    auto* reward = window<GetRewardView>(ViewType::GetReward);
    ASSERT_NE(reward, nullptr);
    // Must stop the test if the size is wrong, because the next checks index both entries.
    ASSERT_EQ(reward->contextData->rewardItemList->size(), 2u);
    EXPECT_EQ((*reward->contextData->rewardItemList)[0].itemId, "2");
    EXPECT_EQ((*reward->contextData->rewardItemList)[1].itemId, "4004");
}

// The player's spendable contribution reads with what it is, not as a bare number.
TEST_F(UnionShopTest, TheContributionToSpendIsNamedBesideItsAmount) {
    pushGuild(2, 0);
    pushUser(0, 500, 800);
    auto* w = openShop();
    ASSERT_NE(w, nullptr);
    const auto drawn = engine::ui::probe::drawnText(*w->view()->txt_construt);
    EXPECT_NE(drawn.find("500"), std::string::npos) << drawn;
    // The amount is found inside the text above; here the text must hold more than that amount.
    EXPECT_NE(drawn, "500") << "a bare number";
}

// Extends the shop fixture, which gives the cases its push helpers.
struct UnionShopSweepTest : windowsweep::WindowSweep<UnionShopTest> {};

TEST_F(UnionShopSweepTest, TheShopWithLockedAndOpenGoodsLooksUpNothingItsPackageLacks) {
    const windowsweep::Shown shown[] = {
        {ViewType::UnionShop, "one good locked, one open",
         [this] {
             pushGuild(2, 0);
             pushUser(0, 500);
             // Good 8 with none bought is the open one, while level 2 keeps good 7 locked.
             pushStock({{8, 0}});
             showUnionShop(*ui);
         }},
        {ViewType::UnionShop, "one open, one sold out",
         [this] {
             pushGuild(3, 0);
             // Level 3 opens good 7, and good 8 has used up its limit of 1, so no row is locked in
             // this state.
             pushStock({{7, 0}, {8, 1}});
             showUnionShop(*ui);
         }},
    };
    openShown(shown);
    failOnWarnings();
}

}  // namespace
