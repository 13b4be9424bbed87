#pragma once
// The brick game's view-model and the only holder of its state: the board, the preview line and the
// queue of lines the server sent, score, best score, rank, strength with its recovery, the props and
// the activity's end. It drives a turn through two statuses that its screen answers: the accepted
// move, gravity, full-line passes with combo scores, the pushed lines and the props' removals.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeCounter.h"
#include "game/minigames/GamePropCxtData.h"
#include "game/minigames/brick/BrickBoard.h"
#include "net/messages/minigames.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class TurSquareGameViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    using SquareCxtData = brick::SquareCxtData;
    using SquareItemCxtData = brick::SquareItemCxtData;
    using Square = brick::Square;
    using Squares = brick::Squares;

    enum class SquareType : std::int32_t { Zero = 0, One = 1, Two = 2, Three = 3, Four = 4 };
    enum class SquareStyless : std::int32_t {
        Red = 0,
        Yellow = 1,
        Green = 2,
        Blue = 3,
        Purple = 4,
        Bouns = 5
    };
    enum class SquareGameStatus : std::int32_t {
        Playing = 0,
        UseProping = 1,
        Control = 2,
        EndRound = 3,
        GameOver = 4,
        GameWaiteFor = 5,
        Moving = 6
    };
    enum class SquareRoundStatus : std::int32_t {
        Create = 0,
        Control = 1,
        CheckMove = 2,
        Moving = 3,
        CheckClear = 4,
        Clearing = 5
    };
    enum class GamePropType : std::int32_t { Flashing = 6069, ReLife = 6070, ClearColor = 6071 };
    enum class EffectType : std::int32_t { Normal = 0, Flashing = 1 };

    static constexpr std::int32_t kPetId = 220003;
    static constexpr std::int32_t kStrengthItem = 6068;

    TurSquareGameViewCxtData();

    Squares squareList;
    Squares curenetClearList;
    std::int32_t maxLineNum = brick::kMaxLine;
    std::int32_t horizontalGridNums = brick::kColumns;
    std::int32_t score = 0;
    std::int32_t addScore = 0;
    std::int32_t serverScore = 0;
    std::int32_t rank = 0;
    std::int32_t offsetScore = 0;
    std::int32_t addPowerCell = 0;
    std::int32_t power = 0;
    vell::core::TimeCounter::Ptr powerTimer;
    vell::core::TimeCounter::Ptr leftTimer;
    std::int32_t historyScore = 0;
    std::int32_t comboxNum = 0;
    Squares prevSquareData;
    std::vector<Squares> newUpLineList;
    std::int32_t cellWidth = brick::kCell;
    std::int32_t cellHeight = brick::kCell;
    SquareGameStatus gameStatus = SquareGameStatus::Playing;
    SquareRoundStatus roundStatus = SquareRoundStatus::Create;
    GamePropType propType = GamePropType::Flashing;
    std::vector<GamePropCxtData> propItemList;
    std::string bgImage;
    std::string petImage;
    std::string colorImage;
    std::string redPoint;
    std::int32_t lastSquareId = 0;
    Square targetSquare;

    void initData() override;
    void dispose() override;

    void GetBrickGameInfoReq();
    void BrickMoveToReq(std::int32_t id, std::int32_t pos);
    void UseBrickPropItemReq(std::int32_t itemId);
    void playAgain();

    void setGameStatus(SquareRoundStatus status);
    void nextRound();
    bool checkHasUpNewLine();
    void upLine();
    void checkMove();
    void ClearData();
    void setGameOver();
    std::pair<float, float> getMoveRange(SquareCxtData& brick);
    void onGameSureGameContinue(std::function<void()> callback);

    Square getSquare(std::int32_t line, std::int32_t column) const;
    Squares getLineSquare(std::int32_t line) const;
    bool hasFullLine(std::int32_t line) const;
    std::int32_t lastLineIndex() const;
    // Credits of the n-th full line of a combo; past the table the last row, logged.
    std::int32_t getScore(std::int32_t n) const;

    void GetBrickGameInfoResp(const moraline::GetBrickGameInfoResp& info);
    void BrickMoveToResp(const moraline::BrickMoveToResp& info);
    void UseBrickPropItemResp(const moraline::UseBrickPropItemResp& info);
    void NewBrickGameResp(const moraline::NewBrickGameResp& info);
    void SyncGameData(const moraline::SyncGameData& info);
    void BuyBrickPowerResp(const moraline::BuyBrickPowerResp& info);
    void SyncBreakMsg(const moraline::SyncBreakMsg& info);

    void pareNewPopLine(const google::protobuf::RepeatedPtrField<moraline::BrickGamePopLine>& popline);
    void parseGameData(const moraline::BrickGameData& data);
    // A brick of the server; one that does not fit the board is none, logged.
    static Square parseBrickInfo(const moraline::BrickInfo& data, bool needMove);
    Squares parseBricks(const google::protobuf::RepeatedPtrField<moraline::BrickInfo>& list,
                        bool needMove) const;
    void parsePropItemData(const google::protobuf::RepeatedPtrField<moraline::PropBuyInfo>& info);
    void checkClearSquare();
    void checkGameOver();
    void removeTheSameColor(std::int32_t color);
    void reLife(std::int32_t lines);
    // False when no brick has the id: the board is fetched again and control returns to the player.
    bool flashingProp(std::int32_t id);

    const vell::core::MethodTable& eventMethods() const override;

  private:
    bool startProp(GamePropType type);
    void registerEvents(bool on);
};
