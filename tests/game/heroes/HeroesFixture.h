#pragma once
// The street's game-state root on small hero, pet and item tables: heroes, their growth rows, pets,
// items and the two formula tunables, with pushes delivered by hand.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/tables/TC_HERO.pb.h"
#include "content/tables/TC_HERO_HALO.pb.h"
#include "content/tables/TC_HERO_INTIMATE_SKILL.pb.h"
#include "content/tables/TC_HERO_STAR_UPGRADE.pb.h"
#include "content/tables/TC_HERO_TALENT.pb.h"
#include "content/tables/TC_HERO_TALENT_TYPE.pb.h"
#include "content/tables/TC_HERO_TALENT_UPGRADE.pb.h"
#include "content/tables/TC_HERO_UPGRADE.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_ITEM_COMPOSE_CFG.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "core/AudioMgr.h"
#include "core/GameConfig.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "model/PetDataMgr.h"
#include "net/FrameFormat.h"
#include "net/messages/ProtoColID.h"
#include "tests/game/street/StreetFixture.h"
#include "tests/game/street/StreetRoleFixture.h"

namespace heroestest {

// The paths of the sounds asked for while it lives; no sound is loaded.
struct SoundLog : std::vector<std::string> {
    SoundLog() {
        vell::core::AudioMgr::loadClip() = [this](const std::string& path) -> vell::core::AudioMgr::Clip {
            push_back(path);
            return nullptr;
        };
    }
    ~SoundLog() { vell::core::AudioMgr::loadClip() = vell::core::AudioMgr::loadResourceClip; }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;
    std::size_t countOf(std::string_view name) const {
        std::size_t n = 0;
        for (const auto& path : *this)
            if (path.find(name) != std::string::npos) ++n;
        return n;
    }
};

// Pets {pet number, type, level, fixed list, percentage list, detail_size}.
using PetRow = std::tuple<int, int, const char*, const char*, const char*, const char*>;

class HeroesFixture : public streettest::StreetFixture {
  protected:
    HeroesFixture() {
        vell::core::GameConfig::formula_hero_talent().reset();
        HeroDataMgr::HeroEntry::clear();
        PetDataMgr::PetEntry::clear();
        BagDataMgr::ItemEntry::clear();
        start({{1001, 0}}, {}, {});
        // 1000 is the main role, 1 and 2 heroes, 3 a hero nobody owns.
        streettest::heroTable({{1000, 1}, {1, 2}, {2, 2}, {3, 2}});
        heroRow(1, "101,102", 250, "201,202");
        // Formula: attr = 1*L + 0*L^1 + 0 times T, plus 0; so attr = L * T.
        streettest::configValues({{"formula_hero_talent", "1,0,1,0,0,0,0,0,0"},
                                  {"formula_intimacy_upgrade", "100,1"},
                                  {"init_protagonist_makeup", ""}});
        talents();
        stars(5);
        levels(10);
        items({{2, 1}, {4004, 5}, {4006, 5}, {5001, 5}, {6, 1}});
        bag = BagDataMgr::getInstance();
        heroes = HeroDataMgr::getInstance();
        pets = PetDataMgr::getInstance();
    }

