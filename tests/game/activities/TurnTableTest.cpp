// The turntable: the spin's schedule, the draw costs and buttons, the draw and purchase replies, the
// shop's limits, the marquee, and the spin's guards.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "core/Language.h"
#include "engine/ui/Probe.h"
#include "engine/ui/ScrollPane.h"
#include "game/activities/ActivitiesLaunchers.h"
#include "game/activities/turntable/TurnAnimation.h"
#include "game/activities/turntable/TurnTableView.h"
#include "game/tasks/chat/ScrollTextInfo.h"
#include "model/TalkDataMgr.h"
#include "tests/game/WindowSweep.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/heroes/HeroGrowthFixture.h"
#include "ui/bindings/common/commonBindings.h"
#include "ui/bindings/turntable/turntableBindings.h"

namespace {

using Model = TurnTableViewCxtData;
using Step = TurnAnimation::StepData;
using vell::ui::ViewType;

// A schedule is a list of cells with the wait at each. It starts on the start cell, moves one cell
// at a time, keeps a steady pace for the first 2N-1 steps and then slows until it ends on the
// target.
TEST(TurnAnimationSteps, TheScheduleRunsTwoLapsSlowsDownAndStopsOnTheTarget) {
    struct Case {
        int cells, start, target;
        std::size_t steps;
        float lastWait;
    };
    // For twelve cells from 0 to 0, steps 0 to 22 wait 0.05 and step 23 waits 0.06. At a hundredth
    // more per step, step 36 reaches 0.06 + 13 x 0.01 = 0.19. Thirty-six moves from cell 0 end on
    // cell 0 again, as 36 mod 12 is 0.
    for (const auto& c : {Case{12, 0, 0, 37, 0.19f}, Case{12, 1, 0, 36, 0.18f}, Case{8, 2, 5, 28, 0.18f},
                          Case{1, 0, 0, 3, 0.07f}}) {
        const auto steps = TurnAnimation::buildSteps(c.cells, c.start, c.target);
        ASSERT_EQ(steps.size(), c.steps) << c.cells << " cells from " << c.start << " to " << c.target;
        EXPECT_EQ(steps.front().index, c.start);
        EXPECT_EQ(steps.back().index, c.target);
        EXPECT_NEAR(steps.back().waitTime, c.lastWait, 1e-5);
        // The number of steps at the steady pace, which is also the index of the first slower one:
        // 23 for twelve cells, 15 for eight and 1 for a single cell.
        const std::size_t constant = static_cast<std::size_t>(2 * c.cells - 1);
        for (std::size_t k = 0; k < constant; ++k) EXPECT_FLOAT_EQ(steps[k].waitTime, 0.05f);
        EXPECT_NEAR(steps[constant].waitTime, 0.06f, 1e-6) << "step 2N waits a hundredth more";
        // The light may not skip or repeat a cell, and after the last cell it goes on to cell 0,
        // so on twelve cells 11 is followed by 0. On a wheel of one cell each step stays on 0.
        for (std::size_t k = 1; k < steps.size(); ++k)
            EXPECT_EQ(steps[k].index, (steps[k - 1].index + 1) % c.cells);
    }
}

// Cells are numbered from 0, so on a twelve-cell wheel 12 is the first number past the end. An
// empty schedule is how a caller learns that there is nothing to play, and a wheel of no cells has
// to give one too, since no step can be taken modulo zero.
TEST(TurnAnimationSteps, ATargetOffTheWheelOrAWheelWithoutCellsHasNoSpin) {
    EXPECT_TRUE(TurnAnimation::buildSteps(12, 0, 12).empty());
    EXPECT_TRUE(TurnAnimation::buildSteps(12, 0, -1).empty());
    EXPECT_TRUE(TurnAnimation::buildSteps(0, 0, 0).empty());
}

// Sets up what the turntable reads before it opens: its package, the draw costs, the kinds of the
// goods and the prompt for a closed activity. Helpers then push the activities and purchase
// counts, open the window and answer a draw as the server would. Some tests use the model alone,
// others the whole window.
class TurnTableTest : public heroestest::HeroGrowthFixture {
  protected:
    TurnTableTest() {
        vell::content::ResMgr::AddPackage("bnd/turntable", true);
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        // A cost is a list of "item,count" pairs split by semicolons, each pair being another way
        // to pay. "6067,10;1,450" means ten of item 6067 or 450 of item 1; the star wheel's costs
        // have a single pair.
        for (auto [key, value] : {std::pair{"lucky_turntable_1", "6067,1;1,50"},
                                  {"lucky_turntable_10", "6067,10;1,450"},
                                  {"star_diamond_turntable_1", "18,10"},
                                  {"star_diamond_turntable_10", "18,90"},
                                  {"star_diamond_exchange_ratio", "10"}}) {
            auto* row = config.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(config);
        // Each pair is an item id and its kind. The kinds of 4001, 4002 and 4003 are what make the
        // shop show them as an item, a hero and clothing.
        items({{6065, 6}, {6066, 6}, {6067, 6}, {4001, 5}, {4002, 2}, {4003, 4}, {2, 1}});
        netUi->prompts[Model::kNotAvailable] = {"not available", 0};
    }
    // The lucky wheel of `cells` cells (prizes 4001, cell numbers 1…) and the shop with its entries.
    void pushActivities(int cells, bool shop = true) {
        moraline::SyncActivityInfo push;
        // The activities start now and end in an hour, so they are running for the whole test.
        const auto now = static_cast<std::int32_t>(vell::core::TimeCounter::now());
        auto* lucky = push.add_activityinfo();
        lucky->set_id(501);
        lucky->set_type(Model::kLuckyType);
        lucky->set_starttime(now);
        lucky->set_endtime(now + 3600);
        lucky->set_endrewardtime(now + 3600);
        lucky->set_show(true);
        // Cell numbers start at 1, as in the server's replies, while the model's target counts
        // from 0. Cell 6 is therefore target 5.
        for (int i = 1; i <= cells; ++i) {
            auto* c = lucky->add_condition();
            c->set_type(1);
            c->set_id(i);
            // The prize's item comes first and its count second, so each cell gives two of item
            // 4001.
            for (const char* p : {"4001", "2", "0"}) c->add_paramlist(p);
        }
        if (shop) {
            auto* s = push.add_activityinfo();
            // Copying brings over the times and the show flag, but also the wheel's cells. They
            // have to be cleared before the shop's entries are added, or the shop would offer the
            // cells as goods.
            s->CopyFrom(*lucky);
            s->set_id(503);
            s->set_type(Model::kShopType);
            s->clear_condition();
            // {id, goods, currency, price, limit, vip}
            for (auto [id, goods, limit, vip] :
                 {std::tuple{1, "4001", "5", "0"}, {2, "4002", "0", "3"}, {3, "4003", "1", "0"}}) {
                auto* c = s->add_condition();
                c->set_type(1);
                c->set_id(id);
                // Price and currency are the same for the three entries; limit and VIP level
                // differ. A zero in either place means the entry has none: the second entry has no
                // limit and the other two need no VIP level.
                for (const char* p : {goods, "0", "6066", "20", limit, vip}) c->add_paramlist(p);
            }
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
    }
    // Sends how many of each shop entry have been bought so far, matched by the entry's id. The
    // counts travel as text, which lets a test send one that is no number.
    void pushBought(std::initializer_list<std::pair<int, const char*>> bought) {
        moraline::SyncUserActivityData push;
        auto* data = push.add_data();
        data->set_id(503);
        for (auto [id, value] : bought) {
            auto* c = data->add_conditiondata();
            c->set_type(1);
            c->set_id(id);
            c->set_value(value);
            c->set_status(0);
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
    }
    // Opens the window through its launcher and lets thirty frames pass. A window that did not
    // open gives null.
    TurnTableView* openTable() {
        showTurnTableView(*ui);
        frames(30);
        return ui->GetGameWindow<TurnTableView>(ViewType::TurnTable);
    }
    // Answers a draw as granted. The cell is given as text in the server's count from 1, and
    // without a reward the reply is still a success but has nothing to show.
    void answerDraw(const char* cell, bool withReward = true) {
        moraline::GetActivityRewardResp reply;
        reply.set_ret(0);
        reply.set_activityid(501);
        reply.add_param("1");
        reply.add_param(cell);
        if (withReward) {
            auto* r = reply.mutable_reward()->add_reward();
            r->set_itemid(2);
            r->set_value("100");
        }
        deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, reply);
    }
    // The reward window may exist and yet be hidden, so both are checked.
    bool rewardShown() const {
        auto* w = ui->GetGameWindow(ViewType::GetReward);
        return w && w->isShown;
    }
    // A window without its view counts as not touchable.
    static bool touchable(TurnTableView& w) { return w.gui() && w.gui()->touchable(); }
};

TEST_F(TurnTableTest, TicketTextsAndDrawButtonsFollowTicketsAndDiamonds) {
    pushActivities(12);
    pushBag({{6067, 3}});
    auto model = std::make_shared<Model>();
    EXPECT_EQ(model->luckyNumId, 6067);
    EXPECT_EQ(model->luckyBlueNum_10, 450);
    // Three tickets cover a single draw but not ten, and the colour code changes from 4 to 6 with
    // that.
    EXPECT_EQ(model->value_numL, "[color=4]3/1");
    EXPECT_EQ(model->value_numR, "[color=6]3/10");
    EXPECT_EQ(model->drawLucky(1), Model::DrawAction::Sent);
    const auto sent = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].activityid(), 501);
    EXPECT_EQ(sent[0].param(1), "1");
    // Three tickets do not pay for ten draws, so the diamond price is looked at next. It is the
    // full 450: with 500 the player is asked to confirm, with 400 he is sent to exchange.
    model->blueDiamonNum = 500;
    EXPECT_EQ(model->drawLucky(10), Model::DrawAction::Confirm);
    model->blueDiamonNum = 400;
    EXPECT_EQ(model->drawLucky(10), Model::DrawAction::Exchange);
    // Star wheel: a free draw goes at once; the ten-draw still needs star diamonds.
    model->useNum = 1;
    EXPECT_EQ(model->drawStar(1), Model::DrawAction::Sent);
    EXPECT_EQ(model->drawStar(10), Model::DrawAction::Recharge);
    // Only the single lucky draw and the free star draw were sent. The draws answered with
    // Confirm, Exchange or Recharge must not reach the server.
    EXPECT_EQ(requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD).size(),
              2u);
    // Luck is padded with zeros to three digits, and a longer value is shown whole.
    EXPECT_EQ(Model::luckText("7"), "007");
    EXPECT_EQ(Model::luckText("42"), "042");
    EXPECT_EQ(Model::luckText("1234"), "1234");
    // The first pair has no count. The whole text is refused, even though its second pair could be
    // read.
    EXPECT_FALSE(Model::parseCosts("6067;1,50"));
    model->dispose();
}

