// The recharge and VIP window: the privilege lines of a VIP level, the gift shown for the next level
// with its highlight, the bottom bar at VIP 0 and at the top level, the card page's boxes over the
// card push, the VIP gift card's button state; and the window through its launcher.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_MONTHLY_CARD.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "content/tables/TC_PRIVILEGE_TYPE.pb.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "core/TimeCounter.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/RechargeVIPView.h"
#include "game/commerce/VipCardViewCxtData.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/VipFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using MonthCard = VipViewCxtData::MonthCardViewCxtData;

class RechargeVipTest : public viptest::VipFixture {
  protected:
    void SetUp() override {
        texts({{"vip_txt_cytlsx", "Strength"},
               {"vip_txt_tgljcssxzj", "Investments"},
               {"vip_txt_jyczts", "{0} more to VIP{1}"},
               {"vip_txt_lbjlyl", "VIP{0} gift"},
               {"welfare_btn_gm", "Buy {0}"},
               {"welfare_txt_ljhd", "Get {0}"},
               {"welfare_txt_khdvipjy", "+{0} exp"},
               {"welfare_txt_djs", "Left"},
               {"activity_btn_lq", "Claim"},
               {"welfare_txt_ylq", "Claimed"},
               {"welfare_btn_cz", "Recharge"}});
        VipFixture::SetUp();
        vellGameData::TC_ITEM_ARRAY items;
        // {id, type}: 501 a hero, 601 and 602 pets, 4001 a plain item
        for (auto [id, type] : {std::pair{501, 2}, {601, 3}, {602, 3}, {4001, 5}, {10001, 10}}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(type);
            row->set_open_get(type == 10 ? "1" : "-1");
        }
        vell::test::putTable(items);
        vellGameData::TC_HERO_ARRAY heroes;
        heroes.add_items()->set_id(501);
        vell::test::putTable(heroes);
        vellGameData::TC_PET_ARRAY pets;
        for (int id : {601, 602}) {
            auto* pet = pets.add_items();
            pet->set_id(id);
            pet->set_pet_id(id);
            pet->set_level("3");
        }
        vell::test::putTable(pets);
        // The fixture's levels 0..3, now with privileges and gifts.
        vellGameData::TC_VIP_ARRAY levels;
        struct Level {
            int level, exp, strength, investments;
            const char* reward;
        };
        for (const auto& l :
             {Level{0, 0, 0, 0, "-1"}, Level{1, 60, 10, 0, "601,1"},
              Level{2, 300, 0, 3, "601,1;501,1;4001,2"}, Level{3, 1000, 0, 0, "601,1;602,1"}}) {
            auto* row = levels.add_items();
            row->set_level(l.level);
            row->set_vip_exp(l.exp);
            row->set_max_strength_num(l.strength);
            row->set_max_investment_num(l.investments);
            row->set_reward(l.reward);
            row->set_show_reward("501,601");
        }
        vell::test::putTable(levels);
        vellGameData::TC_RECHARGE_ITEM_ARRAY recharge;
        struct Item {
            int id, type, diamonds, exp;
        };
        for (const auto& i :
             {Item{101, 0, 60, 60}, Item{20001, 4, 300, 30}, Item{20002, 4, 980, 98}, Item{20004, 4, 1, 1}}) {
            auto* row = recharge.add_items();
            row->set_id(i.id);
            row->set_type(i.type);
            row->set_recharge_id(i.id == 20001 ? 2 : 1);
            row->set_star_diamond(i.diamonds);
            row->set_vip_exp(i.exp);
            row->set_icon("card" + std::to_string(i.id));
        }
        vell::test::putTable(recharge);
        vellGameData::TC_RECHARGE_ARRAY prices;
        for (auto [id, price] : {std::pair{1, "$1"}, {2, "$5"}}) {
            auto* row = prices.add_items();
            row->set_id(id);
            row->set_amount_rmb(price);
        }
        vell::test::putTable(prices);
        vellGameData::TC_MONTHLY_CARD_ARRAY cards;
        for (int id : {1, 2}) {
            auto* row = cards.add_items();
            row->set_id(id);
            row->set_privilege_id(1);
            row->set_daily_reward("1,100");
        }
        vell::test::putTable(cards);
        now = vell::core::TimeCounter::now();
    }
    std::int64_t now = 0;
};

