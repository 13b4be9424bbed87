#pragma once
// The merge game's view-model and the only holder of its state: the board, score, best score,
// rank, strength with its recovery, the chosen hero, the piece levels reached and claimed, the props
// and the activity's end. It slides its own board at once so that the screen can animate a swipe,
// sends only the direction, and takes the server's cells from every reply.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "game/minigames/GamePropCxtData.h"
#include "game/minigames/merge/MergeBoard.h"
#include "model/HeroData.h"
#include "net/messages/minigames.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class GameMainMergeCxtData : public vell::ui::BaseWindowContextData {
  public:
    using Location = merge::Location;
    using MoveData = merge::MoveData;
    using MoveDirection = merge::MoveDirection;

    // A server cell as the client names it: girdX the row, girdY the column, type the level.
    struct BrickCxtData {
        std::int32_t girdX = 0;
        std::int32_t girdY = 0;
        std::int32_t type = 0;
    };
    struct PieceCxtData {
        std::int32_t type = 0;    // 1 once the level is reached
        std::int32_t status = 0;  // 1 while its unlock reward waits to be claimed
        std::string icon;
        std::int32_t id = 0;
    };
    // The props, also their item ids.
    enum class PropType : std::int32_t { ClearOne = 6072, ChangePos = 6073, ItemLvUp = 6074 };

    GameMainMergeCxtData();

    merge::Board map{};
    merge::Board originalMap{};
    merge::Line mergeArray{};
    merge::Line removeZeroTempArray{};
    std::vector<Location> emptyLocationList;
    std::int32_t serverScore = 0;
    std::int32_t historyScore = 0;
    std::int32_t power = 0;
    std::int32_t addPowerCell = 0;
    std::int32_t rank = 0;
    std::int32_t offsetScore = 0;
    std::int32_t curHeroId = 0;
    std::shared_ptr<const HeroData> curHeroData;
    std::vector<BrickCxtData> brickList;
    vell::core::TimeCounter::Ptr leftTimer;
    vell::core::TimeCounter::Ptr powerTimer;
    std::vector<PieceCxtData> pieceCxts;
    std::optional<std::vector<GamePropCxtData>> propItemList;
    std::vector<Location> mergeList;
    std::vector<MoveData> moveDataList;
    std::string MaxUpLv;
    std::string txt_qmd;
    std::string txt_xy;
    std::string bgImage;
    std::string redPoint;
    std::vector<std::int32_t> LevelList;
    std::int32_t addScore = 0;
    bool IsChange = false;
    std::optional<BrickCxtData> newBrickData;
    bool isSuccessed = false;
    bool isfaill = false;
    std::int32_t curRewardId = 0;

    void initData() override;
    void dispose() override;

    // The top level: the last piece level of the table, 0 without one.
    std::int32_t topLevel() const;
    void Move(MoveDirection direction);
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();
    void GetMergeGameReq();
    void moveReq(std::int32_t type);
    bool IsOver() const;
    void CalculateEmptyLocation();
    std::int32_t AddMergeScore(std::int32_t num);
    void UseMergeGameItemReq(std::int32_t itemId, const std::vector<moraline::MergeGameBrick>& brickList);
    void playAgain();
    void onGameSureGameContinue(std::function<void()> callback);
    void GetUnlockBlockRewardReq(std::int32_t itemId);
    static std::string GetItemDesc(std::int32_t itemId);
    // The picture of a level; level 0 is the empty cell's.
    static std::string pieceIcon(std::int32_t level);
    // A board cell as the server names it.
    static moraline::MergeGameBrick toServerBrick(std::int32_t row, std::int32_t column, std::int32_t level);

    void GetMergeGameResp(const moraline::GetMergeGameResp& info);
    void MoveResp(const moraline::MoveResp& info);
    void UseMergeGameItemResp(const moraline::UseMergeGameItemResp& info);
    void NewMergeGameResp(const moraline::NewMergeGameResp& info);
    void GetUnlockBlockRewardResp(const moraline::GetUnlockBlockRewardResp& info);
    void SyncMergeGameData(const moraline::SyncMergeGameData& info);
    void BuyMergeGamePowerResp(const moraline::BuyMergeGamePowerResp& info);
    void SyncBreakMsg(const moraline::SyncBreakMsg& info);

    void parseGameData(const moraline::MergeGameData& data);
    void parseUnblockId(const google::protobuf::RepeatedField<std::int32_t>& ids);
    void parseRewardBlockId(const google::protobuf::RepeatedField<std::int32_t>& ids);
    // The server's cells as client records; a cell off the board is skipped and logged.
    static std::vector<BrickCxtData> parseBrickInfo(
        const google::protobuf::RepeatedPtrField<moraline::MergeGameBrick>& bricks);
    static std::optional<BrickCxtData> parseBrickData(const moraline::MergeGameBrick& brick);
    void parsePropItemData(const google::protobuf::RepeatedPtrField<moraline::MergeGamePropBuyInfo>& info);
    // The whole board from the listed cells; the others become empty.
    void UpdataMap(const std::vector<BrickCxtData>& bricks);

    const vell::core::MethodTable& eventMethods() const override;

  private:
    void GetPieceTypeList();
    void InitPiecesList();
    void applyGame(const moraline::GetMergeGameResp& info);
    void slideTo(MoveDirection direction, const char* name);
    void registerEvents(bool on);
};
