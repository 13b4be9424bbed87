// A hero push at its extremes: the values the hero windows compute from it (talent value, intimacy
// progress, star-up rows) stay within their sense, each refusal one logged error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "game/heroes/HeroStarUpGradeView.h"
#include "tests/game/heroes/HeroGrowthFixture.h"

namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// The cases reach the hero through whole pushes, as in play, and then read the values back from
// its record. In the tests that push several cases to one hero, a refused number leaves the
// earlier one standing, so the order of their rows is part of the expectation.
class HeroServerNumbersTest : public heroestest::HeroGrowthFixture {
  protected:
    // Sends the main role 1000 along with the hero under test, then looks the hero up by the id in
    // the message itself. The result can be null, so callers assert on it before reading.
    std::shared_ptr<const HeroData> pushed(const moraline::HeroDataMsg& msg) {
        pushHeroes({hero(1000), msg});
        return heroes->getHeroById(msg.heroid());
    }
};

TEST_F(HeroServerNumbersTest, TheTalentValueOfPushedLevelsIsRefusedPastItsRange) {
    // Talent 101 has star 1, talent 102 star 2.
    struct Case {
        // After 2 and 1, the refused 2147483647 leaves talent 101 at level 2, so the value stays 2
        // * 1 + 1 * 2 = 4. The next row keeps that 2 again but takes the valid 0 for talent 102,
        // which gives 2.
        std::int32_t level101, level102;
        // The sum of level times talent star. Levels 2147483646 and 1 give 2147483646 + 2 =
        // 2147483648, one past the int range, so the accepted levels still end in a refused total
        // that reads 0.
        int value;
        const char* refusal;  // empty: none
    };
    // Pushed in turn to the same hero: the push refuses a level past a count's range less one (the next
    // level is shown) and keeps the last one.
    for (const Case& c : {Case{2, 1, 4, ""},
                          Case{kMax32, 1, 4, "HeroTalentDataMsg.level 2147483647 is outside 0..2147483646"},
                          Case{-1, 0, 2, "HeroTalentDataMsg.level -1 is outside"},
                          Case{kMin32, kMin32, 2, "HeroTalentDataMsg.level -2147483648 is outside"},
                          Case{kMax32 - 1, 1, 0, "hero talent value 2147483648 is outside"},
                          Case{kMax32 - 1, kMax32 - 1, 0, "hero talent value 6442450938 is outside"}}) {
        SCOPED_TRACE(std::to_string(c.level101) + "," + std::to_string(c.level102));
        auto msg = hero(1, 5);
        for (auto [id, level] : {std::pair{101, c.level101}, std::pair{102, c.level102}}) {
            auto* t = msg.add_talent();
            t->set_pos(id - 100);
            t->set_talentid(id);
            t->set_level(level);
        }
        // Cleared before the push because a bad level is refused while the push is taken in, but a
        // bad total only when the value is read. Both must be in the log by the check below.
        errors.clear();
        const auto record = pushed(msg);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->talenValue(), c.value);
        EXPECT_TRUE(std::isfinite(record->talenValueAttr()));
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal));
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

TEST_F(HeroServerNumbersTest, TheIntimacyLabelAndLevelShowNoOverflowNorANegativeCount) {
    // Level l begins at (l - 1) * 100 experience.
    struct Case {
        // At level 2, 150 experience is 150 - 100 = 50 into a level 100 long, hence "50/100".
        // Exactly 200 still shows as a full level 2, and 201 passes as "101/100" without an error,
        // while the far extremes are refused.
        std::int64_t intimacy, exp;
        const char* label;
        const char* level;  // the intimacy level shown
        const char* refusal;
    };
    for (const Case& c :
         {Case{2, 150, "50/100", "2", ""}, Case{2, 200, "100/100", "2", ""},
          Case{kMax64, 0, "0/0", "0", "hero intimacy 9223372036854775807 + 1 overflows; refused"},
          Case{kMin64, 0, "0/0", "0", "intimacy level -9223372036854775808 - 1 overflows; refused"},
          Case{2, kMin64, "0/0", "2", "hero intimacy experience -9223372036854775808 - 100 overflows"},
          Case{2, -5, "0/0", "2", "intimacy experience -5 lies outside intimacy level 2; refused"},
          Case{2, 201, "101/100", "2", ""},
          Case{2, kMax64, "0/0", "2",
               "intimacy experience 9223372036854775807 lies outside intimacy level 2"}}) {
        SCOPED_TRACE(std::to_string(c.intimacy) + "/" + std::to_string(c.exp));
        auto msg = hero(1, 5);
        msg.set_intimacy(c.intimacy);
        msg.set_intimacyexp(c.exp);
        const auto record = pushed(msg);
        ASSERT_NE(record, nullptr);
        // Cleared after the push, so only errors raised by computing the label and the progress
        // count here.
        errors.clear();
        EXPECT_EQ(record->intimacyProgressLabel(), c.label);
        EXPECT_TRUE(std::isfinite(record->intimacyProgress()));
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty());
        }
        errors.clear();
        EXPECT_EQ(record->intimacyText(), c.level);
        // Checks both directions: the two extreme levels show as "0" and must log the error, while
        // a level of 2 shows unchanged and must not.
        EXPECT_EQ(loggedError("HeroData.intimacy "), c.level != std::to_string(c.intimacy))
            << ::testing::PrintToString(errors);
    }
}

