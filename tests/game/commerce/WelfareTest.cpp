// The welfare window: the menu's order and red dots, the page it opens on, the year and VIP pages, the
// fund pages over each showing's view-models, and the funds' milestone rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "content/tables/TC_VIP.pb.h"
#include "core/Language.h"
#include "engine/ui/Probe.h"
#include "game/commerce/CommerceLaunchers.h"
#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/RechargeVIPView.h"
#include "game/commerce/WelfareView.h"
#include "game/items/dress/ClothesSuitView.h"
#include "model/FigureLoaders.h"
#include "model/RedPointUI.h"
#include "tests/content/TableFixture.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/commerce/WelfareFixture.h"
#include "tests/ui/DrawnLayout.h"
#include "ui/bindings/activity/activityBindings.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/welfare/welfareBindings.h"
#include "ui/framework/UIMgr.h"

namespace {

using vell::ui::ViewType;
using MenuType = WelfareViewCxtData::MenuType;

class WelfareTest : public welfaretest::WelfareFixture {
  protected:
    WelfareView* openWelfare(int type) {
        showWelfareView(*ui, type);
        frames(5);
        return ui->GetGameWindow<WelfareView>(ViewType::Welfare);
    }
    static Bnd::welfare::UIWelfareMenuItem* row(WelfareView& w, int index) {
        auto* list = w.getUI<Bnd::welfare::UIWelfareView>()->list_menu;
        return list->getChildAt(index)->as<Bnd::welfare::UIWelfareMenuItem>();
    }
    // The row of the entry of that activity-coordinate row.
    static Bnd::welfare::UIWelfareMenuItem* rowOf(WelfareView& w, int id) {
        auto* list = w.getUI<Bnd::welfare::UIWelfareView>()->list_menu;
        for (int i = 0; i < list->numChildren(); ++i) {
            auto* item = list->getChildAt(i)->as<Bnd::welfare::UIWelfareMenuItem>();
            const auto* data = std::any_cast<WelfareViewCxtData::MenuCxtData>(&item->data());
            if (data && data->id == id) return item;
        }
        return nullptr;
    }
    // The page on screen: the one panel drawn, of the month cards, year card, VIP gift, growth fund and
    // fashion fund; -1 when none or several draw.
    static int page(WelfareView& w) {
        const std::vector<std::string> panels = {"mc_card", "mc_yearCard", "mc_vip", "mc_growthFund",
                                                 "mc_fashionFund"};
        const auto drawn = drawnparts::drawnOfThese(*w.getUI<Bnd::welfare::UIWelfareView>(), panels);
        if (drawn.size() != 1) return -1;
        return static_cast<int>(std::find(panels.begin(), panels.end(), *drawn.begin()) - panels.begin());
    }
    // Whether the menu row draws its highlight.
    static bool highlighted(Bnd::welfare::UIWelfareMenuItem& item) {
        return !drawnparts::drawnOfThese(item, {"highlight"}).empty();
    }
};

TEST_F(WelfareTest, TheMenuPutsShownDotsThenActiveEntriesThenPriority) {
    menu({{10, "1600,2", 3}, {11, "1701", 1}, {12, "2100", 2}});
    pushVip(3, 1000, {});
    dots->updata(RedPointType::Vip, 2, RedPointStatus::Hide);
    dots->updata(RedPointType::Card, 1, RedPointStatus::Show);
    dots->updata(RedPointType::Card, 2, RedPointStatus::Hide);
    auto model = std::make_shared<WelfareViewCxtData>(0);
    ASSERT_EQ(model->menuList.size(), 3u);
    EXPECT_EQ(model->menuList[0].type, MenuType::MonthCard);
    EXPECT_FALSE(model->menuList[0].redPoint) << "one of its two keys is hidden";
    EXPECT_EQ(model->menuList[1].type, MenuType::GrowthFund);
    EXPECT_EQ(model->menuList[2].type, MenuType::VIP);
    EXPECT_FALSE(model->menuList[2].isActive) << "VIP 3 has reached level 2";
    EXPECT_EQ(model->menuList[2].redPointNames, std::vector<std::string>{"Vip2"});
    model->dispose();

    // The month row's badge shows while any of its keys shows.
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    auto* badge = RedPointUI::of(row(*w, 0)->mcRed);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->img_red->visible());
}

