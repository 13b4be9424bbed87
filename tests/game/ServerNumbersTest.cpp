// Server numbers at their extremes where they meet arithmetic: each is refused where it enters with
// one logged error, the rest of its push applies, and what uses it later computes on what was kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/PropertyType.h"
#include "game/arena/pvp/ArenaDataMgr.h"
#include "game/minigames/brick/TurSquareGameViewCxtData.h"
#include "login/Account.h"
#include "model/MainRolerDataMgr.h"
#include "tests/game/commerce/VipFixture.h"
#include "tests/game/street/StreetRoleFixture.h"

namespace {

constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Each test starts from the VIP fixture plus a title table, two config values and an Account. The
// push helpers send one message each, and the two static readers give the level and fashion total
// as the property store holds them, so a test can compare what came in with what was kept.
class ServerNumbersTest : public viptest::VipFixture {
  protected:
    void SetUp() override {
        VipFixture::SetUp();
        vellGameData::TC_ROLE_TITLE_ARRAY titles;
        // The last id here, 5, is also the top of the range in the level case's expected text,
        // "outside 0..5", so the two have to change together.
        for (int id = 1; id <= 5; ++id) {
            auto* title = titles.add_items();
            title->set_id(id);
            title->set_role_exp(100);
        }
        vell::test::putTable(titles);
        streettest::configValues({{"pvp_free_battle_num", "5"}, {"pvp_battle_hero_level", "1"}});
        account = &engine().createObject("account").addComponent<Account>();
    }
    // Calls the account's handler directly, where the fashion and arena pushes go through deliver
    // with a protocol id.
    void pushLevel(std::int32_t level) {
        moraline::PlayerDataMsg player;
        player.set_nickname("Dev");
        player.set_level(level);
        account->PlayerDataMsg(player);
    }
    // The default history of 9 gives every push a valid third field, so a case can show that it
    // still applies when the other two are refused.
    void pushFashion(std::int64_t hero, std::int64_t apprentice, std::int64_t history = 9) {
        moraline::PlayerAbilityDataMsg ability;
        ability.set_herofashion(hero);
        ability.set_apprenticefashion(apprentice);
        ability.set_historyfashion(history);
        deliver(ProtoColID::U_PLAYER_ABILITY_MSG, ability);
    }
    void pushFightTimes(std::int32_t times) {
        moraline::ArenaDataMsg arena;
        arena.set_fighttimes(times);
        deliver(ProtoColID::S_SYNC_ARENA_DATA, arena);
    }
    static std::int32_t level() { return Property<std::int32_t>::getProperty(PropertyType::level)->Value(); }
    static std::int64_t fashion() { return Property<std::int64_t>::getProperty("fashionpow")->Value(); }