TEST_F(HeroServerNumbersTest, AFashionValueOrTalentExperienceOutsideACountsRangeIsRefusedAndTheLastKept) {
    using Msg = moraline::HeroDataMsg;
    using Kept = std::vector<std::pair<std::int64_t, std::int64_t>>;  // pushed, kept
    struct Field {
        const char* name;
        // The setters take 64 bits, so kMax64 reaches the push whole and is not cut down to some
        // valid 32-bit number on the way.
        void (Msg::*set)(std::int64_t);
        std::function<std::int64_t(const HeroData&)> read;
        // The order matters, since each refused value must read back as the last accepted one. In
        // the first list 500 comes after kMax32 so that the value kept next differs from both
        // limits.
        Kept values;  // pushed in turn to the same hero
    };
    const Field fields[] = {
        {"HeroDataMsg.fashionValue",
         &Msg::set_fashionvalue,
         [](const HeroData& h) { return h.fashionValue(); },
         {{0, 0}, {kMax32, kMax32}, {-1, kMax32}, {500, 500}, {kMin32, 500}, {kMax64, 500}, {kMin64, 500}}},
        // The talent window shows it as "(exp/need)".
        {"HeroDataMsg.talentExp",
         &Msg::set_talentexp,
         [](const HeroData& h) { return h.data.talentexp(); },
         {{30, 30}, {kMax64, 30}, {kMax32, kMax32}, {-1, kMax32}, {0, 0}, {kMin64, 0}}},
    };
    for (const Field& f : fields) {
        for (const auto& [value, kept] : f.values) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(value));
            auto msg = hero(1, 5);
            (msg.*f.set)(value);
            errors.clear();
            const auto record = pushed(msg);
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(f.read(*record), kept);
            // An accepted value must not log this error, and a refused one must, so a value that
            // is silently clamped fails as well.
            EXPECT_EQ(
                loggedError(std::string(f.name) + " " + std::to_string(value) + " is outside 0..2147483647"),
                kept != value)
                << ::testing::PrintToString(errors);
        }
    }
}

TEST_F(HeroServerNumbersTest, AStarLevelPastTheTableIsRefusedByTheStarUpWindow) {
    // The star table has five rows, so 6 is the first level past it.
    for (const std::int32_t star : {kMax32, 6, -1, kMin32}) {
        SCOPED_TRACE(star);
        pushHeroes({hero(1000), hero(1, 5, star)});
        errors.clear();
        HeroUpGradeStarCxtData model(1);
        EXPECT_TRUE(loggedError("hero star level " + std::to_string(star) + " is outside 0..5; refused"));
        EXPECT_TRUE(model.needItemCxtData->empty());
        // A next star taken as kMax32 + 1 would typically wrap round to kMin32.
        EXPECT_NE(model.nextStarLevel, kMin32);
    }
    // The reply's levels, likewise: the refusal gives the touch back.
    pushHeroes({hero(1000), hero(1, 5, 2)});
    HeroUpGradeStarCxtData model(1);
    // The first pair has only a bad old level, the second only a bad new one and the third two bad
    // ones, so checking just one of the fields would not pass.
    for (const auto& [pre, cur] : {std::pair{kMax32, 3}, std::pair{2, kMax32}, std::pair{-1, kMin32}}) {
        SCOPED_TRACE(std::to_string(pre) + "->" + std::to_string(cur));
        bool refused = false;
        // Set anew in each round because the callback holds this round's flag by reference.
        model.onRefused = [&] { refused = true; };
        moraline::UpHeroStarLevelResp reply;
        // A result of 0 reports success, so the refusal can come only from the levels.
        reply.set_ret(0);
        reply.set_prelv(pre);
        reply.set_curlv(cur);
        errors.clear();
        model.UpHeroStarLevelResp(reply);
        EXPECT_TRUE(refused);
        EXPECT_TRUE(loggedError("UpHeroStarLevelResp."));
    }
}

}  // namespace