// The page of the opening parameter, with the row of its entry highlighted (the top row when none
// matches); a VIP level's row shows that level's gift, its button captioned.
TEST_F(WelfareTest, TheOpeningParameterChoosesThePage) {
    struct Case {
        int type;
        int page;
        int param;
        int row;             // the highlighted row
        const char* button;  // the VIP gift's button as drawn, on the VIP page
    };
    menu({{12, "2100", 1}, {11, "1701", 2}, {13, "3300", 3}, {10, "1600", 4}, {15, "1600,2", 5}});
    for (const auto& c : {Case{0, 3, 9, 0, ""}, Case{10, 4, 10, 2, ""}, Case{9, 3, 9, 0, ""},
                          Case{2, 2, 2, 4, "Recharge"}, Case{3, 3, 3, 0, ""}}) {
        SCOPED_TRACE(c.type);
        auto* w = openWelfare(c.type);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(page(*w), c.page);
        EXPECT_EQ(w->welfareData->param, c.param);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(highlighted(*row(*w, i)), i == c.row) << "row " << i;
        if (c.page == 2)
            EXPECT_EQ(
                engine::ui::probe::drawnText(*w->getUI<Bnd::welfare::UIWelfareView>()->mc_vip->btn_recharge),
                c.button);
        w->back();
    }
    // A VIP entry whose system text has no level is level 1.
    auto entry = WelfareViewCxtData::menuEntry(10);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->param, "1");
    EXPECT_EQ(entry->redPointNames, std::vector<std::string>{"Vip1"});
}

TEST_F(WelfareTest, RowsSwitchThePagesAndEachVipRowShowsAFreshGift) {
    menu({{11, "1701", 1}, {14, "1702", 2}, {10, "1600,2", 3}, {15, "1600,3", 4}});
    pushVip(2, 300, {});
    pushCards({{3, now + 3600, true}});
    frames(60);  // the VIP model's dots follow its pushes a few frames later
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->curItem.get(), rowOf(*w, 14)) << "the year card's claimable reward puts it on top";
    EXPECT_EQ(page(*w), 1);
    ASSERT_NE(w->YearInfoView, nullptr) << "the top row's page is set up when its parameter matches";
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 11)));
    EXPECT_EQ(page(*w), 0);
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 14)));
    EXPECT_EQ(page(*w), 1);
    ASSERT_NE(w->YearInfoView, nullptr);
    auto* year = w->getUI<Bnd::welfare::UIWelfareView>()->mc_yearCard;
    EXPECT_EQ(engine::ui::probe::drawnText(*year->btn_get), "Claim");
    ASSERT_TRUE(engine::ui::probe::press(*year->btn_get));
    auto claim = lastSent<moraline::GetCardRewardReq>(ProtoColID::S_GET_CARD_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->id(), 3);
    // Chosen again, the page is built again over the same view-model.
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 14)));
    ASSERT_NE(w->YearInfoView, nullptr);
    EXPECT_EQ(w->YearInfoView->contextData, w->welfareData->yearCardData);

    auto* vipPage = w->getUI<Bnd::welfare::UIWelfareView>()->mc_vip;
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 10)));
    EXPECT_EQ(page(*w), 2);
    auto level2 = w->welfareData->vipData->Value();
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(vipPage->txt_subtitle->var("label"), "VIP2 gift");
    EXPECT_EQ(engine::ui::probe::drawnText(*vipPage->btn_recharge), "Claim");
    ASSERT_TRUE(engine::ui::probe::press(*vipPage->btn_recharge));
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_VIP_REWARD));
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 15)));
    EXPECT_TRUE(level2->disposed()) << "the level-2 gift goes when level 3 is chosen";
    EXPECT_EQ(vipPage->txt_subtitle->var("label"), "VIP3 gift");
    EXPECT_EQ(engine::ui::probe::drawnText(*vipPage->btn_recharge), "Recharge");
    // A level above the player's leads to the recharge list.
    ASSERT_TRUE(engine::ui::probe::press(*vipPage->btn_recharge));
    frames(5);
    EXPECT_NE(ui->GetGameWindow(ViewType::RechargeVIP), nullptr);
}

