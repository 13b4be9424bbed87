/*
 * Turns short row lists into whole protobuf tables and hands each to putTable in one piece, so a
 * test states only the columns it cares about and the rest keep their protobuf defaults. Rows are
 * added in the order given, and ids are not checked for duplicates. Names and unlock texts are
 * stored as language keys made from the id, such as role_title_2, so a test that reads the words
 * has to supply them itself. The last helper writes a store entry instead of a table.
 */
#pragma once
// Small config tables of the main role (heroes, apparel, titles, head icons and frames, a few
// language texts) and the store entries the role screens read, reset for each test.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "content/tables/TC_APPAREL.pb.h"
#include "content/tables/TC_CHARACTER_RES.pb.h"
#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_ROLE_HEAD_FRAME.pb.h"
#include "content/tables/TC_ROLE_HEAD_PORTRAIT.pb.h"
#include "content/tables/TC_ROLE_TITLE.pb.h"
#include "core/Property.h"
#include "model/UserData.h"
#include "tests/content/TableFixture.h"

namespace streettest {

// Apparel rows {id, skin, skin_texture, effect_texture, apparel_type, unmatchable_type}.
using ApparelRow = std::tuple<int, const char*, const char*, const char*, int, const char*>;

// The columns are taken by position, so a row must keep the order given at ApparelRow; the three
// neighbouring texts would swap without a compile error.
inline void apparelTable(std::initializer_list<ApparelRow> rows) {
    vellGameData::TC_APPAREL_ARRAY table;
    for (const auto& [id, skin, texture, effect, type, unmatchable] : rows) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_skin(skin);
        row->set_skin_texture(texture);
        row->set_effect_texture(effect);
        row->set_apparel_type(type);
        row->set_unmatchable_type(unmatchable);
    }
    vell::test::putTable(table);
}

// Puts a table of just these keys; a value may be the empty text.
inline void configValues(std::initializer_list<std::pair<const char*, const char*>> values) {
    vellGameData::TC_CONFIG_ENV_SET_ARRAY table;
    for (const auto& [key, value] : values) {
        auto* row = table.add_items();
        row->set_env_key(key);
        row->set_env_value(value);
    }
    vell::test::putTable(table);
}

// Heroes {id, hero_type}; each hero's art row carries img "img_<id>".
inline void heroTable(std::initializer_list<std::pair<int, int>> heroes) {
    // Two tables are filled in one pass because a hero finds its art through res_id. The art row
    // gets the hero's own id, so hero 7 leads to art row 7 with img_7 and bg_7.
    vellGameData::TC_HERO_ARRAY table;
    vellGameData::TC_CHARACTER_RES_ARRAY res;
    for (const auto& [id, type] : heroes) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_res_id(id);
        row->set_hero_type(type);
        row->set_key_name("hero_name_" + std::to_string(id));
        auto* art = res.add_items();
        art->set_id(id);
        art->set_img("img_" + std::to_string(id));
        art->set_background_img("bg_" + std::to_string(id));
    }
    vell::test::putTable(table);
    vell::test::putTable(res);
}

// Titles 1..n, title i needing role_exp 100 * (i - 1) and carrying `reward`.
inline void titleTable(int n, const char* reward = "-1") {
    vellGameData::TC_ROLE_TITLE_ARRAY table;
    // Ids start at 1 and run up to n. Title 1 needs no experience and no fashion, title 2 needs
    // 100 and 1000, title 3 needs 200 and 2000; an n of 0 puts an empty table.
    for (int i = 1; i <= n; ++i) {
        auto* row = table.add_items();
        row->set_id(i);
        row->set_role_exp(100 * (i - 1));
        row->set_need_fashion(1000 * (i - 1));
        row->set_diamond(10 * i);
        row->set_max_investment_num(5 + i);
        row->set_offline_revenue_time(3600 * i);
        row->set_reward(reward);
        row->set_key_name("role_title_" + std::to_string(i));
    }
    vell::test::putTable(table);
}

// Head icons {id, type, unlock2} and frames {id, unlock2}.
inline void headTables(std::initializer_list<std::tuple<int, int, const char*>> icons,
                       std::initializer_list<std::pair<int, const char*>> frames) {
    // Icons and frames go into separate tables, so the same id may be used in both lists.
    vellGameData::TC_ROLE_HEAD_PORTRAIT_ARRAY portraits;
    for (const auto& [id, type, unlock] : icons) {
        auto* row = portraits.add_items();
        row->set_id(id);
        row->set_type(type);
        row->set_icon("head_" + std::to_string(id));
        row->set_unlock2(unlock);
        row->set_key_unlock_text("head_unlock_" + std::to_string(id));
    }
    vell::test::putTable(portraits);
    vellGameData::TC_ROLE_HEAD_FRAME_ARRAY table;
    for (const auto& [id, unlock] : frames) {
        auto* row = table.add_items();
        row->set_id(id);
        row->set_icon("frame_" + std::to_string(id));
        row->set_unlock2(unlock);
        row->set_key_name("head_frame_" + std::to_string(id));
        row->set_key_unlock_text("head_frame_unlock_" + std::to_string(id));
    }
    vell::test::putTable(table);
}

// The title-experience currency as the server pushed it.
inline void titleExp(std::int64_t value) {
    // Writes the entry directly and not through UserData::updateData, so whatever that method
    // checks or triggers is skipped. The 14 in the key and the item id below have to agree.
    auto entry = UserData::Entry::getProperty("UserValue14");
    // Each call stores a new object, so one handed out earlier keeps its old value.
    auto v = std::make_shared<UserValue>();
    v->data.set_itemid(14);
    v->data.set_value(value);
    entry->Value(v);
}

}  // namespace streettest
