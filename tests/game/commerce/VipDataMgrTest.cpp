// The VIP model: pushes into store entries, the deferred red dots, the queries, and the logout.
#include <gtest/gtest.h>

#include "core/TimeCounter.h"
#include "tests/game/commerce/VipFixture.h"

namespace {

// These tests push levels up to 8, while the base fixture's table ends at 3 and a level outside
// the table is refused, so this class widens the table to 0..8.
class VipDataMgrTest : public viptest::VipFixture {
  protected:
    void SetUp() override {
        VipFixture::SetUp();
        // Put after the base SetUp, which stores a TC_VIP of its own. In the other order the
        // four-row table would win and a push of level 5 would be refused.
        vellGameData::TC_VIP_ARRAY levels;
        for (int level = 0; level <= 8; ++level) levels.add_items()->set_level(level);
        vell::test::putTable(levels);
    }
};

TEST_F(VipDataMgrTest, RedDotsAreComputedOnceOnThe52ndFrameAfterTheFirstPush) {
    pushVip(5, 100, {1, 2, 3});
    frames(9);
    pushCards({{1, 0, true}});
    frames(30);
    // This is frame 39. The repeated push must not restart the count, which still runs from the
    // first push at frame 0.
    pushVip(5, 100, {1, 2, 3});
    EXPECT_FALSE(dots->getValue("Vip4"));
    // 9 + 30 = 39 frames have run, so 12 more end at frame 51, one short of the check.
    frames(51 - 39);
    EXPECT_FALSE(dots->getValue("Vip4")) << "not before the 52nd frame";
    frames(1);
    EXPECT_TRUE(dots->getValue("Vip4"));
    EXPECT_TRUE(dots->getValue("Vip5"));
    EXPECT_FALSE(dots->getValue("Vip3"));
    EXPECT_TRUE(dots->getValue("Card1"));
    EXPECT_TRUE(dots->getValue("Welfare")) << "3 claimed of level 5 is less than 4";
    EXPECT_FALSE(vip->needCheckRedPoint);
}

TEST_F(VipDataMgrTest, WelfareFollowsTheCardsOnceAllButOneLevelAreClaimed) {
    // 4 claimed of level 5 is not less than 5 - 1, so unclaimed gifts alone no longer light the
    // welfare dot and the claimable cards decide it. Level 5 keeps its own dot.
    pushVip(5, 100, {1, 2, 3, 4});
    pushCards({{1, 0, false}});
    // Called directly, the check answers at once instead of after the 52 frames.
    vip->checkRedPoint();
    EXPECT_TRUE(dots->getValue("Vip5"));
    EXPECT_FALSE(dots->getValue("Welfare"));
    pushCards({{1, 0, false}, {3, 0, true}});
    vip->checkRedPoint();
    EXPECT_TRUE(dots->getValue("Welfare"));
    EXPECT_TRUE(dots->getValue("Card3"));
}

TEST_F(VipDataMgrTest, BeforeAnyVipPushDotsAndQueriesReadLevelZero) {
    pushCards({{2, 0, false}});
    // Long enough for the 52-frame wait to end, so a dot still off here is an answer and not a
    // check that is pending.
    frames(60);
    EXPECT_FALSE(dots->getValue("Welfare"));
    EXPECT_FALSE(dots->getValue("Vip1"));
    EXPECT_TRUE(vip->hasToVipLevel(1));
    EXPECT_FALSE(vip->hasVipLevelRedPoint(1));
}

TEST_F(VipDataMgrTest, QueriesAnswerFromTheStoredPushes) {
    const std::int64_t now = vell::core::TimeCounter::now();
    // At level 5, level 4 is reached and unclaimed, level 3 is reached but claimed, and level 6 is
    // the next one up.
    pushVip(5, 0, {3, 6});
    EXPECT_TRUE(vip->hasToVipLevel(6)) << "the next level even when claimed";
    EXPECT_FALSE(vip->hasToVipLevel(3));
    EXPECT_TRUE(vip->hasToVipLevel(4));

    pushCards({{3, now + 100, false}});
    EXPECT_FALSE(vip->hasMonthCard()) << "the year card does not count";
    pushCards({{3, now + 100, false}, {2, now + 100, true}});
    EXPECT_TRUE(vip->hasMonthCard());
    ASSERT_NE(vip->getCardInfo(2), nullptr);
    EXPECT_TRUE(vip->getCardInfo(2)->canreward());
    EXPECT_EQ(vip->getCardInfo(1), nullptr);

    moraline::SyncPrivilegeMsg privileges;
    auto* p = privileges.add_privilegedata();
    p->set_id(1);
    // The five seconds leave room for the clock to move on before the queries below read it.
    p->set_expiretime(static_cast<std::int32_t>(now + 5));
    auto* unknown = privileges.add_privilegedata();
    // The privilege table has no row 77. The entry has to be passed over while row 1 beside it
    // still grants its types 1 and 6.
    unknown->set_id(77);
    unknown->set_expiretime(static_cast<std::int32_t>(now + 5));
    deliver(ProtoColID::U_SYNC_PRIVILEGE_DATA, privileges);
    EXPECT_TRUE(vip->hasPrivilege(6));
    EXPECT_TRUE(vip->hasPrivilege(1));
    EXPECT_FALSE(vip->hasPrivilege(3));
    // p points into the message, so changing it here and delivering the same message again moves
    // only row 1's expiry.
    p->set_expiretime(static_cast<std::int32_t>(now));
    deliver(ProtoColID::U_SYNC_PRIVILEGE_DATA, privileges);
    EXPECT_FALSE(vip->hasPrivilege(6)) << "from the second of expireTime on";
}

TEST_F(VipDataMgrTest, FundsPacksAndTheirDots) {
    EXPECT_TRUE(vip->hasGrowthFundReward()) << "a fund not bought can be bought";
    moraline::SyncFundMsg funds;
    auto* growth = funds.add_data();
    growth->set_type(2);
    growth->set_buy(true);
    auto* step = growth->add_rewardlist();
    step->set_id(1);
    // On a bought fund, status 1 lights the dot; the second delivery below sets 2 on this same
    // milestone and the dot goes out.
    step->set_status(1);
    deliver(ProtoColID::S_SYNC_FUND_DATA, funds);
    EXPECT_TRUE(dots->getValue("GrowthFunds"));
    EXPECT_TRUE(vip->hasGrowthFundReward());
    EXPECT_FALSE(dots->getValue("FashionFunds"));
    EXPECT_FALSE(vip->hasFashionFundReward()) << "a fund the push lacks reads as none";
    step->set_status(2);
    deliver(ProtoColID::S_SYNC_FUND_DATA, funds);
    EXPECT_FALSE(dots->getValue("GrowthFunds"));
    EXPECT_FALSE(vip->hasGrowthFundReward());

    moraline::SyncFirstRechargeStatusMsg packs;
    auto* first = packs.add_data();
    first->set_type(1);
    // The two packs take opposite states: status 2 reads as charged with no dot, status 1 as not
    // charged with its dot lit.
    first->set_status(2);
    auto* second = packs.add_data();
    second->set_type(2);
    second->set_status(1);
    deliver(ProtoColID::S_SYNC_FIRST_CHARGE_STATUS, packs);
    EXPECT_TRUE(vip->isFirstCharged());
    EXPECT_FALSE(vip->isSecondCharged());
    EXPECT_FALSE(dots->getValue("ReChargeTimes1"));
    EXPECT_TRUE(dots->getValue("ReChargeTimes2"));
}

TEST_F(VipDataMgrTest, LogoutResetsTheLevelAndARiseIsToldOnlyAfterThisSessionsPush) {
    EXPECT_FALSE(vip->reportsVipRise(4)) << "the first push of a run tells no rise";
    pushVip(4, 50, {1});
    EXPECT_FALSE(vip->reportsVipRise(4));
    EXPECT_TRUE(vip->reportsVipRise(5));
    pushCards({{1, 0, true}});
    // Five frames leave the 52-frame wait unfinished, so the clear below has a pending check and a
    // running count to drop.
    frames(5);
    ASSERT_TRUE(vip->needCheckRedPoint);

    data->clear();
    EXPECT_EQ(vip->vipLevel->Value(), 0);
    EXPECT_EQ(vip->vipExp->Value(), 0);
    EXPECT_FALSE(vip->needCheckRedPoint);
    EXPECT_EQ(vip->RedTimeCount, 0);
    EXPECT_FALSE(vip->reportsVipRise(4)) << "the next account's first push tells no rise";
    EXPECT_FALSE(vip->isFirstCharged());
    EXPECT_EQ(vip->getCardInfo(1), nullptr);
}

}  // namespace