TEST_F(WelfareTest, TheFundPagesFollowTheViewModelsOfTheLatestShowing) {
    menu({{12, "2100", 1}, {13, "3300", 2}});
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    auto first = w->welfareData;
    // Hidden behind the recharge window, the welfare window is shown again with new view-models; the
    // first ones are disposed.
    showRechargeVIPView(*ui, 0);
    frames(5);
    ASSERT_FALSE(w->isShown);
    showWelfareView(*ui, 0);
    frames(5);
    ASSERT_EQ(ui->GetGameWindow<WelfareView>(ViewType::Welfare), w);
    ASSERT_NE(w->welfareData, first);
    EXPECT_TRUE(first->disposed());
    ASSERT_NE(w->GrowthFundView, nullptr);
    EXPECT_EQ(w->GrowthFundView->contextData, w->welfareData->growthFundData);
    EXPECT_EQ(w->FashionFundView->contextData, w->welfareData->fashionFundData);
    // A fund push redraws the page of this showing.
    auto* growth = w->getUI<Bnd::welfare::UIWelfareView>()->mc_growthFund;
    const std::vector<std::string> buyParts = {"btn_buy", "txt_alreayBuy"};
    EXPECT_EQ(drawnparts::drawnOfThese(*growth, buyParts), std::set<std::string>{"btn_buy"});
    pushFunds(true, {{1, 3}});
    EXPECT_EQ(drawnparts::drawnOfThese(*growth, buyParts), std::set<std::string>{"txt_alreayBuy"});
    auto* milestone = growth->list_reward->getChildAt(0)->as<Bnd::welfare::UIgrowthfundItem>();
    EXPECT_EQ(milestone->btn_get->txt_get->var("label"), "Claimed");
    ASSERT_TRUE(engine::ui::probe::press(*milestone->btn_get));
    auto claim = lastSent<moraline::GetFundRewardReq>(ProtoColID::S_GET_FUND_REWARD);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->type(), 2);
    EXPECT_EQ(claim->id(), 1);
    deliver(ProtoColID::S_GET_FUND_REWARD, moraline::GetFundRewardResp());
    frames(2);
    auto* fashion = w->getUI<Bnd::welfare::UIWelfareView>()->mc_fashionFund;
    // The fashion fund's menu row, tapped, draws its page in place of the growth fund's.
    ASSERT_TRUE(engine::ui::probe::click(*rowOf(*w, 13))) << tapReaches(*rowOf(*w, 13));
    EXPECT_FALSE(engine::ui::probe::drawnOf(*fashion).empty());
    EXPECT_TRUE(engine::ui::probe::drawnOf(*growth).empty());
    auto* first2 = fashion->list_reward->getChildAt(1)->as<Bnd::welfare::UIFashionFundItem>();
    // A milestone not reached offers no claim; reached, its claim button shows.
    EXPECT_FALSE(first2->btn_get->displayed());
    moraline::SyncFundMsg reached;
    auto* fashionFund = reached.add_data();
    fashionFund->set_type(1);
    fashionFund->set_buy(true);
    auto* second = fashionFund->add_rewardlist();
    second->set_id(2);
    second->set_status(2);
    deliver(ProtoColID::S_SYNC_FUND_DATA, reached);
    frames(2);
    first2 = fashion->list_reward->getChildAt(1)->as<Bnd::welfare::UIFashionFundItem>();
    ASSERT_TRUE(engine::ui::probe::click(*first2->btn_get)) << tapReaches(*first2->btn_get);
    claim = lastSent<moraline::GetFundRewardReq>(ProtoColID::S_GET_FUND_REWARD);
    EXPECT_EQ(claim->type(), 1);
    EXPECT_EQ(claim->id(), 2);
    w->back();
    EXPECT_EQ(ui->GetGameWindow(ViewType::Welfare), nullptr);
}

