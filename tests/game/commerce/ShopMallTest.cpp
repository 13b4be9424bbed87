// The shop mall: the single goods' limit labels over the bought counts, the discount packages of
// activity 30001 (a package short of its parameters is skipped), the blue-diamond check before a
// purchase, the page forced to single goods without the activity, and the window through its
// launcher.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/tables/TC_ACTIVITY_TYPE.pb.h"
#include "content/tables/TC_SHOP.pb.h"
#include "core/TimeCounter.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/ShopDataMgr.h"
#include "game/commerce/ShopMallVeiw.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/shop/shopBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

// Runs the shop mall's model, data store and window over three single goods and the packages of an
// activity of type 30001. The helpers deliver what the server would send: pushBought() the counts
// of single goods, pushActivity() the packages and pushUser() the counts of packages, while own()
// gives the player blue diamonds. A live model follows pushed counts of single goods; the package
// tests push first and build the model afterwards. Pushed data outlives the model that read it, so
// the order of cases within a test matters.
class ShopMallTest : public streettest::StreetFixture {
  protected:
    // A VIP level or limit of -1 means the good has none. Good 1 therefore has neither, good 2
    // needs VIP 3 and allows 5 purchases, and good 3 allows 2 without a VIP level. The tables and
    // texts are stored before start() runs, and now is read last for pushActivity() to build its
    // period around.
    void SetUp() override {
        vellGameData::TC_SHOP_ARRAY shop;
        // {id, price, vip level, limit}
        for (auto [id, price, vip, limit] : {std::tuple{1, 100, -1, -1}, {2, 50, 3, 5}, {3, 20, -1, 2}}) {
            auto* row = shop.add_items();
            row->set_id(id);
            row->set_item_id(4001);
            row->set_need_diamond(price);
            row->set_vip_level(vip);
            row->set_max_buy_num(limit);
        }
        vell::test::putTable(shop);
        vellGameData::TC_ACTIVITY_TYPE_ARRAY types;
        auto* type = types.add_items();
        type->set_id(30001);
        type->set_type(30001);
        vell::test::putTable(types);
        texts({{"shop_txt_xg2", "Limit "}});
        start({}, {}, {});
        now = vell::core::TimeCounter::now();
    }
    // Item 1 is the blue diamond. The balance is written straight into the user data instead of
    // arriving through deliver(), so the purchase tests can place it just below or at a price.
    void own(std::int64_t blue) {
        moraline::CurrencyMsg value;
        value.set_itemid(1);
        value.set_value(blue);
        data->userData().updateData(value);
    }
    // Entries are sent in the order given, repeats and unknown ids included, because a test relies
    // on the last of two entries for one good winning.
    void pushBought(std::initializer_list<std::pair<int, int>> bought) {
        moraline::SyncShopDataMsg push;
        for (auto [id, n] : bought) {
            auto* item = push.add_data();
            item->set_id(id);
            item->set_buynum(n);
        }
        deliver(ProtoColID::S_SYNC_SHOP_DATA, push);
    }
    // Each package is a list of strings in a fixed order: the name first, the limit second, the
    // original price fourth and the discount price fifth. {"Pack", "2", "1", "60", "30"} may be
    // bought twice at 30 instead of 60. The list is passed on as it is, so a test can leave
    // entries out or write values that are no numbers.
    void pushActivity(std::initializer_list<std::vector<std::string>> packages) {
        moraline::SyncActivityInfo push;
        auto* info = push.add_activityinfo();
        // pushUser() names the same id, 3001, to tie its counts to this activity. The type below,
        // 30001, is a different number and is the one registered in SetUp().
        info->set_id(3001);
        info->set_type(30001);
        // The activity began ten seconds ago and runs for another thousand, so it is in force for
        // the length of a test.
        info->set_starttime(static_cast<std::int32_t>(now - 10));
        info->set_endtime(static_cast<std::int32_t>(now + 1000));
        info->set_endrewardtime(static_cast<std::int32_t>(now + 1000));
        info->set_show(true);
        int id = 0;
        for (const auto& params : packages) {
            auto* c = info->add_condition();
            c->set_type(1);
            // Packages are numbered from 1 in the order given, and pushUser() refers to them by
            // this number. A package that the model skips still uses up its number.
            c->set_id(++id);
            c->set_reward("4001,2");
            for (const auto& p : params) c->add_paramlist(p);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // The bought count travels as text, so a test can send values beyond 32 bits. Type 1 and the
    // id must match those of the package's condition. A package without an entry here counts as
    // not bought.
    void pushUser(std::initializer_list<std::pair<int, const char*>> bought) {
        moraline::SyncUserActivityData push;
        auto* user = push.add_data();
        user->set_id(3001);
        for (auto [id, value] : bought) {
            auto* c = user->add_conditiondata();
            c->set_type(1);
            c->set_id(id);
            c->set_value(value);
            c->set_status(0);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }
    std::int64_t now = 0;
};

TEST_F(ShopMallTest, TheLimitLabelsFollowTheBoughtCounts) {
    // The model is built before the push, so the labels checked after it show that a live model
    // takes up new counts.
    auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Single);
    ASSERT_EQ(mall->singleItemInfos.size(), 3u);
    EXPECT_EQ(mall->singleItemInfos[0].cLimit, 0);  // no limit
    EXPECT_EQ(mall->singleItemInfos[0].cIsVIP, 0);
    EXPECT_EQ(mall->singleItemInfos[1].cIsVIP, 1);
    EXPECT_EQ(mall->singleItemInfos[1].vipLevel, "VIP3");
    EXPECT_EQ(mall->singleItemInfos[1].buyNum, "[color=24]Limit 5/5");

    // An unknown id changes nothing; a repeated id is applied twice, the last winning.
    pushBought({{9, 1}, {2, 1}, {3, 1}, {3, 2}});
    // Good 2 has 5 - 1 = 4 left and keeps colour 24. Good 3 ends at 2 - 2 = 0 left, which switches
    // the label to colour 6.
    EXPECT_EQ(mall->singleItemInfos[1].buyNum, "[color=24]Limit 4/5");
    EXPECT_EQ(mall->singleItemInfos[2].buyNum, "[color=6]Limit 0/2");
    mall->dispose();
}

// A bought count is the server's: one outside 0..limit is refused and counts none, and a good without a
// limit counts nothing down; the label never shows fewer than 0 purchases left.
TEST_F(ShopMallTest, ABoughtCountOutsideTheLimitIsRefused) {
    // For good 2 the limit itself, 5, is the highest count accepted and leaves 0; 6 is refused and
    // the label stays at 5/5. Good 1 has no limit, so its text keeps -1/-1 after a purchase, and
    // the window does not draw that line.
    const struct {
        int id;
        std::int32_t bought;
        const char* label;
    } goods[] = {{2, -1, "[color=24]Limit 5/5"},
                 {2, 6, "[color=24]Limit 5/5"},
                 {2, std::numeric_limits<std::int32_t>::max(), "[color=24]Limit 5/5"},
                 {2, std::numeric_limits<std::int32_t>::min(), "[color=24]Limit 5/5"},
                 {2, 5, "[color=6]Limit 0/5"},
                 {1, 1, "[color=24]Limit -1/-1"}};
    for (const auto& c : goods) {
        auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Single);
        pushBought({{c.id, c.bought}});
        // The goods have ids 1 to 3 in table order, so id - 1 is the index in the list.
        EXPECT_EQ(mall->singleItemInfos[c.id - 1].buyNum, c.label) << c.bought;
        mall->dispose();
    }
    // With a limit of 2, counts of -1 and 3 lie just outside the range, and the two long values
    // are the ends of the 64-bit range. The last case is valid and drops the label to 1/2, which
    // shows that the pushed counts are read and not just ignored.
    const struct {
        const char* bought;
        const char* label;
    } packages[] = {{"-1", "[color=24](Limit 2/2)"},
                    {"3", "[color=24](Limit 2/2)"},
                    {"9223372036854775807", "[color=24](Limit 2/2)"},
                    {"-9223372036854775808", "[color=24](Limit 2/2)"},
                    {"1", "[color=24](Limit 1/2)"}};
    pushActivity({{"Pack", "2", "1", "60", "30"}});
    for (const auto& c : packages) {
        pushUser({{1, c.bought}});
        auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Discount);
        ASSERT_TRUE(mall->discountShopItemList) << c.bought;
        ASSERT_EQ(mall->discountShopItemList->size(), 1u) << c.bought;
        EXPECT_EQ((*mall->discountShopItemList)[0].numLabel, c.label) << c.bought;
        mall->dispose();
    }
    // The errors are not cleared between rounds, so this looks through what the whole loop has
    // logged.
    EXPECT_TRUE(loggedError("bought count 9223372036854775807 is outside 0..2; refused"));
}