TEST_F(RechargeVipTest, PrivilegeLinesNumberTheSetColumnsAndColourTheReachedValue) {
    struct Case {
        int strength, investments, reached;
        const char* lines;
    };
    for (const auto& c : {Case{0, 3, 0, "1.Investments:3"}, Case{0, 3, 2, "1.Investments:[clr=24]3[/clr]"},
                          Case{10, 3, 0, "1.Strength:10\n2.Investments:3"}, Case{0, 0, 0, ""}}) {
        vellGameData::TC_VIP row;
        row.set_level(2);
        row.set_max_strength_num(c.strength);
        row.set_max_investment_num(c.investments);
        EXPECT_EQ(VipViewCxtData::privilegeLines(row, c.reached), c.lines) << c.strength << "," << c.reached;
    }
}

TEST_F(RechargeVipTest, TheGiftOfTheNextLevelAndItsHighlight) {
    struct Case {
        int level;
        int itemType;  // of the highlight
        const char* name;
        float progress;
        std::size_t items;
    };
    // 0: the first-recharge gift with its hero; 1: level 2's gift, a hero among a pet and an item;
    // 2: level 3's two pets, no highlight; 3: the top level, its own gift, full.
    for (const auto& c : {Case{0, 2, "", 50.0f, 0}, Case{1, 2, "VIP2 gift", 10.0f, 3},
                          Case{2, 0, "VIP3 gift", 3.0f, 2}, Case{3, 0, "VIP3 gift", 100.0f, 2}}) {
        pushVip(c.level, 30, {});
        auto model = std::make_shared<VipViewCxtData>(0);
        EXPECT_EQ(model->vipData.itemType, c.itemType) << c.level;
        if (c.level > 0) {
            EXPECT_EQ(model->vipData.name, c.name) << c.level;
        }
        EXPECT_FLOAT_EQ(model->progress, c.progress) << c.level;
        EXPECT_EQ(model->vipData.itemList.size(), c.items) << c.level;
        EXPECT_EQ(model->isMaxVip, c.level == 3);
        model->dispose();
    }
    pushVip(0, 30, {});
    auto first = std::make_shared<VipViewCxtData>(0);
    EXPECT_EQ(first->label2, "30 more to VIP1");
    first->dispose();
}

TEST_F(RechargeVipTest, AVipChangeRebuildsTheReachedStatesOfTheVipPage) {
    pushVip(0, 0, {});
    auto model = std::make_shared<VipViewCxtData>(1);
    ASSERT_EQ(model->vipItemDataList.size(), 3u);  // level 0 left out
    EXPECT_EQ(model->vipItemDataList[0].status, 0);
    EXPECT_EQ(model->vipItemDataList[0].descript, "1.Strength:10");
    pushVip(1, 60, {});
    EXPECT_EQ(model->vipItemDataList[0].status, 1);
    EXPECT_EQ(model->vipItemDataList[0].descript, "1.Strength:[clr=24]10[/clr]");
    EXPECT_EQ(model->vipItemDataList[1].status, 0);
    model->dispose();
}

TEST_F(RechargeVipTest, TheCardBoxesFollowTheCardPush) {
    auto cards = std::make_shared<MonthCard>();
    // No card in force: both priced, the second box is 20004 with 20002's amounts.
    EXPECT_EQ(cards->normalMonthCardData.status, VipViewCxtData::CanBuy);
    EXPECT_EQ(cards->normalMonthCardData.buttonLabel, "Buy $5");
    EXPECT_EQ(cards->secondBox().mallId, 20004);
    EXPECT_EQ(cards->secondBox().icon,
              vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::BuyMoneyIcon, "card20004"));
    EXPECT_EQ(cards->secondBox().reward1, "Get 980");
    EXPECT_EQ(cards->secondBox().getVipExp, "+98 exp");
    EXPECT_TRUE(cards->tipSwitch);

    pushCards({{1, now + 3600, true}});
    EXPECT_EQ(cards->normalMonthCardData.status, VipViewCxtData::Reward);
    EXPECT_EQ(cards->normalMonthCardData.buttonLabel, "Claim");
    EXPECT_EQ(cards->normalMonthCardData.getVipExp, "Left:");
    ASSERT_TRUE(cards->normalMonthCardData.leftTimer);
    EXPECT_EQ(cards->secondBox().mallId, 20002);
    EXPECT_FALSE(cards->tipSwitch);

    // A new push stops the old countdown before the new one starts.
    auto old = cards->normalMonthCardData.leftTimer;
    pushCards({{1, now + 3600, false}, {2, now + 60, false}});
    EXPECT_TRUE(old->isDispose);
    EXPECT_EQ(cards->normalMonthCardData.status, VipViewCxtData::Rewarded);
    EXPECT_EQ(cards->normalMonthCardData.buttonLabel, "Claimed");
    EXPECT_EQ(cards->secondBox().status, VipViewCxtData::Rewarded);
    EXPECT_FALSE(cards->tipSwitch);  // never set back
    cards->dispose();
}