TEST_F(WelfareTest, TheTappedMenuRowIsDrawnHighlightedAndTheOthersPlain) {
    menu({{11, "1701", 1}, {12, "2100", 2}, {13, "3300", 3}});
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    const auto highlighted = [w] {
        std::vector<int> ids;
        for (int id : {11, 12, 13})
            if (!drawnparts::drawnOfThese(*rowOf(*w, id), {"highlight"}).empty()) ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(highlighted(), std::vector<int>{11}) << "the top row, opened with 0";
    for (int id : {13, 12, 11}) {
        ASSERT_TRUE(engine::ui::probe::tap(*rowOf(*w, id)));
        EXPECT_EQ(highlighted(), std::vector<int>{id});
    }
}

TEST_F(WelfareTest, EachMilestoneDrawsItsStateAndOnlyALiveOneTakesATap) {
    menu({{12, "2100", 1}});
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    // Milestones 1 to 3: locked, claimable, claimed.
    pushFunds(true, {{1, 0}, {2, 2}, {3, 3}});
    frames(2);
    auto* growth = w->getUI<Bnd::welfare::UIWelfareView>()->mc_growthFund;
    struct Case {
        int index, id;
        const char* face;
        bool live;
    };
    const std::vector<std::string> parts = {"face_locked", "face_finish", "face_canGet", "face_claimed",
                                            "btn_block"};
    // The live one last: its claim waits for the reply under the wait mask.
    for (const auto& c : {Case{0, 1, "face_locked", false}, Case{2, 3, "face_claimed", false},
                          Case{1, 2, "face_canGet", true}}) {
        auto* milestone = growth->list_reward->getChildAt(c.index)->as<Bnd::welfare::UIgrowthfundItem>();
        ASSERT_NE(milestone, nullptr);
        std::set<std::string> shown = {c.face};
        if (!c.live) shown.insert("btn_block");
        EXPECT_EQ(drawnparts::drawnOfThese(*milestone, parts), shown) << "milestone " << c.id;
        const auto claims = sentCount(ProtoColID::S_GET_FUND_REWARD);
        EXPECT_EQ(static_cast<bool>(engine::ui::probe::tap(*milestone->btn_get)), c.live)
            << "milestone " << c.id;
        EXPECT_EQ(sentCount(ProtoColID::S_GET_FUND_REWARD), claims + (c.live ? 1 : 0))
            << "milestone " << c.id;
        if (c.live)
            EXPECT_EQ(lastSent<moraline::GetFundRewardReq>(ProtoColID::S_GET_FUND_REWARD)->id(), c.id);
    }
    // A state the rows have no page for is logged and drawn locked: the claimable row takes no tap.
    deliver(ProtoColID::S_GET_FUND_REWARD, moraline::GetFundRewardResp());
    pushFunds(true, {{2, 9}});
    frames(2);
    EXPECT_TRUE(loggedError("fund 2 milestone 2: no state 9"));
    auto* bad = growth->list_reward->getChildAt(1)->as<Bnd::welfare::UIgrowthfundItem>();
    EXPECT_EQ(drawnparts::drawnOfThese(*bad, parts), (std::set<std::string>{"face_locked", "btn_block"}));
    EXPECT_FALSE(engine::ui::probe::tap(*bad->btn_get));
}

TEST_F(WelfareTest, TheYearCardAndTheFundsBuyTheirOwnItems) {
    desktopChannel();
    menu({{14, "1702", 1}, {12, "2100", 2}, {13, "3300", 3}});
    auto* w = openWelfare(0);
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::welfare::UIWelfareView>();
    const auto bought = [this] {
        frames(5);
        const auto order = lastSent<moraline::PreChargeReq>(ProtoColID::S_PRE_CHARGE);
        return order ? order->mallid() : 0;
    };
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 14)));
    ASSERT_TRUE(engine::ui::probe::press(*view->mc_yearCard->btn_get));
    EXPECT_EQ(bought(), 20003) << "the year card";
    ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, 12)));
    ASSERT_TRUE(engine::ui::probe::press(*view->mc_growthFund->btn_buy));
    EXPECT_EQ(bought(), 50001) << "the growth fund";
    EXPECT_EQ(sentCount(ProtoColID::S_PRE_CHARGE), 2u);
}

