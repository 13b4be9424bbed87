// The rank model: the menu and the boards cached for a minute, worship flags by bit, and the logout.
#include <gtest/gtest.h>

#include "model/RankDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"

namespace {

class RankModelTest : public streettest::StreetFixture {
  protected:
    void SetUp() override {
        start({}, {}, {});
        ranks = RankDataMgr::getInstance();
    }
    // Counts every message of this id sent so far. The totals grow through a test, so an
    // expectation states the sum and not the latest step.
    int requests(std::int32_t id) const {
        const auto ids = sent();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
    // The reply names its board by number, and the model files it under that: 1 is Fashion, 5
    // Arena, 21 CrossFashion.
    void answerBoard(int type) {
        moraline::GetRankListResp board;
        board.set_myrank(3);
        board.mutable_rankmsg()->set_ranktype(type);
        deliver(ProtoColID::S_CR_GET_RANK_DATA, board);
    }
    // Moves the server clock on by its offset, so a cache grows old without any waiting.
    void later(std::int64_t seconds) { data->offServerTime += seconds; }

    RankDataMgr* ranks = nullptr;
};

TEST_F(RankModelTest, TheMenuIsFreshForSixtySecondsIncluded) {
    EXPECT_EQ(ranks->getRankMainMenuData(), nullptr);
    EXPECT_EQ(requests(ProtoColID::S_RANK_ENTRY_DATA), 1) << "the first menu always goes to the server";
    deliver(ProtoColID::S_RANK_ENTRY_DATA, moraline::RankEntryDataMsg());
    // At 60 seconds the menu is still given out; at 61 it is null and a second request goes out.
    // The boards below are stricter and are stale at 60.
    later(60);
    EXPECT_NE(ranks->getRankMainMenuData(), nullptr);
    later(1);
    EXPECT_EQ(ranks->getRankMainMenuData(), nullptr);
    EXPECT_EQ(requests(ProtoColID::S_RANK_ENTRY_DATA), 2);
}

TEST_F(RankModelTest, BoardsAreCachedApartAndStaleAtSixtySeconds) {
    EXPECT_EQ(ranks->getRankData(SubRankType::Fashion), nullptr);
    answerBoard(1);
    later(30);
    EXPECT_EQ(ranks->getRankData(SubRankType::CrossFashion), nullptr);
    answerBoard(21);
    auto local = ranks->getRankData(SubRankType::Fashion);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->myrank(), 3);
    EXPECT_NE(ranks->getRankData(SubRankType::CrossFashion), nullptr);
    // Fashion was answered at 0 and CrossFashion at 30, so now they are 60 and 30 seconds old.
    later(30);
    EXPECT_EQ(ranks->getRankData(SubRankType::Fashion), nullptr) << "60 seconds old is stale";
    EXPECT_NE(ranks->getRankData(SubRankType::CrossFashion), nullptr);
    // Two first requests and one for the stale board; reads from the cache send nothing.
    EXPECT_EQ(requests(ProtoColID::S_CR_GET_RANK_DATA), 3);
}

TEST_F(RankModelTest, WorshipFlagsByBitAndTheLogoutEmptiesBothCaches) {
    moraline::SyncWorshipData flags;
    // Bits 1 and 2 are set, the board numbers of Fashion and Dungeon. Intimacy is 3, so it stays
    // unworshipped.
    flags.set_worshipdata(0b110);
    deliver(ProtoColID::S_SYNC_WORSHIP_DATA, flags);
    EXPECT_TRUE(ranks->hasWorshipped(SubRankType::Fashion));
    EXPECT_TRUE(ranks->hasWorshipped(SubRankType::Dungeon));
    EXPECT_FALSE(ranks->hasWorshipped(SubRankType::Intimacy));
    EXPECT_FALSE(ranks->hasWorshipped(SubRankType::CrossArena));

    // Both caches are filled without moving the clock, so the nulls after the logout cannot come
    // from age.
    ranks->getRankMainMenuData();
    deliver(ProtoColID::S_RANK_ENTRY_DATA, moraline::RankEntryDataMsg());
    ranks->getRankData(SubRankType::Arena);
    answerBoard(5);
    data->clear();
    EXPECT_EQ(ranks->rankWorshipData->Value(), 0);
    EXPECT_EQ(ranks->rankMenuList, nullptr) << "the next account's menu comes from the server";
    EXPECT_EQ(ranks->getRankMainMenuData(), nullptr);
    EXPECT_EQ(ranks->getRankData(SubRankType::Arena), nullptr);
}

}  // namespace