TEST_F(TurnTableTest, ALuckyValueThatIsNoAmountIsRefusedAndTheLastKept) {
    pushActivities(12);
    auto model = std::make_shared<Model>();
    // Pushed in turn.
    for (const auto& [sent, shown] :
         {std::pair{"7", "007"}, std::pair{"-1", "007"}, std::pair{"-2147483648", "007"},
          std::pair{"150", "150"}, std::pair{"x", "150"}}) {
        SCOPED_TRACE(sent);
        moraline::SyncUserActivityData push;
        auto* data = push.add_data();
        data->set_id(501);
        data->add_value(sent);
        // Emptied for each value, so that a logged error can only come from the push that follows.
        errors.clear();
        deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, push);
        EXPECT_EQ(model->txt_luckNum, shown);
        // An error is expected exactly when the value sent is not part of the text shown. "7" is
        // found in "007", so it was accepted and nothing may be logged; "-1" is not found there,
        // so it was refused and must be logged.
        EXPECT_EQ(loggedError("UserActivityData.value \"" + std::string(sent) + "\" is no amount"),
                  std::string(shown).find(sent) == std::string::npos)
            << ::testing::PrintToString(errors);
    }
    model->dispose();
}

TEST_F(TurnTableTest, ShopEntriesShowLimitsVipAndKindAndCountPurchases) {
    pushActivities(12);
    auto model = std::make_shared<Model>();
    ASSERT_EQ(model->luckShopItems.size(), 3u);
    const auto& limited = model->luckShopItems[0];
    const std::string limit = vell::core::Language::getText("shop_txt_xg2");
    // The line gives what is left over the limit, so an entry never bought shows 5/5.
    EXPECT_EQ(limited.buyNum, "[color=24]" + limit + "5/5");
    EXPECT_EQ(limited.cLimit, 1);
    EXPECT_EQ(limited.cType, Model::ShopItemType::Item);
    // A limit of 0 means unlimited, and cLimit is 0 to say so.
    EXPECT_EQ(model->luckShopItems[1].cLimit, 0);
    EXPECT_EQ(model->luckShopItems[1].vipLevel, "VIP3");
    EXPECT_EQ(model->luckShopItems[1].cIsVIP, 1);
    EXPECT_EQ(model->luckShopItems[1].cType, Model::ShopItemType::Hero);
    EXPECT_EQ(model->luckShopItems[2].cType, Model::ShopItemType::Cloth);
    EXPECT_EQ(limited.cIsVIP, 0);
    // Two bought out of five leave 3/5. Id 9 belongs to no entry and must change nothing.
    pushBought({{1, "2"}, {3, "0"}, {9, "1"}});
    EXPECT_EQ(model->luckShopItems[0].buyNum, "[color=24]" + limit + "3/5");
    // Five bought out of five leave 0/5, and the colour code changes from 24 to 6. The bad count
    // for entry 3 arrives in the same push and must not keep entry 1 from being updated.
    pushBought({{1, "5"}, {3, "x"}});
    EXPECT_EQ(model->luckShopItems[0].buyNum, "[color=6]" + limit + "0/5");
    EXPECT_EQ(model->luckShopItems[2].buyNum, "[color=24]" + limit + "1/1")
        << "a malformed count changes nothing";
    EXPECT_TRUE(loggedError("is no number"));
    model->dispose();
}

