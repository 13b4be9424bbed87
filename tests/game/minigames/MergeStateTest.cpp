/*
 * Drives the merge game's model, GameMainMergeCxtData, with server replies and checks the board,
 * scores, timers and requests that follow. A test gets its model from loaded(), which delivers a
 * first full game; it then calls the model or delivers another reply by protocol id, and reads the
 * model's public fields. Cells in server messages are written {x, y, level} with y counted up from
 * the bottom, while map is indexed [row][column] from the top, so {x, y} lands in map[3 - y][x].
 * Each model is disposed when its checks are done.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/TimeCounter.h"
#include "model/ActivityDataMgr.h"
#include "net/messages/activities.pb.h"
#include "tests/game/minigames/MergeFixture.h"

namespace {

using Direction = GameMainMergeCxtData::MoveDirection;

// GoogleTest builds a new fixture object for each test, so both counters start at 0. A test that
// loads several models adds them all into the same counters.
class MergeStateTest : public mergetest::MergeFixture {
  protected:
    // A model with the game loaded; counts its batch updates and redraws.
    std::shared_ptr<GameMainMergeCxtData> loaded(const moraline::GetMergeGameResp& info) {
        // The callbacks are set before the reply is delivered, so the redraw of the first load is
        // counted: redraws is already 1 when the first model is returned. They capture the
        // fixture's this, so the model must not call them once the test object is gone.
        auto model = std::make_shared<GameMainMergeCxtData>();
        model->onBatchUpdate = [this] { ++batches; };
        model->onDisplayUI = [this] { ++redraws; };
        deliver(ProtoColID::S_GET_MERGE_GAME, info);
        return model;
    }
    int batches = 0;
    int redraws = 0;
};

TEST_F(MergeStateTest, TheFullLoadMirrorsTheServersGame) {
    auto model = loaded(game({{0, 0, 1}, {3, 3, 2}}));
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_MERGE_GAME));
    EXPECT_EQ(redraws, 1);
    // gridY counts from the bottom: (0, 0) is the bottom-left cell.
    EXPECT_EQ(model->map[3][0], 1);
    // {3, 3, 2} goes to row 3 - 3 = 0, column 3. Two of the 16 cells are taken, which leaves 14 in
    // emptyLocationList.
    EXPECT_EQ(model->map[0][3], 2);
    EXPECT_EQ(model->emptyLocationList.size(), 14u);
    EXPECT_EQ(model->serverScore, 10);
    EXPECT_EQ(model->historyScore, 110);
    EXPECT_EQ(model->curHeroId, 2001);
    ASSERT_TRUE(model->propItemList);
    ASSERT_EQ(model->propItemList->size(), 5u);
    EXPECT_EQ((*model->propItemList)[0].itemId, 6072);
    EXPECT_EQ((*model->propItemList)[0].leftUseNum, "2");
    EXPECT_EQ(model->MaxUpLv, "5");
    EXPECT_EQ(model->topLevel(), 12);
    ASSERT_EQ(model->pieceCxts.size(), 12u);
    EXPECT_EQ(model->pieceCxts[0].type, 1);
    EXPECT_EQ(model->pieceCxts[1].type, 0);

    // A second load clears every cell it does not list.
    model->GetMergeGameResp(game({{1, 1, 4}}));
    EXPECT_EQ(model->map[3][0], 0);
    EXPECT_EQ(model->map[2][1], 4);
    model->dispose();
}

// Runs the same four values through four fields, using a member pointer for the protobuf setter
// and another for the model field that shows it. A negative count must leave the previous value in
// place and log the field's name with the refused number.
TEST_F(MergeStateTest, AScoreRankOrStrengthThatIsNoCountIsRefusedAndTheLastKept) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Field {
        const char* name;
        void (moraline::MergeGameData::*set)(std::int32_t);
        std::int32_t GameMainMergeCxtData::*shown;
    };
    for (const Field& f :
         {Field{"score", &moraline::MergeGameData::set_score, &GameMainMergeCxtData::serverScore},
          Field{"historyHightScore", &moraline::MergeGameData::set_historyhightscore,
                &GameMainMergeCxtData::historyScore},
          Field{"rank", &moraline::MergeGameData::set_rank, &GameMainMergeCxtData::rank},
          Field{"power", &moraline::MergeGameData::set_power, &GameMainMergeCxtData::power}}) {
        auto model = loaded(game({{0, 0, 1}}));
        // The order matters, because one model takes all four replies in turn. -1 arrives after 0
        // and must leave 0; the int32 minimum arrives after kMax and must leave kMax, which shows
        // that the last good value is kept and not a reset to 0.
        for (const auto& [value, kept] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{kMax, kMax},
                                          std::pair{std::numeric_limits<std::int32_t>::min(), kMax}}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(value));
            auto info = game({{0, 0, 1}});
            (info.mutable_gamedata()->*f.set)(value);
            // Emptied for each value, so that an error logged for -1 cannot satisfy or spoil the
            // check for kMax.
            errors.clear();
            model->GetMergeGameResp(info);
            EXPECT_EQ((*model).*f.shown, kept);
            // Compared with value < 0 instead of just expected, so the test also fails if a valid
            // 0 or kMax is reported as out of range.
            EXPECT_EQ(loggedError("MergeGameData." + std::string(f.name) + " " + std::to_string(value) +
                                  " is outside"),
                      value < 0)
                << ::testing::PrintToString(errors);
        }
        model->dispose();
    }
}

TEST_F(MergeStateTest, AMoveSlidesSendsAndTakesTheServersCells) {
    auto model = loaded(game({{0, 3, 1}, {1, 3, 1}, {3, 0, 5}}));
    model->Move(Direction::Up);  // nothing can move up in the top row; the 5 rises
    EXPECT_TRUE(model->IsChange);
    // No reply to the first move is delivered, so the flag is put back by hand before the board is
    // replaced and the next move tried.
    model->IsChange = false;

    // A lone piece already at the left edge has nowhere to slide. Such a move leaves IsChange
    // false and sends nothing: the one request counted below is the Up move's.
    model->map = {};
    model->map[0][0] = 1;
    model->Move(Direction::Left);
    EXPECT_FALSE(model->IsChange);
    EXPECT_EQ(sentCount(ProtoColID::S_MERGE_GAME_MOVE), 1u);

    // With a second 1 beside the first, Left merges them into a 2 at once, before the server
    // answers. The merge is recorded in mergeList with a Score of 20, and the request carries
    // direction type 2 for Left.
    model->map[0][1] = 1;
    model->Move(Direction::Left);
    EXPECT_TRUE(model->IsChange);
    EXPECT_EQ(model->map[0][0], 2);
    ASSERT_EQ(model->mergeList.size(), 1u);
    EXPECT_EQ(model->mergeList[0].Score, 20);
    const auto req = lastSent<moraline::moveReq>(ProtoColID::S_MERGE_GAME_MOVE);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->type(), 2);

    // The reply lists some cells: the others keep the local slide.
    model->map[2][2] = 6;
    // The listed cell {0, 3, 2} is map[0][0], which agrees with the local merge. The new piece {3,
    // 3, 1} is passed separately and is not in the list, so it only fills newBrickData and leaves
    // map[0][3] at 0.
    deliver(ProtoColID::S_MERGE_GAME_MOVE, moveResp(0, {{0, 3, 2}}, mergetest::Cell{3, 3, 1}));
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(model->map[2][2], 6);
    EXPECT_EQ(model->map[0][3], 0) << "the new piece is shown from the listed cells only";
    ASSERT_TRUE(model->newBrickData);
    // newBrickData uses board indexes, not the server's: girdX is the row, 3 - 3 = 0, and girdY is
    // the column, 3.
    EXPECT_EQ(model->newBrickData->girdX, 0);
    EXPECT_EQ(model->newBrickData->girdY, 3);
    model->dispose();
}

TEST_F(MergeStateTest, ARefusedMoveRestoresTheBoardAndAnimatesNothing) {
    auto model = loaded(game({{0, 3, 1}, {1, 3, 1}}));
    // A copy taken before the slide, since Move changes map at once. The second check below proves
    // that the slide really happened; without it, a Move that did nothing would pass as a restored
    // board.
    const auto before = model->map;
    model->Move(Direction::Right);
    ASSERT_TRUE(model->IsChange);
    ASSERT_NE(model->map, before);
    // A ret other than 0 undoes the slide as a whole: the two 1s are back in place, so 14 cells
    // are empty again, and onBatchUpdate is not called.
    deliver(ProtoColID::S_MERGE_GAME_MOVE, moveResp(3, {}, std::nullopt));
    EXPECT_EQ(model->map, before);
    EXPECT_FALSE(model->IsChange);
    EXPECT_FALSE(model->newBrickData);
    EXPECT_EQ(batches, 0);
    EXPECT_EQ(model->emptyLocationList.size(), 14u);

    // A successful reply without a new piece is taken as it comes.
    model->Move(Direction::Right);
    deliver(ProtoColID::S_MERGE_GAME_MOVE, moveResp(0, {{3, 3, 2}}, std::nullopt));
    EXPECT_FALSE(model->newBrickData);
    EXPECT_EQ(model->map[0][3], 2);
    EXPECT_EQ(batches, 1);
    model->dispose();
}

// The game in a restart reply is applied whatever its ret says. The reply carries ret 2 together
// with {2, 1, 3}, which must become a board with a lone 3 in row 3 - 1 = 2, column 2.
TEST_F(MergeStateTest, ARestartTakesTheRepliesGameEvenWhenRefused) {
    auto model = loaded(game({{0, 3, 1}, {1, 3, 1}}));
    moraline::NewMergeGameResp refused;
    refused.set_ret(2);
    *refused.mutable_game() = game({{2, 1, 3}});
    model->playAgain();
    EXPECT_TRUE(sentAny(ProtoColID::S_NEW_MERGE_GAME));
    deliver(ProtoColID::S_NEW_MERGE_GAME, refused);
    merge::Board board{};
    board[2][2] = 3;
    EXPECT_EQ(model->map, board) << "the server's game, whatever the answer";
    EXPECT_EQ(model->emptyLocationList.size(), 15u);

    // Without a game the board would stay empty: the game is asked for again.
    const auto asked = sentCount(ProtoColID::S_GET_MERGE_GAME);
    refused.clear_game();
    model->playAgain();
    deliver(ProtoColID::S_NEW_MERGE_GAME, refused);
    EXPECT_EQ(model->map, merge::Board{});
    EXPECT_TRUE(loggedError("NewMergeGameResp: no game"));
    EXPECT_EQ(sentCount(ProtoColID::S_GET_MERGE_GAME), asked + 1);
    // The answer to that second request fills the board the usual way: {0, 3, 1} puts a 1 in
    // map[0][0].
    deliver(ProtoColID::S_GET_MERGE_GAME, game({{0, 3, 1}}));
    EXPECT_EQ(model->map[0][0], 1);
    model->dispose();
}

// The score for merging two pieces of a level is read from the row of the level they become.
// Merging 2s reads level 3, whose "-1" counts as 0; merging 12s would read level 13, which gives 0
// as well.
TEST_F(MergeStateTest, MergeScoresReadTheNextLevelAndNoneScoresZero) {
    auto model = loaded(game({}));
    struct Case {
        std::int32_t level, score;
    };
    // Level 3 has "-1", level 13 has no row.
    for (const Case& c : {Case{1, 20}, Case{2, 0}, Case{3, 40}, Case{12, 0}}) {
        EXPECT_EQ(model->AddMergeScore(c.level), c.score) << c.level;
        // addScore is replaced by each call and not summed: after level 1 gave 20, level 3 leaves
        // 40, not 60.
        EXPECT_EQ(model->addScore, c.score) << c.level;
    }
    model->dispose();
}

TEST_F(MergeStateTest, GameDataSetsPiecesAndTheStrengthCountdown) {
    auto model = loaded(game({}));
    moraline::SyncMergeGameData push;
    fillData(*push.mutable_gamedata(), 300, 1, 2001);
    // Levels 1 to 3 are unlocked but only 1 and 2 are in the reward list. pieceCxts is indexed by
    // level - 1, so entry 2 is the one expected to have status 1, while entries 0 and 1 have
    // status 0.
    for (int id : {1, 2, 3}) push.mutable_gamedata()->add_unlockblockid(id);
    for (int id : {1, 2}) push.mutable_gamedata()->add_rewardblockid(id);
    push.mutable_gamedata()->set_powerecoverytime(
        static_cast<std::int32_t>(vell::core::TimeCounter::now() + 60));
    deliver(ProtoColID::S_SYNC_MERGE_GAME_DATA, push);
    EXPECT_EQ(model->serverScore, 300);
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(model->pieceCxts[2].type, 1);
    EXPECT_EQ(model->pieceCxts[2].status, 1);
    EXPECT_EQ(model->pieceCxts[0].status, 0);
    EXPECT_EQ(model->pieceCxts[1].status, 0);
    EXPECT_EQ(model->pieceCxts[1].type, 1);
    EXPECT_FALSE(model->powerTimer);

    // The recovery time, 60 seconds ahead, is the same in both pushes. With a strength of 1 no
    // countdown was started; at 0 powerTimer must exist.
    push.mutable_gamedata()->set_power(0);
    deliver(ProtoColID::S_SYNC_MERGE_GAME_DATA, push);
    EXPECT_EQ(model->power, 0);
    ASSERT_TRUE(model->powerTimer);

    // The activity countdown runs with an end time and is dropped without one.
    auto withEnd = game({});
    withEnd.set_activetyendtime(static_cast<std::int32_t>(vell::core::TimeCounter::now() + 600));
    model->GetMergeGameResp(withEnd);
    ASSERT_TRUE(model->leftTimer);
    model->GetMergeGameResp(game({}));
    EXPECT_FALSE(model->leftTimer);
    model->dispose();
}

TEST_F(MergeStateTest, TheStrengthIsTheFourthValueOfTheMergeActivitysRecord) {
    const auto now = vell::core::TimeCounter::now();
    // The merge activity is announced under id 77 and given a user record holding the single value
    // "a" before the model exists, so the strength push below has a record to write to.
    moraline::SyncActivityInfo activities;
    auto* info = activities.add_activityinfo();
    info->set_id(77);
    info->set_type(ActivitySubType::MergeGame);
    info->set_endtime(static_cast<std::int32_t>(now + 600));
    info->set_endrewardtime(static_cast<std::int32_t>(now + 600));
    info->set_show(true);
    deliver(ProtoColID::S_SYNC_ACTIVITY_INFO_MSG, activities);
    moraline::SyncUserActivityData progress;
    progress.add_data()->set_id(77);
    progress.mutable_data(0)->add_value("a");
    deliver(ProtoColID::S_SYNC_ACTIVITY_DATA, progress);

    auto model = loaded(game({}));
    moraline::SyncMergeGameData push;
    fillData(*push.mutable_gamedata(), 10, 7, 0);
    deliver(ProtoColID::S_SYNC_MERGE_GAME_DATA, push);
    const auto record = ActivityDataMgr::getInstance()->getActivityUserInfo(77);
    ASSERT_TRUE(record);
    // Index 3 lies past the end of a one-value record, so the gap is padded with empty strings and
    // the "a" stays untouched.
    EXPECT_EQ(std::vector<std::string>(record->value().begin(), record->value().end()),
              (std::vector<std::string>{"a", "", "", "7"}));
    model->dispose();
}

TEST_F(MergeStateTest, TheGameIsOverOnAFullBoardWithoutMergeablePairs) {
    auto model = loaded(game({}));
    EXPECT_FALSE(model->IsOver());
    // A full board in which the 1s and 2s alternate and the two 12s touch. 12 is the top level, so
    // that pair cannot merge and the game is over. These cells are not flipped as server cells
    // are: {3, 3, 1} is map[3][3].
    model->UpdataMap({{0, 0, 12},
                      {0, 1, 12},
                      {0, 2, 1},
                      {0, 3, 2},
                      {1, 0, 2},
                      {1, 1, 1},
                      {1, 2, 2},
                      {1, 3, 1},
                      {2, 0, 1},
                      {2, 1, 2},
                      {2, 2, 1},
                      {2, 3, 2},
                      {3, 0, 2},
                      {3, 1, 1},
                      {3, 2, 2},
                      {3, 3, 1}});
    EXPECT_TRUE(model->IsOver());
    model->map[3][3] = 2;  // now two 2s meet in the bottom row
    EXPECT_FALSE(model->IsOver());
    model->dispose();
}

TEST_F(MergeStateTest, PropRepliesReplaceTheBoardOrFail) {
    auto model = loaded(game({{0, 0, 1}, {1, 0, 2}}));
    // toServerBrick takes row, column and level, and turns the row back into the server's y: row
    // 3, column 0 becomes gridx 0, gridy 3 - 3 = 0.
    model->UseMergeGameItemReq(6072, {GameMainMergeCxtData::toServerBrick(3, 0, 1)});
    const auto req = lastSent<moraline::UseMergeGameItemReq>(ProtoColID::S_USE_MERGE_GAME_ITEM);
    ASSERT_TRUE(req);
    ASSERT_EQ(req->brick_size(), 1);
    EXPECT_EQ(req->brick(0).gridx(), 0);
    EXPECT_EQ(req->brick(0).gridy(), 0);

    moraline::UseMergeGameItemResp refused;
    refused.set_ret(5);
    deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, refused);
    EXPECT_TRUE(model->isfaill);
    EXPECT_FALSE(model->isSuccessed);
    EXPECT_EQ(model->map[3][1], 2);

    model->UseMergeGameItemReq(6072, {GameMainMergeCxtData::toServerBrick(3, 0, 1)});
    moraline::UseMergeGameItemResp done;
    done.set_ret(0);
    // Unlike a move's reply, a prop's reply is the whole board: the piece at map[3][0] is not
    // listed and so is cleared, while {1, 0, 2} keeps map[3][1].
    addCells(*done.mutable_brick(), {{1, 0, 2}});
    done.set_addscore(25);
    deliver(ProtoColID::S_USE_MERGE_GAME_ITEM, done);
    EXPECT_TRUE(model->isSuccessed);
    EXPECT_EQ(model->map[3][0], 0);
    EXPECT_EQ(model->map[3][1], 2);
    EXPECT_EQ(model->addScore, 25);
    model->dispose();
}

TEST_F(MergeStateTest, BadCellsAreSkippedAndTheRestApplies) {
    // x = 4 and y = -1 would index outside the 4 by 4 map. The third cell, {2, 2, 3}, must still
    // reach map[1][2], leaving 15 cells empty.
    auto model = loaded(game({{4, 0, 3}, {0, -1, 3}, {2, 2, 3}}));
    EXPECT_EQ(model->map[1][2], 3);
    EXPECT_EQ(model->emptyLocationList.size(), 15u);
    EXPECT_TRUE(loggedError("off the board"));
    model->dispose();
}

TEST_F(MergeStateTest, ALevelWithoutAPieceRowIsRefusedAndNeverMerged) {
    // Levels 1..12 have rows; two equal pieces past the last would merge into a level past int32.
    for (const std::int32_t level : {13, 99999999, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(level);
        // Cleared before the load, since the load itself logs the refusals: one for each of the
        // two bad cells, none for the 12.
        errors.clear();
        auto model = loaded(game({{0, 0, level}, {1, 0, level}, {2, 0, 12}}));
        EXPECT_TRUE(loggedError("cell (0, 0) level " + std::to_string(level) + " has no TC_PIECE_TYPE row"));
        EXPECT_EQ(errors.size(), 2u);
        EXPECT_EQ(model->map[3][0], 0);
        EXPECT_EQ(model->map[3][2], 12);
        // The refused cells count as empty, so the 12 slides from column 2 to column 0. Had they
        // been stored, they would stand in its way.
        model->Move(Direction::Left);
        EXPECT_EQ(model->map[3][0], 12);
        model->dispose();
    }
}

TEST_F(MergeStateTest, AClaimedRewardOpensTheNewLevelDialogOnlyOnSuccess) {
    auto model = loaded(game({}));
    model->GetUnlockBlockRewardReq(4);
    EXPECT_EQ(lastSent<moraline::GetUnlockBlockRewardReq>(ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD)->id(),
              4);
    moraline::GetUnlockBlockRewardResp refused;
    refused.set_ret(9);
    deliver(ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD, refused);
    // A refusal keeps the id that was asked for; the successful reply below sets it back to 0 and
    // opens the dialog.
    EXPECT_EQ(model->curRewardId, 4);
    EXPECT_FALSE(ui->GetGameWindow<vell::ui::UIWindowBase>(vell::ui::ViewType::MergeGetNewCompose));

    model->GetUnlockBlockRewardReq(4);
    moraline::GetUnlockBlockRewardResp done;
    done.set_ret(0);
    auto* reward = done.mutable_reward()->add_reward();
    reward->set_itemid(1);
    reward->set_value("400");
    deliver(ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD, done);
    frames(30);
    EXPECT_EQ(model->curRewardId, 0);
    EXPECT_TRUE(ui->GetGameWindow<vell::ui::UIWindowBase>(vell::ui::ViewType::MergeGetNewCompose));
    model->dispose();
}

}  // namespace
