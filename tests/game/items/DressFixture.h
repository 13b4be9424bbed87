/*
 * Gives the dress-up tests one small world whose rows depend on each other. The constructor
 * installs the tables, config values and texts, and the helpers then deliver owned and worn pieces
 * as server messages, so the code under test receives them the way it does in play. Ids run
 * through everything: a piece's skin, icon and name are built from its id, which lets a test read
 * an expected value straight off the number. Changing a row here shifts counts and orders that the
 * tests spell out.
 */
#pragma once
// Small apparel, suit, menu and type tables for the dress-up screens, with the owned pieces and the
// worn list pushed as the server sends them.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_APPAREL_MENU.pb.h"
#include "content/tables/TC_APPAREL_SUIT.pb.h"
#include "content/tables/TC_APPAREL_TYPE.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "model/MainRolerDataMgr.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/heroes/HeroesFixture.h"

namespace dresstest {

// The constructor pushes no owned or worn piece itself, so a test calls usualPlayer, or own and
// wearList, before it builds a model or opens a window.
class DressFixture : public heroestest::HeroesFixture {
  protected:
    // Pieces {id, type, unmatchable_type, suit_id}: 10 and 30 the default hair and coat, 71 hidden,
    // 21 rules out coats and underwaists, 61 and 62 two names of type 13.
    DressFixture() {
        pieces({{10, 1, "-1", 0},
                {11, 1, "-1", 901},
                {12, 1, "-1", 902},
                {21, 2, "3,4", 902},
                {30, 3, "-1", 0},
                {31, 3, "-1", 901},
                {41, 4, "-1", 0},
                {61, 13, "-1", 0},
                {62, 13, "-1", 0},
                {71, 1, "-1", 0}});
        // Membership is written twice and must agree: pieces 11 and 31 carry suit_id 901, and row
        // 901 lists "11,31". The "-1" of 903 stands for no pieces, which gives the tests a suit
        // that can't be complete.
        suits({{901, "11,31"}, {902, "12,21"}, {903, "-1"}});
        // Row 2 names two types, so it opens a second menu level, while row 1 goes straight to its
        // panel. Row 10 is the suit entry; no piece has type 18.
        menus({{1, "1"}, {2, "2,3"}, {10, "18"}});
        vellGameData::TC_APPAREL_TYPE_ARRAY types;
        // One row for each type that a piece or a menu above refers to. Types 4 and 13 are in no
        // menu.
        for (int id : {1, 2, 3, 4, 13, 18}) {
            auto* row = types.add_items();
            row->set_id(id);
            row->set_icon("type_" + std::to_string(id));
            row->set_key_name("apparel_type_" + std::to_string(id));
        }
        vell::test::putTable(types);
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {2, 10, 11, 12, 21, 30, 31, 41, 61, 62, 71, 901, 1001}) {
            auto* row = items.add_items();
            row->set_id(id);
            // Each piece has an item row under its own id. 1001 has an item row but no piece row,
            // for the detail window's other branch.
            row->set_item_type(id == 2 ? 1 : id == 901 ? 9 : id == 1001 ? 5 : 4);
            // 21 stands out so that the detail window's level can be told apart: "4" for 21, "2"
            // for 11.
            row->set_quality(id == 21 ? 4 : 2);
            row->set_key_name("item_name_" + std::to_string(id));
            row->set_key_effect_desc("item_desc_" + std::to_string(id));
            row->set_key_from_desc("item_from_" + std::to_string(id));
        }
        vell::test::putTable(items);
        // These ids must match the piece table: 10 and 30 fill in when no hair or coat is worn,
        // and 71 is left out of the panels even when owned.
        streettest::configValues({{"formula_hero_talent", "1,0,1,0,0,0,0,0,0"},
                                  {"formula_intimacy_upgrade", "100,1"},
                                  {"init_protagonist_makeup", "10,30"},
                                  {"init_apparel_not_show", "71"}});
        // Short marker texts that the tests find again in composed strings. The space ending "own
        // " is part of the expected "own 1".
        texts({{"role_txt_tzbj", "parts"},
               {"role_txt_ssljc", "rate"},
               {"role_txt_ssl", "fixed"},
               {"role_txt_zsjc", "gold"},
               {"txt_shishangli", "fashion"},
               {"role_txt_yy", "own "},
               {"role_tip_bccg", "saved"}});
        roles = MainRolerDataMgr::getInstance();
    }