TEST_F(TurnTableTest, AShopLimitVipOrPrizeCountThatIsNoneIsRefusedAndShowsNone) {
    const std::string limit = vell::core::Language::getText("shop_txt_xg2");
    struct Case {
        const char* value;  // the entry's limit and VIP level, and the prize's count
        const char* buyNum;
        const char* vip;
        const char* count;
        bool refused;
    };
    for (const Case& c : {Case{"3", "3/3", "VIP3", "3", false}, Case{"-1", "0/0", "VIP0", "0", true},
                          Case{"-2147483648", "0/0", "VIP0", "0", true}}) {
        SCOPED_TRACE(c.value);
        // Well-formed activities are in place first, and the push below brings the same ids again
        // with the values under test.
        pushActivities(12);
        moraline::SyncActivityInfo push;
        const auto now = static_cast<std::int32_t>(vell::core::TimeCounter::now());
        for (const auto& [id, type] : {std::pair{501, Model::kLuckyType}, std::pair{503, Model::kShopType}}) {
            auto* info = push.add_activityinfo();
            info->set_id(id);
            info->set_type(type);
            info->set_starttime(now);
            info->set_endtime(now + 3600);
            info->set_endrewardtime(now + 3600);
            info->set_show(true);
            for (int i = 1; i <= 12; ++i) {
                auto* cond = info->add_condition();
                cond->set_type(1);
                cond->set_id(i);
                // The tested value takes the place of the count in a wheel cell, and of both the
                // limit and the VIP level in a shop entry, so one case covers all three fields.
                const std::vector<std::string> params =
                    id == 501 ? std::vector<std::string>{"4001", c.value, "0"}
                              : std::vector<std::string>{"4001", "0", "6066", "20", c.value, c.value};
                for (const auto& param : params) cond->add_paramlist(param);
                // The wheel gets its twelve cells, but the shop stops after one entry, which is
                // why a single shop item is expected below.
                if (id == 503) break;
            }
        }
        deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, push);
        // Cleared after the push and before the model is built, so the errors checked are those
        // logged from the building of the model onwards.
        errors.clear();
        auto model = std::make_shared<Model>();
        ASSERT_EQ(model->luckShopItems.size(), 1u);
        // A refused limit shows as 0/0 in the same colour as a good one, and the entry itself
        // stays in the shop.
        EXPECT_EQ(model->luckShopItems[0].buyNum, "[color=24]" + limit + c.buyNum);
        EXPECT_EQ(model->luckShopItems[0].vipLevel, c.vip);
        ASSERT_FALSE(model->ListLuckyData.empty());
        EXPECT_EQ(model->ListLuckyData[0].nums, c.count);
        EXPECT_EQ(loggedError("ActivityConditionInfo.paramList"), c.refused)
            << ::testing::PrintToString(errors);
        model->dispose();
    }
}

