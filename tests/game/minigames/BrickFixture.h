/*
 * Turns short lists of bricks into the protocol messages that open a game, answer a move and
 * answer a prop, and turns a played board back into text for comparison. The constructor fills the
 * tables, so their rows are in place before a derived test opens a game. addBricks is the common
 * base: game and moveResp use it for the board directly and, through addLines, for the lines to
 * come. The builders are static and keep no state between calls.
 */
#pragma once
// The brick game on small tables: combo credits for three lines, the three props, the strength item
// and diamonds, over the merge fixture's connection; helpers build bricks and the server's messages.

#include <initializer_list>
#include <tuple>

#include "content/tables/TC_BRICK_CREDITS.pb.h"
#include "game/minigames/brick/TurSquareGameViewCxtData.h"
#include "tests/game/minigames/MergeFixture.h"

namespace bricktest {

// A brick as the server sends it: {id, line, leftmost column, width, colour}.
using Brick = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

class BrickFixture : public mergetest::MergeFixture {
  protected:
    BrickFixture() {
        vellGameData::TC_BRICK_CREDITS_ARRAY credits;
        // The id is the number of the cleared line within the move, so two lines cleared by one
        // move earn 10 + 40 = 50.
        for (const auto& [id, value] : {std::pair{1, 10}, std::pair{2, 40}, std::pair{3, 90}}) {
            auto* row = credits.add_items();
            row->set_id(id);
            row->set_credits(value);
        }
        vell::test::putTable(credits);
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {1, 6068, 6069, 6070, 6071, 6072, 6073, 6074, 6075}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(id == 1 ? 1 : 5);
            row->set_quality(3);
            row->set_key_name("item_name_" + std::to_string(id));
        }
        vell::test::putTable(items);
    }

    static void addBricks(google::protobuf::RepeatedPtrField<moraline::BrickInfo>& list,
                          std::initializer_list<Brick> bricks) {
        // The tuple names the line before the column, while the message keeps them as gridy and
        // gridx; swapping the two would turn the board on its side. The width travels as the type.
        for (const auto& [id, line, column, width, colour] : bricks) {
            auto* brick = list.Add();
            brick->set_id(id);
            brick->set_gridy(line);
            brick->set_gridx(column);
            brick->set_type(width);
            brick->set_color(colour);
        }
    }
    static void addLines(google::protobuf::RepeatedPtrField<moraline::BrickGamePopLine>& list,
                         std::initializer_list<std::initializer_list<Brick>> lines) {
        // Each inner list becomes one line message of its own, in the order given. That order
        // matters in the answer to a move: its first line is pushed onto the board and the next
        // becomes the preview.
        for (const auto& line : lines) addBricks(*list.Add()->mutable_brickinfo(), line);
    }
    static void fillData(moraline::BrickGameData& data, std::int32_t score, std::int32_t power) {
        data.set_score(score);
        data.set_historyhightscore(200);
        data.set_rank(7);
        data.set_power(power);
        // Recovery time 0 means no countdown is due; a test that wants one sets a time after this
        // call.
        data.set_powerecoverytime(0);
        data.set_color(2);
        data.set_offsetscore(score);
    }
    // A game in progress (status 1) or a fresh one (0).
    static moraline::GetBrickGameInfoResp game(std::initializer_list<Brick> board,
                                               std::initializer_list<std::initializer_list<Brick>> lines,
                                               std::int32_t status = 1, std::int32_t power = 5) {
        moraline::GetBrickGameInfoResp info;
        addBricks(*info.mutable_brickinfo(), board);
        addLines(*info.mutable_popline(), lines);
        info.set_gamestatus(status);
        fillData(*info.mutable_gamedata(), 0, power);
        for (int id : {6068, 6069, 6070, 6071, 1}) {
            auto* prop = info.add_propinfo();
            prop->set_itemid(id);
            // A limit of 3 with 1 bought leaves 2 purchases for each prop, the number the buttons
            // are expected to show.
            prop->set_limitbuyed(3);
            prop->set_buyed(1);
        }
        info.set_activetyendtime(0);
        return info;
    }
    static moraline::BrickMoveToResp moveResp(std::int64_t ret, std::int32_t brickX,
                                              std::initializer_list<std::initializer_list<Brick>> lines,
                                              std::initializer_list<Brick> board = {}) {
        // ret 0 accepts the move. The board is left empty unless the answer has to replace the
        // whole board, as with ret 474.
        moraline::BrickMoveToResp info;
        info.set_ret(ret);
        info.set_brickx(brickX);
        addLines(*info.mutable_popline(), lines);
        addBricks(*info.mutable_brickinfo(), board);
        return info;
    }
    // The meaning of function depends on the item: 6069 reads it as the id of the brick to strike,
    // 6071 as a colour, and for 6070 a 1 takes the top line.
    static moraline::UseBrickPropItemResp propResp(std::int32_t itemId, std::int32_t function,
                                                   std::int64_t ret = 0) {
        moraline::UseBrickPropItemResp info;
        info.set_ret(ret);
        info.set_itemid(itemId);
        info.set_function(function);
        return info;
    }
    // The board as text, top line first, one digit a cell (its colour), "." when free.
    static std::string boardText(const TurSquareGameViewCxtData& d) {
        std::string text;
        for (std::int32_t line = d.lastLineIndex(); line >= 0; --line) {
            if (!text.empty()) text += "/";
            for (std::int32_t column = 0; column < brick::kColumns; ++column) {
                auto square = d.getSquare(line, column);
                // A brick repeats the colour of its first cell over its whole width, so one of
                // width 3 and colour 3 reads "333". Colours must stay below 10 to keep one
                // character a cell.
                text += square ? std::to_string(square->style2.front().color) : ".";
            }
        }
        return text;
    }
};

}  // namespace bricktest