namespace {

TEST_F(VipDataMgrTest, ALevelTheTableDoesNotHaveIsRefusedAndTheDotsStayBoundedByTheTable) {
    // The values are both ends of int, the first level past the table and the first below it. The
    // lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    for (const int level : {2147483647, 1000000, 9, -1, -2147483647 - 1}) {
        SCOPED_TRACE(level);
        // Each round starts again from an accepted level 3, so what the refused push keeps can be
        // told from what it changes: experience goes from 10 to 20, and level 2 becomes claimed.
        pushVip(3, 10, {1});
        // Without this, an error logged in an earlier round could satisfy the check of this one.
        errors.clear();
        const std::size_t keys = dots->datas.size();
        pushVip(level, 20, {1, 2});
        frames(52);
        EXPECT_FALSE(vip->needCheckRedPoint) << "answered on the 52nd frame";
        EXPECT_TRUE(loggedError("SyncVipDataMsg.lv " + std::to_string(level) + " is outside 0..8; refused"));
        EXPECT_EQ(vip->vipLevel->Value(), 3) << "the level stays";
        EXPECT_EQ(vip->vipData->Value()->lv(), 3);
        EXPECT_EQ(vip->vipExp->Value(), 20) << "the rest of the push applies";
        EXPECT_FALSE(dots->getValue("Vip2"));
        EXPECT_TRUE(dots->getValue("Vip3"));
        EXPECT_EQ(dots->datas.size(), keys) << "no dot of a level the table lacks";
    }
    pushVip(8, 0, {});
    frames(52);
    EXPECT_TRUE(dots->getValue("Vip8")) << "the table's highest level is a level";
}

}  // namespace
