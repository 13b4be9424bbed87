/*
 * Fills the content tables with a few rows, then reads them back through GameConfig's static
 * functions and checks the parsed values, the fallbacks and the ConfigError cases. The small
 * builders make one row each, and putRows swaps them in as the whole table. GameConfigTest holds
 * the engine and the scratch settings, and RandomNameTest adds name tables and a fixed random
 * seed. Two pieces of GameConfig state outlive a call and matter to the order of steps: the parsed
 * talent formula and the id of the last surname drawn.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_LANGUAGE.pb.h"
#include "content/tables/TC_RANDOM_NAME.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "core/GameConfig.h"
#include "core/ServiceFixture.h"

namespace {

using vell::core::GameConfig;
using ConfigError = GameConfig::ConfigError;
using NameRows = GameConfig::NameRows;
using namespace vellGameData;

TC_CONFIG_ENV_SET env(const std::string& key, const std::string& value) {
    TC_CONFIG_ENV_SET row;
    row.set_env_key(key);
    row.set_env_value(value);
    return row;
}

TC_LANGUAGE text(const std::string& key, const std::string& value) {
    TC_LANGUAGE row;
    row.set_key_language(key);
    row.set_value(value);
    return row;
}

TC_RANDOM_NAME name(int id, const std::string& last, const std::string& male, const std::string& female) {
    TC_RANDOM_NAME row;
    row.set_id(id);
    row.set_key_last_name(last);
    row.set_key_male_name(male);
    row.set_key_female_name(female);
    return row;
}

class GameConfigTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine;
    vell::test::ScratchSettings settings;

    template <class... Rows>
    static void envRows(const Rows&... rows) {
        // Each call replaces the whole table, so a test must pass every key it still needs; a key
        // from an earlier call is gone.
        vell::test::putRows<TC_CONFIG_ENV_SET_ARRAY>(rows...);
    }
};

TEST_F(GameConfigTest, TunablesReadTheirKeyEachTime) {
    // The spaces around 5 must not hinder the number parse. The edit cost packs two values in one
    // key: part 0 is the id 2001 and part 1 the amount 50.
    envRows(env("video_name", "reward_ad"), env("hero_max_halo_level", " 5 "),
            env("player_edit_name", "2001,50"));
    EXPECT_EQ(GameConfig::AdName(), "reward_ad");
    EXPECT_EQ(GameConfig::HERO_HALO_MAXLEVEL(), 5);
    EXPECT_EQ(GameConfig::PlayerEditNameCostID(), 2001);
    EXPECT_EQ(GameConfig::PlayerEditNameCostNum(), 50);
    // The table is swapped with no reset in between, so a cached value would still give
    // "reward_ad" here.
    envRows(env("video_name", "other_ad"));
    EXPECT_EQ(GameConfig::AdName(), "other_ad");
}

TEST_F(GameConfigTest, ConfigurationFaultsThrow) {
    envRows(env("hero_max_halo_level", "three"), env("player_edit_name", "2001"), env("union_banner", "x,1"));
    EXPECT_THROW(GameConfig::HERO_HALO_MAXLEVEL(), ConfigError);     // not a number
    EXPECT_THROW(GameConfig::PlayerEditNameCostNum(), ConfigError);  // too few parts
    // Only the requested part is parsed: part 1 of "x,1" reads as 1 although part 0 is not a
    // number and throws when asked for.
    EXPECT_EQ(GameConfig::part("union_banner", 1), 1);
    EXPECT_THROW(GameConfig::part("union_banner", 0), ConfigError);
    EXPECT_THROW(GameConfig::AdName(), ConfigError);  // missing key
    // With no rows left, the same tunable now fails because its key is missing, not because its
    // text is malformed.
    envRows();
    EXPECT_THROW(GameConfig::HERO_HALO_MAXLEVEL(), ConfigError);
}

TEST_F(GameConfigTest, DungeonGoldScale) {
    struct Case {
        // Entries are split by ";". A pair "bound,delta" matches values above the bound; a triple
        // "low,high,delta" matches values strictly between the two. For 1.0 against
        // "5,-1;0.5,1.2,-0.2" the pair fails and the triple matches, giving 1.0 - 0.2 = 0.8.
        const char* rating;
        float value;
        // Index of the matching entry, or 0 when none matches, so 0 alone does not tell whether an
        // entry applied.
        int level;
        float scale;
    };
    const Case cases[] = {
        {"0,-0.1;0.5,1.2,-0.2", 0.8f, 0, 0.7f},  // the first match wins
        {"0,-0.1;0.5,1.2,-0.2", 0.0f, 0, 0.3f},  // nothing matches: the floor
        {"5,-1;0.5,1.2,-0.2", 1.0f, 1, 0.8f},
        {"5,-1;0.5,1.2,-0.2", 0.5f, 0, 0.5f},  // bounds are exclusive
        {"5,-1;0.5,1.2,-0.2", 1.2f, 0, 1.2f},
        {"50,-1;0.5;1,2,3,4", 9.0f, 0, 9.0f},  // other part counts never match
        {"0,-0.9", 0.5f, 0, 0.3f},             // never below the floor
    };
    for (const auto& c : cases) {
        // The second part of the ratio, 0.3, is the floor: 0.5 with "0,-0.9" would be -0.4 and is
        // raised to 0.3.
        envRows(env("formula_gold_loss_rating", c.rating), env("formula_gold_loss_ratio", "1,0.3"));
        // Starting at -1 shows that the function writes the level even when no entry matches.
        int level = -1;
        EXPECT_FLOAT_EQ(GameConfig::getDungeonScale(c.value, level), c.scale) << c.rating << " " << c.value;
        EXPECT_EQ(level, c.level) << c.rating << " " << c.value;
    }
    EXPECT_FLOAT_EQ(GameConfig::getLossNum(), 0.3f);
}

TEST_F(GameConfigTest, TableFormulas) {
    envRows(env("video_watch_reward", "a|b|c"), env("key_gold_loss_rating", "gold_low;gold_high"));
    vell::test::putRows<TC_LANGUAGE_ARRAY>(text("gold_high", "High"));

    EXPECT_EQ(GameConfig::getAdReward(0), "a");
    EXPECT_EQ(GameConfig::getAdReward(1), "b");
    // An index past the end takes the last part, whereas a negative index is an error.
    EXPECT_EQ(GameConfig::getAdReward(5), "c");
    EXPECT_THROW(GameConfig::getAdReward(-1), ConfigError);

    envRows(env("key_gold_loss_rating", "gold_low;gold_high"));
    EXPECT_EQ(GameConfig::getDungeonScaleText(1), "High");
    // gold_low has no language row, so the lookup yields the missing-text marker with the key in
    // it instead of throwing.
    EXPECT_EQ(GameConfig::getDungeonScaleText(0), "lost KeyName=gold_low");
    // Unlike getAdReward, an index past the end is not clamped here: two keys allow only 0 and 1.
    EXPECT_THROW(GameConfig::getDungeonScaleText(2), ConfigError);
}

TEST_F(GameConfigTest, ApparelLists) {
    TC_APPAREL dress, shoes;
    dress.set_id(501);
    dress.set_apparel_type(3);
    shoes.set_id(502);
    shoes.set_apparel_type(7);
    vell::test::putRows<TC_APPAREL_ARRAY>(dress, shoes);
    // The ids are listed against table order on purpose: the id list must keep 502 before 501, and
    // the type list must follow it as 7, 3.
    envRows(env("init_protagonist_makeup", "502,501"), env("init_apparel_not_show", "-1"),
            env("init_protagonist_apparel", "-1"), env("login_interface_apparel", ""));
    using V = std::vector<int>;
    EXPECT_EQ(GameConfig::getDefaultApparelList(), (V{502, 501}));
    EXPECT_EQ(GameConfig::getDefaultApparelTypeList(), (V{7, 3}));
    // For this key "-1" means no apparel at all, so both the id list and the type list are empty.
    EXPECT_TRUE(GameConfig::getOutDefaultApparelList().empty());
    EXPECT_TRUE(GameConfig::getOutDefaultApparelTypeList().empty());
    EXPECT_EQ(GameConfig::getInitApparel(), (V{-1}));  // here "-1" is a value
    EXPECT_THROW(GameConfig::getLoginApparel(), ConfigError);
    // 999 has no apparel row, so its type cannot be looked up and the whole type list fails.
    envRows(env("init_protagonist_makeup", "502,999"));
    EXPECT_THROW(GameConfig::getDefaultApparelTypeList(), ConfigError);
}

TEST_F(GameConfigTest, HeroTalentFormulaIsParsedOnce) {
    envRows(env("formula_hero_talent", "1.5,2,0.25"));
    EXPECT_EQ(GameConfig::Formula_hero_talent(), (std::vector<float>{1.5f, 2.0f, 0.25f}));
    envRows(env("formula_hero_talent", "9"));
    // The first parse is kept, so the changed row has no effect until the cache is cleared.
    EXPECT_EQ(GameConfig::Formula_hero_talent(), (std::vector<float>{1.5f, 2.0f, 0.25f}));
    // The lower-case accessor exposes the cached list itself; resetting it makes the next read
    // parse the table again.
    GameConfig::formula_hero_talent().reset();
    envRows(env("formula_hero_talent", "-1"));
    EXPECT_TRUE(GameConfig::Formula_hero_talent().empty());
}

class RandomNameTest : public GameConfigTest {
  protected:
    void SetUp() override {
        vell::test::putRows<TC_LANGUAGE_ARRAY>(text("s1", "Li"), text("s2", "Wang"), text("s3", "Zhao"),
                                               text("m1", "Hao"), text("m2", "Jun"), text("f1", "Mei"),
                                               text("f2", "Lan"), text("f3", "Yu"));
        // Surnames end at id 4, male names at id 3, female names run to the end.
        vell::test::putRows<TC_RANDOM_NAME_ARRAY>(name(1, "s1", "m1", "f1"), name(2, "s2", "m2", "f2"),
                                                  name(3, "s3", "-1", "f3"), name(4, "-1", "-1", "f3"));
        // A character with gender 0, so that id 77 leads to the male name column.
        TC_TRAVEL_CHARACTER boy;
        boy.set_id(77);
        boy.set_gender(0);
        vell::test::putRows<TC_TRAVEL_CHARACTER_ARRAY>(boy);
        // A fixed seed makes the draws the same in every run, which keeps the tests that count on
        // seeing every name stable.
        engine.engine().random().seed(20240301);
    }
    NameRows rows() { return vell::core::ContentHooks::get().randomNames(); }
};

TEST_F(RandomNameTest, ColumnsEndAtTheMissingTextMarker) {
    // The counts are exclusive upper bounds for a draw that starts at id 1: the marker sits at id
    // 4, so surnames come from ids 1 to 3.
    EXPECT_EQ(GameConfig::GetSurnameMaxCount(rows()), 4);
    EXPECT_EQ(GameConfig::GetNameMaxCount(rows(), 0), 3);
    EXPECT_EQ(GameConfig::GetNameMaxCount(rows(), 1), 5);  // no end: rows + 1
    // No rows gives 0 + 1 = 1, a range from 1 to 1 that holds no id.
    NameRows empty;
    EXPECT_EQ(GameConfig::GetSurnameMaxCount(empty), 1);
}

TEST_F(RandomNameTest, SurnameNeverRepeatsTwiceInARow) {
    std::string last = GameConfig::RandomSurname(1, 4);
    std::set<std::string> seen{last};
    // The range 1 to 4 covers three surnames, so 200 draws are ample to see each of them while
    // checking every neighbouring pair.
    for (int i = 0; i < 200; ++i) {
        std::string next = GameConfig::RandomSurname(1, 4);
        EXPECT_NE(next, last);
        seen.insert(next);
        last = next;
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Li", "Wang", "Zhao"}));
}

TEST_F(RandomNameTest, SingleSurnameRangeAcceptsTheRepeat) {
    // The range 2 to 3 holds id 2 alone. No other surname can be drawn, so the rule against
    // repeats has to give way instead of drawing forever.
    EXPECT_EQ(GameConfig::RandomSurname(2, 3), "Wang");
    EXPECT_EQ(GameConfig::RandomSurname(2, 3), "Wang");
    // tempId keeps the id of the last surname drawn, which the next draw is compared with.
    EXPECT_EQ(GameConfig::tempId(), 2);
}

TEST_F(RandomNameTest, GivenNameFollowsTheGender) {
    const std::set<std::string> surnames{"Li", "Wang", "Zhao"};
    const std::set<std::string> female{"Mei", "Lan", "Yu"};
    const std::set<std::string> male{"Hao", "Jun"};
    // The full name is surname and given name joined without a separator, so each surname is tried
    // as a prefix and the rest must be a name from the expected set.
    auto split = [&](const std::string& full, const std::set<std::string>& given) {
        for (const auto& s : surnames) {
            if (full.rfind(s, 0) == 0 && given.contains(full.substr(s.size()))) return true;
        }
        return false;
    };
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(split(GameConfig::GetRanDomName(0), female));  // the role screens: female
        EXPECT_TRUE(split(GameConfig::GetRanDomName(77), male));   // a boy apprentice
        // Id 12 has no character row, so this covers the fallback gender.
        EXPECT_TRUE(split(GameConfig::GetRanDomName(12), male));   // unknown apprentice: gender 0
    }
}

TEST_F(RandomNameTest, SeededSourceRepeatsItsNames) {
    std::vector<std::string> first, second;
    engine.engine().random().seed(7);
    for (int i = 0; i < 10; ++i) first.push_back(GameConfig::GetRanDomName(0));
    // The last surname id affects whether a draw is repeated, so it is cleared along with the
    // reseeding; a leftover id could shift the second sequence.
    GameConfig::tempId() = 0;
    engine.engine().random().seed(7);
    for (int i = 0; i < 10; ++i) second.push_back(GameConfig::GetRanDomName(0));
    EXPECT_EQ(first, second);
}

TEST_F(RandomNameTest, EmptyTableOrMissingRowFails) {
    // No row has id 9, so the draw picks an id that cannot be found.
    EXPECT_THROW(GameConfig::RandomName(9, 10, 0), ConfigError);
    vell::test::putRows<TC_RANDOM_NAME_ARRAY>();
    EXPECT_THROW(GameConfig::GetRanDomName(0), ConfigError);
}

TEST_F(GameConfigTest, AddressesAndGuideSwitch) {
    // With no GameConfig component in the scene the static call still answers, with the default
    // address.
    EXPECT_EQ(GameConfig::channelHttpServerURL(), "http://127.0.0.1:8050/channel/info");
    auto& config = engine.engine().createObject("config").addComponent<GameConfig>();
    EXPECT_EQ(GameConfig::getInstance(), &config);
    EXPECT_EQ(GameConfig::channelHttpServerURL(), "http://127.0.0.1:8050/channel/info");
    EXPECT_FALSE(GameConfig::canPlayGuide());
    config.playGuide = true;
    EXPECT_TRUE(GameConfig::canPlayGuide());
    config.gameObject().destroy();
    // The instance is cleared by destroy itself; no frame is run in between.
    EXPECT_EQ(GameConfig::getInstance(), nullptr);

    // The address is stored before the new component is made, and then takes the place of the
    // default.
    settings.store().setString("channelURL", "http://10.0.0.5:8050/channel/info");
    auto& again = engine.engine().createObject("config").addComponent<GameConfig>();
    EXPECT_EQ(GameConfig::channelHttpServerURL(), "http://10.0.0.5:8050/channel/info");
    // Destroying the component clears the static instance, so none is left for a later test.
    again.gameObject().destroy();
}

}  // namespace
