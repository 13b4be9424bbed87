/*
 * Checks how the pet store applies pushed pet records, answers queries and turns a table row into
 * card data. Each test pushes records built by `pet(...)` and then reads the store, the keyed
 * entries or a parsed card. Two kinds of number run through the tests: the id of one held pet and
 * the pet number of its table row. The overloads that take them differ by integer type, so the
 * casts to `std::int64_t` matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/game/heroes/HeroesFixture.h"

namespace {

class PetDataMgrTest : public heroestest::HeroesFixture {
  protected:
    // Rows 2001 and 2002 are levels 1 and 2 of an ordinary pet, and 2101 is a rare one with values
    // for two stars. The last column holds the scale and, after a comma, a vertical offset that
    // 2001 leaves out.
    PetDataMgrTest() {
        petTable({{2001, 1, "1", "100", "-1", "0.8"},
                  {2002, 1, "2", "250", "-1", "0.8,-40"},
                  {2101, 2, "1", "10,20", "150,200", "1,30"}});
    }
};

TEST_F(PetDataMgrTest, AnUnknownPetNumberIsSkippedAndTheRestOfThePushApplies) {
    // The unknown number stands between two known ones, so pet 3 proves that the push goes on
    // after the bad record.
    pushPets({pet(1, 2001), pet(2, 9999), pet(3, 2101)});
    EXPECT_TRUE(loggedError("找不到宠物编号为9999"));
    ASSERT_EQ(pets->petDataList.size(), 2u);
    EXPECT_NE(pets->getData(std::int64_t{3}), nullptr);
}

// The star-up reads the next star's row: a star with none past it, or below 0, is refused and the
// pet keeps its last star; a new pet with one is not taken.
TEST_F(PetDataMgrTest, AStarWithNoneAfterItOrBelowZeroIsRefusedAndTheLastKept) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    pushPets({pet(5, 2001, 0, 1)});
    struct Case {
        int star, kept;
        bool refused;
    };
    // The cases run in order on the same pet, so each `kept` depends on the one before: star 2 is
    // taken and then survives three refusals. The largest int is refused because star + 1 would
    // overflow, while kMax - 1 still has a next star and is taken.
    for (const auto& c :
         {Case{2, 2, false}, Case{kMax, 2, true}, Case{-1, 2, true},
          Case{std::numeric_limits<std::int32_t>::min(), 2, true}, Case{kMax - 1, kMax - 1, false}}) {
        SCOPED_TRACE(c.star);
        // Errors are cleared for each case, so an earlier refusal cannot answer for a later one.
        errors.clear();
        pushPets({pet(5, 2001, 0, c.star)});
        ASSERT_NE(pets->getData(std::int64_t{5}), nullptr);
        EXPECT_EQ(pets->getData(std::int64_t{5})->data.star(), c.kept);
        EXPECT_EQ(loggedError("PetDataMsg.star " + std::to_string(c.star) + " is outside"), c.refused);
    }
    pushPets({pet(6, 2001, 0, kMax)});
    EXPECT_EQ(pets->getData(std::int64_t{6}), nullptr);
}

TEST_F(PetDataMgrTest, UpdatesReplaceRecordsAndRemovalsFreeTheirKeys) {
    pushPets({pet(5, 2001, 0, 0, false)});  // not held: nothing changes
    EXPECT_TRUE(pets->petDataList.empty());
    EXPECT_FALSE(PetDataMgr::PetEntry::ContainsKey("PetData5"));

    pushPets({pet(5, 2001)});
    // The shared pointer keeps the old record alive, so the test can show that an update puts a
    // new object in its place: `before` still has hero 0 while `now` has hero 7.
    const auto before = pets->getData(std::int64_t{5});
    std::shared_ptr<const PetData> last, now;
    auto sub = PetDataMgr::PetEntry::onProperValueChanged(
        "PetData5", [&](std::shared_ptr<const PetData> l, std::shared_ptr<const PetData> c, bool first) {
            // The call flagged as first is skipped, so `last` and `now` hold the pair from the
            // later update.
            if (!first) last = l, now = c;
        });
    pushPets({pet(5, 2001, 7)});
    EXPECT_EQ(last, before);
    EXPECT_NE(now, before);
    EXPECT_EQ(before->data.heroid(), 0);
    EXPECT_EQ(now->data.heroid(), 7);

    pushPets({pet(5, 2001, 7, 0, false)});
    EXPECT_TRUE(pets->petDataList.empty());
    EXPECT_FALSE(PetDataMgr::PetEntry::ContainsKey("PetData5"));
    // Id 5 comes back with another pet number, which works only if the removal gave up the old
    // key.
    pushPets({pet(5, 2002)});
    EXPECT_EQ(pets->petDataList.size(), 1u);
}

TEST_F(PetDataMgrTest, QueriesSeparateFreePetsFromPetsOnHeroes) {
    auto shown = pet(3, 2002, 7);
    shown.set_pos(2);
    pushPets({pet(1, 2001), pet(2, 2101), shown});
    // Pet 3 is on hero 7, so All counts only pets 1 and 2, and each type query finds one.
    EXPECT_EQ(pets->getData(PetType::All).size(), 2u);
    EXPECT_EQ(pets->getData(PetType::Rare).size(), 1u);
    EXPECT_EQ(pets->getData(PetType::Normal).size(), 1u);
    ASSERT_EQ(pets->getPetByHeroId(7).size(), 1u);
    EXPECT_EQ(pets->getPetByHeroShow(7), nullptr);
    EXPECT_EQ(pets->getPetByPos(7, 2)->data.petid(), 3);
    // A plain int picks the lookup by pet number, which finds pet 2. With `std::int64_t` the
    // argument would be taken as a pet id.
    EXPECT_EQ(pets->getData(2101)->data.petid(), 2);

    EXPECT_EQ(pets->getData(std::int64_t{1})->getNextLevelData()->pet_id(), 2002);
    EXPECT_EQ(pets->getData(std::int64_t{3})->getNextLevelData(), nullptr);  // the highest level
    // The rare pet grows by stars, so its next step is in the same row, 2101.
    EXPECT_EQ(pets->getData(std::int64_t{2})->getNextLevelData()->pet_id(), 2101);
}

TEST_F(PetDataMgrTest, TheCardOfAPetNumberReadsItsRow) {
    moraline::PetHandBookMsg book;
    book.add_petno(2101);
    deliver(ProtoColID::S_SYNC_PET_HANDBOOK, book);
    EXPECT_FALSE(pets->hasInIllustare(2001));

    const auto one = PetCxtData::parse(2001);
    EXPECT_FLOAT_EQ(one.UIScale, 0.8f);
    EXPECT_EQ(one.UIoffset.y, 0);
    EXPECT_FALSE(one.have);
    EXPECT_EQ(PetCxtData::parse(2002).UIoffset.y, -40);
    const auto rare = PetCxtData::parse(2101);
    EXPECT_EQ(rare.type, PetType::Rare);
    EXPECT_TRUE(rare.have);
    EXPECT_EQ(rare.addtion, "10");
    // Percentages are stored in hundredths: with no pet held the first entry is read, and 150
    // becomes 1.5%.
    EXPECT_EQ(rare.percent, "1.5%");

    pushPets({pet(9, 2101, 0, 1)});
    // An id reads the held pet and its star: star 1 picks the second entries, 20 and 200, which
    // give "20" and 2%. The card's `petNo` stays 0 in this form.
    const auto held = PetCxtData::parse(std::int64_t{9});
    EXPECT_EQ(held.addtion, "20");
    EXPECT_EQ(held.percent, "2%");
    EXPECT_EQ(held.petNo, 0);
}

}  // namespace