    // Replaces the hero row's talent ids, personal halo and intimacy skills.
    static void heroRow(int id, const char* talentIds, int halo, const char* skills) {
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_HERO>();
        for (auto& row : *rows)
            if (row.id() == id) {
                row.set_talent_id(talentIds);
                row.set_personal_halo_add(halo);
                row.set_intimate_skill_id(skills);
            }
    }
    // Talents 101 (star 1, type 1) and 102 (star 2, type 1); type 1 costs item 4006; talent star s
    // needs 50 * s experience.
    static void talents() {
        vellGameData::TC_HERO_TALENT_ARRAY talent;
        for (auto [id, star] : {std::pair{101, 1}, {102, 2}}) {
            auto* row = talent.add_items();
            row->set_id(id);
            row->set_star(star);
            row->set_talent_type(1);
        }
        vell::test::putTable(talent);
        vellGameData::TC_HERO_TALENT_TYPE_ARRAY type;
        type.add_items()->set_id(1);
        type.mutable_items(0)->set_need_item(4006);
        vell::test::putTable(type);
        vellGameData::TC_HERO_TALENT_UPGRADE_ARRAY upgrade;
        for (int s = 1; s <= 2; ++s) {
            auto* row = upgrade.add_items();
            row->set_id(s);
            row->set_need_talent_exp(50 * s);
        }
        vell::test::putTable(upgrade);
    }
    // Stars 1..n: star s caps the level at 2s and talents at s, opens pet slot s, adds s * 10000 gold
    // bonus and costs s of item 4004 to reach.
    static void stars(int n) {
        vellGameData::TC_HERO_STAR_UPGRADE_ARRAY table;
        for (int s = 1; s <= n; ++s) {
            auto* row = table.add_items();
            row->set_id(s);
            row->set_max_hero_level(2 * s);
            row->set_max_talent_level(s);
            row->set_unlock_pet_slot_num(s);
            row->set_gold_add(s * 10000 + 5000);
            row->set_need_item("4004," + std::to_string(s));
        }
        vell::test::putTable(table);
    }
    // Levels 1..n, level l needing 100 * l experience.
    static void levels(int n) {
        vellGameData::TC_HERO_UPGRADE_ARRAY table;
        for (int l = 1; l <= n; ++l) {
            auto* row = table.add_items();
            row->set_id(l);
            row->set_need_hero_exp(100 * l);
        }
        vell::test::putTable(table);
    }
    // Items {id, item_type}, each shown in tab 1 and named "item_name_<id>".
    static void items(std::initializer_list<std::pair<int, int>> rows) {
        vellGameData::TC_ITEM_ARRAY table;
        for (const auto& [id, type] : rows) {
            auto* row = table.add_items();
            row->set_id(id);
            row->set_item_type(type);
            row->set_show_tab_id(1);
            row->set_key_name("item_name_" + std::to_string(id));
        }
        vell::test::putTable(table);
    }
    // The one recipe: item `id` composed of `needs` ("item,count;..."), it and its recipe in bag tab 4.
    static void recipe(int id, const char* needs) {
        auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_ITEM>();
        for (auto& row : *rows)
            if (row.id() == id) row.set_show_tab_id(4);
        vellGameData::TC_ITEM_COMPOSE_CFG_ARRAY recipes;
        auto* recipe = recipes.add_items();
        recipe->set_id(id);
        recipe->set_need_list(needs);
        recipe->set_show_tab_id(4);
        vell::test::putTable(recipes);
    }
    static void petTable(std::initializer_list<PetRow> rows) {
        vellGameData::TC_PET_ARRAY table;
        int n = 0;
        for (const auto& [no, type, level, fixed, percent, detail] : rows) {
            auto* row = table.add_items();
            row->set_id(++n);
            row->set_pet_id(no);
            row->set_pet_type(type);
            row->set_level(level);
            row->set_pet_fixed_add(fixed);
            row->set_pet_percentage_add(percent);
            row->set_detail_size(detail);
            row->set_scale_size("1");
            row->set_size("120,120");
            row->set_spine("pet_" + std::to_string(no));
        }
        vell::test::putTable(table);
    }

    static moraline::HeroDataMsg hero(int id, int level = 1, int star = 1) {
        moraline::HeroDataMsg msg;
        msg.set_heroid(id);
        msg.set_level(level);
        msg.set_starlevel(star);
        msg.set_profitspeed("1");
        return msg;
    }
    void pushHeroes(std::initializer_list<moraline::HeroDataMsg> list) {
        moraline::SyncAllHeroDataMsg push;
        for (const auto& h : list) *push.add_herodata() = h;
        deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    }
    // Heroes of the default level and star, each with its fashion value: {id, fashion}.
    void pushFashionHeroes(std::initializer_list<std::pair<int, std::int64_t>> list) {
        moraline::SyncAllHeroDataMsg push;
        for (const auto& [id, fashion] : list) {
            auto* h = push.add_herodata();
            *h = hero(id);
            h->set_fashionvalue(fashion);
        }
        deliver(ProtoColID::U_SYNC_ALL_HERO, push);
    }
    void pushBag(std::initializer_list<std::pair<std::int64_t, std::int32_t>> list) {
        moraline::SyncBagMsg push;
        for (const auto& [id, num] : list) {
            auto* item = push.add_items();
            item->set_itemid(id);
            item->set_num(num);
        }
        deliver(ProtoColID::U_SYNC_BAG_MSG, push);
    }
    static moraline::PetDataMsg pet(std::int64_t id, int no, int heroId = 0, int star = 0,
                                    bool exist = true) {
        moraline::PetDataMsg msg;
        msg.set_petid(id);
        msg.set_petno(no);
        msg.set_heroid(heroId);
        msg.set_star(star);
        msg.set_exist(exist);
        return msg;
    }
    void pushPets(std::initializer_list<moraline::PetDataMsg> list) {
        moraline::SyncPetMsg push;
        for (const auto& p : list) *push.add_petdata() = p;
        deliver(ProtoColID::S_SYNC_PET_DATA, push);
    }

    // The requests of command id sent so far, decoded as T.
    template <class T>
    std::vector<T> requests(std::int32_t id) const {
        std::vector<T> out;
        for (const auto& frame : sentFrames()) {
            if (frame.id != id) continue;
            T req;
            req.ParseFromString(frame.body);
            out.push_back(req);
        }
        return out;
    }

    BagDataMgr* bag = nullptr;
    HeroDataMgr* heroes = nullptr;
    PetDataMgr* pets = nullptr;
};

}  // namespace heroestest
