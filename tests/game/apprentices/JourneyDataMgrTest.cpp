#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tests/game/apprentices/JourneyFixture.h"

namespace {

using journeytest::JourneyFixture;
using TravelData = JourneyDataMgr::TravelData;

struct JourneyDataMgrTest : JourneyFixture {
    JourneyDataMgrTest() {
        texts({{"male_title_2", "Master"}, {"female_title_2", "Mistress"}});
        characters({{5001, 1, 3}, {5002, 2, 3}});
        startJourney();
    }
};

TEST_F(JourneyDataMgrTest, APushReachesTheStoreAndTheSubscribersStartWithZeros) {
    std::vector<std::pair<TravelData, bool>> calls;
    auto sub = JourneyDataMgr::Entry::onProperValueChanged(
        "JourneyData", [&](const TravelData&, const TravelData& cur, bool first) {
            calls.push_back({cur, first});
        });
    pushTravel(3, 57, 1234, 2);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, TravelData{});
    EXPECT_TRUE(calls[0].second);
    EXPECT_EQ(calls[1].first, (TravelData{3, 1234, 57, 0, 2}));
    EXPECT_FALSE(calls[1].second);
    EXPECT_EQ(journey->TData(), (TravelData{3, 1234, 57, 0, 2}));
}

TEST_F(JourneyDataMgrTest, ANegativeFortuneIsRefusedAndTheLastKept) {
    pushTravel(3, 57);
    const struct {
        std::int32_t fortune, kept;
        const char* refusal;  // empty: none
    } cases[] = {
        {0, 0, ""},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), ""},
        {-1, std::numeric_limits<std::int32_t>::max(), "TravelDataMsg.fortune -1 is outside 0..2147483647"},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
         "TravelDataMsg.fortune -2147483648 is outside"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fortune);
        errors.clear();
        pushTravel(4, c.fortune);
        EXPECT_EQ(journey->TData()._fortune, c.kept);
        EXPECT_EQ(journey->TData()._strength, 4) << "the rest of the push applies";
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(JourneyDataMgrTest, TheTravelRedDotFollowsStrengthOnlyWhileTheJourneyIsOpen) {
    struct Case {
        bool open;
        int strength;
        RedPointStatus before, after;
    };
    const Case cases[] = {
        {true, 1, RedPointStatus::Hide, RedPointStatus::Show},
        {true, 0, RedPointStatus::Show, RedPointStatus::Hide},
        {true, -3, RedPointStatus::Show, RedPointStatus::Hide},
        {false, 5, RedPointStatus::Hide, RedPointStatus::Hide},
        {false, 0, RedPointStatus::Show, RedPointStatus::Show},
    };
    for (const auto& c : cases) {
        RedPointSys::getInstance()->updata(RedPointType::travel, c.before);
        journeyOpen = c.open;
        pushTravel(c.strength, 50);
        EXPECT_EQ(travelDot(), c.after) << c.open << " " << c.strength;
        EXPECT_EQ(journey->TData()._strength, c.strength);
    }
}

TEST_F(JourneyDataMgrTest, CharacterLookups) {
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(5001), "img_5001");
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(0), "");
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(999), "");
    EXPECT_EQ(JourneyDataMgr::getApprenticeGender(5002), 2);
    EXPECT_EQ(JourneyDataMgr::getApprenticeGender(999), 0);
    EXPECT_EQ(JourneyDataMgr::getApprenticeData(999), nullptr);
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(9), nullptr);
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(9, 1), "");
}

// One reading of gender for every title: 1 is male, 2 female, as the apprentice screens read it.
TEST_F(JourneyDataMgrTest, TitleGenderOneIsMaleAndTwoFemale) {
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(2, JourneyDataMgr::getApprenticeGender(5001)), "Master");
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(2, JourneyDataMgr::getApprenticeGender(5002)), "Mistress");
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(2, 1), "Master");
    EXPECT_EQ(JourneyDataMgr::getApprenticeTitle(2, 2), "Mistress");
}

// The travel data of one account must not reach the next one.
TEST_F(JourneyDataMgrTest, ClearForgetsTheTravelDataAndItsStoreEntry) {
    pushTravel(4, 80, 99, 1);
    std::vector<TravelData> seen;
    auto sub = JourneyDataMgr::Entry::onProperValueChanged(
        "JourneyData", [&](const TravelData&, const TravelData& cur, bool) { seen.push_back(cur); });
    journey->clear();

    EXPECT_EQ(journey->TData(), TravelData{});
    EXPECT_EQ(JourneyDataMgr::Entry::getProperty("JourneyData")->Value(), TravelData{});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), TravelData{});
    EXPECT_EQ(travelDot(), RedPointStatus::Hide);
}

}  // namespace
