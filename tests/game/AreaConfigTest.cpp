/*
 * Puts text rows into the environment table and reads them back through the settings classes for
 * unions, arena, mini-games and apprentices. Values are split at commas and semicolons and turned
 * into numbers when a getter is called, so a bad row shows up as a ConfigError from the getter
 * that needs it.
 */
#include <gtest/gtest.h>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "core/ServiceFixture.h"
#include "game/apprentices/ApprenticeConfig.h"
#include "game/arena/pvp/ArenaConfig.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/union/UnionConfig.h"

namespace {

using ConfigError = vell::core::GameConfig::ConfigError;
using vell::core::ReturnRule;
using namespace vellGameData;

TC_CONFIG_ENV_SET env(const std::string& key, const std::string& value) {
    TC_CONFIG_ENV_SET row;
    row.set_env_key(key);
    row.set_env_value(value);
    return row;
}

class AreaConfigTest : public ::testing::Test {
  protected:
    vell::test::FakeClockEngine engine;

    // Takes any number of rows, none included.
    template <class... Rows>
    static void envRows(const Rows&... rows) {
        vell::test::putRows<TC_CONFIG_ENV_SET_ARRAY>(rows...);
    }
};

TEST_F(AreaConfigTest, TunablesReadTheirKeyEachTime) {
    // A getter picks one part of its value: the transfer cost is 80, the second of 2002,80,1.
    // Spaces around a number, as in " 5 ", do no harm.
    envRows(env("union_max_edit_num", "3"), env("union_name", "2001,50"), env("union_transfer", "2002,80,1"),
            env("pvp_free_battle_num", " 5 "), env("activity_2048_strength_max", "30,1"),
            env("activity_cut_pet_strength_recover", "600,2"));
    EXPECT_EQ(UnionConfig::UnionMaxEditNum(), 3);
    EXPECT_EQ(UnionConfig::MofidyUnionNameCostId(), 2001);
    EXPECT_EQ(UnionConfig::MofidyUnionNameCostNum(), 50);
    EXPECT_EQ(UnionConfig::UniontransferCostNum(), 80);
    EXPECT_EQ(ArenaConfig::ARENA_FREE_TIME(), 5);
    EXPECT_EQ(MiniGameConfig::MergeGame_Strength_Max(), 30);
    EXPECT_EQ(MiniGameConfig::BrickGame_Strength_RecoverNum(), 2);
    // The second read must give 4, so a getter may not keep the number it parsed before.
    envRows(env("union_max_edit_num", "4"));
    EXPECT_EQ(UnionConfig::UnionMaxEditNum(), 4);
}

TEST_F(AreaConfigTest, ConfigurationFaultsThrow) {
    envRows(env("union_max_edit_num", "three"), env("union_name", "2001"), env("union_banner", "x,1"));
    EXPECT_THROW(UnionConfig::UnionMaxEditNum(), ConfigError);         // not a number
    EXPECT_THROW(UnionConfig::MofidyUnionNameCostNum(), ConfigError);  // too few parts
    // Only the part asked for is parsed: the 1 in x,1 is readable although the x before it throws.
    EXPECT_EQ(UnionConfig::MofidyUnionBannerCostNum(), 1);
    EXPECT_THROW(UnionConfig::MofidyUnionBannerCostId(), ConfigError);
    envRows();
    // A missing key throws too; it does not count as 0.
    EXPECT_THROW(ArenaConfig::ARENA_FREE_TIME(), ConfigError);
}

TEST_F(AreaConfigTest, TableFormulas) {
    envRows(env("apprentice_slot_num", "1,0;2,50;3,100"),
            env("apprentice_cooperative_return_rule", "10,1;20,2;30,3"),
            env("pvp_challenge_building_victory_box_reward", "1,2,3;4,5"));

    // The cost is looked up by slot number in pairs of slot and cost. Slot 4 has no pair and gives
    // 0, the same as the free slot 1, with no error.
    EXPECT_EQ(ApprenticeConfig::getDiamonCostNum(3), 100);
    EXPECT_EQ(ApprenticeConfig::getDiamonCostNum(1), 0);
    EXPECT_EQ(ApprenticeConfig::getDiamonCostNum(4), 0);

    // The three pairs are for time-out, passive and active in that order, each with the diamond
    // value first and the item value second.
    const std::pair<ReturnRule, float> rules[] = {
        {ReturnRule::TimeOutDiamon, 10}, {ReturnRule::TimeOutItem, 1},   {ReturnRule::PassiveDiamon, 20},
        {ReturnRule::PassiveItem, 2},    {ReturnRule::ActiveDiamon, 30}, {ReturnRule::ActiveItem, 3}};
    for (const auto& [rule, value] : rules)
        EXPECT_FLOAT_EQ(ApprenticeConfig::GetApprenticeCooperReturnRule(rule), value);
    EXPECT_THROW(ApprenticeConfig::GetApprenticeCooperReturnRule(static_cast<ReturnRule>(6)), ConfigError);

    // Each entry keeps its first two numbers, so 1,2,3 becomes 1,2.
    EXPECT_EQ(ArenaConfig::GetPvpRewardPool(), (std::vector<std::string>{"1,2", "4,5"}));
    envRows(env("pvp_challenge_building_victory_box_reward", "1,2;7"));
    // The entry 7 has one number where two are needed, and it fails the whole pool although 1,2 is
    // complete.
    EXPECT_THROW(ArenaConfig::GetPvpRewardPool(), ConfigError);
}

}  // namespace
