/*
 * Sets up the merge game for the dialog and screen tests, which derive from it. The constructor
 * starts the connection and fills the tables, so a test body can open a view at once. The static
 * helpers then build replies in the server's form, and a test delivers them itself and checks the
 * view.
 */
#pragma once
// The merge game on small tables: twelve piece levels (level 3 scores nothing), the three props and
// the strength item, over the street fixture's connection; helpers build the server's messages and
// read the requests sent.

#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

#include "content/tables/TC_CONFIG_ENV_SET.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PIECE_TYPE.pb.h"
#include "game/minigames/merge/GameMainMergeCxtData.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/minigames.pb.h"
#include "tests/game/street/StreetFixture.h"

namespace mergetest {

// A cell as the server names it: {column, row from the bottom, level}.
using Cell = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// Base of the merge tests. A test changes a table or a reply by building its own over these
// defaults.
class MergeFixture : public streettest::StreetFixture {
  protected:
    MergeFixture() {
        start({}, {}, {});
        vellGameData::TC_PIECE_TYPE_ARRAY pieces;
        for (int level = 1; level <= 12; ++level) {
            auto* row = pieces.add_items();
            row->set_id(level);
            // "-1" stands for no reward. Level 1 has neither a score nor an unlock reward, while
            // level 3 lacks only the score. Level 4, for example, gets "40" and "1,400".
            row->set_compose_reward(level == 1 || level == 3 ? "-1" : std::to_string(level * 10));
            row->set_unlock_reward(level == 1 ? "-1" : "1," + std::to_string(level * 100));
            row->set_key_name("piece_name_" + std::to_string(level));
            row->set_key_piece_desc("piece_desc_" + std::to_string(level));
        }
        vell::test::putTable(pieces);
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {1, 6072, 6073, 6074, 6075}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(id == 1 ? 1 : 5);
            row->set_key_name("item_name_" + std::to_string(id));
            row->set_key_effect_desc("item_desc_" + std::to_string(id));
            // Only 6074 has a value here. The screen test expects the level-up prop to accept
            // level 5 and refuse level 6.
            row->set_open_get(id == 6074 ? "5" : "-1");
        }
        vell::test::putTable(items);
        vellGameData::TC_CONFIG_ENV_SET_ARRAY config;
        for (const auto& [key, value] : {std::pair{"activity_2048_strength_max", "30"},
                                         std::pair{"activity_2048_strength_recover", "300,2"},
                                         std::pair{"activity_cut_pet_strength_max", "30"},
                                         std::pair{"activity_cut_pet_strength_recover", "300,1"},
                                         std::pair{"activity_cut_pet_strength_diamond_buy", "20,5"}}) {
            auto* row = config.add_items();
            row->set_env_key(key);
            row->set_env_value(value);
        }
        vell::test::putTable(config);
    }

    // Appends one brick for each cell; cells not named are empty. Rows count from the bottom here
    // but from the top in the view, so y becomes row 3 - y: {0, 3, 1} is a level 1 piece at
    // [0][0], and {0, 0, 1} is at [3][0].
    static void addCells(google::protobuf::RepeatedPtrField<moraline::MergeGameBrick>& list,
                         std::initializer_list<Cell> cells) {
        for (const auto& [x, y, level] : cells) {
            auto* brick = list.Add();
            brick->set_gridx(x);
            brick->set_gridy(y);
            brick->set_styleid(level);
        }
    }
    // Fills the figures around the board. The best score is kept 100 above the score, so the two
    // can be told apart. A hero of 0 means none is chosen.
    static void fillData(moraline::MergeGameData& data, std::int32_t score, std::int32_t power,
                         std::int32_t hero) {
        data.set_score(score);
        data.set_historyhightscore(score + 100);
        data.set_rank(7);
        data.set_power(power);
        data.set_powerecoverytime(0);
        data.set_heroid(hero);
        data.set_offsetscore(score);
    }
    // The reply that opens the game, with a score of 10. The defaults leave strength to move and a
    // hero chosen, so a test passes 0 for either to see a swipe refused.
    static moraline::GetMergeGameResp game(std::initializer_list<Cell> cells, std::int32_t power = 5,
                                           std::int32_t hero = 2001) {
        moraline::GetMergeGameResp info;
        addCells(*info.mutable_brick(), cells);
        fillData(*info.mutable_gamedata(), 10, power, hero);
        // The order matters: a test drops 6073 by its index, 1. With a limit of 3 and 1 bought, 2
        // purchases remain.
        for (int id : {6072, 6073, 6074, 6075, 1}) {
            auto* prop = info.add_propinfo();
            prop->set_itemid(id);
            prop->set_limitbuyed(3);
            prop->set_buyed(1);
        }
        info.set_activetyendtime(0);
        return info;
    }
    // The reply to a move, where a ret of 0 accepts it. A new piece must be given twice, among the
    // cells and as newBrick.
    static moraline::MoveResp moveResp(std::int32_t ret, std::initializer_list<Cell> cells,
                                       std::optional<Cell> newBrick) {
        moraline::MoveResp info;
        info.set_ret(ret);
        addCells(*info.mutable_brick(), cells);
        // Without a new piece the field stays unset, which is not the same as an empty brick.
        if (newBrick) {
            const auto& [x, y, level] = *newBrick;
            auto* brick = info.mutable_newbrick();
            brick->set_gridx(x);
            brick->set_gridy(y);
            brick->set_styleid(level);
        }
        return info;
    }
};

}  // namespace mergetest