TEST_F(WelfareTest, TheVipGiftShowsItsShowpiecesOnTheirPagesAndTheirPlatesOpenThem) {
    // Item 501 is a hero, 601 a pet, 901 a suit of pieces 11 and 31; levels 1 to 4 show the hero, the
    // pet, the pet with the hero, and the suit.
    vellGameData::TC_ITEM_ARRAY items;
    for (auto [id, type] : {std::pair{501, 2}, {601, 3}, {901, 9}, {11, 4}, {31, 4}}) {
        auto* row = items.add_items();
        row->set_id(id);
        row->set_item_type(type);
    }
    vell::test::putTable(items);
    vellGameData::TC_HERO_ARRAY heroes;
    heroes.add_items()->set_id(501);
    vell::test::putTable(heroes);
    vellGameData::TC_PET_ARRAY pets;
    auto* petRow = pets.add_items();
    petRow->set_id(601);
    petRow->set_pet_id(601);
    petRow->set_level("3");
    vell::test::putTable(pets);
    vellGameData::TC_APPAREL_SUIT_ARRAY suits;
    auto* suit = suits.add_items();
    suit->set_id(901);
    suit->set_unlock_suit_id("11,31");
    suit->set_quality("SSR");
    suit->set_key_name("suit_901");
    vell::test::putTable(suits);
    vellGameData::TC_APPAREL_ARRAY pieces;
    for (int id : {11, 31}) {
        auto* piece = pieces.add_items();
        piece->set_id(id);
        piece->set_apparel_type(id / 10);
        piece->set_suit_id(901);
        piece->set_skin("skin" + std::to_string(id));
        piece->set_skin_texture("-1");
        piece->set_effect_texture("-1");
        piece->set_unmatchable_type("-1");
    }
    vell::test::putTable(pieces);
    vellGameData::TC_VIP_ARRAY levels;
    for (auto [level, show] : {std::pair{0, "-1"}, {1, "501"}, {2, "601"}, {3, "601,501"}, {4, "901"}}) {
        auto* row = levels.add_items();
        row->set_level(level);
        row->set_vip_exp(level * 100);
        row->set_reward("4001,1");
        row->set_show_reward(show);
    }
    vell::test::putTable(levels);
    menu({{10, "1600,1", 1}, {15, "1600,2", 2}, {16, "1600,3", 3}, {17, "1600,4", 4}});
    struct Case {
        int row;
        int page;
        ViewType first;   // what the first plate opens
        bool secondHero;  // the second plate opens the hero
    };
    for (const auto& c :
         {Case{10, 0, ViewType::LimitedRecruitHeroDetail, false}, Case{15, 1, ViewType::PetDetail, false},
          Case{16, 2, ViewType::PetDetail, true}, Case{17, 3, ViewType::ClothesSuit, false}}) {
        SCOPED_TRACE(c.row);
        for (int plate = 0; plate < (c.secondHero ? 2 : 1); ++plate) {
            auto* w = openWelfare(0);
            ASSERT_NE(w, nullptr);
            auto* vip = w->getUI<Bnd::welfare::UIWelfareView>()->mc_vip;
            ASSERT_TRUE(engine::ui::probe::press(*rowOf(*w, c.row)));
            // Each showpiece stands on its shadow: a hero on the right, a pet on the left, both for a
            // pet and a hero, a suit's figure in the middle.
            const std::set<std::string> shadows[] = {
                {"heroShadow"}, {"petShadow"}, {"heroShadow", "petShadow"}, {"suitShadow"}};
            EXPECT_EQ(drawnparts::drawnOfThese(*vip, {"heroShadow", "petShadow", "suitShadow"}),
                      shadows[c.page]);
            if (c.page == 3) {
                EXPECT_EQ(vip->mc_name1->txt_petName->var("label"), "Suit 901");
                EXPECT_EQ(vip->mc_name1->txt_quaitly->var("label"), "SSR");
                auto* dressed = commerce::heroLoaderIn(vip->heroThumb2);
                ASSERT_NE(dressed, nullptr);
                EXPECT_EQ(drawnparts::drawnOfThese(*dressed, {"mc_img", "player_self", "mc_spine"}),
                          std::set<std::string>{"player_self"})
                    << "the loader shows a dressed figure";
                // The figure is dressed in the suit's pieces over the default outfit (none here).
                const auto& gift = w->VIPInfoView->contextData;
                ASSERT_TRUE(gift && gift->hightestRewardList && gift->hightestRewardList->size() == 1);
                EXPECT_EQ(gift->hightestRewardList->front().skins,
                          (std::vector<std::string>{"skin11", "skin31"}));
            }
            ASSERT_TRUE(engine::ui::probe::press(plate == 0 ? *vip->mc_name1 : *vip->mc_name2));
            frames(5);
            const auto opens = plate == 0 ? c.first : ViewType::LimitedRecruitHeroDetail;
            auto* opened = ui->GetGameWindow(opens);
            ASSERT_TRUE(opened && opened->isShown) << plate;
            if (auto* suitView = dynamic_cast<ClothesSuitView*>(opened)) {
                EXPECT_EQ(suitView->contextData->suitID, 901);
            } else {
                EXPECT_NE(opens, ViewType::ClothesSuit);
            }
            ui->closeWindow(opens);
            frames(30);
        }
    }
}