TEST_F(TurnTableTest, TheShopRowsShowTheirGoodsAndPricesAndTheBottomItsCurrencies) {
    pushActivities(12);
    auto* w = openTable();
    ASSERT_TRUE(w && w->contextData);
    const auto& d = *w->contextData;
    auto& bound = *w->getUI<Bnd::turntable::UITurnTableView>();
    // Gives the address recorded for the picture in an item holder, or an empty string when the
    // holder, its loader or the record is missing. A gap then shows up as a failed comparison
    // instead of a crash.
    auto picture = [w](engine::ui::UiObject* holder) {
        auto* icon = holder ? holder->as<Bnd::common::UIItemMc>() : nullptr;
        const auto* shown = icon && icon->loader_img ? w->getResInfo(icon->loader_img) : nullptr;
        return shown ? shown->url : std::string();
    };
    EXPECT_EQ(picture(bound.btn_cost1), d.costImg1);
    EXPECT_EQ(picture(bound.btn_cost2), d.costImg2);
    // The two currencies stand on their bar, drawn with them.
    EXPECT_EQ(drawnparts::drawnOfThese(bound, {"costBar", "btn_cost1", "btn_cost2"}),
              (std::set<std::string>{"costBar", "btn_cost1", "btn_cost2"}));
    // The shop lies on its own page: the player taps its tab.
    ASSERT_TRUE(engine::ui::probe::click(*bound.btn_store));
    frames(2);
    ASSERT_EQ(bound.list_shopItems->numItems(), 3);
    for (int k = 0; k < 3; ++k) {
        auto* row = dynamic_cast<Bnd::turntable::UITurnShopItem*>(bound.list_shopItems->getChildAt(k));
        ASSERT_TRUE(row && row->btn_buy && row->heroMc && row->clothMc) << k;
        // The list scrolls: the player brings the row into view.
        ASSERT_TRUE(bound.list_shopItems->scrollPane());
        bound.list_shopItems->scrollPane()->scrollToView(*row);
        frames(2);
        const auto& entry = d.luckShopItems[static_cast<std::size_t>(k)];
        // The kind decides which holder has the picture. The hero and clothing holders wrap an
        // item one level deeper, in mc_item, while an ordinary item uses its holder directly.
        engine::ui::UiObject* goods = entry.cType == Model::ShopItemType::Cloth  ? row->clothMc->mc_item
                                      : entry.cType == Model::ShopItemType::Hero ? row->heroMc->mc_item
                                                                                 : row->itemMc;
        EXPECT_EQ(picture(goods), entry.itemImg) << k;
        auto* price = row->btn_buy->mc_item ? row->btn_buy->mc_item->as<Bnd::common::UIUseItemMc>() : nullptr;
        ASSERT_TRUE(price && price->title) << k;
        // The price is drawn as the bare number, here 20, with the currency's picture beside it in
        // the same button.
        EXPECT_EQ(engine::ui::probe::drawnText(*price->title), std::to_string(entry.needCost)) << k;
        EXPECT_EQ(picture(price->mc_item), entry.costImg) << k;
    }
}

