// The dungeon: card statuses, the loss rating, bar percentages, the boss fight's hero order, merged
// rewards, the story chapters, the segmented bar and the bullets' plan; and the stage fight's
// answers on a two-enemy stage.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "content/tables/TC_DUNGEON.pb.h"
#include "content/tables/TC_LINES.pb.h"
#include "game/arena/dungeon/Bloodbar.h"
#include "game/arena/dungeon/DungeonFightCxtData.h"
#include "game/arena/dungeon/DungeonFightEffects.h"
#include "game/arena/dungeon/DungeonRules.h"
#include "game/arena/dungeon/FightResultViews.h"
#include "model/DungeonDataMgr.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace {

using dungeon::StageStatus;

// Builds one table row with the columns these tests read. The fashion and gold arguments are texts
// that can hold a comma-separated entry per enemy: "2000,3000" with "800,1200" makes a stage of
// two enemies. Type 1 marks a boss stage; the plain stages here use 2.
vellGameData::TC_DUNGEON stage(int id, int chapter, int index, int type, const char* fashion = "100",
                               const char* gold = "50") {
    vellGameData::TC_DUNGEON row;
    row.set_id(id);
    row.set_chapter_id(chapter);
    row.set_stage_id(index);
    row.set_stage_type(type);
    row.set_fashion(fashion);
    row.set_gold(gold);
    row.set_enemy_lines("1");
    row.set_unlock_system_preview("-1");
    return row;
}

TEST(DungeonRulesTest, CardsOfAChapterFollowTheCurrentStage) {
    std::vector<vellGameData::TC_DUNGEON> rows;
    // Ids 101 to 105 in one chapter, with the last row as the boss, so both the plain statuses and
    // the boss ones turn up in a single list.
    for (int i = 1; i <= 5; ++i) rows.push_back(stage(100 + i, 1, i, i == 5 ? 1 : 2));
    struct Case {
        int current;
        bool passAll;
        std::vector<StageStatus> cards;
    };
    const Case cases[] = {
        {102,
         false,
         {StageStatus::Pass, StageStatus::UnLock, StageStatus::Lock, StageStatus::Lock,
          StageStatus::BossLock}},
        {105,
         false,
         {StageStatus::Pass, StageStatus::Pass, StageStatus::Pass, StageStatus::Pass,
          StageStatus::BossUnLock}},
        {105,
         true,
         {StageStatus::Pass, StageStatus::Pass, StageStatus::Pass, StageStatus::Pass, StageStatus::Pass}},
    };
    // With 102 current, row 101 lies behind it and reads Pass, 102 is open, 103 and 104 are locked
    // and the boss has its own locked status. The third case differs from the second by passAll
    // alone, which changes just the boss card.
    for (const auto& c : cases)
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(dungeon::stageStatus(rows[i], c.current, c.passAll), c.cards[i])
                << c.current << " card " << i;
    moraline::DungeonDataMsg state;
    state.set_id(105);
    state.set_strongholdid(1);
    const auto boss = stage(105, 1, 5, 1, "12000000000");
    // One less than the boss's 12,000,000,000. Neither number fits in 32 bits, and a float, whose
    // steps are 1,024 wide at this size, would round this one up to the full amount and call the
    // boss beaten too early.
    state.set_removeblood("11999999999");
    EXPECT_FALSE(dungeon::passAll(boss, state));
    state.set_removeblood("12000000000");
    EXPECT_TRUE(dungeon::passAll(boss, state)) << "64-bit values";
    EXPECT_FALSE(dungeon::passAll(stage(104, 1, 4, 2, "10"), state)) << "only a boss stage ends the dungeon";
}