TEST_F(WelfareTest, FundMilestonesTakeThePushedStates) {
    auto growth = std::make_shared<GrowthFundViewCxtData>();
    ASSERT_EQ(growth->growthFunds.size(), 3u);
    EXPECT_EQ(growth->buyStatus, 0);
    EXPECT_EQ(growth->growthFunds[0].getLabel, "Claim") << "before any push";
    EXPECT_EQ(growth->growthFunds[0].title, "Manager");
    EXPECT_EQ(growth->btnBuyLabel, "$15");
    EXPECT_EQ(growth->tips2, "+980 VIP exp");
    pushFunds(true, {{3, 3}, {1, 0}, {99, 2}});
    EXPECT_EQ(growth->buyStatus, 1);
    EXPECT_EQ(growth->growthFunds[2].status, 3);
    EXPECT_EQ(growth->growthFunds[2].getLabel, "Claimed");
    EXPECT_EQ(growth->growthFunds[0].getLabel, "Not reached");
    EXPECT_EQ(growth->growthFunds[1].getLabel, "Claim") << "a milestone the push leaves out keeps its state";
    growth->dispose();

    struct Case {
        std::int64_t fashion, threshold;
        const char* text;
    };
    for (const auto& c :
         {Case{5000, 5000, "[color=6](5000/5000)"}, Case{5001, 5000, "[color=24](5001/5000)"}})
        EXPECT_EQ(FashionFundViewCxtData::progressText(c.fashion, c.threshold), c.text);
    data->userData().fashion->Value(5001);
    auto fashion = std::make_shared<FashionFundViewCxtData>();
    ASSERT_EQ(fashion->fashionFunds.size(), 2u);
    EXPECT_EQ(fashion->fashionFunds[0].value, "[color=24](5001/5000)");
    EXPECT_EQ(fashion->fashionFunds[0].rewardList.size(), 2u);
    fashion->dispose();
}

TEST_F(WelfareTest, TheYearCardTakesItsPriceFromTheCardRow) {
    auto year = std::make_shared<YearCardViewCxtData>();
    EXPECT_EQ(year->status, VipViewCxtData::CanBuy);
    EXPECT_EQ(year->buttonName, "Buy $99") << "TC_MONTHLY_CARD 3's recharge row, not its recharge item's";
    EXPECT_EQ(year->descriptLabel, "+30 exp");
    EXPECT_EQ(year->heroId, 0) << "the VIP-3 gift holds no hero";
    pushCards({{3, now - 1, true}});
    EXPECT_EQ(year->status, VipViewCxtData::CanBuy) << "an expired card counts as not bought";
    pushCards({{3, now + 60, false}});
    EXPECT_EQ(year->status, VipViewCxtData::Rewarded);
    EXPECT_EQ(year->descriptLabel, "Left:");
    ASSERT_TRUE(year->leftTimer);
    year->dispose();
}

