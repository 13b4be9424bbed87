/*
 * Extends the VIP fixture with the captions, tables and pushes that the welfare pages read. SetUp
 * gives the texts first, lets the base start the game, then replaces or adds tables whose prices,
 * experience and thresholds differ on purpose, so a value on screen shows which row it came from.
 * A test next calls menu to list its pages, pushes cards or funds as needed, and opens the window
 * or builds a view-model.
 */
#pragma once
// The welfare screens on small tables: the welfare menu rows, the cards and their prices, the two
// funds' milestones and the recharge packs' config, over the VIP fixture.

#include <memory>
#include <string>

#include "content/tables/TC_ACTIVITY_COORDINATE.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_GROWTH_FUND_FASHION.pb.h"
#include "content/tables/TC_GROWTH_FUND_HERO_TITLE.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_MONTHLY_CARD.pb.h"
#include "content/tables/TC_RECHARGE.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/TimeCounter.h"
#include "tests/game/commerce/VipFixture.h"

namespace welfaretest {

// system holds a page number, and for a VIP gift also its level, as in "1600,2" for level 2. Among
// rows otherwise equal, the lower priority number comes first.
struct MenuRow {
    int id;
    const char* system;
    int priority;
};

class WelfareFixture : public viptest::VipFixture {
  protected:
    void SetUp() override {
        // Given before the base SetUp, which starts the game. A {0} is filled in by the page: "Buy
        // {0}" with the price "$99" reads "Buy $99".
        texts({{"welfare_txt_fl", "Welfare"},
               {"welfare_btn_gm", "Buy {0}"},
               {"activity_btn_lq", "Claim"},
               {"welfare_txt_ylq", "Claimed"},
               {"welfare_btn_cz", "Recharge"},
               {"welfare_txt_viplb", "VIP{0} gift"},
               {"welfare_txt_djs", "Left"},
               {"welfare_txt_khdvipjy", "+{0} exp"},
               {"welfare_txt_jsrc", "Hero {0}"},
               {"growth_fund_btn_klq", "Claim"},
               {"growth_fund_txt_wdc", "Not reached"},
               {"growth_fund_txt_ssldd", "Fashion {0}"},
               {"growth_fund_txt_gmts", "+{0} VIP exp"},
               {"first_recharge_btn_lqjl", "Claim pack"},
               {"first_recharge_btn_cz", "Recharge"},
               {"menu_month", "Month cards"},
               {"menu_year", "Year card"},
               {"menu_growth", "Growth fund"},
               {"menu_fashion", "Fashion fund"},
               {"menu_vip2", "VIP 2"},
               {"title_2", "Manager"},
               {"suit_901", "Suit 901"}});
        VipFixture::SetUp();
        // The game's own component classes (badges, item icons, figure loaders).
        ui->regisiterComponents();
        // Replaces the base fixture's recharge items, so 101 and 105 are gone here and 50001 has
        // new values.
        vellGameData::TC_RECHARGE_ITEM_ARRAY items;
        for (int id : {20001, 20002, 20003, 20004, 50001}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_type(id == 50001 ? 4 : 2);
            // The year card's item 20003 points at price row 3, "$30", while its card row points
            // at row 4, "$99". A page reading the wrong one shows the wrong price.
            row->set_recharge_id(id == 20003 ? 3 : 1);
            row->set_star_diamond(100);
            // The two amounts tell the items apart on screen: the growth fund reads "+980 VIP exp"
            // and the year card "+30 exp".
            row->set_vip_exp(id == 50001 ? 980 : 30);
        }
        vell::test::putTable(items);
        vellGameData::TC_RECHARGE_ARRAY prices;
        // Row 501 is the growth fund's button price, "$15"; item 50001 itself points at row 1,
        // "$1".
        for (auto [id, price] : {std::pair{1, "$1"}, {3, "$30"}, {4, "$99"}, {501, "$15"}}) {
            auto* row = prices.add_items();
            row->set_id(id);
            row->set_amount_rmb(price);
        }
        vell::test::putTable(prices);
        vellGameData::TC_MONTHLY_CARD_ARRAY cards;
        // Cards 1 and 2 are the month cards and 3 is the year card.
        for (int id : {1, 2, 3}) {
            auto* row = cards.add_items();
            row->set_id(id);
            row->set_privilege_id(1);
            row->set_recharge_id(4);  // the year card's price is this one, not its recharge item's
            row->set_daily_reward("2,100");
            row->set_weekly_reward("4001,5");
        }
        vell::test::putTable(cards);
        vellGameData::TC_ROLE_TITLE_ARRAY titles;
        for (int id : {2, 3}) {
            auto* row = titles.add_items();
            row->set_id(id);
            row->set_key_name("title_" + std::to_string(id));
        }
        vell::test::putTable(titles);
        vellGameData::TC_GROWTH_FUND_HERO_TITLE_ARRAY growth;
        for (int id : {1, 2, 3}) {
            auto* row = growth.add_items();
            row->set_id(id);
            // Milestone 1 asks for title 2, whose key title_2 has the text "Manager"; the other
            // two ask for title 3, which has no text here.
            row->set_hero_title(id == 1 ? 2 : 3);
            row->set_reward("2," + std::to_string(100 * id));
        }
        vell::test::putTable(growth);
        vellGameData::TC_GROWTH_FUND_FASHION_ARRAY fashion;
        // With a fashion value of 5001 the first milestone is passed and the second is not.
        for (auto [id, threshold] : {std::pair{1, 5000}, {2, 9000}}) {
            auto* row = fashion.add_items();
            row->set_id(id);
            row->set_fashion(threshold);
            // Two rewards split by a semicolon, so the page's reward list has two entries.
            row->set_reward("2,50;4001,1");
        }
        vell::test::putTable(fashion);
        now = vell::core::TimeCounter::now();
    }