TEST(DungeonRulesTest, ZeroDivisorsGiveTheEmptyState) {
    EXPECT_EQ(dungeon::percentOf(50, 0), 0);
    EXPECT_EQ(dungeon::percentOf(50, -3), 0);
    // One third is 33.3 percent and is expected as 34. Rounding up keeps a small remainder
    // visible: a fighter with some health left does not read as 0.
    EXPECT_EQ(dungeon::percentOf(1, 3), 34) << "rounded up";
    EXPECT_EQ(dungeon::percentOf(300, 300), 100);
    // A health from the server outside 0..max draws an empty or a full bar.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The large values test the clamp. 3e9 of 1 is 3e11 percent, past a 32-bit integer, and 2.5e19
    // of 100 is past a 64-bit one. Converting such a double to an integer is undefined in C++, so
    // the range has to be cut to 0..100 before the conversion.
    const struct {
        double value, max;
        int percent;
    } percents[] = {{0, 300, 0},    {299.9, 300, 100},  {301, 300, 100},   {-1, 300, 0},  {-3e9, 1, 0},
                    {3e9, 1, 100},  {2.5e19, 100, 100}, {-2.5e19, 100, 0}, {nan, 300, 0}, {inf, 300, 100},
                    {-inf, 300, 0}, {50, inf, 0},       {50, nan, 0},      {inf, inf, 0}};
    for (const auto& c : percents)
        EXPECT_EQ(dungeon::percentOf(c.value, c.max), c.percent) << c.value << " of " << c.max;
    const auto rating = dungeon::lossRating(5000, 0, 800, 0);
    EXPECT_EQ(rating.band, 0) << "a player without fashion rates band 0";
    // A maximum of 300 in 3 segments gives 100 to each, so 250 lies in segment 2 at half fill and
    // 50 in segment 0 at half fill. Exactly 300 belongs to segment 2, full, and not to an index 3
    // that does not exist.
    struct Case {
        double maximum;
        int segments;
        double value;
        int index;
        float fill;
    };
    // Past the top the top segment is full; below the bottom (or no number) the lowest is empty.
    const Case bars[] = {{300, 3, 250, 2, 0.5f},  {300, 3, 300, 2, 1},   {300, 3, 0, 0, 0},
                         {300, 1, 150, 0, 0.5f},  {0, 3, 0, 0, 0},       {0, 3, 40, 0, 0},
                         {300, 3, 50, 0, 0.5f},   {300, 3, 450, 2, 1},   {300, 3, -250, 0, 0},
                         {300, 3, 3e11, 2, 1},    {300, 3, -3e11, 0, 0}, {300, 3, 2.5e19, 2, 1},
                         {300, 3, -2.5e19, 0, 0}, {300, 3, nan, 0, 0},   {300, 3, inf, 2, 1},
                         {300, 3, -inf, 0, 0},    {1e39, 3, 5, 0, 0},    {inf, 3, inf, 0, 0}};
    // The maximum 1e39 is finite as a double but beyond the largest float, about 3.4e38. It is
    // expected to give the same empty lowest segment as an infinite maximum.
    for (const auto& c : bars) {
        const auto s = Bloodbar::segmentsOf(c.maximum, c.segments, c.value);
        EXPECT_EQ(s.index, c.index) << c.maximum << "/" << c.value;
        EXPECT_FLOAT_EQ(s.fill, c.fill) << c.maximum << "/" << c.value;
    }
}