    Account* account = nullptr;
};

TEST_F(ServerNumbersTest, ExtremesAreRefusedWhereTheyEnterAndTheirUsesComputeOnWhatWasKept) {
    // The three callbacks run in the order before, push, use, and the refusal is looked for
    // between the last two.
    struct Case {
        const char* site;
        std::function<void()> before;  // a value in range
        std::function<void()> push;    // the extreme
        const char* refusal;
        std::function<void()> use;  // what meets the value's arithmetic, and what it finds
    };
    auto* roles = MainRolerDataMgr::getInstance();
    auto* arena = ArenaDataMgr::getInstance();
    // All cases share one fixture with no reset between them, so each one's before sets the value
    // that its use expects to find again.
    const Case cases[] = {
        {"canUpLevel", [&] { pushLevel(2); }, [&] { pushLevel(kMax32); },
         "PlayerDataMsg.level 2147483647 is outside 0..5; refused",
         [&] {
             EXPECT_EQ(level(), 2);
             EXPECT_FALSE(MainRolerDataMgr::canUpLevel(level(), -1));
             // The fashion total becomes 1 + 1 = 2 for this step only; the next case sets its own
             // 3 and 4.
             pushFashion(1, 1);
             frames(102);  // the role-title dot reads level + 1
         }},
        {"totalFashion at int64 max", [&] { pushFashion(3, 4); }, [&] { pushFashion(kMax64, kMax64); },
         "PlayerAbilityDataMsg.heroFashion + apprenticeFashion 9223372036854775807 + 9223372036854775807 "
         "overflows; refused",
         [&] {
             // 3 + 4 from the earlier push. Each pushed number fits an int64 and only their sum
             // does not, so the pair is refused together.
             EXPECT_EQ(roles->data.totalFashion(), 7);
             EXPECT_EQ(fashion(), 7);
             EXPECT_EQ(roles->data.historyFashion, 9) << "the rest of the push applies";
         }},
        {"totalFashion at int64 min", [&] { pushFashion(3, 4); }, [&] { pushFashion(kMin64, kMin64); },
         "PlayerAbilityDataMsg.heroFashion -9223372036854775808 is negative; refused",
         [&] { EXPECT_EQ(roles->data.totalFashion(), 7); }},
        {"a negative apprentice fashion", [&] { pushFashion(3, 4); }, [&] { pushFashion(3, -1); },
         "PlayerAbilityDataMsg.apprenticeFashion -1 is negative; refused",
         [&] {
             // The pushed hero fashion equals the kept 3, so the total shows what became of the
             // apprentice part: 3 + 4 = 7 when it is refused, 3 - 1 = 2 if it were taken.
             EXPECT_EQ(roles->data.totalFashion(), 7);
             EXPECT_EQ(fashion(), 7);
         }},
        {"a negative history fashion", [&] { pushFashion(3, 4); }, [&] { pushFashion(3, 4, kMin64); },
         "PlayerAbilityDataMsg.historyFashion -9223372036854775808 is negative; refused",
         [&] { EXPECT_EQ(roles->data.historyFashion, 9) << "the last one kept"; }},
        {"checkRedPoint", [&] { pushVip(3, 0, {}); }, [&] { pushVip(kMin32, 5, {}); },
         "SyncVipDataMsg.lv -2147483648 is outside 0..3; refused",
         [&] {
             // With the kept level this is 3 - 1 = 2; with the pushed minimum the subtraction
             // would overflow a signed 32-bit integer, which is undefined behaviour.
             vip->checkRedPoint();  // the welfare dot reads lv - 1
             EXPECT_EQ(vip->vipLevel->Value(), 3);
         }},
        {"a negative VIP experience", [&] { pushVip(3, 40, {}); }, [&] { pushVip(3, kMin32, {}); },
         "SyncVipDataMsg.exp -2147483648 is outside 0..2147483647; refused",
         [&] { EXPECT_EQ(vip->vipExp->Value(), 40) << "the last one kept"; }},
        {"ArenaAttempts::of", [&] { pushFightTimes(2); }, [&] { pushFightTimes(kMin32); },
         "ArenaDataMsg.fightTimes -2147483648 is outside 0..2147483647; refused",
         [&] { EXPECT_EQ(arena->GetArenaData()->fighttimes(), 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.site);
        c.before();
        // Cleared after before and counted ahead of use, so that the single error expected below
        // can come only from the push.
        errors.clear();
        c.push();
        EXPECT_TRUE(loggedError(c.refusal));
        EXPECT_EQ(errors.size(), 1u) << "one refusal";
        c.use();
    }
    (void)arena->attempts();
}

TEST_F(ServerNumbersTest, ABrickOffTheBoardIsRefusedWhateverItsColumn) {
    // Columns on both sides of the board: 8 and -1 are the closest tried to its edges, and the two
    // limits would overflow if arithmetic moved them further out.
    for (const std::int32_t column : {kMax32, 100, 8, -1, kMin32}) {
        SCOPED_TRACE(column);
        moraline::BrickInfo brick;
        brick.set_id(1);
        brick.set_gridx(column);
        brick.set_type(1);
        errors.clear();
        EXPECT_EQ(TurSquareGameViewCxtData::parseBrickInfo(brick, true), nullptr);
        // The text looked for leaves out the column, so one check serves all five values.
        EXPECT_TRUE(loggedError("does not fit the board"));
    }
}

}  // namespace
