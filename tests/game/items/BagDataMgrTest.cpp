/*
 * Tests the bag's bookkeeping and its use-item exchange with the server. Pushed counts feed the
 * item lists, the amount lookups and the head frame dots, while currency amounts come from the
 * account. For item use, a request stores a callback, and the delivered answer decides whether
 * that callback runs and whether a reward window or a tip appears.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/tables/TC_ROLE_HEAD_FRAME.pb.h"
#include "model/RedPointSys.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/framework/FeatureHooks.h"
#include "ui/widgets/TipsWindowUIView.h"

namespace {

class BagDataMgrTest : public heroestest::HeroesFixture {
  protected:
    // Delivers a use answer as if the server had sent it. With no rewards given, mutable_reward is
    // never called, so the message's reward field stays unset.
    void answer(int ret, std::initializer_list<std::pair<int, const char*>> rewards = {}, int addValue = 0) {
        moraline::UseItemResp resp;
        resp.set_ret(ret);
        resp.set_addvalue(addValue);
        for (auto [id, value] : rewards) {
            auto* r = resp.mutable_reward()->add_reward();
            r->set_itemid(id);
            r->set_value(value);
        }
        deliver(ProtoColID::S_USE_ITEM, resp);
    }
    bool rewardShown() {
        auto* ui = vell::ui::UIMgr::getInstance();
        return ui && ui->GetGameWindow(vell::ui::ViewType::GetReward) != nullptr;
    }
};

TEST_F(BagDataMgrTest, APushKeepsOneEntryPerItemAndAZeroCountStays) {
    items({{5001, 5}, {6, 1}, {7001, 7}, {7002, 7}});
    auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
    (*rows)[3].set_show_tab_id(6);
    pushBag({{5001, 3}, {7001, 2}, {7002, 4}});
    // Names only 5001, so the size of 3 below shows that a push updates the items it lists and
    // leaves the others in place.
    pushBag({{5001, 0}});
    EXPECT_EQ(bag->itemDataList.size(), 3u);
    EXPECT_EQ(BagDataMgr::ItemEntry::getProperty("ItemData5001")->Value()->itemNums(), 0);
    EXPECT_EQ(BagDataMgr::getItemNums(5001), 0);
    // The zero count keeps 5001 out of this list by type, although the tab list below still
    // includes it.
    EXPECT_EQ(bag->getItemListByType(vellGameData::ItemType::Item).size(), 0u);
    EXPECT_EQ(bag->getItemList(BagPackTabType::Prop).size(), 2u);  // 5001 and 7001; 7002 is in tab 6
    EXPECT_EQ(bag->getItemList(BagPackTabType::Compose).size(), 0u);
    EXPECT_EQ(bag->getDefaultSkillItemId(), 7001);
    // An id that was never pushed still yields an entry that can be read, with a count of 0.
    EXPECT_EQ(bag->getItemData(4711)->itemNums(), 0);

    data->clear();
    EXPECT_TRUE(bag->itemDataList.empty());
    EXPECT_EQ(bag->getDefaultSkillItemId(), 7001);  // the first skill row of the table
}

TEST_F(BagDataMgrTest, CurrenciesAnswerFromTheAccountAndTheTextFormInDecimal) {
    moraline::CurrencyMsg value;
    value.set_itemid(6);
    value.set_value(std::int64_t{1} << 40);
    data->userData().updateData(value);
    // The bag also claims 5 of item 6. The account's 2^40 must win, while 5001 is answered from
    // the bag.
    pushBag({{6, 5}, {5001, 9}});
    EXPECT_EQ(BagDataMgr::getItemNums(6), std::int64_t{1} << 40);
    EXPECT_EQ(BagDataMgr::getItemNums("6"), std::to_string(std::int64_t{1} << 40));
    EXPECT_EQ(BagDataMgr::getItemNums("5001"), "9");
    EXPECT_EQ(BagDataMgr::getItemNums("4711"), "0");
    // Text that is not a number gives "0", the same answer as for an unknown id.
    EXPECT_EQ(BagDataMgr::getItemNums("x"), "0");
    EXPECT_EQ(vell::ui::FeatureHooks::current().ownedAmount(5001), "9");
}

TEST_F(BagDataMgrTest, HeadFrameDotsFollowTheCountsTheirFramesName) {
    // A frame's text holds an item id and the count it needs: "5001,2" is met by two of item 5001.
    // The "-1" names no item.
    streettest::headTables({}, {{1, "-1"}, {2, "5001,2"}, {3, "5002,5"}});
    auto* dots = RedPointSys::getInstance();
    ASSERT_NE(dots, nullptr);
    // The street's header badge listens on the overall key.
    auto overall = [dots] { return dots->getValue(RedPointType::HeadFrame); };
    // The dot is switched on by hand first. Otherwise the false below could be just the starting
    // value and would not prove that the push recalculated it.
    dots->updata(RedPointType::HeadFrame, RedPointStatus::Show);
    pushBag({{4004, 9}});
    EXPECT_FALSE(overall());  // no frame names the item
    pushBag({{5001, 1}});
    EXPECT_FALSE(dots->getValue(RedPointType::HeadFrame, 5001));
    EXPECT_FALSE(overall());
    // Reaches the needed 2 in a push that also carries an item no frame names. Dropping back to 1
    // afterwards must clear both the item's dot and the overall one.
    pushBag({{4004, 1}, {5001, 2}});
    EXPECT_TRUE(dots->getValue(RedPointType::HeadFrame, 5001));
    EXPECT_TRUE(overall());
    pushBag({{5001, 1}});
    EXPECT_FALSE(dots->getValue(RedPointType::HeadFrame, 5001));
    EXPECT_FALSE(overall());
}

TEST_F(BagDataMgrTest, AUseAnswerRunsOnlyTheLastCallbackAndNeverOnARefusal) {
    int first = 0, second = 0;
    EXPECT_TRUE(bag->UseItemReq(5001, 1, 0, UseItemType::BagPack, [&] { ++first; }));
    // Sent before any answer arrives, so this callback replaces the first one, which never runs.
    EXPECT_TRUE(bag->UseItemReq(5001, 2, 0, UseItemType::BagPack, [&] { ++second; }));
    EXPECT_TRUE(sentAny(ProtoColID::S_USE_ITEM));
    // A nonzero result is a refusal: no callback and no reward window.
    answer(5);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(rewardShown());

    EXPECT_TRUE(bag->UseItemReq(5001, 2, 0, UseItemType::BagPack, [&] { ++second; }));
    answer(0, {{2, "100"}});
    EXPECT_EQ(first, 0);
    // Exactly 1, although this callback was handed over twice. The refused request must leave
    // nothing behind that runs later.
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(rewardShown());
}

TEST_F(BagDataMgrTest, EachUseTypeShowsItsTipWithTheAwardSound) {
    texts({{"apprentice_txt_hlhfts", "energy +{0}"}, {"item_name_5001", "Tonic"}});
    heroestest::SoundLog sounds;
    auto tip = [this] {
        auto* window = ui->GetGameWindow<vell::ui::TipsWindowUIView>(vell::ui::ViewType::TipsWindow);
        return window ? window->text() : std::string();
    };
    struct Case {
        UseItemType type;
        const char* value;
        const char* tip;
    };
    // The training tip takes its number from addvalue, so it shows 7 and not the reward's 11. The
    // others join the reward item's name and its value, as in "Tonic" and 12.
    const Case cases[] = {{UseItemType::ApprenticeTrain, "11", "energy +7"},
                          {UseItemType::SelectNumForHero, "12", "Tonic[clr=24]+12"},
                          {UseItemType::HeroUseItem, "14", "Tonic[clr=24]+14"},
                          {UseItemType::TravelItem, "15", "Tonic[clr=24]+15"},
                          {UseItemType::HeroIntimacyGive, "16", "Tonic[clr=24]+16"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        frames(120);  // the tip before has gone
        // Sounds from the previous case are dropped, so the count of 1 below belongs to this
        // answer alone.
        sounds.clear();
        int called = 0;
        ASSERT_TRUE(bag->UseItemReq(5001, 1, 0, c.type, [&called] { ++called; }));
        answer(0, {{5001, c.value}}, 7);
        frames(1);
        EXPECT_EQ(tip(), c.tip);
        EXPECT_EQ(sounds.countOf("spec_award_min"), 1u);
        EXPECT_EQ(called, 1);
        // The training text does not come from a reward entry, so the check without one does not
        // apply to it.
        if (c.type == UseItemType::ApprenticeTrain) continue;
        // Without a reward entry there is nothing to name: no tip, the callback still runs.
        frames(120);
        ASSERT_TRUE(bag->UseItemReq(5001, 1, 0, c.type, [&called] { ++called; }));
        answer(0);
        frames(1);
        EXPECT_EQ(tip(), "");
        // The counter runs on from the first answer, so 2 means one more call.
        EXPECT_EQ(called, 2);
    }
}

TEST_F(BagDataMgrTest, AnIdOrCountBeyondTheWireIsRefusedAndNothingIsSent) {
    // This is 2^31, one more than a signed 32-bit field can hold. In the cases below, -big - 1 is
    // one less than the smallest such value, so both ends of the range are covered.
    const std::int64_t big = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    int called = 0;
    for (auto [id, num] :
         {std::pair{big, std::int64_t{1}}, {std::int64_t{5001}, big}, {std::int64_t{5001}, -big - 1}}) {
        EXPECT_FALSE(bag->UseItemReq(id, num, 0, UseItemType::HeroUseItem, [&] { ++called; }));
    }
    EXPECT_FALSE(sentAny(ProtoColID::S_USE_ITEM));
    EXPECT_TRUE(loggedError("does not fit"));
    EXPECT_EQ(called, 0);
}

}  // namespace