TEST_F(ShopMallTest, APackageWhoseLimitIsNoCountOrPriceNoAmountIsLeftOut) {
    const struct {
        const char *limit, *original, *discount;
        const char* refusal;
    } cases[] = {
        {"-1", "60", "30", "shop package limit -1 is negative; refused"},
        {"-9223372036854775808", "60", "30", "shop package limit -9223372036854775808 is negative"},
        {"2", "-2147483648", "30", "shop package price \"-2147483648\" is no amount; refused"},
        {"2", "60", "-1", "shop package price \"-1\" is no amount; refused"},
        {"2", "60", "", "shop package price \"\" is no amount; refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.limit) + " " + c.original + " " + c.discount);
        // The odd package stands before a good one, so the test also shows that refusing the first
        // does not end the reading of the list.
        pushActivity({{"Odd", c.limit, "1", c.original, c.discount}, {"Pack", "2", "1", "60", "30"}});
        pushUser({{1, "0"}});
        // The pushes are over by now, so the refusal has to come from building the model.
        errors.clear();
        auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Discount);
        ASSERT_TRUE(mall->discountShopItemList);
        ASSERT_EQ(mall->discountShopItemList->size(), 1u);
        EXPECT_EQ((*mall->discountShopItemList)[0].name, "Pack");
        EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        mall->dispose();
    }
}

