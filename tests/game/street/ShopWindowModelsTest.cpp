/*
 * Checks the data objects behind the shop windows without looking at the windows' own layout: shop
 * detail, star upgrade, investment and the offline gold dialog. The fixture fills small text and
 * content tables; a test then sets gold or delivers a server message, builds a model and compares
 * its ready-made texts and states. A model that is still alive also takes in later pushes, so some
 * tests push again after building it. The log and the list of sent requests are shared through the
 * fixture, which is why tests clear errors or note the count of requests before the step they
 * judge. Models are disposed before the next one is built.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_PRIVILEGE.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/TimeCounter.h"
#include "game/street/BuildeCreateCxtData.h"
#include "game/street/BuildeUpStarCxtData.h"
#include "game/street/InvestmentBuildeCxtData.h"
#include "game/street/LoginAddGoldCxtData.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace {

using Level = BuildeCreateCxtData::UpLevelStatus;
using Slot = BuildeCreateCxtData::BuildeHeroSlotStatus;

class ShopWindowModelsTest : public streettest::StreetFixture {
  protected:
    ShopWindowModelsTest() {
        // Each template carries its own English word, so an expected string such as "cap 3" proves
        // both which text was chosen and which number went into it.
        texts({{"build_txt_jzjjjs", "star {0}"},
               {"build_txt_dpjzjc", "bonus {0}"},
               {"build_txt_dpdjsx", "cap {0}"},
               {"build_txt_rcrzsl", "slots {0}"},
               {"txt_shijian_xiaoshi", "h"},
               {"txt_shijian_fen", "m"},
               {"txt_shijian_miao", "s"},
               {"build_txt_txsj", "away {0}"},
               {"build_txt_zclxsysj", "max {0}"},
               {"build_txt_dpzzs", "total {0}"}});
        // The second list holds the star rows: shop, star, hero slots, bonus in hundredths of a
        // percent, level cap, and cost as item and count. The third gives the gold needed to reach
        // a level. Shop 1001 therefore has stars 0 and 1 and levels up to 4, and many expectations
        // below depend on these being the last rows.
        start({{1001, 0}, {1002, 0}},
              {{1001, 0, 2, 150, 3, "4004,1"},
               {1001, 1, 3, 1000, 50, "4004,30"},
               {1002, 0, 1, 0, 25, "4004,1"}},
              {{1001, 2, 900}, {1001, 3, 2000}, {1001, 4, 3000}});
    }
};

TEST_F(ShopWindowModelsTest, TheDetailFollowsTheShopAndTheGoldHeld) {
    struct Case {
        std::int32_t level;
        const char* gold;
        Level status;
        float progress;
        bool full;
    };
    // Level 1 needs 900 gold, so 899 gives progress 0 rather than a fraction, and 900 gives 100.
    // Level 3 is the cap of star 0, so the next step is a star even though 5000 would pay for
    // level 4. Level 4 has no following row and counts as full.
    for (const Case& c :
         {Case{1, "899", Level::None, 0, false}, Case{1, "900", Level::Level, 100, false},
          Case{3, "5000", Level::Star, 100, false}, Case{4, "5000", Level::None, 100, true}}) {
        setGold(c.gold);
        pushShops({{1001, c.level, 0, "12"}});
        BuildeCreateCxtData detail(1001);
        EXPECT_EQ(detail.level, c.level);
        EXPECT_EQ(detail.levelStatus, c.status) << c.level << " " << c.gold;
        EXPECT_EQ(detail.levelProgress, c.progress) << c.level << " " << c.gold;
        EXPECT_EQ(detail.isFullMax, c.full) << c.level;
        // A full shop has no next price, so the gold text is compared only below the top level.
        if (!c.full) {
            EXPECT_EQ(detail.levelExp, std::string(c.gold) + "/" + detail.needGold);
        }
        // The star 0 row holds 150, shown as 1.5%.
        EXPECT_NE(detail.star_profitSpeed.find("[color=24]1.5%"), std::string::npos)
            << detail.star_profitSpeed;
        detail.dispose();
    }
}

// Amounts must be compared as decimal texts of any length. The 30-digit gold does not fit 64 bits,
// and the zero-padded 899 is longer than "900" yet smaller, so neither integer conversion nor a
// plain length comparison would do. A negative or empty speed is shown as 0 and logged.
TEST_F(ShopWindowModelsTest, GoldAndTheShopsGoldSpeedAreDecimalTexts) {
    texts({{"build_txt_dpzs", "shop {0}"}});
    const struct {
        const char* gold;
        const char* speed;
        float progress;       // level 1 needs 900
        const char* shown;    // the shop's gold speed
        const char* refusal;  // empty: none
    } cases[] = {
        {"899", "12", 0, "shop 12", ""},
        {"123456789012345678901234567890", "12", 100, "shop 12", ""},
        {"00000000000000000000000899", "12", 0, "shop 12", ""},
        {"000000000000000000000000900", "98765432109876543210", 100, "shop 98765432109876543210", ""},
        {"900", "-1", 100, "shop 0", "BuildingDataMsg.baseGoldSpeed \"-1\" is no amount; refused"},
        {"900", "-9223372036854775808", 100, "shop 0", "baseGoldSpeed \"-9223372036854775808\" is no amount"},
        {"900", "", 100, "shop 0", "baseGoldSpeed \"\" is no amount"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gold) + " " + c.speed);
        data->userData().gold->Value(c.gold);
        pushShops({{1001, 1, 0, c.speed}});
        // Cleared after the push, so a refusal has to be logged while the detail is being built.
        errors.clear();
        BuildeCreateCxtData detail(1001);
        EXPECT_EQ(detail.levelProgress, c.progress);
        EXPECT_EQ(detail.levelExp, std::string(c.gold) + "/900");
        EXPECT_EQ(detail.shop_profitSpeed, c.shown);
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        detail.dispose();
    }
}

TEST_F(ShopWindowModelsTest, HeroSlotsOpenByTheStarsRow) {
    moraline::BuildingDataListMsg push;
    auto* shop = push.add_buildingdata();
    shop->set_buildingid(1001);
    shop->set_level(1);
    // A hero entry of 0 leaves its slot UnLock.
    shop->add_hero(0);
    deliver(ProtoColID::U_SYNC_BUILDING_DATA, push);
    BuildeCreateCxtData detail(1001);
    ASSERT_EQ(detail.slotList->size(), 4u);
    // Star 0 opens two slots. The third names star 1, whose row is the first with three.
    const Slot expected[] = {Slot::UnLock, Slot::UnLock, Slot::Lock, Slot::Lock};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ((*detail.slotList)[i].status, expected[i]) << i;
        EXPECT_EQ((*detail.slotList)[i].pos, i);
    }
    EXPECT_EQ((*detail.slotList)[2].lockDes, "star 1");
    EXPECT_EQ((*detail.slotList)[3].lockDes, "star 4");
    detail.dispose();
}

TEST_F(ShopWindowModelsTest, TheDetailRedrawsOnThePushAndSurvivesAShopWithoutItsStarRow) {
    pushShops({{1001, 1, 0, "12"}});
    BuildeCreateCxtData detail(1001);
    int redraws = 0;
    // Set after construction, so only the redraw caused by the push is counted.
    detail.onDisplayUI = [&] { ++redraws; };
    pushShops({{1001, 2, 0, "14"}});
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(detail.level, 2);
    EXPECT_NE(detail.total_profitSpeed.find("14"), std::string::npos) << detail.total_profitSpeed;

    // Star 7 has no row: the detail must log it, offer no upgrade and lock even the first slot
    // instead of failing on the lookup.
    pushShops({{1001, 2, 7, "14"}});
    EXPECT_TRUE(loggedError("shop 1001 has no row for star 7"));
    EXPECT_EQ(detail.levelStatus, Level::None);
    EXPECT_EQ((*detail.slotList)[0].status, Slot::Lock);
    detail.dispose();
}

// A shop's level and star have a next one and its total speed is an amount: a push outside that is
// refused and the detail keeps the shop's last good values.
TEST_F(ShopWindowModelsTest, TheDetailKeepsTheLastGoodLevelStarAndSpeed) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        std::int32_t value;
        const char* speed;
        std::int32_t kept;
        const char* speedShown;
    } cases[] = {{-1, "-1", 2, "14"}, {kMin, "abc", 2, "14"}, {kMax, "", 2, "14"}, {1, "20", 1, "20"}};
    for (const auto& c : cases) {
        // Restores the good values before each case, since the previous one may have changed the
        // shop.
        pushShops({{1001, 2, 0, "14"}});
        BuildeCreateCxtData detail(1001);
        errors.clear();
        // The value serves as both level and star, except in the valid case, where the star stays
        // 0.
        pushShops({{1001, c.value, c.value == 1 ? 0 : c.value, c.speed}});
        EXPECT_EQ(detail.level, c.kept) << c.value;
        EXPECT_EQ(detail.starNum, 0) << c.value;
        EXPECT_EQ(loggedError("BuildingDataMsg.level"), c.value != c.kept) << c.value;
        EXPECT_NE(detail.total_profitSpeed.find(c.speedShown), std::string::npos) << detail.total_profitSpeed;
        EXPECT_EQ(detail.total_profitSpeed.find('-'), std::string::npos) << detail.total_profitSpeed;
        detail.dispose();
    }
}

TEST_F(ShopWindowModelsTest, TheStarUpComparesBothStarsAndStopsAtTheTop) {
    pushShops({{1001, 3, 0, "12"}});
    // The current side comes from the star 0 row and the next side from star 1, including the
    // cost: 30 of item 4004 with none held gives "0/30".
    BuildeUpStarCxtData up(1001);
    EXPECT_EQ(up.curStar, 0);
    EXPECT_EQ(up.nextStar, 1);
    EXPECT_EQ(up.txt_buildPer, "bonus 1.5%");
    EXPECT_EQ(up.txt_buildLimitLv, "cap 3");
    EXPECT_EQ(up.txt_buildHeroNum, "slots 2");
    EXPECT_EQ(up.txt_upPer, "10%");
    EXPECT_EQ(up.txt_upLv, "Lv.50");
    EXPECT_EQ(up.txt_upHeroNum, "3");
    EXPECT_EQ(up.costItemId, 4004);
    EXPECT_EQ(up.costItemNum, "0/30");
    EXPECT_EQ(up.starStatus, BuildeUpStarCxtData::StarStaus::NotFULL);
    // The request goes out although 0 of 30 are held, so the model does not hold it back for the
    // cost.
    up.UpBuildingStarReq();
    EXPECT_TRUE(sentAny(ProtoColID::S_UP_BUILDING_STAR));
    up.dispose();

    pushShops({{1001, 3, 1, "12"}});
    // Counted after the push, so neither building the model nor the refused request may send
    // anything.
    const auto before = sent().size();
    BuildeUpStarCxtData top(1001);
    EXPECT_EQ(top.starStatus, BuildeUpStarCxtData::StarStaus::IsFULL);
    EXPECT_TRUE(logged("shop 1001 is at its top star 1"));
    EXPECT_EQ(top.txt_buildLimitLv, "cap 50");
    EXPECT_TRUE(top.txt_upLv.empty());
    top.UpBuildingStarReq();
    EXPECT_EQ(sent().size(), before) << "no request at the top star";
    top.dispose();
}

TEST_F(ShopWindowModelsTest, InvestmentChargesCountdownAndRequests) {
    vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
    auto* recover = config.add_items();
    recover->set_env_key("single_investment_recover_num");
    recover->set_env_value("2");
    vell::test::putTable(config);
    auto invest = std::make_shared<InvestmentBuildeCxtData>();
    invest->OnUIEnable();
    auto push = [&](int left, std::int64_t recoverIn) {
        auto msg = std::make_shared<moraline::InvestmentDataMsg>();
        msg->set_lastinvesttimes(left);
        // The recovery time is an absolute time, so the offset is added to the current one; a
        // negative offset means it has already passed.
        msg->set_nextrecovertime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + recoverIn));
        data->investData()->Value(msg);
    };
    push(3, 100);
    EXPECT_EQ(invest->status, InvestmentBuildeCxtData::InvestMentStatus::YES);
    EXPECT_EQ(invest->investmentTimeNums, "3");
    EXPECT_EQ(invest->cellAddNum, "2");
    // No countdown runs while charges remain, even with a recovery time ahead.
    EXPECT_FALSE(invest->timer);
    invest->InvestMentReq();
    EXPECT_TRUE(sentAny(ProtoColID::S_INVESTMENT_REQ));

    push(0, 100);
    EXPECT_EQ(invest->status, InvestmentBuildeCxtData::InvestMentStatus::NO);
    EXPECT_EQ(invest->investmentTimeNums, "3") << "kept while none is left";
    EXPECT_TRUE(invest->timer);
    const auto before = sent().size();
    invest->InvestMentReq();
    EXPECT_EQ(sent().size(), before) << "no request without a charge";

    // With the recovery time five seconds past, there is nothing to count down to, so the timer
    // must be gone even though no charge is left.
    push(0, -5);
    EXPECT_FALSE(invest->timer);
    invest->dispose();
}

// The effect is looked up after each of three replies: success without reward, refusal with
// reward, success with reward. The one that shows gold comes last, so it cannot spoil the earlier
// null checks.
TEST_F(ShopWindowModelsTest, AnInvestReplyWithoutRewardsShowsNothing) {
    auto invest = std::make_shared<InvestmentBuildeCxtData>();
    moraline::InvestResp reply;
    reply.set_ret(0);
    invest->InvestResp(reply);
    EXPECT_TRUE(loggedError("the reply carries no reward"));
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::GoldAdd), nullptr);

    auto* reward = reply.mutable_reward()->add_reward();
    reward->set_itemid(2);
    reward->set_value("150");
    reply.set_ret(5);
    invest->InvestResp(reply);
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::GoldAdd), nullptr)
        << "a refusal shows no gold";
    reply.set_ret(0);
    invest->InvestResp(reply);
    EXPECT_NE(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::GoldAdd), nullptr);
    invest->dispose();
}

TEST_F(ShopWindowModelsTest, AFullInvestmentShowsItsRewardsInTheRewardPopUp) {
    ui->regisiterComponents();
    auto invest = std::make_shared<InvestmentBuildeCxtData>();
    moraline::InvestResp reply;
    reply.set_ret(0);
    // The complete flag sends the reward to the pop-up window instead of the flying gold effect.
    reply.set_complete(true);
    auto* reward = reply.mutable_reward()->add_reward();
    reward->set_itemid(2);
    reward->set_value("1500");
    invest->InvestResp(reply);
    frames(5);
    EXPECT_NE(ui->GetGameWindow(vell::ui::ViewType::GetReward), nullptr);
    EXPECT_EQ(ui->GetGameWindow(vell::ui::ViewType::Reward), nullptr) << "not the stage's reward preview";
    EXPECT_EQ(vell::ui::EffectMgr::getEffect(vell::ui::EffectType::GoldAdd), nullptr);
    invest->dispose();
}

TEST_F(ShopWindowModelsTest, TheOfflineDialogTellsTheTimeAwayAndTheMaximum) {
    struct Away {
        std::int32_t seconds;
        const char* text;
    };
    // Leading units that are zero are left out, while lower ones stay: 59 has no minutes, but 60
    // reads 1m0s.
    for (const Away& a : {Away{59, "away 59s"}, Away{60, "away 1m0s"}, Away{3600, "away 1h0m0s"}}) {
        LoginAddGoldCxtData dialog("1200", a.seconds, nullptr);
        EXPECT_EQ(dialog.timeLabel, a.text);
        dialog.dispose();
    }

    vellGameData::TC_PRIVILEGE_ARRAY cards;
    // A privilege is a list of type and value pairs split by semicolons. Type 1 adds its seconds
    // to the offline maximum: 5400 for card 1 and 7200 for card 2.
    for (auto [id, type] : {std::pair{1, "1,5400;3,1"}, std::pair{2, "1,7200"}, std::pair{3, "-1"}}) {
        auto* row = cards.add_items();
        row->set_id(id);
        row->set_privilege_type(type);
    }
    vell::test::putTable(cards);
    vellGameData::TC_ROLE_TITLE_ARRAY titles;
    auto* title = titles.add_items();
    title->set_id(1);
    title->set_offline_revenue_time(21600);
    vell::test::putTable(titles);
    data->userData().level->Value(1);

    const auto now = vell::core::TimeCounter::now();
    struct Case {
        std::vector<std::pair<int, std::int64_t>> cards;  // id, expiry from now
        std::int32_t maxHours;
        const char* line;
    };
    // The title gives 21600 seconds, 6 hours. Card 1 makes 27000, shown as 7 and 30m; card 2 makes
    // 28800, shown as 8 and 0m. An expired card counts the same as having none.
    for (const Case& c : {Case{{{1, 600}}, 7, "max 7[color=6]30m"}, Case{{{2, 600}}, 8, "max 8[color=6]0m"},
                          Case{{{1, -1}}, 6, "max 6[color=6]0m"}, Case{{}, 6, "max 6[color=6]0m"}}) {
        auto msg = std::make_shared<moraline::SyncPrivilegeMsg>();
        for (auto [id, left] : c.cards) {
            auto* card = msg->add_privilegedata();
            card->set_id(id);
            card->set_expiretime(static_cast<std::int32_t>(now + left));
        }
        // The dialog works out its maximum while being built, so the cards must be set before
        // that.
        Property<std::shared_ptr<moraline::SyncPrivilegeMsg>>::getProperty("privilege_card_info")->Value(msg);
        LoginAddGoldCxtData dialog("1200", 10, nullptr);
        EXPECT_EQ(dialog.curMaxTime, c.maxHours);
        EXPECT_EQ(dialog.desLabel, c.line);
        dialog.dispose();
    }
}

}  // namespace
