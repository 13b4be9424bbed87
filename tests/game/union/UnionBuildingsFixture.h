/*
 * Constructing the fixture starts the union through its base class, puts the texts and both tables
 * in place, and swaps the audio loader for a recorder. A test body then sets the server's state
 * with the push helpers, which fill a sync message and hand it to deliver. It reads the outcome
 * from a shown window, a list row or the recorded sounds.
 */
#pragma once
// The union's buildings on small tables: three ways of donating (a currency, an item, a dearer
// currency), two goods of the union shop, and pushes of the union, the member and the shop stock.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/TC_UNION_CONSTRUCTION.pb.h"
#include "content/tables/TC_UNION_SHOP.pb.h"
#include "core/AudioMgr.h"
#include "tests/game/union/UnionFixture.h"

namespace uniontest {

class UnionBuildingsFixture : public UnionFixture {
  protected:
    UnionBuildingsFixture() {
        startUnion();
        texts({{"union_txt_lvjs", "Opens at level {0}"}, {"union_construct_2", "Silk bale"}});
        // A cost is written as "id,amount": "2,100" asks for 100 of 2, and "4004,3" for three of
        // item 4004, which the first shop row also sells.
        vellGameData::TC_UNION_CONSTRUCTION_ARRAY ways;
        const struct {
            std::int32_t id;
            const char* cost;
            std::int32_t exp, wealth, contribution;
        } rows[] = {{1, "2,100", 10, 20, 30}, {2, "4004,3", 50, 60, 70}, {3, "2,500", 300, 310, 350}};
        for (const auto& r : rows) {
            auto* row = ways.add_items();
            row->set_id(r.id);
            row->set_icon("construct_" + std::to_string(r.id));
            row->set_need_item(r.cost);
            row->set_union_exp(r.exp);
            row->set_union_wealth(r.wealth);
            row->set_personal_contribution(r.contribution);
            row->set_key_name("union_construct_" + std::to_string(r.id));
        }
        vell::test::putTable(ways);
        vellGameData::TC_UNION_SHOP_ARRAY goods;
        const struct {
            std::int32_t id, item, price;
            const char* limits;
        } shop[] = {{7, 4004, 100, "-1,-1,3,5"}, {8, 2, 50, "1,1,1,1"}};
        for (const auto& g : shop) {
            auto* row = goods.add_items();
            row->set_id(g.id);
            row->set_item_id(g.item);
            row->set_need_contribution(g.price);
            row->set_union_max_num(g.limits);
        }
        vell::test::putTable(goods);
        // The hook writes into this fixture's own list, so a test counts the sounds asked for
        // since its construction. Returning null leaves no clip to play.
        vell::core::AudioMgr::loadClip() = [this](const std::string& path) -> vell::core::AudioMgr::Clip {
            sounds.push_back(path);
            return nullptr;
        };
    }

    // Level, experience and wealth go out unchecked, so a test can push values outside their
    // range.
    void pushGuild(std::int32_t level, std::int32_t exp, std::int64_t wealth = 0,
                   const std::string& name = "Silk Road") {
        moraline::SyncUnionDataMsg msg;
        auto* d = msg.mutable_data();
        d->set_unionid(9001);
        d->set_unionname(name);
        d->set_unionlv(level);
        d->set_membernum(3);
        d->set_maxmembernum(30);
        d->set_banner(2);
        d->set_exp(exp);
        d->set_wealth(wealth);
        deliver(ProtoColID::S_SYNC_UNION_DATA, msg);
    }
    // constructItem is the id of the way already used, 0 for none. Only history is 64 bits wide.
    void pushUser(std::int32_t constructItem, std::int32_t contribution = 0, std::int64_t history = 0) {
        moraline::SyncUnionUserDataMsg msg;
        auto* d = msg.mutable_data();
        d->set_pos(1);
        d->set_constructitem(constructItem);
        d->set_contribution(contribution);
        d->set_historytotalcontribution(history);
        deliver(ProtoColID::S_SYNC_USER_UNION_DATA, msg);
    }
    void pushStock(std::initializer_list<std::pair<std::int32_t, std::int32_t>> bought) {
        moraline::SyncUnionShopMsg msg;
        for (const auto& [id, num] : bought) {
            auto* s = msg.add_data();
            s->set_id(id);
            s->set_num(num);
        }
        deliver(ProtoColID::S_SYNC_UNION_SHOP_DATA, msg);
    }
    // Null means either that the window doesn't exist or that it exists but isn't shown, so one
    // null check covers both.
    template <class W>
    W* window(vell::ui::ViewType id) {
        auto* w = ui->GetGameWindow<W>(id);
        return w && w->isShown ? w : nullptr;
    }
    // Null for a missing list, an index past the end or a child of another type. The index must be
    // zero or more.
    template <class Item>
    static Item* row(engine::ui::List* list, int index) {
        return list && index < list->numChildren() ? dynamic_cast<Item*>(list->getChildAt(index)) : nullptr;
    }
    int awardSounds() const {
        int n = 0;
        for (const auto& s : sounds) n += s == "audio/effect/spec_award_min";
        return n;
    }

    // Paths in the order they were asked for, repeats included, since awardSounds counts the
    // repeats.
    std::vector<std::string> sounds;
};

}  // namespace uniontest