TEST_F(ShopMallTest, LogoutEmptiesTheBoughtCountsAndKeepsTheDiscountPushes) {
    auto* shop = ShopDataMgr::getInstance();
    ASSERT_NE(shop, nullptr);
    pushBought({{2, 1}});
    moraline::SyncDiscountShopDataMsg discount;
    discount.set_show(true);
    deliver(ProtoColID::S_SYNC_DISCOUNT_SHOP_DATA, discount);
    // The message is kept here so that it can still be looked at after clear() has let go of it.
    auto held = shop->shopData->Value();
    ASSERT_TRUE(held);
    shop->clear();
    // clear() empties the message itself as well as dropping it from the store, so a holder of the
    // old value sees no goods either. The discount data is left as it was.
    EXPECT_EQ(held->data_size(), 0);
    EXPECT_FALSE(shop->shopData->Value());
    ASSERT_TRUE(shop->discountShopData->Value());
    EXPECT_TRUE(shop->discountShopData->Value()->show());
}

// The price of 100 is the edge: 99 diamonds send nothing and exactly 100 are enough.
TEST_F(ShopMallTest, APurchaseIsSentOnlyWithEnoughBlueDiamonds) {
    auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Single);
    const auto good = mall->singleItemInfos[0];  // priced 100
    struct Case {
        std::int64_t blue;
        bool sent;
    };
    for (const auto& c : {Case{99, false}, Case{100, true}}) {
        // Messages from the setup or an earlier round may already be in the list, so only the
        // growth is compared.
        const auto before = sent().size();
        own(c.blue);
        EXPECT_EQ(mall->buySingle(good, {}), c.sent) << c.blue;
        EXPECT_EQ(sent().size(), before + (c.sent ? 1 : 0)) << c.blue;
    }
    mall->dispose();
}