TEST(DungeonRulesTest, BloodAndGoldTextsAreAmountsOrNone) {
    // The texts come from the tables and the server. A fraction is kept, while an empty text, a
    // word, a negative number and the spellings "inf" and "nan", which common number parsers
    // accept, all have to read as 0.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"", 0},    {"1500", 1500}, {"2.5", 2.5}, {"abc", 0}, {"-1", 0}, {"-9223372036854775808", 0},
                 {"inf", 0}, {"nan", 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(dungeon::number(c.text), c.value) << c.text;
    // A blow past the enemy's last blood leaves none to take.
    for (const float removed : {800.f, 801.f, 9.2233720e18f})
        EXPECT_FLOAT_EQ(dungeon::lossRating(5000, 1000, 800, removed).needGold, 0) << removed;
}

TEST(DungeonRulesTest, TheEnterTransitionKeepsAnAnswerThatCameMeanwhile) {
    struct Case {
        GameStatus before, after;
    };
    // Just EnterAniPlaying moves on to WaiteForPlay. Writing WaiteForPlay over a RequestFight
    // would reopen the button during a pending request, and DungeonFightReq would send a second
    // one.
    for (const Case& c : {Case{GameStatus::EnterAniPlaying, GameStatus::WaiteForPlay},
                          Case{GameStatus::RequestFight, GameStatus::RequestFight},
                          Case{GameStatus::RequestFinish, GameStatus::RequestFinish},
                          Case{GameStatus::Fighting, GameStatus::Fighting}}) {
        GameStatus s = c.before;
        dungeon::finishEnterAni(s);
        EXPECT_EQ(s, c.after) << static_cast<int>(c.before);
    }
}

TEST(DungeonRulesTest, BossHeroesSortByStandingThenFashion) {
    std::vector<DungeonHeroData> list;
    for (auto [id, fashion] : {std::pair{1, 500.0}, {2, 900.0}, {3, 700.0}, {4, 800.0}, {5, 950.0}}) {
        DungeonHeroData h;
        h.id = id;
        h.fashion = fashion;
        list.push_back(h);
    }
    std::vector<moraline::DungeonHeroFightMsg> standings;
    // The statuses are the server's numbers. Hero 99 is not in the list, so its entry must be
    // passed over even though its status 0 would let it fight. Heroes 1 and 2 have no entry and
    // stay free to fight.
    for (auto [id, status] : {std::pair{3, 1}, {4, 2}, {5, 3}, {99, 0}}) {
        moraline::DungeonHeroFightMsg m;
        m.set_heroid(id);
        m.set_status(status);
        standings.push_back(m);
    }
    // Standings go in before the sort, because the sort reads the statuses written here. Heroes 2
    // and 1 come first by fashion, then 4 with status 2, 3 with status 1 and 5 with status 3, so
    // the order is not that of the status numbers. Hero 5 ends last in spite of the highest
    // fashion.
    const auto picked = dungeon::applyStandings(list, standings);
    dungeon::sortFightHeroes(list);
    std::vector<int> order;
    for (const auto& h : list) order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 4, 3, 5}));
    EXPECT_EQ(picked, 4) << "the first server entry that may fight";
    // The list is sorted by now, so its first two entries are heroes 2 and 1, with 900 and 500 of
    // fashion.
    std::vector<DungeonHeroData> fresh(list.begin(), list.begin() + 2);
    for (auto& h : fresh) h.status = FightStatus::Free;
    EXPECT_EQ(dungeon::defaultHero(fresh), 2) << "the highest fashion without server entries";
    EXPECT_EQ(nextFightStatus(FightStatus::Free), FightStatus::CanBuy);
    EXPECT_EQ(nextFightStatus(FightStatus::ReLife), FightStatus::Dead);
    EXPECT_EQ(nextFightStatus(FightStatus::Dead), FightStatus::Dead);
}

TEST(DungeonRulesTest, RewardsMergeAcrossParts) {
    using Merged = std::vector<std::pair<std::int32_t, std::string>>;
    // A bar separates the parts, a semicolon the rewards in a part and a comma an item from its
    // amount. Item 31 appears in both parts, 5 and 7, and is merged to 12.
    EXPECT_EQ(dungeon::mergedRewards("31,5;32,3|31,7"), (Merged{{31, "12"}, {32, "3"}}));
    // The sum, 8,000,000,000, and each addend alone exceed a signed 32-bit integer, so the
    // addition needs 64 bits.
    EXPECT_EQ(dungeon::mergedRewards("31,4000000000|31,4000000000"), (Merged{{31, "8000000000"}}));
    EXPECT_EQ(dungeon::mergedRewards("bad|32,1"), (Merged{{32, "1"}})) << "a bad part is skipped";
}