TEST_F(RechargeVipTest, OnlyAnAcceptedCardClaimOpensTheRewards) {
    auto cards = std::make_shared<MonthCard>();
    for (int ret : {5, 0}) {
        cards->GetCardRewardReq(1);
        EXPECT_TRUE(sentAny(ProtoColID::S_GET_CARD_REWARD));
        moraline::GetCardRewardResp resp;
        resp.set_ret(ret);
        auto* reward = resp.mutable_reward()->add_reward();
        reward->set_itemid(4001);
        reward->set_value("1");
        deliver(ProtoColID::S_GET_CARD_REWARD, resp);
        frames(5);
        EXPECT_EQ(ui->GetGameWindow(vell::ui::ViewType::GetReward) != nullptr, ret == 0) << ret;
    }
    cards->dispose();
}

TEST_F(RechargeVipTest, TheGiftCardButtonFollowsTheVipPush) {
    struct Case {
        int level, claimedLevel;
        int status;
        const char* label;
    };
    for (const auto& c : {Case{3, 0, VipCardViewCxtData::Reward, "Claim"},
                          Case{3, 3, VipCardViewCxtData::Rewarded, "Claimed"},
                          Case{2, 0, VipCardViewCxtData::CanBuy, "Recharge"}}) {
        if (c.claimedLevel)
            pushVip(c.level, 1000, {c.claimedLevel});
        else
            pushVip(c.level, 1000, {});
        auto card = std::make_shared<VipCardViewCxtData>(3);
        EXPECT_EQ(card->status, c.status) << c.level << "," << c.claimedLevel;
        EXPECT_EQ(card->buttonLabel, c.label);
        // Hero 501 and pet 601 of the show list, highlighted in order and left out of the items.
        ASSERT_EQ(card->hightestRewardList->size(), 2u);
        EXPECT_EQ((*card->hightestRewardList)[0].itemType, 2);
        EXPECT_EQ((*card->hightestRewardList)[1].itemType, 3);
        EXPECT_TRUE(card->listReward.empty());
        card->dispose();
    }
}

