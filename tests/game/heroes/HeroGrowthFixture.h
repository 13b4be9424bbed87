/*
 * Gives the growth tests a small set of known table rows, so that levels, costs and bonuses in
 * them can be worked out by hand. The constructor adds the host component, registers the UI, loads
 * the common package and then fills the tables. Some helpers put a whole table in place, while
 * others change rows that already exist, so the rows must be created first. Tests may call the
 * helpers again later to change a limit or a membership, and must build their model or window
 * after that.
 */
#pragma once
// The heroes fixture with the growth tables: halos, intimacy skills, the halo level cap, the talent
// chances and the gift items.

#include <string>

#include "content/resources/ResMgr.h"
#include "content/tables/TC_HERO_HALO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "core/GameCore.h"
#include "tests/game/heroes/HeroesFixture.h"
#include "ui/framework/UIMgr.h"

namespace heroestest {

// The core component as the host of the effects' waits, without the start-up it runs.
class GrowthHostCore : public vell::core::GameCore {
  protected:
    // The base onCreate is not called, which is what leaves the start-up out; only the shared
    // instance is set.
    void onCreate() override { It() = this; }
};

class HeroGrowthFixture : public HeroesFixture {
  protected:
    HeroGrowthFixture() {
        engine().createObject("host").addComponent<GrowthHostCore>();
        ui->regisiterComponents();
        vell::content::ResMgr::AddPackage("bnd/common", true);
        streettest::configValues({{"formula_hero_talent", "1,0,1,0,0,0,0,0,0"},
                                  {"formula_intimacy_upgrade", "100,1"},
                                  {"init_protagonist_makeup", ""},
                                  {"hero_max_halo_level", "3"}});
        // Hero 1 is in halo 401 with 2 and 3; hero 2 in none; halo costs item 4004, 2 a level.
        heroRow(1, "101,102", 150, "201,202");
        heroRow(2, "101,102", 150, "201");
        heroRow(3, "101,102", 150, "201");
        // heroCost changes existing rows, so it has to follow the heroRow calls above.
        for (int id : {1, 2, 3}) heroCost(id, "4004,2");
        halos({{401, "1,2,3", 2}});
        skills();
        talentChance(1, 2550);
        items({{2, 1}, {4004, 5}, {4006, 5}, {1001, 5}, {1002, 5}, {7001, 7}, {7002, 7}, {7003, 7}, {6, 1}});
        // This too changes rows in place and needs the items to be there already.
        objectOfUse({{7001, 1}, {7002, 2}, {7003, 3}});
    }

    // Works directly on the loaded rows; an id without a row changes nothing and raises no error.
    static void heroCost(int id, const char* cost) {
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO>();
        for (auto& row : *rows)
            if (row.id() == id) row.set_need_item(cost);
    }
    // Halos {id, hero ids, max level}, each adding 200, 400, 800 by level.
    static void halos(std::initializer_list<std::tuple<int, const char*, int>> rows) {
        vellGameData::TC_HERO_HALO_ARRAY table;
        for (const auto& [id, ids, top] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_halo_type(2);
            row->set_hero_id(ids);
            row->set_max_level(top);
            // The same three steps serve every halo passed in, whatever its top level: a halo
            // capped at 2 never gets to the 800.
            row->set_hero_halo_add("200,400,800");
            row->set_key_name("halo_" + std::to_string(id));
        }
        vell::test::putTable(table);
    }
    // Skill 201: fixed 300/600/900, costs 10, 20 (full at 3); skill 202: percentages 1500, 2500.
    static void skills() {
        vellGameData::TC_HERO_INTIMATE_SKILL_ARRAY table;
        auto* fixed = table.add_items();
        fixed->set_id(201);
        fixed->set_icon("skill_201");
        fixed->set_intimate_fixed_add("300,600,900");
        // A skill uses one of the two bonus columns, and -1 fills the one it does not use.
        fixed->set_intimate_percentage_add("-1");
        // The entry is picked by the current level counted from 0: at level 1 the price is the
        // second entry, 20, and at level 2 the third, 30.
        fixed->set_need_item("10,20,30");
        fixed->set_key_name("skill_201");
        auto* percent = table.add_items();
        percent->set_id(202);
        percent->set_icon("skill_202");
        percent->set_intimate_fixed_add("-1");
        percent->set_intimate_percentage_add("1500,2500,5000");
        percent->set_need_item("100,200");
        percent->set_key_name("skill_202");
        vell::test::putTable(table);
    }
    static void talentChance(int star, int chance) {
        auto* rows =
            vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO_TALENT_UPGRADE>();
        // The row id is the star, so this sets the chance for all heroes at that star.
        for (auto& row : *rows)
            if (row.id() == star) row.set_upgrade_chance_value(chance);
    }
    static void objectOfUse(std::initializer_list<std::pair<int, int>> uses) {
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
        for (auto& row : *rows)
            for (const auto& [id, use] : uses)
                if (row.id() == id) row.set_object_of_use(use);
    }
    // Hero `id` at `star` with talents 101 and 102 at the given levels.
    static moraline::HeroDataMsg grown(int id, int star, int level101, int level102) {
        auto msg = hero(id, 5, star);
        for (auto [talent, level] : {std::pair{101, level101}, {102, level102}}) {
            auto* t = msg.add_talent();
            // The slot follows from the talent id: 101 sits at position 1 and 102 at position 2.
            t->set_pos(talent - 100);
            t->set_talentid(talent);
            t->set_level(level);
        }
        return msg;
    }
    template <class W>
    W* window(vell::ui::ViewType type) {
        // The frames give a window that was just opened time to appear. The result can be null, so
        // callers assert on it before use.
        frames(5);
        return ui->GetGameWindow<W>(type);
    }
};

}  // namespace heroestest