TEST(DungeonRulesTest, StoryChaptersListThePassedStagesWithAStory) {
    const std::vector<vellGameData::TC_DUNGEON> rows = {stage(101, 1, 1, 2), stage(102, 1, 2, 2),
                                                        stage(103, 1, 3, 1), stage(201, 2, 1, 2),
                                                        stage(202, 2, 2, 2), stage(301, 3, 1, 2)};
    std::vector<const vellGameData::TC_DUNGEON*> ptrs;
    for (const auto& r : rows) ptrs.push_back(&r);
    // Stage 102 has no story, which leaves 101 and 103 for chapter 1. In chapter 2 the current
    // stage 202 has one but is not passed yet, and the passed 201 has none, so that chapter is
    // listed with no entries.
    const auto story = [](std::int32_t id) { return id == 101 || id == 103 || id == 202 || id == 301; };
    const auto list = dungeon::historyList(rows[4], ptrs, story);
    ASSERT_EQ(list.size(), 2u) << "chapter 3 is not reached";
    EXPECT_TRUE(list[0].passAll);
    ASSERT_EQ(list[0].infoList.size(), 2u);
    EXPECT_EQ(list[0].infoList[1].id, 103);
    EXPECT_FALSE(list[1].passAll);
    EXPECT_TRUE(list[1].infoList.empty()) << "the current stage's story is not listed";
    EXPECT_TRUE(dungeon::historyList(rows[0], ptrs, [](std::int32_t) { return false; }).empty());
}

TEST(DungeonEffectsTest, BulletsCycleOverTheHitPointsWithFreshPictures) {
    SkillUIView side;
    side.startPos = {0, 0};
    for (int i = 0; i < 5; ++i) side.endPosList.push_back({800, static_cast<float>(i)});
    double moveTime = 0;
    const auto shots = side.volley(0.5, moveTime);
    // More than six shots are needed for the index to wrap past the five hit points, without which
    // the cycle below would not be tested.
    ASSERT_GT(shots.size(), 6u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].hit, static_cast<int>(i % 5));
        EXPECT_NEAR(shots[i].delay, 0.025 * static_cast<double>(i), 1e-9);
    }
    // The hit points lie 800 across and at most 4 down, which changes the distance by about 0.01,
    // so one move time fits them all within the tolerance.
    EXPECT_NEAR(moveTime, 800.0 / 3200.0, 1e-3) << "3,200 units a second";
    SkillUIView empty;
    EXPECT_TRUE(empty.volley(0.5, moveTime).empty()) << "no hit points, no bullets";
    EXPECT_TRUE(side.volley(0, moveTime).empty());
    // The first draw has nothing before it: 0 is outside the range 1 to 9, so it cannot clash.
    // After that no number may come twice in a row, and the upper bound 10 itself is excluded.
    int last = 0;
    for (int i = 0; i < 50; ++i) {
        const int n = side.RadomNum(1, 10);
        EXPECT_GE(n, 1);
        EXPECT_LT(n, 10);
        EXPECT_NE(n, last);
        last = n;
    }
}