TEST_F(RechargeVipTest, EachBuyButtonStartsThePurchaseOfItsOwnItem) {
    desktopChannel();
    pushVip(1, 60, {});
    showRechargeVIPView(*ui, 0);
    frames(5);
    auto* window = ui->GetGameWindow<RechargeVIPView>(vell::ui::ViewType::RechargeVIP);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::activity::UIRechargeVIPView>();
    const auto bought = [this] {
        frames(5);
        const auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
        return order ? order->mallid() : 0;
    };
    // The recharge list: item 101, drawn with its first-purchase bonus (its badge, its extra diamonds
    // and the gift's note) while the bonus applies.
    ASSERT_EQ(view->list_items->numItems(), 1);
    const auto bonus = [view] {
        return drawnparts::drawnOfThese(*view->list_items->getChildAt(0),
                                        {"firstBadge", "txt_extra", "txt_firstRecharge"});
    };
    EXPECT_EQ(bonus(), (std::set<std::string>{"firstBadge", "txt_extra", "txt_firstRecharge"}));
    auto* item = dynamic_cast<Bnd::activity::UIRechargeVIPItem*>(view->list_items->getChildAt(0));
    ASSERT_NE(item, nullptr);
    // The diamonds, the VIP experience and the price are seen over the badge, and without it.
    const auto seenOverTheBadge = [item](const char* when) {
        const auto screen = engine::ui::probe::drawn();
        for (auto* text : {item->txt_level, item->txt_exp, item->txt_money}) {
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(engine::ui::probe::drawnText(*text).empty()) << when << " " << text->name();
            EXPECT_TRUE(drawnlayout::seenAtItsMiddle(*text, screen))
                << when << " " << text->name() << ": " << drawnlayout::seenAtMiddleOf(*text, screen);
        }
    };
    seenOverTheBadge("with the bonus");
    ASSERT_TRUE(engine::ui::probe::press(*item));
    EXPECT_EQ(bought(), 101);
    EXPECT_EQ(lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE)->activityid(), 0);
    // Once bought, the server lists the item among the first purchases and the bonus goes.
    moraline::SyncFirstRechargeMsg firstBought;
    firstBought.add_itemid(101);
    deliver(ProtoColID::S_SYNC_FIRST_RECHARGE, firstBought);
    frames(5);
    ASSERT_EQ(view->list_items->numItems(), 1);
    EXPECT_TRUE(bonus().empty());
    seenOverTheBadge("without the bonus");
    // The card page: the month card, then the privilege card as 20004 without a month card in force
    // and as 20002 with one.
    ASSERT_TRUE(engine::ui::probe::click(*view->btn_month)) << tapReaches(*view->btn_month);
    frames(5);
    auto* panel = dynamic_cast<Bnd::common::UIWelfareMonthCardMc*>(view->mc_card);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(engine::ui::probe::press(*panel->mc_card1->btn_get));
    EXPECT_EQ(bought(), 20001);
    ASSERT_TRUE(engine::ui::probe::press(*panel->mc_card2->btn_get));
    EXPECT_EQ(bought(), 20004);
    pushCards({{1, now + 3600, false}});
    frames(5);
    ASSERT_TRUE(engine::ui::probe::press(*panel->mc_card2->btn_get));
    EXPECT_EQ(bought(), 20002);
}

TEST_F(RechargeVipTest, TheWindowOpensOnTheCardPageAndSwitchesToTheVipPage) {
    pushVip(1, 60, {});
    pushCards({{1, now + 3600, true}});
    showRechargeVIPView(*ui, 2);
    frames(5);
    auto* window = ui->GetGameWindow<RechargeVIPView>(vell::ui::ViewType::RechargeVIP);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->vipData, nullptr);
    EXPECT_NE(window->cardView, nullptr);
    auto* view = window->getUI<Bnd::activity::UIRechargeVIPView>();
    ASSERT_NE(view, nullptr);
    // The card page: the running month card is claimed from its box.
    auto* panel = dynamic_cast<Bnd::common::UIWelfareMonthCardMc*>(view->mc_card);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->mc_card1, nullptr);
    ASSERT_NE(panel->mc_card1->btn_get, nullptr);
    EXPECT_EQ(engine::ui::probe::drawnText(*panel->mc_card1->btn_get), "Claim");
    ASSERT_NE(panel->mc_card2, nullptr);
    // The second card shows under the first.
    EXPECT_EQ(engine::ui::probe::drawnText(*panel->mc_card2->btn_get), "Buy $1");
    ASSERT_TRUE(engine::ui::probe::press(*panel->mc_card1->btn_get));
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_CARD_REWARD));
    // The player taps the next tab once the claim is answered (until then the wait covers the window).
    deliver(ProtoColID::S_GET_CARD_REWARD, moraline::GetCardRewardResp());
    frames(5);
    ui->HideWindow(vell::ui::ViewType::GetReward);  // the claimed reward, seen and put away
    frames(30);
    ASSERT_NE(view->cPage, nullptr);
    // The month-card page is on screen: its cards, not the recharge list nor the privileges.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->mc_card).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->list_items).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->list_pivilege).empty());
    EXPECT_FALSE(window->vipData->moneyList.empty());
    ASSERT_TRUE(engine::ui::probe::click(*view->btn_vip)) << tapReaches(*view->btn_vip);
    EXPECT_EQ(window->vipData->uiSelected, 1);
    ASSERT_NE(view->list_pivilege, nullptr);
    EXPECT_EQ(view->list_pivilege->numItems(), 3);
    window->back();
    EXPECT_EQ(ui->GetGameWindow<RechargeVIPView>(vell::ui::ViewType::RechargeVIP), nullptr);
}