// The card page shows both month cards whole, one under the other, in the welfare window and in the
// recharge window's card tab, with no card held and with one running: each card's name, rewards and
// button are drawn on the card, and the privilege button opens the privileges.
TEST_F(WelfareTest, TheCardPageShowsBothMonthCardsWhole) {
    menu({{11, "1701", 1}, {14, "1702", 2}});
    pushVip(1, 60, {});
    struct Case {
        const char* what;
        ViewType window;
        std::function<Bnd::common::UIWelfareMonthCardMc*()> open;
    };
    const Case cases[] = {
        {"the welfare window", ViewType::Welfare,
         [this]() -> Bnd::common::UIWelfareMonthCardMc* {
             auto* w = openWelfare(0);
             return w ? w->getUI<Bnd::welfare::UIWelfareView>()
                            ->mc_card->as<Bnd::common::UIWelfareMonthCardMc>()
                      : nullptr;
         }},
        {"the recharge window's card tab", ViewType::RechargeVIP,
         [this]() -> Bnd::common::UIWelfareMonthCardMc* {
             showRechargeVIPView(*ui, 0);
             frames(5);
             auto* w = ui->GetGameWindow<RechargeVIPView>(ViewType::RechargeVIP);
             if (!w) return nullptr;
             auto* view = w->getUI<Bnd::activity::UIRechargeVIPView>();
             const auto tab = engine::ui::probe::tap(*view->btn_month);
             EXPECT_TRUE(tab) << tab.fault;
             frames(5);
             return view->mc_card->as<Bnd::common::UIWelfareMonthCardMc>();
         }},
    };
    const engine::ui::Rect screen{0, 0, 750, 1334};
    for (const bool held : {false, true}) {
        if (held) pushCards({{1, now + 3600, true}});
        frames(5);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (held ? ", a month card running" : ", no card held"));
            auto* panel = c.open();
            ASSERT_NE(panel, nullptr);
            const auto drawn = engine::ui::probe::drawn();
            std::vector<engine::ui::Rect> cards;
            for (auto* card : {panel->mc_card1, panel->mc_card2}) {
                ASSERT_NE(card, nullptr);
                const auto box = drawnlayout::drawnBox(*card, drawn);
                EXPECT_EQ(drawnlayout::intersection(box, screen).height, box.height);
                cards.push_back(box);
                for (engine::ui::UiObject* part : {static_cast<engine::ui::UiObject*>(card->txt_name),
                                                   static_cast<engine::ui::UiObject*>(card->txt_des1),
                                                   static_cast<engine::ui::UiObject*>(card->txt_des2),
                                                   static_cast<engine::ui::UiObject*>(card->btn_get)}) {
                    ASSERT_NE(part, nullptr);
                    EXPECT_NE(engine::ui::probe::drawnText(*part), "") << part->name() << " is not drawn";
                    const auto at = drawnlayout::drawnBox(*part, drawn);
                    EXPECT_EQ(drawnlayout::intersection(at, box).height, at.height)
                        << part->name() << " is drawn off its card";
                }
            }
            EXPECT_EQ(drawnlayout::intersection(cards[0], cards[1]).height, 0.0f) << "the cards overlap";
            EXPECT_LT(cards[0].y, cards[1].y);
            auto* window = ui->GetGameWindow(c.window);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(drawnlayout::readingFaults(*window->getUI<engine::ui::Component>()),
                      std::vector<std::string>{});
            const auto privileges = engine::ui::probe::tap(*panel->btn_privilege);
            EXPECT_TRUE(privileges) << privileges.fault;
            frames(5);
            EXPECT_NE(ui->GetGameWindow(ViewType::ActivatingPrivileges), nullptr);
            ui->HideWindow(ViewType::ActivatingPrivileges);
            ui->HideWindow(c.window);
            frames(30);
        }
    }
}