// Sets up a player with 100,000 gold and 1,000 fashion in front of the first of stage 102's two
// enemies. The tables and config values are put in place before the state is pushed, since the
// state refers to them. Stage 104 has zero gold and fashion, for the cases that would divide by
// zero.
class DungeonFightTest : public heroestest::HeroesFixture {
  protected:
    DungeonFightTest() {
        vellGameData::TC_DUNGEON_ARRAY table;
        *table.add_items() = stage(102, 1, 2, 2, "2000,3000", "800,1200");
        *table.add_items() = stage(104, 1, 4, 2, "0", "0");
        vell::test::putTable(table);
        vellGameData::TC_LINES_ARRAY lines;
        auto* line = lines.add_items();
        line->set_id(1);
        line->set_key_lines_1("l1");
        line->set_key_lines_2("l2");
        line->set_key_lines_3("l3");
        vell::test::putTable(lines);
        streettest::configValues({{"formula_gold_loss_ratio", "1,0.3"},
                                  {"formula_gold_loss_rating", "2,-0.2;1,2,-0.1;0.5,1,0"},
                                  {"key_gold_loss_rating", "g0;g1;g2"}});
        items({{4004, 5}, {1, 2}});
        setGold("100000");
        data->userData().fashion->Value(1000);
        push(102, 1);
    }
    // Delivers the state as a server sync, with no blood removed. The enemy number counts from 1.
    void push(int id, int enemy) {
        moraline::DungeonDataMsg msg;
        msg.set_id(id);
        msg.set_strongholdid(enemy);
        msg.set_removeblood("0");
        deliver(ProtoColID::U_SYNC_DUNGEON_DATA, msg);
    }
    // A ret of 0 accepts the fight and another value refuses it. The bloods left are fixed so that
    // the bars have known ends: 99,000 of 100,000 gold is 99 percent and 400 of 800 is 50.
    static moraline::DungeonFightResp answer(int ret, bool win, std::initializer_list<int> rewards = {}) {
        moraline::DungeonFightResp resp;
        resp.set_ret(ret);
        resp.set_win(win);
        resp.set_myblood("99000");
        resp.set_enemyblood("400");
        for (int id : rewards) {
            auto* r = resp.mutable_reward()->add_reward();
            r->set_itemid(id);
            r->set_value("3");
        }
        return resp;
    }
    std::size_t fightRequests() const {
        return requests<moraline::DungeonFightReq>(ProtoColID::U_DUNGEON_FIGHT).size();
    }
};

TEST_F(DungeonFightTest, TheEnemyIsPreparedFromTheState) {
    EXPECT_EQ(DungeonDataMgr::curDungeonId(), 102);
    auto model = std::make_shared<DungeonFightCxtData>();
    EXPECT_EQ(model->taskIdxLabel, "1/2");
    EXPECT_FALSE(model->isLastStage);
    EXPECT_EQ(model->lossLevel, FightLossLevel::Low)
        << "ratio 2 matches no row above 2, then 1 < 2 < 2 fails";
    // In a stage fight the health is gold: 800 is the first entry of the stage's gold list, and
    // the player's maximum is the 100,000 set by the fixture.
    EXPECT_DOUBLE_EQ(model->enemtyData.maxHpValue, 800);
    EXPECT_EQ(model->enemtyData.progress, 100);
    EXPECT_DOUBLE_EQ(model->myHeroeroData.maxHpValue, 100000);
    model->dispose();
}