// A jump to a page the window lacks shows the first page, with its data, and says so in the log.
TEST_F(RechargeVipTest, AJumpToAPageTheWindowLacksShowsTheFirstPage) {
    pushVip(1, 60, {});
    errors.clear();
    ASSERT_TRUE(ui->ShowWindow(vell::ui::ViewType::RechargeVIP, std::vector<std::any>{std::int32_t{7}}));
    frames(5);
    auto* window = ui->GetGameWindow<RechargeVIPView>(vell::ui::ViewType::RechargeVIP);
    ASSERT_TRUE(window && window->vipData);
    auto* view = window->getUI<Bnd::activity::UIRechargeVIPView>();
    ASSERT_TRUE(view && view->cPage);
    // The recharge page is on screen: its list and reward preview, not the privileges nor the cards.
    EXPECT_FALSE(engine::ui::probe::drawnOf(*view->list_items).empty());
    EXPECT_FALSE(engine::ui::probe::drawnText(*view->txt_nextLvReward).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->list_pivilege).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*view->mc_card).empty());
    EXPECT_EQ(window->vipData->uiSelected, 0);
    EXPECT_FALSE(window->vipData->moneyList.empty());
    EXPECT_TRUE(loggedError("RechargeVIPView: no page 7"));
}

}  // namespace

namespace {

class RechargeVipSweepTest : public windowsweep::WindowSweep<RechargeVipTest> {};

// The recharge and VIP window from each of its tabs, each page, and its order dialog: no lookup into
// the package misses.
TEST_F(RechargeVipSweepTest, EachTabAndTheOrderDialogLookUpNothingTheirPackageLacks) {
    const windowsweep::Branch branches[] = {
        {vell::ui::ViewType::RechargeVIP, "from the recharge tab, each page", {std::int32_t{0}}, "cPage"},
        {vell::ui::ViewType::RechargeVIP, "from the VIP tab", {std::int32_t{1}}},
        {vell::ui::ViewType::RechargeVIP, "from the month-card tab", {std::int32_t{2}}},
        {vell::ui::ViewType::OrderDetail, "the order dialog", {}},
    };
    openBranches(branches);
    failOnWarnings();
}

// Each tab of the recharge and VIP window tapped open, and the order dialog over it: what they draw
// reads apart, inside the window, each button's text on its button.
TEST_F(RechargeVipSweepTest, EachTabTappedAndTheOrderDialogReadApart) {
    pushVip(1, 60, {});
    pushCards({{1, now + 3600, true}});
    showRechargeVIPView(*ui, 0);
    frames(5);
    auto* window = ui->GetGameWindow<RechargeVIPView>(vell::ui::ViewType::RechargeVIP);
    ASSERT_NE(window, nullptr);
    auto* view = window->getUI<Bnd::activity::UIRechargeVIPView>();
    std::string faults;
    const auto look = [&](vell::ui::UIWindowBase& shown, const std::string& what) {
        auto* content = shown.getUI<engine::ui::Component>();
        ASSERT_NE(content, nullptr) << what;
        checkDrawn(what, *content);
        for (const auto& fault : drawnlayout::readingFaults(*content)) faults += what + ": " + fault + "\n";
    };
    for (auto* tab : {view->btn_recharge, view->btn_vip, view->btn_month}) {
        const auto tap = engine::ui::probe::tap(*tab);
        ASSERT_TRUE(tap) << tap.fault;
        frames(5);
        look(*window, "RechargeVIPView " + tab->name());
    }
    showOrderDetailView(*ui);
    frames(30);
    auto* orders = ui->GetGameWindow(vell::ui::ViewType::OrderDetail);
    ASSERT_NE(orders, nullptr);
    look(*orders, "OrderDetailView");
    EXPECT_EQ(faults, "");
    failOnWarnings();
}

}  // namespace
