/*
 * Drives the journey data manager with pushed travel messages and checks what it keeps, what it
 * tells its subscribers and what the travel red dot shows. A test sends strength and fortune
 * through pushTravel, then reads the outcome from TData, from the "JourneyData" store entry or
 * from the red point system. The character and title lookups need no push: they read the small
 * tables that the constructor loads before it starts the journey. The manager keeps its data
 * between pushes, so inside one test the order of the pushes decides the expected values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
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
    // Subscribing reports the current value at once with the flag true, so one push after it makes
    // two calls: the zeros first, then the pushed data with the flag false.
    std::vector<std::pair<TravelData, bool>> calls;
    auto sub = JourneyDataMgr::Entry::onProperValueChanged(
        "JourneyData", [&](const TravelData&, const TravelData& cur, bool first) {
            calls.push_back({cur, first});
        });
    pushTravel(3, 57, 1234, 2);

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, TravelData{});
    EXPECT_TRUE(calls[0].second);
    // TravelData holds the next strength time before the fortune, while pushTravel takes the
    // fortune second, so the push (3, 57, 1234, 2) is compared with {3, 1234, 57, 0, 2}.
    EXPECT_EQ(calls[1].first, (TravelData{3, 1234, 57, 0, 2}));
    EXPECT_FALSE(calls[1].second);
    EXPECT_EQ(journey->TData(), (TravelData{3, 1234, 57, 0, 2}));
}

TEST_F(JourneyDataMgrTest, ANegativeStrengthOrFortuneIsRefusedAndTheLastKept) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The first round puts the bad values into strength with fortune fixed at 9, the second into
    // fortune with strength fixed at 4.
    for (const bool strength : {true, false}) {
        const std::string field = strength ? "TravelDataMsg.strength " : "TravelDataMsg.fortune ";
        pushTravel(3, 57);
        const struct {
            // The rows run in order on one manager: both negative rows expect the maximum because
            // the row before them stored it.
            std::int32_t value, kept;
            const char* refusal;  // empty: none
        } cases[] = {{0, 0, ""},
                     {kMax, kMax, ""},
                     {-1, kMax, "-1 is outside 0..2147483647"},
                     {std::numeric_limits<std::int32_t>::min(), kMax, "-2147483648 is outside"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(field + std::to_string(c.value));
            // The log is emptied for each row, so an accepted value can be checked for logging no
            // error at all.
            errors.clear();
            if (strength)
                pushTravel(c.value, 9);
            else
                pushTravel(4, c.value);
            const TravelData& shown = journey->TData();
            EXPECT_EQ(strength ? shown._strength : shown._fortune, c.kept);
            EXPECT_EQ(strength ? shown._fortune : shown._strength, strength ? 9 : 4)
                << "the rest of the push applies";
            if (*c.refusal) {
                EXPECT_TRUE(loggedError(field + c.refusal)) << ::testing::PrintToString(errors);
            } else {
                EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
            }
        }
    }
}

TEST_F(JourneyDataMgrTest, TheTravelRedDotFollowsStrengthOnlyWhileTheJourneyIsOpen) {
    struct Case {
        bool open;
        int strength;
        RedPointStatus before, after;
        int kept;  // the strength held after the push
    };
    const Case cases[] = {
        {true, 1, RedPointStatus::Hide, RedPointStatus::Show, 1},
        {true, 0, RedPointStatus::Show, RedPointStatus::Hide, 0},
        {true, -3, RedPointStatus::Show, RedPointStatus::Hide, 0},  // refused: the last kept
        {false, 5, RedPointStatus::Hide, RedPointStatus::Hide, 5},
        {false, 0, RedPointStatus::Show, RedPointStatus::Show, 0},
    };
    // The rows share one manager, so the refused -3 keeps the 0 of the row above it and the dot is
    // hidden for that 0.
    for (const auto& c : cases) {
        // The dot is set by hand before the push: with the journey closed it must stay as it was,
        // shown or hidden, whatever the strength is.
        RedPointSys::getInstance()->updata(RedPointType::travel, c.before);
        journeyOpen = c.open;
        pushTravel(c.strength, 50);
        EXPECT_EQ(travelDot(), c.after) << c.open << " " << c.strength;
        EXPECT_EQ(journey->TData()._strength, c.kept);
    }
}

TEST_F(JourneyDataMgrTest, CharacterLookups) {
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(5001), "img_5001");
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(0), "");
    // An unknown id is no error for the lookups: it gives an empty picture, gender 0 or a null
    // row.
    EXPECT_EQ(JourneyDataMgr::getApprenticeImg(999), "");
    EXPECT_EQ(JourneyDataMgr::getApprenticeGender(5002), 2);
    EXPECT_EQ(JourneyDataMgr::getApprenticeGender(999), 0);
    EXPECT_EQ(JourneyDataMgr::getApprenticeData(999), nullptr);
    // Without a gender the lookup gives a pointer to the title row, with one it gives the text.
    // The fixture has titles 1 to 3, so 9 is missing in both forms.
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
    // Subscribing after the push makes the first entry the pushed data, so the second can only
    // come from clear().
    auto sub = JourneyDataMgr::Entry::onProperValueChanged(
        "JourneyData", [&](const TravelData&, const TravelData& cur, bool) { seen.push_back(cur); });
    journey->clear();

    EXPECT_EQ(journey->TData(), TravelData{});
    EXPECT_EQ(JourneyDataMgr::Entry::getProperty("JourneyData")->Value(), TravelData{});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), TravelData{});
    // The pushed strength of 4 belongs to an open journey, so clearing has to take the dot away as
    // well.
    EXPECT_EQ(travelDot(), RedPointStatus::Hide);
}

}  // namespace