TEST_F(DungeonFightTest, AnEnemyIndexBelowOneIsRefusedAndTheLastStateKept) {
    push(102, 2);
    for (const std::int32_t enemy : {0, -1, -5, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(enemy);
        // Cleared in each round so that the count of one belongs to this push alone. Index 2 must
        // survive every refusal, and a model built afterwards must still read "2/2".
        errors.clear();
        push(102, enemy);
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(loggedError("DungeonDataMsg.strongholdId " + std::to_string(enemy) + " is outside 1.."));
        EXPECT_EQ(DungeonDataMgr::getInstance()->curStageIdx(), 2);
        auto model = std::make_shared<DungeonFightCxtData>();
        EXPECT_EQ(model->taskIdxLabel, "2/2");
        model->dispose();
    }
}

TEST_F(DungeonFightTest, AWonRewardThatIsNoAmountShowsZero) {
    // A plain "0" is a valid amount and must not be logged, which is why the last check compares
    // the sent text with the shown one. Unlike the blood texts, a reward of "2.5" is refused.
    for (const auto& [sent, shown] : {std::pair{"3", "3"}, std::pair{"0", "0"}, std::pair{"-1", "0"},
                                      std::pair{"-2147483648", "0"}, std::pair{"2.5", "0"}}) {
        SCOPED_TRACE(sent);
        moraline::RewardMsg reward;
        reward.set_itemid(4004);
        reward.set_value(sent);
        errors.clear();
        const FightResultWinViewCxtData model({reward}, {});
        ASSERT_EQ(model.rewardItemList.size(), 1u);
        EXPECT_EQ(model.rewardItemList[0].numLabel, shown);
        EXPECT_EQ(loggedError("RewardMsg.value \"" + std::string(sent) + "\" is no amount"),
                  std::string(sent) != shown);
    }
}

TEST_F(DungeonFightTest, AnEnemyWithoutGoldOrFashionShowsAnEmptyBar) {
    push(104, 1);
    data->userData().fashion->Value(0);
    auto model = std::make_shared<DungeonFightCxtData>();
    EXPECT_EQ(model->enemtyData.progress, 0);
    EXPECT_EQ(model->lossLevel, FightLossLevel::Low);
    // The status is set by hand, as if a request were under way, so that the answer can be handed
    // to the model without sending one.
    model->gameStatus = GameStatus::RequestFight;
    model->DungeonFightResp(answer(0, false));
    EXPECT_EQ(model->enemtyData.targetProgress, 0);
    model->dispose();
}

TEST_F(DungeonFightTest, TheButtonSendsOnlyWhileTheScreenWaitsForIt) {
    auto model = std::make_shared<DungeonFightCxtData>();
    for (auto status : {GameStatus::WaiteForEnterAni, GameStatus::EnterAniPlaying, GameStatus::RequestFight,
                        GameStatus::Fighting, GameStatus::Result}) {
        model->gameStatus = status;
        model->DungeonFightReq();
        EXPECT_EQ(fightRequests(), 0u) << static_cast<int>(status);
        EXPECT_EQ(model->gameStatus, status);
    }
    model->gameStatus = GameStatus::WaiteForPlay;
    model->DungeonFightReq();
    ASSERT_EQ(fightRequests(), 1u);
    EXPECT_EQ(requests<moraline::DungeonFightReq>(ProtoColID::U_DUNGEON_FIGHT).back().heroid(), 110002);
    EXPECT_EQ(model->gameStatus, GameStatus::RequestFight);
    model->dispose();
}

TEST_F(DungeonFightTest, ARefusalGivesTheButtonBackAndEndsAutoFight) {
    auto model = std::make_shared<DungeonFightCxtData>();
    model->gameStatus = GameStatus::WaiteForPlay;
    model->autoFight = true;
    model->DungeonFightReq();
    // The refusal carries a win and a reward on purpose: the model must look at ret before it
    // takes anything else from the answer.
    model->DungeonFightResp(answer(7, true, {4004}));
    EXPECT_EQ(model->gameStatus, GameStatus::WaiteForPlay);
    EXPECT_FALSE(model->autoFight);
    EXPECT_TRUE(model->rewardList.empty()) << "a refusal shows no reward";
    model->dispose();
}

TEST_F(DungeonFightTest, EachAnswerBringsItsOwnRewards) {
    auto model = std::make_shared<DungeonFightCxtData>();
    model->gameStatus = GameStatus::RequestFight;
    model->DungeonFightResp(answer(0, true, {4004, 1}));
    EXPECT_EQ(model->gameStatus, GameStatus::RequestFinish);
    EXPECT_EQ(model->fightResult, FightResult::FightWin);
    ASSERT_EQ(model->rewardList.size(), 1u) << "the hero item is announced instead";
    EXPECT_EQ(model->rewardList[0].itemid(), 4004);
    ASSERT_EQ(model->extendReward.size(), 1u);
    EXPECT_EQ(model->extendReward[0].targetID, 1);
    EXPECT_EQ(model->myHeroeroData.targetProgress, 99);
    // The first answer left the model in RequestFinish. Going back to RequestFight on the same
    // model lets a second answer show whether the first one's rewards were cleared.
    model->gameStatus = GameStatus::RequestFight;
    model->DungeonFightResp(answer(0, false));
    EXPECT_TRUE(model->rewardList.empty()) << "no old rewards on a later answer";
    EXPECT_EQ(model->fightResult, FightResult::FightLose);
    EXPECT_EQ(model->enemtyData.targetProgress, 50);
    model->dispose();
}

}  // namespace