    static void pieces(std::initializer_list<std::tuple<int, int, const char*, int>> rows) {
        vellGameData::TC_APPAREL_ARRAY table;
        for (const auto& [id, type, unmatchable, suit] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_skin("s" + std::to_string(id));
            row->set_skin_texture("-1");
            row->set_effect_texture("-1");
            row->set_icon("apparel_" + std::to_string(id));
            row->set_quality("q" + std::to_string(id));
            row->set_apparel_type(type);
            row->set_unmatchable_type(unmatchable);
            row->set_suit_id(suit);
            // Only 21 has a bonus, shown as "fashion+30"; -1 gives the other pieces no bonus text.
            row->set_apparel_fixed_add(id == 21 ? 30 : -1);
            row->set_key_name("apparel_name_" + std::to_string(id));
            row->set_key_apparel_desc("apparel_desc_" + std::to_string(id));
        }
        vell::test::putTable(table);
    }
    static void suits(std::initializer_list<std::pair<int, const char*>> rows) {
        vellGameData::TC_APPAREL_SUIT_ARRAY table;
        for (const auto& [id, list] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_img("suit_" + std::to_string(id));
            row->set_background_img("suit_bg_" + std::to_string(id));
            row->set_quality("5");
            // Priority grows with the id, and the wardrobe puts the higher one first among
            // complete suits: 902 before 901.
            row->set_priority(id);
            row->set_unlock_suit_id(list);
            // In the bonus fields -1 means no line at all, whereas 0 still draws one, such as
            // "fixed:+0". A test that wants a bonus overwrites the field in the stored row.
            row->set_suit_fixed_add(-1);
            row->set_suit_percentage_add(-1);
            row->set_suit_talent_id("-1");
            row->set_suit_gold_add(-1);
            row->set_key_name("suit_name_" + std::to_string(id));
            row->set_key_suit_desc("suit_desc_" + std::to_string(id));
        }
        vell::test::putTable(table);
    }
    static void menus(std::initializer_list<std::pair<int, const char*>> rows) {
        vellGameData::TC_APPAREL_MENU_ARRAY table;
        for (const auto& [id, types] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_icon("menu_" + std::to_string(id));
            row->set_type_id(types);
            row->set_key_name("apparel_menu_" + std::to_string(id));
        }
        vell::test::putTable(table);
    }

    // The owned pieces {id, read, expireTime}, as the server pushes them.
    void own(std::initializer_list<std::tuple<int, bool, std::int64_t>> list) {
        // A push adds to or updates what is owned: own({{41, true, 0}}) after usualPlayer keeps
        // the earlier pieces. An expire value of 0 means no time limit.
        moraline::SyncAllApparelDataMsg push;
        for (const auto& [id, read, expire] : list) {
            auto* piece = push.add_appareldata();
            piece->set_apparelno(id);
            piece->set_num(1);
            piece->set_read(read);
            piece->set_expiretime(expire);
        }
        deliver(ProtoColID::S_SYNC_APPAREL_DATA, push);
    }
    void wearList(std::initializer_list<int> ids) {
        // Carries the whole worn list, not a change to it, and its order shows up in the models'
        // lists.
        moraline::ShowApparelMsg push;
        for (int id : ids) push.add_apparelnos(id);
        deliver(ProtoColID::S_SYNC_APPAREL_WEAR_DATA, push);
    }
    // The usual player: every piece but 10, 30 and 41 owned, 12 unread; hair 11 and coat 31 worn.
    void usualPlayer() {
        // Both 901 (11, 31) and 902 (12, 21) are complete with these pieces. The worn list is
        // exactly 901, so a new model starts with that suit on.
        own({{11, true, 0},
             {12, false, 0},
             {21, true, 0},
             {31, true, 0},
             {61, true, 0},
             {62, true, 0},
             {71, true, 0}});
        wearList({11, 31});
    }

    MainRolerDataMgr* roles = nullptr;
};

}  // namespace dresstest