TEST_F(ShopMallTest, WithoutTheActivityTheMallShowsSingleGoodsOnly) {
    // The discount page is asked for, but with no activity pushed the model falls back to type 0
    // and marks the packages as NotShow.
    auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Discount);
    EXPECT_EQ(mall->curType, 0);
    EXPECT_EQ(mall->curStatus, ShopMallVeiwCxtData::NotShow);
    mall->dispose();
}

TEST_F(ShopMallTest, PackagesCountTheirPurchasesAndAShortParameterListIsSkipped) {
    // "Short" has two entries and is dropped with a log line. Two packages remain, and "Other"
    // moves up to index 1 although its condition number is still 3.
    pushActivity({{"Pack", "2", "1", "60", "30"}, {"Short", "1"}, {"Other", "3", "1", "10", "5"}});
    pushUser({{1, "2"}});
    auto mall = std::make_shared<ShopMallVeiwCxtData>(ShopType::Discount);
    EXPECT_EQ(mall->curType, 1);
    EXPECT_EQ(mall->curStatus, ShopMallVeiwCxtData::Show);
    ASSERT_TRUE(mall->discountShopItemList);
    ASSERT_EQ(mall->discountShopItemList->size(), 2u);
    EXPECT_TRUE(loggedError("has 2 parameters"));
    const auto& pack = (*mall->discountShopItemList)[0];
    // Two bought of a limit of two leave 0, hence colour 6, as with the single goods.
    EXPECT_EQ(pack.numLabel, "[color=6](Limit 0/2)");
    EXPECT_EQ(pack.costItemNums_Discount, "30");
    ASSERT_EQ(pack.itemList.size(), 1u);
    // No user condition: bought 0.
    EXPECT_EQ((*mall->discountShopItemList)[1].numLabel, "[color=24](Limit 3/3)");
    // Only the separator between the start and end times is checked, since the times themselves
    // depend on when the test runs.
    EXPECT_NE(mall->timeValue.find(" - "), std::string::npos);

    // The discount price of 30 decides, not the original 60: 29 diamonds are one short, and 30 are
    // enough.
    own(29);
    EXPECT_FALSE(mall->buyPackage(pack));
    own(30);
    EXPECT_TRUE(mall->buyPackage(pack));
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD));
    mall->dispose();
}

TEST_F(ShopMallTest, TheWindowBuysAGoodFromItsButton) {
    // 500 diamonds cover the dearest good, priced 100, so the balance check cannot stop the
    // purchase.
    own(500);
    showShopMallView(*ui, ShopType::Single);
    frames(5);
    auto* window = ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::ShopMall);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::shop::UIShopMallVeiw>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->list_single, nullptr);
    EXPECT_EQ(view->list_single->numItems(), 3);
    auto* buy = window->getButton("item1");
    ASSERT_NE(buy, nullptr);
    // A name whose ending is no number finds no button and gives null.
    EXPECT_EQ(window->getButton("itemx"), nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*buy));
    EXPECT_TRUE(sentAny(ProtoColID::S_SHOP_BUY_ITEM));

    moraline::BuyShopResp refused;
    // A refused purchase must leave the window open with its model in place.
    refused.set_ret(3);
    deliver(ProtoColID::S_SHOP_BUY_ITEM, refused);
    EXPECT_NE(window->contextData, nullptr);
}

