/*
 * Drives the brick game's model through server answers and direct state changes, then checks the
 * board, the preview line, the queue of coming lines, scores and logged errors. A test usually
 * loads a model with a delivered game answer, sends a request such as a move or a prop, delivers
 * the reply and reads the model's public fields. Some tests step the turn by hand, where a
 * clearing pass lists bricks, ClearData takes them off and a later call raises the next line.
 * Fixture counters and the error list are shared by the models in one test, so loops clear the
 * errors before each case. Tests dispose of their model at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "core/Language.h"
#include "core/StringUtils.h"
#include "game/items/GetRewardView.h"
#include "tests/game/minigames/BrickFixture.h"
#include "tests/game/tasks/GuideFixture.h"

namespace {

using GameStatus = TurSquareGameViewCxtData::SquareGameStatus;
using RoundStatus = TurSquareGameViewCxtData::SquareRoundStatus;

class BrickStateTest : public bricktest::BrickFixture {
  protected:
    // A model with the game loaded; counts its batch updates and redraws.
    std::shared_ptr<TurSquareGameViewCxtData> loaded(const moraline::GetBrickGameInfoResp& info) {
        // No request is sent here: constructing the model already asks for the game, and the
        // delivered message answers that. Both callbacks are set before the delivery so that the
        // first redraw is counted too. They capture the fixture, which outlives the model held by
        // the test body.
        auto model = std::make_shared<TurSquareGameViewCxtData>();
        model->onBatchUpdate = [this] { ++batches; };
        model->onDisplayUI = [this] { ++redraws; };
        deliver(ProtoColID::S_GET_BRICK_GAME, info);
        return model;
    }
    // A prop answer to the model's own request.
    void useProp(TurSquareGameViewCxtData& model, const moraline::UseBrickPropItemResp& answer) {
        model.UseBrickPropItemReq(answer.itemid());
        deliver(ProtoColID::S_USE_BRICK_GAME_ITEM, answer);
    }
    // Asks for brick 1 to go to the very column the answer names, so request and answer agree. A
    // test that moves another brick, or wants the two columns to differ, has to send its own
    // request.
    void move(TurSquareGameViewCxtData& model, const moraline::BrickMoveToResp& answer) {
        model.BrickMoveToReq(1, answer.brickx());
        deliver(ProtoColID::S_MOVE_BRICK, answer);
    }
    int batches = 0;
    int redraws = 0;
};

// A brick is written as id, line, column, width and the digit that boardText prints. Lines count
// up from 0 at the bottom and a line has eight columns.
TEST_F(BrickStateTest, AGameInProgressArrivesWithBoardPreviewAndQueue) {
    auto model = loaded(game({{1, 0, 0, 4, 0}, {2, 1, 2, 2, 3}}, {{{5, 0, 0, 2, 1}}, {{6, 0, 3, 1, 4}}}));
    EXPECT_TRUE(sentAny(ProtoColID::S_GET_BRICK_GAME));
    EXPECT_EQ(model->gameStatus, GameStatus::Control);
    EXPECT_EQ(model->roundStatus, RoundStatus::Create);
    EXPECT_EQ(boardText(*model), "..33..../0000....");
    ASSERT_EQ(model->prevSquareData.size(), 1u);
    EXPECT_EQ(model->prevSquareData[0]->id, 5);
    // A pop line starts one line lower and slides up.
    EXPECT_FLOAT_EQ(model->prevSquareData[0]->curPos.y, 694 + 77);
    ASSERT_EQ(model->newUpLineList.size(), 1u);
    EXPECT_EQ(model->newUpLineList[0][0]->id, 6);
    EXPECT_EQ(model->squareList[1]->targetPos.x, 154);
    EXPECT_EQ(model->squareList[1]->targetPos.y, 694 - 77);
    EXPECT_EQ(model->power, 5);
    EXPECT_EQ(model->historyScore, 200);
    EXPECT_EQ(model->propItemList.size(), 5u);
    model->dispose();
}

TEST_F(BrickStateTest, AScoreRankOrStrengthThatIsNoCountIsRefusedAndTheLastKept) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Pairs a message setter with the model field that shows its value, so one loop body covers
    // the four counts.
    struct Field {
        const char* name;
        void (moraline::BrickGameData::*set)(std::int32_t);
        std::int32_t TurSquareGameViewCxtData::*shown;
    };
    for (const Field& f :
         {Field{"score", &moraline::BrickGameData::set_score, &TurSquareGameViewCxtData::serverScore},
          Field{"historyHightScore", &moraline::BrickGameData::set_historyhightscore,
                &TurSquareGameViewCxtData::historyScore},
          Field{"rank", &moraline::BrickGameData::set_rank, &TurSquareGameViewCxtData::rank},
          Field{"power", &moraline::BrickGameData::set_power, &TurSquareGameViewCxtData::power}}) {
        auto model = loaded(game({{1, 0, 0, 4, 0}}, {}));
        // The order matters because one model takes all four values. The 0 is accepted and
        // replaces the loaded value, -1 is refused and leaves 0, the maximum is accepted, and the
        // minimum is refused and leaves the maximum.
        for (const auto& [value, kept] : {std::pair{0, 0}, std::pair{-1, 0}, std::pair{kMax, kMax},
                                          std::pair{std::numeric_limits<std::int32_t>::min(), kMax}}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(value));
            auto info = game({{1, 0, 0, 4, 0}}, {});
            (info.mutable_gamedata()->*f.set)(value);
            errors.clear();
            model->GetBrickGameInfoResp(info);
            EXPECT_EQ((*model).*f.shown, kept);
            // Checks both directions: a negative value must be logged under its field name, and 0
            // or the maximum must not be.
            EXPECT_EQ(loggedError("BrickGameData." + std::string(f.name) + " " + std::to_string(value) +
                                  " is outside"),
                      value < 0)
                << ::testing::PrintToString(errors);
        }
        model->dispose();
    }
}

TEST_F(BrickStateTest, TheGameOverPopUpShowsANegativeScoreOrASharePastAPercentAsNone) {
    auto model = loaded(game({{1, 0, 0, 4, 0}}, {}));
    const std::string text = vell::core::Language::getText("brick_txt_jftpts");
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Both ends of the percentage range, 0 and 100, are shown as they are, while -1 and 101 fall
    // just outside and are shown as 0. The two values are judged separately: a refused score still
    // leaves 40 for the share.
    const struct {
        std::int32_t score, overNum;
        const char *score_shown, *over_shown;
        const char* refusal;  // empty: none
    } cases[] = {
        {120, 40, "120", "40", ""},
        {120, 0, "120", "0", ""},
        {120, 100, "120", "100", ""},
        {-1, 40, "0", "40", "SyncBreakMsg.score -1 is outside"},
        {kMin, 40, "0", "40", "SyncBreakMsg.score -2147483648 is outside"},
        {120, -1, "120", "0", "SyncBreakMsg.overNum -1 is outside 0..100; refused"},
        {120, kMin, "120", "0", "SyncBreakMsg.overNum -2147483648 is outside"},
        {120, 101, "120", "0", "SyncBreakMsg.overNum 101 is outside"},
        {120, std::numeric_limits<std::int32_t>::max(), "120", "0",
         "SyncBreakMsg.overNum 2147483647 is outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " " + std::to_string(c.overNum));
        moraline::SyncBreakMsg push;
        push.set_score(c.score);
        push.set_overnum(c.overNum);
        push.set_historyscore(200);
        // Touching the submessage marks the reward as present although it stays empty.
        push.mutable_reward();
        errors.clear();
        model->SyncBreakMsg(push);
        auto* reward = ui->GetGameWindow<GetRewardView>(vell::ui::ViewType::GetReward);
        ASSERT_TRUE(reward && reward->contextData);
        const auto& shownModel = *reward->contextData;
        using vell::core::StringUtils;
        EXPECT_EQ(shownModel.msg, StringUtils::replaceAll(StringUtils::replaceAll(text, "{0}", c.score_shown),
                                                          "{1}", c.over_shown));
        // An empty refusal text marks a case that must log nothing at all.
        if (*c.refusal) {
            EXPECT_TRUE(loggedError(c.refusal)) << ::testing::PrintToString(errors);
        } else {
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        }
        // Closes this case's window, so that the lookup in the next case cannot find the old one
        // and its message.
        ui->DestroyWindow({vell::ui::ViewType::GetReward});
    }
    model->dispose();
}

TEST_F(BrickStateTest, ABrickOnLineNineWaitsForTheGameOverWithoutARedraw) {
    auto model = std::make_shared<TurSquareGameViewCxtData>();
    model->onDisplayUI = [this] { ++redraws; };
    deliver(ProtoColID::S_GET_BRICK_GAME, game({{1, 9, 0, 2, 0}, {2, 8, 0, 2, 0}}, {{{5, 0, 0, 2, 1}}}));
    EXPECT_EQ(model->gameStatus, GameStatus::GameWaiteFor);
    EXPECT_EQ(redraws, 1);  // the game data's, none after the test
    model->dispose();
}

TEST_F(BrickStateTest, AFreshGameRaisesTheOpeningLinesOneByOne) {
    // With an empty board the first line of the list goes straight onto it, the second becomes the
    // preview and only the third stays queued.
    auto model = loaded(game({}, {{{1, 0, 0, 4, 0}}, {{2, 0, 0, 2, 1}}, {{3, 0, 5, 1, 2}}}, 0));
    // P0 joined the board, P1 is the preview, P2 waits.
    EXPECT_EQ(boardText(*model), "0000....");
    EXPECT_EQ(model->prevSquareData[0]->id, 2);
    EXPECT_EQ(model->newUpLineList.size(), 1u);
    EXPECT_EQ(model->gameStatus, GameStatus::Playing);
    EXPECT_EQ(model->roundStatus, RoundStatus::Create);
    // The pass finds nothing; one queued line: the turn ends and the next round pushes it.
    model->setGameStatus(RoundStatus::CheckClear);
    EXPECT_FALSE(model->checkHasUpNewLine());
    EXPECT_EQ(model->gameStatus, GameStatus::EndRound);
    model->nextRound();
    EXPECT_EQ(boardText(*model), "0000..../11......");  // the board rose, the new line is at the bottom
    EXPECT_EQ(model->prevSquareData[0]->id, 3);
    model->checkMove();
    EXPECT_EQ(boardText(*model), "0000..../11......");
    model->nextRound();  // the queue is empty: control returns
    EXPECT_EQ(model->gameStatus, GameStatus::Control);
    EXPECT_EQ(model->roundStatus, RoundStatus::Control);
    model->dispose();
}

TEST_F(BrickStateTest, AnAcceptedMoveSnapsFallsAndStartsTheTurn) {
    auto model = loaded(game({{1, 0, 0, 4, 0}, {2, 0, 4, 2, 1}, {3, 1, 4, 2, 2}}, {{{9, 0, 0, 1, 1}}}));
    // A leftover combo, so that the reset to 0 on an accepted move can be seen.
    model->comboxNum = 4;
    model->BrickMoveToReq(3, 6);
    const auto req = lastSent<moraline::BrickMoveToReq>(ProtoColID::S_MOVE_BRICK);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->id(), 3);
    EXPECT_EQ(req->gridx(), 6);
    std::vector<GameStatus> seen;
    // Replaces the counter set by loaded() and records the status at each batch update instead.
    // Both updates happen during the delivery, so the list is complete when it is compared.
    model->onBatchUpdate = [&] { seen.push_back(model->gameStatus); };
    deliver(ProtoColID::S_MOVE_BRICK, moveResp(0, 6, {{{10, 0, 0, 3, 3}}, {{11, 0, 1, 1, 4}}}));
    // A snap, then gravity: the moved bar lands on line 0 and the line is full.
    EXPECT_EQ(seen, (std::vector<GameStatus>{GameStatus::Moving, GameStatus::Control}));
    EXPECT_EQ(boardText(*model), "00001122");
    EXPECT_EQ(model->roundStatus, RoundStatus::CheckMove);
    EXPECT_EQ(model->gameStatus, GameStatus::Playing);
    EXPECT_EQ(model->comboxNum, 0);
    // The lines in the answer replace the old ones: brick 9 was the preview before the move.
    EXPECT_EQ(model->prevSquareData[0]->id, 10);
    model->setGameStatus(RoundStatus::CheckClear);
    // The widths 4 + 2 + 2 fill all eight columns, so all three bricks are listed. They remain in
    // squareList until ClearData, which leaves it empty.
    EXPECT_EQ(model->curenetClearList.size(), 3u);
    EXPECT_EQ(model->addScore, 10);
    model->ClearData();
    EXPECT_TRUE(model->squareList.empty());
    model->dispose();
}

TEST_F(BrickStateTest, AnEmptyPopLineListLeavesTheQueue) {
    auto model = loaded(game({{1, 0, 0, 1, 0}}, {{{5, 0, 2, 1, 1}}, {{6, 0, 3, 1, 2}}}));
    // The move is accepted but brings no lines, so the preview and the queued line from loading
    // must both survive.
    move(*model, moveResp(0, 1, {}));
    EXPECT_EQ(model->prevSquareData[0]->id, 5);
    EXPECT_EQ(model->newUpLineList.size(), 1u);
    model->dispose();
}

TEST_F(BrickStateTest, RefusedMovesKeepTheTurnAndOnly474And475TakeTheServersBoard) {
    auto model = loaded(game({{1, 0, 0, 2, 0}}, {{{5, 0, 2, 1, 1}}}));
    // The refusal with code 3 carries a board as well, which must be ignored. The same board is
    // taken from the answer with code 474 below.
    move(*model, moveResp(3, 4, {}, {{7, 0, 6, 2, 4}}));
    EXPECT_EQ(boardText(*model), "00......");
    EXPECT_EQ(model->gameStatus, GameStatus::Control);
    move(*model, moveResp(474, 0, {}, {{7, 0, 6, 2, 4}}));
    EXPECT_EQ(boardText(*model), "......44");
    EXPECT_EQ(model->roundStatus, RoundStatus::Control);
    model->dispose();
}

TEST_F(BrickStateTest, AComboPastTheCreditsTableScoresTheLastRowAndLogs) {
    auto model = loaded(game({}, {{{5, 0, 2, 1, 1}}}));
    EXPECT_EQ(model->getScore(2), 40);
    // Must come before the lookup for combo 5, which adds the very error whose absence is checked
    // here.
    EXPECT_FALSE(loggedError("TC_BRICK_CREDITS"));
    EXPECT_EQ(model->getScore(5), 90);
    EXPECT_TRUE(loggedError("combo 5 has no row in TC_BRICK_CREDITS"));
    model->dispose();
}

TEST_F(BrickStateTest, PropsRemoveTheirBricksOnlyWhenThePlayerHasControl) {
    auto model = loaded(
        game({{1, 0, 0, 2, 3}, {2, 0, 2, 2, 1}, {3, 1, 0, 1, 3}, {4, 2, 0, 1, 2}}, {{{5, 0, 7, 1, 1}}}));
    useProp(*model, propResp(6071, 3));
    EXPECT_EQ(model->gameStatus, GameStatus::UseProping);
    EXPECT_EQ(model->propType, TurSquareGameViewCxtData::GamePropType::ClearColor);
    EXPECT_EQ(model->curenetClearList.size(), 2u);
    // A second prop while the first plays does nothing.
    useProp(*model, propResp(6070, 1));
    EXPECT_EQ(model->propType, TurSquareGameViewCxtData::GamePropType::ClearColor);
    // Sets the status by hand instead of playing the removal to its end. A prop is accepted in
    // this status as well as in Control.
    model->gameStatus = GameStatus::GameWaiteFor;
    useProp(*model, propResp(6070, 2));
    ASSERT_EQ(model->curenetClearList.size(), 2u);  // lines 2 and 1
    EXPECT_EQ(model->curenetClearList[0]->id, 4);
    model->gameStatus = GameStatus::Control;
    useProp(*model, propResp(6069, 1));
    ASSERT_TRUE(model->targetSquare);
    EXPECT_EQ(model->targetSquare->id, 1);
    // The list is rebuilt for each accepted prop. Adding to the two bricks of the previous one
    // would give five.
    EXPECT_EQ(model->curenetClearList.size(), 3u);  // 2 beside it, 3 above, then itself
    // A refused prop changes nothing.
    model->gameStatus = GameStatus::Control;
    // Brick 2 has digit 1, so an accepted answer would have found something to remove and left
    // Control.
    useProp(*model, propResp(6071, 1, 5));
    EXPECT_EQ(model->gameStatus, GameStatus::Control);
    model->dispose();
}

TEST_F(BrickStateTest, ALightningForAnUnknownBrickFetchesTheBoardAndReturnsControl) {
    auto model = loaded(game({{1, 0, 0, 2, 3}}, {{{5, 0, 7, 1, 1}}}));
    // Loading has already sent this request, so the test compares against a count taken
    // beforehand.
    const auto asked = sentCount(ProtoColID::S_GET_BRICK_GAME);
    useProp(*model, propResp(6069, 99));
    EXPECT_TRUE(loggedError("使用闪电道具错误，打不到指定的物品"));
    EXPECT_EQ(model->gameStatus, GameStatus::Control);
    EXPECT_EQ(model->roundStatus, RoundStatus::Control);
    EXPECT_EQ(sentCount(ProtoColID::S_GET_BRICK_GAME), asked + 1);
    EXPECT_TRUE(model->curenetClearList.empty());
    model->dispose();
}

TEST_F(BrickStateTest, ARefusedRestartLeavesTheBoardAndAnAcceptedOneStartsAgain) {
    auto model = loaded(game({{1, 0, 0, 2, 3}}, {{{5, 0, 7, 1, 1}}}));
    moraline::NewBrickGameResp refused;
    refused.set_ret(2);
    *refused.mutable_game() = game({}, {{{8, 0, 0, 1, 1}}, {{9, 0, 1, 1, 2}}}, 0);
    model->playAgain();
    deliver(ProtoColID::S_NEW_BRICK_GAME, refused);
    EXPECT_EQ(boardText(*model), "33......");
    // Differs from the refusal in nothing but the code. Brick 8, from the first line, then goes
    // onto the emptied board, giving "1.......".
    moraline::NewBrickGameResp accepted = refused;
    accepted.set_ret(0);
    model->playAgain();
    deliver(ProtoColID::S_NEW_BRICK_GAME, accepted);
    EXPECT_EQ(boardText(*model), "1.......");
    model->dispose();
}

TEST_F(BrickStateTest, EveryPassThatRemovesBricksMovesAPlayingGuideOn) {
    // Waits: only the game moves them on.
    guidetest::putSteps({{70, 4, 71, -1, -1}, {71, 4, 72, 70, -1}, {72, 4, -1, 71, -1}});
    vellGameData::TC_SYSTEM_UNLOCK_ARRAY unlocks;
    auto* unlock = unlocks.add_items();
    unlock->set_id(100);
    unlock->set_guide_id(70);
    vell::test::putTable(unlocks);
    engine().createObject("config").addComponent<vell::core::GameConfig>().playGuide = true;
    ASSERT_TRUE(GuideDataMgr::getInstance()->checkPlaySystemGuide(vell::ui::GameSystem(100)));
    frames(5);
    auto* guide = ui->GetGameWindow<SysGuidePlayerView>(vell::ui::ViewType::SysGuide);
    ASSERT_NE(guide, nullptr);
    // Reads the current step afresh at each call, since the guide moves on while the test runs.
    const auto step = [&] { return guide->contextData->currentData->id; };
    ASSERT_EQ(step(), 70);

    // Line 0 is full; the preview line that rises next is full too.
    auto model = loaded(
        game({{1, 0, 0, 4, 0}, {2, 0, 4, 4, 1}}, {{{3, 0, 0, 4, 2}, {4, 0, 4, 4, 3}}, {{5, 0, 0, 1, 1}}}));
    model->setGameStatus(RoundStatus::CheckClear);
    EXPECT_EQ(model->comboxNum, 1);
    EXPECT_EQ(step(), 71);
    model->ClearData();
    model->setGameStatus(RoundStatus::CheckClear);
    EXPECT_EQ(step(), 71) << "a pass that removes nothing leaves the guide";
    // Raises the full preview line, bricks 3 and 4, onto the board. The combo then goes from 1 to
    // 2, so the empty pass in between did not reset it.
    model->upLine();
    model->setGameStatus(RoundStatus::CheckClear);
    EXPECT_EQ(model->comboxNum, 2);
    EXPECT_EQ(step(), 72) << "the second pass of the turn moves it on again";
    model->dispose();
}

TEST_F(BrickStateTest, BricksThatDoNotFitAreSkippedAndLogged) {
    auto model = loaded(
        game({{1, 0, 6, 3, 0}, {2, 0, 0, 2, 1}, {3, -1, 0, 1, 1}, {4, 0, 4, 0, 1}}, {{{5, 0, 7, 1, 1}}}));
    EXPECT_EQ(boardText(*model), "11......");
    EXPECT_TRUE(loggedError("brick 1 at (6, 0) width 3"));
    model->dispose();
}

TEST_F(BrickStateTest, AMoveAnswerThatPutsTheMovedBrickOffTheBoardIsRefusedAndTheBrickStays) {
    // A brick two cells wide may start in columns 0 to 6.
    for (const std::int32_t column :
         {std::numeric_limits<std::int32_t>::max(), 7, -1, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(column);
        auto model = loaded(game({{1, 0, 0, 2, 0}}, {{{5, 0, 2, 1, 1}}}));
        errors.clear();
        // The requested column 3 is valid, so the refusal can come only from the column in the
        // answer. For width 2 the last start is 8 - 2 = 6, and 7 is the first column past it.
        model->BrickMoveToReq(1, 3);
        deliver(ProtoColID::S_MOVE_BRICK, moveResp(0, column, {}));
        EXPECT_EQ(boardText(*model), "00......");
        EXPECT_TRUE(loggedError("brick move column " + std::to_string(column) + " is outside 0..6; refused"));
        model->dispose();
    }
}

}  // namespace