// The shop page shows no draw buttons of the wheels; a shop row shows the one icon of its kind of
// goods, and its limit and VIP lines only when it has them.
TEST_F(TurnTableTest, AShopRowShowsTheIconOfItsKindAndOnlyTheLinesItHas) {
    pushActivities(12);
    auto* w = openTable();
    ASSERT_TRUE(w && w->contextData);
    auto& bound = *w->getUI<Bnd::turntable::UITurnTableView>();
    const auto tab = engine::ui::probe::tap(*bound.btn_store);
    ASSERT_TRUE(tab) << tab.fault;
    frames(2);
    ASSERT_EQ(bound.list_shopItems->numItems(), 3);
    // Taken once the page has changed, so both draw buttons are looked for on the shop page and
    // not on the wheel's.
    const auto shopPage = engine::ui::probe::drawn();
    for (auto* draw : {bound.btn_one, bound.btn_ten})
        EXPECT_TRUE(engine::ui::probe::drawnOf(*draw, shopPage).empty()) << draw->name() << " is the wheels'";
    // The rows stand in the order pushActivities adds the entries: 4001 with a limit of 5, 4002
    // with VIP 3 and no limit, 4003 with a limit of 1. Changing those entries means changing this
    // table.
    const struct {
        const char* icon;
        bool limit, vip;
        const char* backing;  // the colour of the backing the kind's icon stands on
    } rows[] = {{"itemMc", true, false, "#e9dcc8"},
                {"heroMc", false, true, "#d9ccf0"},
                {"clothMc", true, false, "#f2cfdc"}};
    for (int k = 0; k < 3; ++k) {
        auto* row = dynamic_cast<Bnd::turntable::UITurnShopItem*>(bound.list_shopItems->getChildAt(k));
        ASSERT_TRUE(row && row->itemMc && row->heroMc && row->clothMc) << k;
        bound.list_shopItems->scrollPane()->scrollToView(*row);
        frames(2);
        // Taken again for each row, because scrolling has moved what is on screen since the last
        // one.
        const auto screen = engine::ui::probe::drawn();
        for (engine::ui::UiObject* icon :
             std::initializer_list<engine::ui::UiObject*>{row->itemMc, row->heroMc, row->clothMc}) {
            // Only the icons of the other kinds are checked here. That the row draws its own kind
            // is shown by the colour of the backing further down.
            if (icon->name() != rows[k].icon)
                EXPECT_TRUE(engine::ui::probe::drawnOf(*icon, screen).empty())
                    << k << " draws its " << icon->name();
        }
        EXPECT_EQ(!engine::ui::probe::drawnText(*row->txt_limitNum).empty(), rows[k].limit) << k;
        EXPECT_EQ(!engine::ui::probe::drawnText(*row->txt_vipNum).empty(), rows[k].vip) << k;
        // The kind shows by the backing under the icon, each line on its plate.
        std::string backing;
        std::set<std::string> plates;
        for (const auto& e : engine::ui::probe::drawnOf(*row, screen)) {
            // Keeps the part of the path after the last slash. Without a slash, rfind gives npos,
            // and adding one wraps to 0, so the whole path is taken as the name.
            const auto name = e.path.substr(e.path.rfind('/') + 1);
            if (name == "kindBack" && e.color) backing = e.color->toString();
            if (name == "limitPlate" || name == "vipPlate") plates.insert(name);
        }
        EXPECT_EQ(backing, rows[k].backing) << k;
        // Derived from the same flags as the texts, so a plate drawn behind an absent line fails
        // as well as a line without its plate.
        std::set<std::string> expected;
        if (rows[k].limit) expected.insert("limitPlate");
        if (rows[k].vip) expected.insert("vipPlate");
        EXPECT_EQ(plates, expected) << k;
    }
}