    // Row 4 lists the given rows as the welfare menu.
    void menu(std::initializer_list<MenuRow> rows) {
        // The table is built from nothing and replaces the last one, so a test passes all its rows
        // in one call, before it opens the window.
        vellGameData::TC_ACTIVITY_COORDINATE_ARRAY table;
        std::string submenu;
        for (const auto& r : rows) {
            auto* row = table.add_items();
            row->set_id(r.id);
            row->set_menu(2);
            row->set_system(r.system);
            row->set_priority(r.priority);
            // The whole text is compared, so every VIP row falls through to menu_vip2, whatever
            // its level; tell such rows apart by id, not by caption.
            row->set_key_name(std::string(r.system) == "1701"   ? "menu_month"
                              : std::string(r.system) == "1702" ? "menu_year"
                              : std::string(r.system) == "2100" ? "menu_growth"
                              : std::string(r.system) == "3300" ? "menu_fashion"
                                                                : "menu_vip2");
            // The comma goes in front of each id but the first: rows 11, 14 and 10 give
            // "11,14,10".
            submenu += (submenu.empty() ? "" : ",") + std::to_string(r.id);
        }
        auto* top = table.add_items();
        // Row 4 is the parent entry, so the rows passed in must not use id 4 themselves.
        top->set_id(4);
        top->set_menu(1);
        top->set_system("1700");
        top->set_submenu(submenu);
        vell::test::putTable(table);
    }
    // Sends both funds in one message. A milestone left out of growthStates keeps the state its
    // view-model already has.
    void pushFunds(bool growthBought, std::initializer_list<std::pair<int, int>> growthStates) {
        moraline::SyncFundMsg push;
        auto* growthFund = push.add_data();
        growthFund->set_type(2);
        growthFund->set_buy(growthBought);
        for (auto [id, status] : growthStates) {
            auto* r = growthFund->add_rewardlist();
            r->set_id(id);
            // On the growth page 0 draws locked, 2 claimable and 3 claimed; a state with no page,
            // such as 9, is logged and drawn locked.
            r->set_status(status);
        }
        // The fashion fund goes out as not bought and without milestones; a test that needs it
        // bought delivers its own message.
        auto* fashionFund = push.add_data();
        fashionFund->set_type(1);
        fashionFund->set_buy(false);
        deliver(ProtoColID::S_SYNC_FUND_DATA, push);
    }

    // Read once at the end of SetUp and not moved on afterwards, so expiry times are set from it
    // with a margin, such as now + 3600 for a running card and now - 1 for an expired one.
    std::int64_t now = 0;
};

}  // namespace welfaretest
