// The player's account record: currency pushes entry by entry, ids beyond the built-in ones, and
// the logout reset.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/EngineFixture.h"
#include "core/Subscription.h"
#include "model/UserData.h"

namespace {

// Gives each test a fresh record, a way to push amounts into it and a log of what subscribers were
// told. The subscriptions are declared last, so they are destroyed first, while the log their
// callbacks write to still exists.
class AccountValuesTest : public EngineFixture {
  protected:
    static moraline::SyncCurrencyData push(
        std::initializer_list<std::pair<std::int32_t, std::int64_t>> values) {
        moraline::SyncCurrencyData info;
        for (const auto& [id, value] : values) {
            auto* entry = info.add_data();
            entry->set_itemid(id);
            entry->set_value(value);
        }
        return info;
    }
    // The amounts the subscribers of a currency's entry were told, the first at subscribing.
    std::vector<std::int64_t>& follow(std::int64_t id) {
        // The inner call adapts the three-argument callback for the property named UserValue plus
        // the id. Subscribing tells the current amount at once. Every followed id writes to the
        // same log, so following two in one test would mix their amounts; -1 stands for an entry
        // without a value.
        subscriptions.push_back(UserData::Entry::onProperValueChanged(
            "UserValue" + std::to_string(id),
            UserData::Entry::onPropertyChanged(
                [this](const std::shared_ptr<UserValue>&, const std::shared_ptr<UserValue>& current, bool) {
                    told.push_back(current ? current->itemNums() : -1);
                })));
        return told;
    }

    UserData user;
    std::vector<std::int64_t> told;
    std::vector<vell::core::Subscription> subscriptions;
};

TEST_F(AccountValuesTest, ACurrencyPushAppliesItsEntriesInOrderAndAddsUnknownIds) {
    const auto& diamonds = follow(1);
    user.updateData(push({{1, 30}, {1, 45}}));
    EXPECT_EQ(user.getUserValue(1), 45);
    EXPECT_EQ(diamonds, (std::vector<std::int64_t>{0, 30, 45}));  // told at once, then twice

    // Fourteen entries exist before id 5 is pushed; its first push adds the fifteenth.
    ASSERT_EQ(user.userDataList.size(), 14u);
    EXPECT_EQ(user.getUserValue(5), 0);
    user.updateData(push({{5, 7}}));
    EXPECT_EQ(user.userDataList.size(), 15u);
    EXPECT_EQ(user.getUserValue(5), 7);
    // The added entry can also be found by name, as the built-in ones can.
    EXPECT_EQ(UserData::Entry::getProperty("UserValue5")->Value()->itemNums(), 7);

    // The gold currency and the gold text are apart.
    user.updateData(push({{2, 99}}));
    EXPECT_EQ(user.getUserValue(2), 99);
    EXPECT_EQ(user.gold->Value(), "8888888");
}

TEST_F(AccountValuesTest, ACurrencyOutsideItsRangeIsRefusedAndTheLastOneKept) {
    // 2 to the power 53 minus 1, or 9007199254740991: up to here a double holds every whole number
    // exactly.
    constexpr std::int64_t kExact = (std::int64_t{1} << 53) - 1;
    struct Case {
        std::int64_t value;
        std::int64_t kept;
        const char* refusal;  // empty: applied
    };
    const Case cases[] = {
        {0, 0, ""},
        {kExact, kExact, ""},
        {kExact + 1, 30, "CurrencyMsg.value 9007199254740992 is outside 0..9007199254740991; refused"},
        {std::numeric_limits<std::int64_t>::max(), 30,
         "CurrencyMsg.value 9223372036854775807 is outside 0..9007199254740991; refused"},
        {-1, 30, "CurrencyMsg.value -1 is negative; refused"},
        {std::numeric_limits<std::int64_t>::min(), 30,
         "CurrencyMsg.value -9223372036854775808 is negative; refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Starts each round from 30, so a refused value has a known amount to leave in place. The
        // logs are emptied only afterwards, so this push does not count.
        user.updateData(push({{1, 30}}));
        errors.clear();
        told.clear();
        // Without this the previous round's callback would still write to the log, and an accepted
        // value would count 3 instead of 2.
        subscriptions.clear();
        const auto& diamonds = follow(1);
        // The refused entry leaves its neighbours in the push applied.
        user.updateData(push({{1, c.value}, {6, 5}}));
        EXPECT_EQ(user.getUserValue(1), c.kept);
        EXPECT_EQ(user.getUserValue(6), 5);
        EXPECT_EQ(errors, *c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
        EXPECT_EQ(diamonds.size(), *c.refusal ? 1u : 2u) << "a refused value tells no one";
    }
}

TEST_F(AccountValuesTest, TheLogoutZeroesTheValuesAndKeepsTheIdentity) {
    user.userId = 42;
    user.nickName->Value("Ada");
    user.level->Value(7);
    user.fashion->Value(900);
    user.gold->Value("123");
    user.addGold = "50";
    user.addTime = 60;
    user.loginDayTimes = 3;
    user.updateData(push({{1, 30}, {5, 7}}));
    // Subscribing after the push makes 30 the first amount told; a telling by clear would append a
    // 0.
    const auto& diamonds = follow(1);
    user.clear();

    EXPECT_EQ(user.getUserValue(1), 0);
    EXPECT_EQ(user.getUserValue(5), 0);
    EXPECT_EQ(diamonds, (std::vector<std::int64_t>{30})) << "the currencies' subscribers are not told";
    // The entry added for id 5 is zeroed but stays in the list.
    EXPECT_EQ(user.userDataList.size(), 15u);
    // The level restarts at 1, while the amounts around it go to 0.
    EXPECT_EQ(user.level->Value(), 1);
    EXPECT_EQ(user.fashion->Value(), 0);
    EXPECT_EQ(user.gold->Value(), "0");
    EXPECT_EQ(user.goldSpeed->Value(), "0");
    EXPECT_TRUE(user.addGold.empty());
    EXPECT_EQ(user.addTime, 0);
    EXPECT_EQ(user.loginDayTimes, 0);
    EXPECT_EQ(user.userId, 42);
    EXPECT_EQ(user.nickName->Value(), "Ada");
}

}  // namespace