TEST_F(TurnTableTest, TheMarqueeKeepsTheTenNewestTurntableLines) {
    pushActivities(12);
    auto model = std::make_shared<Model>();
    auto list = std::make_shared<std::vector<moraline::TalkDataMsg>>();
    // Fifteen lines with send times 0 to 14 are five too many, so the ten newest run from win 5 to
    // win 14.
    for (int i = 0; i < 15; ++i) {
        moraline::TalkDataMsg line;
        line.set_type(static_cast<int>(TalkType::Turn));
        line.set_content("win " + std::to_string(i));
        line.set_sendtime(i);
        // The name holds a markup tag, so that an unescaped name would show up as "[b]" in the
        // marquee line.
        line.mutable_sender()->set_nickname("[b]P" + std::to_string(i));
        line.mutable_sender()->set_userid(i);
        list->push_back(line);
    }
    model->SyncTalkDataMsg(list);
    // Taking the lines also empties the marquee, so a second call right after has to return none.
    const auto lines = model->takeMarquee();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_NE(lines.front().find("win 5"), std::string::npos);
    EXPECT_NE(lines.back().find("win 14"), std::string::npos);
    EXPECT_EQ(lines.front().find("[b]"), std::string::npos) << "player names are escaped";
    EXPECT_TRUE(model->takeMarquee().empty());
    // A turntable line pushed to the chat reaches the marquee.
    moraline::SyncTalkDataMsg push;
    *push.add_data() = list->front();
    deliver(ProtoColID::S_SYNC_WORLD_TALK, push);
    EXPECT_EQ(model->takeMarquee().size(), 1u);
    model->dispose();
}

TEST_F(TurnTableTest, ThreeWinsInOnePushCrossTheStripInTheirOrder) {
    pushActivities(12);
    // This has to come before the window is opened, so that its strip is created as the marquee
    // class. Otherwise the cast below would give null.
    ui->regisiterComponents();  // the game package's ScrollText becomes the marquee
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    auto* strip = dynamic_cast<ScrollTextInfo*>(w->getUI<Bnd::turntable::UITurnTableView>()->txt_notice);
    ASSERT_NE(strip, nullptr);
    moraline::SyncTalkDataMsg push;
    for (const char* win : {"w1", "w2", "w3"}) {
        auto* line = push.add_data();
        line->set_type(static_cast<int>(TalkType::Turn));
        line->set_content(win);
        // The three wins share one send time, so time cannot put them in order and they must keep
        // the order of the push.
        line->set_sendtime(1);
        line->mutable_sender()->set_nickname("P");
        line->mutable_sender()->set_userid(1);
    }
    deliver(ProtoColID::S_SYNC_WORLD_TALK, push);
    std::vector<std::string> queued;
    for (const auto& message : strip->infoList) queued.push_back(message.msg);
    EXPECT_EQ(queued, (std::vector<std::string>{"P:w1", "P:w2", "P:w3"}));
    // The first line is already on the strip while it still stands at the head of the queue.
    EXPECT_EQ(strip->txt_msg->text(), "P:w1");
}