// A good without a purchase limit or a VIP level shows neither line; the others show theirs, and no
// text of a card is drawn over another.
TEST_F(ShopMallTest, AGoodShowsItsLimitAndVipLinesOnlyWhenItHasThem) {
    showShopMallView(*ui, ShopType::Single);
    frames(5);
    auto* window = ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::ShopMall);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::shop::UIShopMallVeiw>();
    ASSERT_TRUE(view && view->list_single);
    ASSERT_EQ(view->list_single->numItems(), 3);
    // In table order: good 1 has neither line, good 2 has both and good 3 has only a limit.
    const struct { bool limit, vip; } goods[] = {{false, false}, {true, true}, {true, false}};
    // One picture of the screen serves the whole loop, as nothing in it changes what is drawn.
    const auto screen = engine::ui::probe::drawn();
    for (int k = 0; k < 3; ++k) {
        auto* card = dynamic_cast<Bnd::shop::UIShopItem*>(view->list_single->getChildAt(k));
        ASSERT_TRUE(card && card->txt_limitNum && card->txt_vipNum) << k;
        EXPECT_EQ(!engine::ui::probe::drawnText(*card->txt_limitNum).empty(), goods[k].limit) << k;
        EXPECT_EQ(!engine::ui::probe::drawnText(*card->txt_vipNum).empty(), goods[k].vip) << k;
        // A line the good has is seen, over its plate.
        if (goods[k].limit)
            EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*card->txt_limitNum, screen))
                << k << " " << drawnlayout::seenAtMiddleOf(*card->txt_limitNum, screen);
        if (goods[k].vip)
            EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*card->txt_vipNum, screen))
                << k << " " << drawnlayout::seenAtMiddleOf(*card->txt_vipNum, screen);
        // Each line stands on its plate, drawn only with the line.
        std::set<std::string> plates;
        if (goods[k].limit) plates.insert("limitPlate");
        if (goods[k].vip) plates.insert("vipPlate");
        EXPECT_EQ(drawnparts::drawnOfThese(*card, {"limitPlate", "vipPlate"}), plates) << k;
    }
    // The faults are compared with an empty list so that a failure prints the overlapping or
    // misplaced texts themselves.
    EXPECT_EQ(
        drawnlayout::faults(drawnlayout::drawnTexts(*window->gui()), drawnlayout::rootBox(*window->gui())),
        std::vector<std::string>{});
}

// The three draw calls get a null renderer and must come back without a crash, each logging the
// good, package or item it could not draw.
TEST_F(ShopMallTest, ARendererWithoutItsItemLogsWhatItLacks) {
    showShopMallView(*ui, ShopType::Single);
    frames(5);
    auto* window = ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::ShopMall);
    ASSERT_NE(window, nullptr);
    SingleItemInfoData good;
    good.itemId = 4001;
    DisCountShopItemCxtData package;
    package.name = "Spring";
    vell::ui::RewardItemCxtData reward;
    reward.itemId = "4002";
    // The whole error list is compared below, so whatever opening the window logged has to go
    // first. The three messages are expected in the order of the calls.
    errors.clear();
    window->onDisplaySingleItemInfo(0, nullptr, good);
    window->onRenderPackageItem(nullptr, package);
    window->onRenderRewardList(nullptr, reward);
    EXPECT_EQ(
        errors,
        (std::vector<std::string>{
            "ShopMallVeiw: good 4001 has no shop item to draw in",
            "ShopMallVeiw: package \"Spring\" has no package item to draw in",
            "ShopMallVeiw: a package's list item has no needItem frame (common.NeedItemMc) for item 4002"}));
}

TEST_F(ShopMallTest, TheGiftMallIdOpensTheMallUnderTheShopMallId) {
    // The activity is needed here: without it the mall would fall back to single goods and the
    // check for the discount page would fail.
    pushActivity({{"Pack", "2", "1", "60", "30"}});
    pushUser({});
    ui->ShowWindow(vell::ui::ViewType::GiftShopMall, std::vector<std::any>{});
    frames(5);
    auto* window = ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::ShopMall);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->contextData, nullptr);
    EXPECT_EQ(window->contextData->curType, static_cast<int>(ShopType::Discount));
    // The window is registered under ShopMall only, so code that opened it by the gift id must
    // look it up, or close it, by the other one.
    EXPECT_EQ(ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::GiftShopMall), nullptr);
}