// The welfare windows opened as a jump does over the shipped packages, each page of the menu chosen
// in turn with its data (cards held, funds bought and not, VIP gifts of levels held and not): no lookup
// into their packages misses.
class WelfareSweepTest : public windowsweep::WindowSweep<WelfareTest> {
  protected:
    // A menu of every page; VIP 2 with a claimable year card; the growth fund bought with one
    // milestone claimable.
    void fillEveryPage() {
        menu({{11, "1701", 1},
              {14, "1702", 2},
              {10, "1600,2", 3},
              {15, "1600,3", 4},
              {12, "2100", 5},
              {13, "3300", 6}});
        pushVip(2, 300, {});
        pushCards({{3, now + 3600, true}});
        pushFunds(true, {{1, 1}, {2, 0}});
        frames(60);
    }
    // What the player could not read on the open window `type`, each line led by `what`: texts over
    // each other or outside the window, a button's text off the button. The screen also goes through
    // the sweep's checks (and is written as a picture when asked for).
    std::string faultsOf(ViewType type, const std::string& what) {
        auto* window = ui->GetGameWindow(type);
        auto* content = window ? window->getUI<engine::ui::Component>() : nullptr;
        if (!content) return what + ": not open\n";
        checkDrawn(what, *content);
        std::string out;
        for (const auto& fault : drawnlayout::readingFaults(*content)) out += what + ": " + fault + "\n";
        return out;
    }
    // Chooses each row of the open welfare window's menu.
    void chooseEachRow() {
        auto* w = ui->GetGameWindow<WelfareView>(ViewType::Welfare);
        ASSERT_NE(w, nullptr);
        auto* list = w->getUI<Bnd::welfare::UIWelfareView>()->list_menu;
        for (int i = 0; i < list->numChildren(); ++i) {
            engine::ui::probe::press(*list->getChildAt(i));
            frames(5);
        }
    }
};

TEST_F(WelfareSweepTest, EachPageLooksUpNothingItsPackagesLack) {
    fillEveryPage();
    const windowsweep::Branch branches[] = {
        {ViewType::Welfare, "each row chosen", {std::string("0")}, nullptr, [this] { chooseEachRow(); }},
        {ViewType::ActivatingPrivileges, "the privileges", {}},
        {ViewType::PrivilegeDes, "a privilege's lines", {int32_t{3}}},
        {ViewType::GiftShop, "the gift shop", {}},
        {ViewType::GiftPackageEnter, "the gift pack entry", {}},
    };
    openBranches(branches);
    // The funds not bought, the cards not held.
    pushFunds(false, {});
    pushCards({});
    frames(60);
    openBranches(std::span(branches, 1));
    failOnWarnings();
}

// Each page of the welfare menu tapped open reads apart.
TEST_F(WelfareSweepTest, EachMenuPageTappedOpenReadsApart) {
    fillEveryPage();
    showWelfareView(*ui, 0);
    frames(5);
    auto* w = ui->GetGameWindow<WelfareView>(ViewType::Welfare);
    ASSERT_NE(w, nullptr);
    auto* list = w->getUI<Bnd::welfare::UIWelfareView>()->list_menu;
    ASSERT_EQ(list->numChildren(), 6);
    std::string faults;
    for (int i = 0; i < list->numChildren(); ++i) {
        auto* row = list->getChildAt(i);
        const auto tap = engine::ui::probe::tap(*row);
        ASSERT_TRUE(tap) << tap.fault;
        frames(5);
        faults += faultsOf(ViewType::Welfare, "WelfareView row " + std::to_string(i));
    }
    EXPECT_EQ(faults, "");
    failOnWarnings();
}

// The privilege windows and the gift shop with its advert, each opened as a jump does.
TEST_F(WelfareSweepTest, ThePrivilegeAndGiftWindowsReadApart) {
    // The captions the player reads: the shipped language table's.
    ASSERT_TRUE(vell::test::loadDevTable(
        "tc_language_" + std::string(vell::core::Language::tableSuffix(vell::core::Language::langType())),
        "TC_LANGUAGE"));
    fillEveryPage();
    std::string faults;
    const auto look = [&](ViewType type, const char* what) {
        return [this, &faults, type, what] { faults += faultsOf(type, what); };
    };
    const windowsweep::Branch branches[] = {
        {ViewType::ActivatingPrivileges,
         "the privileges",
         {},
         nullptr,
         look(ViewType::ActivatingPrivileges, "ActivatingPrivilegesView")},
        {ViewType::PrivilegeDes,
         "a privilege's lines",
         {int32_t{3}},
         nullptr,
         look(ViewType::PrivilegeDes, "PrivilegeDesView")},
        {ViewType::GiftShop, "the gift shop", {}, nullptr, look(ViewType::GiftShop, "GiftShopView")},
        {ViewType::GiftPackageEnter,
         "the gift pack entry",
         {},
         nullptr,
         look(ViewType::GiftPackageEnter, "GiftPackageEnterView")},
    };
    openBranches(branches);
    EXPECT_EQ(faults, "");
    failOnWarnings();
}

}  // namespace