// Follows a draw through its stages: the reply sets the target and starts the wheel with touch
// off, the lamp runs and stops, a second passes, and then the rewards appear and touch returns.
TEST_F(TurnTableTest, ADrawSpinsToTheServersCellThenShowsTheRewardsAndGivesTouchBack) {
    pushActivities(12);
    pushBag({{6067, 12}});
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    w->onDraw(1);
    answerDraw("6");
    EXPECT_EQ(w->contextData->targetOf(TurnTableType::Lucky), 5);
    EXPECT_TRUE(w->turnElment->luck_Anim->m_isStart);
    EXPECT_FALSE(touchable(*w)) << "touch is off while the wheel turns";
    EXPECT_FALSE(rewardShown());
    // The loop is bounded, so a wheel that never stops fails the next check instead of hanging the
    // test.
    for (int i = 0; i < 900 && w->turnElment->luck_Anim->m_isStart; ++i) frames(1);
    EXPECT_FALSE(w->turnElment->luck_Anim->m_isStart);
    // Thirty frames fall short of the one-second wait and ninety go past it, so the two checks
    // enclose the moment the rewards appear.
    frames(30);
    EXPECT_FALSE(rewardShown()) << "the rewards wait a second after the lamp stops";
    frames(60);
    EXPECT_TRUE(rewardShown());
    EXPECT_TRUE(touchable(*w));
    // The rewards held back during the spin are used up once they have been shown.
    EXPECT_TRUE(w->contextData->rewardList.empty());
}

TEST_F(TurnTableTest, TheRunningLightCrossesTheCellsOneAtATimeAndRestsOnTheWonCell) {
    pushActivities(12);
    pushBag({{6067, 12}});
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    auto* view = w->getUI<Bnd::turntable::UITurnTableView>();
    ASSERT_NE(view, nullptr);
    // The cells drawing the light.
    const auto lit = [view] {
        std::vector<int> cells;
        // Collects cell numbers from 1, as in the luckItem names and the server's reply, so the
        // result can be compared with the drawn cell directly.
        for (int i = 1; i <= 12; ++i) {
            auto* cell = view->getChild("luckItem" + std::to_string(i));
            if (cell && !drawnparts::drawnOfThese(*cell, {"light"}).empty()) cells.push_back(i);
        }
        return cells;
    };
    // Without a star wheel running, its tab and the tab's captions are not offered.
    EXPECT_TRUE(drawnparts::drawnOfThese(*view, {"btn_star", "txt_star1", "txt_star2"}).empty());
    EXPECT_FALSE(engine::ui::probe::tap(*view->btn_star));
    // The lucky page shows the ticket costs, not the star wheel's diamond prices.
    EXPECT_TRUE(drawnparts::drawnOfThese(*view, {"txt_diamonNum1", "txt_diamonNum2", "txt_first"}).empty());
    // Counted before the tap, so the check is that this one tap sends one request, whatever was
    // sent earlier.
    const auto before = sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_TRUE(engine::ui::probe::tap(*view->btn_one));
    ASSERT_EQ(sentCount(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD), before + 1);
    answerDraw("6");
    std::set<int> crossed;
    for (int i = 0; i < 900 && w->turnElment->luck_Anim->m_isStart; ++i) {
        // The light is sampled on each frame. Its shortest stay is 0.05 seconds, which is longer
        // than a frame, so no cell is passed over between samples.
        frames(1);
        const auto now = lit();
        // No lit cell is allowed as well; two at once are not.
        ASSERT_LE(now.size(), 1u) << "one lamp at a time";
        crossed.insert(now.begin(), now.end());
    }
    EXPECT_EQ(crossed.size(), 12u) << "the light runs round the whole wheel";
    EXPECT_EQ(lit(), std::vector<int>{6}) << "and rests on the cell the server named";
}

TEST_F(TurnTableTest, ASpinPlayedWithoutACompletionEndsOnItsCellQuietly) {
    pushActivities(12);
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    auto& wheel = *w->turnElment->luck_Anim;
    // The cell is set by hand and the spin is started without a server reply, so no rewards are
    // waiting and nobody is to be told when it ends.
    wheel.SetId(3);
    errors.clear();
    ASSERT_TRUE(w->turnElment->PlayTurn(TurnTableType::Lucky, nullptr));
    for (int i = 0; i < 900 && wheel.m_isStart; ++i) frames(1);
    // Runs well past the second after the stop, when a completion would be called, so a missing
    // one has had its chance to cause an error.
    frames(90);
    EXPECT_FALSE(wheel.m_isStart);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// A purchase uses the same request and reply messages as a draw, so the window has to tell them
// apart: this reply opens the reward window at once and never starts the wheel.
TEST_F(TurnTableTest, APurchaseShowsItsRewardAtOnceAndARefusalNothing) {
    pushActivities(12);
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    w->contextData->TurnTableBuyShopReq(1);
    const auto sent = requests<moraline::GetActivityRewardReq>(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].activityid(), 503);
    EXPECT_EQ(sent[0].param(1), "1");
    moraline::GetActivityRewardResp refused;
    // Any result other than 0 is a refusal, and this reply brings no reward with it.
    refused.set_ret(7);
    deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, refused);
    frames(5);
    EXPECT_FALSE(rewardShown());
    w->contextData->TurnTableBuyShopReq(1);
    // Names neither an activity nor a cell. The reward alone is enough for it to be shown.
    moraline::GetActivityRewardResp bought;
    bought.set_ret(0);
    bought.mutable_reward()->add_reward()->set_itemid(4001);
    deliver(ProtoColID::S_GET_ACTIVITY_SELECTED_REWARD, bought);
    frames(5);
    EXPECT_TRUE(rewardShown());
    EXPECT_FALSE(w->turnElment->luck_Anim->m_isStart);
}