TEST_F(ShopMallTest, TappingTheTabsDrawsTheirGoodsAndAWithdrawnTabIsNeitherDrawnNorTapped) {
    struct Case {
        bool activity;
        ShopType opened;
    };
    const std::vector<std::string> parts = {"list_single", "list_package", "btn_package", "txt_package1",
                                            "txt_package2"};
    // Without the activity first: once pushed it stays for the rest of the test.
    for (const auto& c : {Case{false, ShopType::Discount}, Case{true, ShopType::Single}}) {
        if (c.activity) {
            pushActivity({{"Pack", "2", "1", "60", "30"}});
            pushUser({{1, "0"}});
        }
        showShopMallView(*ui, c.opened);
        frames(5);
        auto* window = ui->GetGameWindow<ShopMallVeiw>(vell::ui::ViewType::ShopMall);
        ASSERT_NE(window, nullptr);
        auto* view = window->getUI<Bnd::shop::UIShopMallVeiw>();
        ASSERT_TRUE(view && view->btn_single && view->btn_package);
        // Only the named parts that are drawn are returned, so each exact comparison below also
        // proves that the remaining ones are hidden.
        const auto shown = [&] { return drawnparts::drawnOfThese(*view, parts); };
        if (!c.activity) {
            // Without the activity the package tab is withdrawn: the single goods alone, no tab to tap.
            EXPECT_EQ(shown(), (std::set<std::string>{"list_single"}));
            // A withdrawn tab cannot be reached by a tap, and the attempt must leave the page as
            // it was.
            EXPECT_FALSE(engine::ui::probe::tap(*view->btn_package));
            EXPECT_EQ(shown(), (std::set<std::string>{"list_single"}));
            // The next round asks for another page with the activity in force, so this window is
            // closed to let it start from a new one.
            ui->closeWindow(vell::ui::ViewType::ShopMall);
            frames(5);
            continue;
        }
        // The package tab has two captions: txt_package1 is drawn while the single goods are open,
        // and txt_package2 takes its place once the tab is selected.
        EXPECT_EQ(shown(), (std::set<std::string>{"list_single", "btn_package", "txt_package1"}));
        ASSERT_TRUE(engine::ui::probe::tap(*view->btn_package));
        EXPECT_EQ(shown(), (std::set<std::string>{"list_package", "btn_package", "txt_package2"}));
        ASSERT_TRUE(engine::ui::probe::tap(*view->btn_single));
        EXPECT_EQ(shown(), (std::set<std::string>{"list_single", "btn_package", "txt_package1"}));
        EXPECT_EQ(view->list_single->numItems(), 3);
    }
}

}  // namespace

namespace {

// Reuses the goods and push helpers of ShopMallTest and adds the sweep, which opens windows and
// watches for failed lookups.
class ShopMallSweepTest : public windowsweep::WindowSweep<ShopMallTest> {};

// The mall over its single goods and a gift-pack activity, each tab: no lookup into the package
// misses.
TEST_F(ShopMallSweepTest, EachTabOverGoodsAndPacksLooksUpNothingItsPackageLacks) {
    own(500);
    pushBought({{2, 1}});
    // The activity has to be there before the sweep, or the package tab would be withdrawn and its
    // page left out.
    pushActivity({{"Pack", "2", "1", "60", "30"}});
    // The player has a record for the activity but no counts in it, so the pack is drawn with its
    // full limit of 2.
    pushUser({});
    const windowsweep::Branch branches[] = {
        {vell::ui::ViewType::ShopMall, "goods and packs, each tab", {}, "cPage"}};
    openBranches(branches);
    failOnWarnings();
}

}  // namespace