// Replies that cannot spin: no reward, a cell past the window's cells; an unmatched prize spins to
// the first cell; closing the window during the last second shows nothing.
TEST_F(TurnTableTest, DrawsThatCannotSpinGiveTouchBackAndAClosedWindowShowsNothing) {
    pushActivities(12);
    pushBag({{6067, 12}});
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    w->onDraw(1);
    // The draw is granted but there is nothing to show. Touch has to come back without a spin, or
    // the window would stay locked.
    answerDraw("6", false);
    EXPECT_FALSE(w->turnElment->luck_Anim->m_isStart);
    EXPECT_TRUE(touchable(*w));
    EXPECT_TRUE(loggedError("carries no reward"));

    w->onDraw(1);
    // No cell has the number 99. The player has still won something, so the wheel turns to cell 0
    // instead of not moving at all.
    answerDraw("99");
    EXPECT_EQ(w->contextData->targetOf(TurnTableType::Lucky), 0) << "an unmatched prize heads for cell 0";
    EXPECT_TRUE(w->turnElment->luck_Anim->m_isStart);
    for (int i = 0; i < 900 && w->turnElment->luck_Anim->m_isStart; ++i) frames(1);
    // Closed after the lamp has stopped but before the second is over, so the completion is still
    // to come. The ninety frames that follow run past its time.
    w->back();
    frames(90);
    EXPECT_FALSE(rewardShown()) << "the completion of a closed window does nothing";

    // Thirteen cells on a twelve-cell wheel: the last prize is off the wheel.
    pushActivities(13);
    auto* again = openTable();
    ASSERT_NE(again, nullptr);
    again->onDraw(1);
    // Prize 13 does match a cell of the activity, at index 12, but the wheel's own cells end at
    // index 11. As with buildSteps(12, 0, 12) there is no schedule to play, so the rewards are not
    // held back for one.
    answerDraw("13");
    EXPECT_FALSE(again->turnElment->luck_Anim->m_isStart);
    // Five frames are far less than the second that follows a spin, so the rewards can only have
    // come at once.
    frames(5);
    EXPECT_TRUE(rewardShown()) << "the rewards show at once";
    EXPECT_TRUE(touchable(*again));
    EXPECT_TRUE(loggedError("no spin"));
}

TEST_F(TurnTableTest, WithoutTheShopTheWindowSaysSoAndBacksOut) {
    // Only the lucky wheel is running. That is not enough for the window, which needs the shop as
    // well.
    pushActivities(12, false);
    auto* w = openTable();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(netUi->boxes.empty());
    EXPECT_EQ(netUi->boxes.back().text, "not available");
    // Stands in for the player confirming the message, and it is this answer that closes the
    // window.
    netUi->boxes.back().callback();
    frames(30);
    auto* after = ui->GetGameWindow(ViewType::TurnTable);
    // The window may be gone or merely hidden; either counts as backed out.
    EXPECT_TRUE(!after || !after->isShown);
}

}  // namespace

namespace {

// Puts the sweep on top of the turntable fixture, so the package, costs and goods set up there
// also serve the sweep.
class TurnTableSweepTest : public windowsweep::WindowSweep<TurnTableTest> {};

// Each page of the turntable over both wheels and a shop that sells an item, a hero and clothing: no
// lookup into the package misses.
TEST_F(TurnTableSweepTest, EachPageOverBothWheelsAndTheShopLooksUpNothingItsPackageLacks) {
    pushActivities(12);
    // Entry 1 has three of five left and entry 3 is sold out, so the shop page is swept with its
    // limit line in both colours.
    pushBought({{1, "2"}, {3, "1"}});
    const windowsweep::Branch branches[] = {
        {ViewType::TurnTable,
         "twelve lucky cells and a shop of an item, a hero and clothing, each page",
         {},
         "cPage"}};
    openBranches(branches);
    failOnWarnings();
}

}  // namespace
