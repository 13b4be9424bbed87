/*
 * Plays a sliding merge board on the client and keeps it in step with the server. A move slides
 * the board at once and is sent only if a cell changed; the reply then either fills in the
 * server's cells or puts back the copy taken before the slide. Replies that carry a whole board
 * replace it, while pushed game data touches only scores, rank, strength, hero and unlocked
 * pieces. The server numbers rows from the opposite end, so cells are flipped on the way in and
 * out. The list of empty cells must be rebuilt after each board change, because the game-over test
 * reads it.
 */
#include "game/minigames/merge/GameMainMergeCxtData.h"

#include <cstdint>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/ListText.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PIECE_TYPE.pb.h"
#include "core/DebugTool.h"
#include "core/GameConfig.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/HeroDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using vell::core::Language;

namespace {

// Each name is passed on as both the event and the method, so it has to match an entry in the
// table of eventMethods. The other replies in that table are not registered here.
constexpr const char* kEvents[] = {"SyncMergeGameData", "BuyMergeGamePowerResp", "SyncBreakMsg"};

// Null when the table has no row for the level, so callers test the result: parseBrickData refuses
// such a cell and AddMergeScore gives it no points.
const vellGameData::TC_PIECE_TYPE* pieceRow(std::int32_t level) {
    return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_PIECE_TYPE>(level);
}

}  // namespace

const vell::core::MethodTable& GameMainMergeCxtData::eventMethods() const {
    using vell::core::method;
    // Built once on the first call and shared by all instances, which works because it holds
    // member pointers and no object state.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetMergeGameResp", &GameMainMergeCxtData::GetMergeGameResp),
                        method("MoveResp", &GameMainMergeCxtData::MoveResp),
                        method("UseMergeGameItemResp", &GameMainMergeCxtData::UseMergeGameItemResp),
                        method("NewMergeGameResp", &GameMainMergeCxtData::NewMergeGameResp),
                        method("GetUnlockBlockRewardResp", &GameMainMergeCxtData::GetUnlockBlockRewardResp),
                        method("SyncMergeGameData", &GameMainMergeCxtData::SyncMergeGameData),
                        method("BuyMergeGamePowerResp", &GameMainMergeCxtData::BuyMergeGamePowerResp),
                        method("SyncBreakMsg", &GameMainMergeCxtData::SyncBreakMsg)});
    return table;
}

// A virtual call made in a constructor runs this class's initData, never an override further down.
// Event registration and the first request therefore already happen during construction.
GameMainMergeCxtData::GameMainMergeCxtData() : addPowerCell(MiniGameConfig::MergeGame_Strength_RecoverNum()) {
    initData();
}

void GameMainMergeCxtData::initData() {
    SCRIPT_HOOK(GameMainMergeCxtData, initData);
    map = {};
    originalMap = {};
    mergeArray = {};
    removeZeroTempArray = {};
    emptyLocationList.clear();
    emptyLocationList.reserve(16);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg,
                                                   "activity_background_img_20");
    // Without a row for the item, MaxUpLv keeps the value it had.
    if (const auto* item = BagDataMgr::getConfig(static_cast<std::int32_t>(PropType::ItemLvUp)))
        MaxUpLv = item->open_get();
    txt_qmd = Language::getText("piece_txt_qmd");
    txt_xy = Language::getText("brick_txt_xy");
    // The order matters: the pieces are built from LevelList, and the reply to the request marks
    // unlocked pieces in pieceCxts, so both lists must exist before it is handled.
    GetPieceTypeList();
    InitPiecesList();
    GetMergeGameReq();
    redPoint = "MergeActive";
    registerEvents(true);
}

void GameMainMergeCxtData::GetMergeGameReq() {
    SCRIPT_HOOK(GameMainMergeCxtData, GetMergeGameReq);
    moraline::GetMergeGameReq req;
    sendMsg(ProtoColID::S_GET_MERGE_GAME, playerID(), &req, true);
}

void GameMainMergeCxtData::registerEvents(bool on) {
    SCRIPT_HOOK(GameMainMergeCxtData, registerEvents, on);
    // One loop serves both directions, so whatever initData registers is exactly what dispose
    // removes.
    for (const char* name : kEvents) {
        if (on)
            vell::core::Event::registerIn(name, *this, name);
        else
            vell::core::Event::deregisterIn(name, *this, name);
    }
}

void GameMainMergeCxtData::dispose() {
    SCRIPT_HOOK(GameMainMergeCxtData, dispose);
    // The timer is stopped before the pointer is dropped, since another holder of the shared
    // pointer could otherwise keep it running.
    if (leftTimer) leftTimer->dispose();
    leftTimer.reset();
    if (powerTimer) powerTimer->dispose();
    powerTimer.reset();
    emptyLocationList.clear();
    brickList.clear();
    pieceCxts.clear();
    propItemList.reset();
    mergeList.clear();
    moveDataList.clear();
    LevelList.clear();
    newBrickData.reset();
    curHeroData.reset();
    // Pushed events must stop reaching this object before the base class is torn down, so this
    // comes ahead of the base dispose.
    registerEvents(false);
    BaseWindowContextData::dispose();
}

// Keeps the ids in the order of the table rows. topLevel takes the last one, so the rows have to
// be in ascending order for it to be the highest level.
void GameMainMergeCxtData::GetPieceTypeList() {
    SCRIPT_HOOK(GameMainMergeCxtData, GetPieceTypeList);
    LevelList.clear();
    const auto* rows = vell::content::ProtoDatabase::getInstance().GetData<vellGameData::TC_PIECE_TYPE>();
    if (!rows || rows->empty()) {
        DebugTool::LogError("GameMainMergeCxtData: no piece levels in TC_PIECE_TYPE");
        // The list stays empty, which leaves no pieces to show and makes topLevel return 0.
        return;
    }
    for (const auto& row : *rows) LevelList.push_back(row.id());
}

void GameMainMergeCxtData::InitPiecesList() {
    SCRIPT_HOOK(GameMainMergeCxtData, InitPiecesList);
    pieceCxts.clear();
    // Only the first level starts with 1; the others hold 0 until the server's game data lists
    // them as unlocked.
    for (std::size_t i = 0; i < LevelList.size(); ++i)
        pieceCxts.push_back({i == 0 ? 1 : 0, 0, pieceIcon(LevelList[i]), LevelList[i]});
}

std::int32_t GameMainMergeCxtData::topLevel() const {
    SCRIPT_HOOK(GameMainMergeCxtData, topLevel);
    return LevelList.empty() ? 0 : LevelList.back();
}

std::string GameMainMergeCxtData::pieceIcon(std::int32_t level) {
    SCRIPT_HOOK_STATIC(GameMainMergeCxtData, pieceIcon, level);
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Merge, std::to_string(level));
}

// The inverse of parseBrickData: the board's row 0 is the server's last gridy. On a board of four
// rows, row 0 is sent as gridy 3 and row 3 as gridy 0, while columns are unchanged.
moraline::MergeGameBrick GameMainMergeCxtData::toServerBrick(std::int32_t row, std::int32_t column,
                                                             std::int32_t level) {
    SCRIPT_HOOK_STATIC(GameMainMergeCxtData, toServerBrick, row, column, level);
    moraline::MergeGameBrick brick;
    brick.set_gridx(column);
    brick.set_gridy(merge::kSize - 1 - row);
    brick.set_styleid(level);
    return brick;
}

void GameMainMergeCxtData::Move(MoveDirection direction) {
    SCRIPT_HOOK(GameMainMergeCxtData, Move, direction);
    IsChange = false;
    // This copy has two uses: the comparison below, and the rollback in MoveResp if the server
    // refuses. It must be taken before the slide and covers only the latest move.
    originalMap = map;
    switch (direction) {
        case MoveDirection::Up:
            MoveUp();
            break;
        case MoveDirection::Down:
            MoveDown();
            break;
        case MoveDirection::Left:
            MoveLeft();
            break;
        case MoveDirection::Right:
            MoveRight();
            break;
    }
    // A slide that shifts and merges nothing is not a turn, so no request goes out and IsChange
    // stays false.
    if (map == originalMap) return;
    IsChange = true;
    // The enum's number goes out as it is, so renumbering MoveDirection would change the message.
    moveReq(static_cast<std::int32_t>(direction));
}

// Does the work for all four directions. It changes the board in place and replaces the previous
// merge and move records with those of this slide.
void GameMainMergeCxtData::slideTo(MoveDirection direction, const char* name) {
    SCRIPT_HOOK(GameMainMergeCxtData, slideTo, direction, name);
    DebugTool::Log(name);
    mergeList.clear();
    moveDataList.clear();
    // The slide calls back with a level to get the score of a merge. As AddMergeScore overwrites
    // addScore on each call, that field holds the latest merge's score, not the sum.
    auto record =
        merge::slide(map, direction, topLevel(), [this](std::int32_t level) { return AddMergeScore(level); });
    mergeList = std::move(record.merges);
    moveDataList = std::move(record.moves);
}

// The four direction methods only slide. The copy for the rollback, the change test and the
// request come from Move, so calling one of these directly skips them.
void GameMainMergeCxtData::MoveUp() {
    SCRIPT_HOOK(GameMainMergeCxtData, MoveUp);
    slideTo(MoveDirection::Up, "MoveUp");
}

void GameMainMergeCxtData::MoveDown() {
    SCRIPT_HOOK(GameMainMergeCxtData, MoveDown);
    slideTo(MoveDirection::Down, "MoveDown");
}

void GameMainMergeCxtData::MoveLeft() {
    SCRIPT_HOOK(GameMainMergeCxtData, MoveLeft);
    slideTo(MoveDirection::Left, "MoveLeft");
}

void GameMainMergeCxtData::MoveRight() {
    SCRIPT_HOOK(GameMainMergeCxtData, MoveRight);
    slideTo(MoveDirection::Right, "MoveRight");
}

void GameMainMergeCxtData::moveReq(std::int32_t type) {
    SCRIPT_HOOK(GameMainMergeCxtData, moveReq, type);
    moraline::moveReq req;
    req.set_type(type);
    sendMsg(ProtoColID::S_MERGE_GAME_MOVE, playerID(), &req, true);
}

// Over means no empty cell and no pair left to merge. It trusts emptyLocationList instead of
// scanning the board, so a stale list gives a wrong answer. Between a slide and its reply the list
// still describes the board before the slide.
bool GameMainMergeCxtData::IsOver() const {
    SCRIPT_HOOK(GameMainMergeCxtData, IsOver);
    if (!emptyLocationList.empty()) return false;
    return !merge::hasMergeablePair(map, topLevel());
}

void GameMainMergeCxtData::CalculateEmptyLocation() {
    SCRIPT_HOOK(GameMainMergeCxtData, CalculateEmptyLocation);
    emptyLocationList = merge::emptyCells(map);
}

// Takes the level of the merged pieces and scores the piece they form, one level up. Merging two
// pieces of level 3 reads row 4: a compose_reward of "20" gives 20. Without a row 4 the result is
// 0.
std::int32_t GameMainMergeCxtData::AddMergeScore(std::int32_t num) {
    SCRIPT_HOOK(GameMainMergeCxtData, AddMergeScore, num);
    addScore = 0;
    std::int32_t score = 0;
    if (const auto* row = pieceRow(num + 1)) {
        // "-1" (no score) and anything that is not a positive number score nothing.
        score = vell::content::parseInt32(row->compose_reward()).value_or(0);
        // A "-1" parses as a valid number, so the fallback above does not catch it; this clamp
        // turns it into 0.
        if (score < 0) score = 0;
    }
    addScore = score;
    return score;
}

// The cells go out exactly as given, so the caller must supply them in the server's row order, as
// toServerBrick produces it.
void GameMainMergeCxtData::UseMergeGameItemReq(std::int32_t itemId,
                                               const std::vector<moraline::MergeGameBrick>& bricks) {
    SCRIPT_HOOK(GameMainMergeCxtData, UseMergeGameItemReq, itemId, bricks);
    moraline::UseMergeGameItemReq req;
    req.set_itemid(itemId);
    for (const auto& brick : bricks) *req.add_brick() = brick;
    sendMsg(ProtoColID::S_USE_MERGE_GAME_ITEM, playerID(), &req, true);
}

// Only asks for a new game; the board stays as it is until NewMergeGameResp replaces it.
void GameMainMergeCxtData::playAgain() {
    SCRIPT_HOOK(GameMainMergeCxtData, playAgain);
    moraline::NewMergeGameReq req;
    sendMsg(ProtoColID::S_NEW_MERGE_GAME, playerID(), &req, true);
}

// Without a UI manager no dialog opens and the callback never runs.
void GameMainMergeCxtData::onGameSureGameContinue(std::function<void()> callback) {
    SCRIPT_HOOK(GameMainMergeCxtData, onGameSureGameContinue, callback);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // The dialog can outlive this object, so its handler holds a weak pointer: it neither keeps
    // the object alive nor touches it once it is gone.
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    showMergeCanNotMoveView(*ui, rank, offsetScore, historyScore, serverScore, [weak, callback] {
        auto self = std::static_pointer_cast<GameMainMergeCxtData>(weak.lock());
        // The object may still be alive but already disposed, in which case no new game is
        // requested and the callback is skipped.
        if (!self || self->disposed()) return;
        self->playAgain();
        if (callback) callback();
    });
}

void GameMainMergeCxtData::GetUnlockBlockRewardReq(std::int32_t itemId) {
    SCRIPT_HOOK(GameMainMergeCxtData, GetUnlockBlockRewardReq, itemId);
    // The reply handler takes the id from here when it opens the reward view, so a second request
    // sent before the first reply replaces it.
    curRewardId = itemId;
    moraline::GetUnlockBlockRewardReq req;
    req.set_id(itemId);
    sendMsg(ProtoColID::S_GET_MERGE_GAME_UNLOCK_REWARD, playerID(), &req, true);
}

// Gives the name and the translated effect text joined by a colon, or an empty string if the item
// has no row.
std::string GameMainMergeCxtData::GetItemDesc(std::int32_t itemId) {
    SCRIPT_HOOK_STATIC(GameMainMergeCxtData, GetItemDesc, itemId);
    const auto* row = BagDataMgr::getConfig(itemId);
    if (!row) return {};
    return vellGameData::realName(*row) + ":" + Language::getText(row->key_effect_desc());
}

// Turns a server cell into a board cell, or into nothing if it is off the board or its level is
// unknown.
std::optional<GameMainMergeCxtData::BrickCxtData> GameMainMergeCxtData::parseBrickData(
    const moraline::MergeGameBrick& brick) {
    SCRIPT_HOOK_STATIC(GameMainMergeCxtData, parseBrickData, brick);
    // UpdataMap and MoveResp index the board with the result and check nothing themselves, so a
    // bad coordinate has to be stopped here.
    if (brick.gridx() < 0 || brick.gridx() >= merge::kSize || brick.gridy() < 0 ||
        brick.gridy() >= merge::kSize || brick.styleid() < 0) {
        DebugTool::LogError("GameMainMergeCxtData: cell (" + std::to_string(brick.gridx()) + ", " +
                            std::to_string(brick.gridy()) + ") level " + std::to_string(brick.styleid()) +
                            " is off the board");
        return std::nullopt;
    }
    // Level 0 is an empty cell and needs no row; any other level must exist in the table.
    if (brick.styleid() != 0 && !pieceRow(brick.styleid())) {
        DebugTool::LogError("GameMainMergeCxtData: cell (" + std::to_string(brick.gridx()) + ", " +
                            std::to_string(brick.gridy()) + ") level " + std::to_string(brick.styleid()) +
                            " has no TC_PIECE_TYPE row; refused");
        return std::nullopt;
    }
    // Row first, then column. On a board of four rows, gridx 1 and gridy 0 become row 3, column 1.
    return BrickCxtData{merge::kSize - 1 - brick.gridy(), brick.gridx(), brick.styleid()};
}

// Refused cells are left out and the rest kept, so the result can be shorter than the message.
// UpdataMap shows such a cell as empty; after a move it keeps what the slide left there.
std::vector<GameMainMergeCxtData::BrickCxtData> GameMainMergeCxtData::parseBrickInfo(
    const google::protobuf::RepeatedPtrField<moraline::MergeGameBrick>& bricks) {
    SCRIPT_HOOK_STATIC(GameMainMergeCxtData, parseBrickInfo, bricks);
    std::vector<BrickCxtData> list;
    for (const auto& brick : bricks)
        if (auto cell = parseBrickData(brick)) list.push_back(*cell);
    return list;
}

// Replaces the whole board: a cell that is not listed becomes 0.
void GameMainMergeCxtData::UpdataMap(const std::vector<BrickCxtData>& bricks) {
    SCRIPT_HOOK(GameMainMergeCxtData, UpdataMap, bricks);
    map = {};
    // girdX is the row and girdY the column, the reverse of the server's gridx and gridy. If a
    // cell is listed twice, the later entry wins.
    for (const auto& brick : bricks) map[brick.girdX][brick.girdY] = brick.type;
    DebugTool::Log("============服务器============");
    for (const auto& row : map)
        DebugTool::Log("[" + std::to_string(row[0]) + "] [" + std::to_string(row[1]) + "] [" +
                       std::to_string(row[2]) + "] [" + std::to_string(row[3]) + "]");
    DebugTool::Log("==============================");
    CalculateEmptyLocation();
}

// The list is replaced as a whole, so an item that is absent from the message disappears. An empty
// message leaves an empty list, unlike dispose, which leaves none.
void GameMainMergeCxtData::parsePropItemData(
    const google::protobuf::RepeatedPtrField<moraline::MergeGamePropBuyInfo>& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, parsePropItemData, info);
    std::vector<GamePropCxtData> list;
    for (const auto& entry : info)
        list.push_back(makeGameProp(entry.itemid(), entry.limitbuyed(), entry.buyed()));
    propItemList = std::move(list);
}

// Marks the listed pieces as unlocked with status 1; ids without a piece are ignored. Nothing is
// locked again here: a piece keeps type 1 until InitPiecesList rebuilds the list.
void GameMainMergeCxtData::parseUnblockId(const google::protobuf::RepeatedField<std::int32_t>& ids) {
    SCRIPT_HOOK(GameMainMergeCxtData, parseUnblockId, ids);
    for (std::int32_t id : ids)
        for (auto& piece : pieceCxts)
            if (piece.id == id) {
                piece.type = 1;
                piece.status = 1;
            }
}

// Must run after parseUnblockId, which sets status to 1 on all unlocked pieces. With 1 and 2
// unlocked and 1 in this list, piece 1 ends with status 0 and piece 2 with status 1.
void GameMainMergeCxtData::parseRewardBlockId(const google::protobuf::RepeatedField<std::int32_t>& ids) {
    SCRIPT_HOOK(GameMainMergeCxtData, parseRewardBlockId, ids);
    for (std::int32_t id : ids)
        for (auto& piece : pieceCxts)
            if (piece.id == id) piece.status = 0;
}

// Shared by full replies and pushes, so it leaves the board alone and does not redraw; that is up
// to the callers.
void GameMainMergeCxtData::parseGameData(const moraline::MergeGameData& data) {
    SCRIPT_HOOK(GameMainMergeCxtData, parseGameData, data);
    // The scores, rank and strength shown: one that is no count is refused and the last one kept.
    using vell::core::server::inRange;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // A score of -5, for example, is rejected and the previous serverScore stays; the next three
    // fields work the same way.
    serverScore = inRange("MergeGameData.score", data.score(), 0, kMax).value_or(serverScore);
    historyScore =
        inRange("MergeGameData.historyHightScore", data.historyhightscore(), 0, kMax).value_or(historyScore);
    rank = inRange("MergeGameData.rank", data.rank(), 0, kMax).value_or(rank);
    power = inRange("MergeGameData.power", data.power(), 0, kMax).value_or(power);
    // Taken without a range check, so unlike the fields above it can be negative.
    offsetScore = data.offsetscore();
    curHeroId = data.heroid();
    parseUnblockId(data.unlockblockid());
    parseRewardBlockId(data.rewardblockid());
    auto* heroes = HeroDataMgr::getInstance();
    // An id of 0 means no hero, so any earlier hero data is dropped instead of being kept.
    curHeroData = curHeroId != 0 && heroes ? heroes->getHeroById(curHeroId) : nullptr;
    // Passes on the checked value, so a refused power repeats the last accepted one.
    keepStrengthInRecord(ActivitySubType::MergeGame, power);
    // The recovery countdown is wanted only with no strength left and at least 1 on the clock:
    // power 0 with a time of 30 qualifies, power 3 with the same time does not.
    syncCountdown(powerTimer, power == 0 && data.powerecoverytime() >= 1, data.powerecoverytime());
}

// Takes over a complete game state without drawing it; GetMergeGameResp adds the redraw.
void GameMainMergeCxtData::applyGame(const moraline::GetMergeGameResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, applyGame, info);
    syncCountdown(leftTimer, info.activetyendtime() > 0, info.activetyendtime());
    parsePropItemData(info.propinfo());
    parseGameData(info.gamedata());
    brickList = parseBrickInfo(info.brick());
    UpdataMap(brickList);
}

// Also called by NewMergeGameResp, so a fetched game and a fresh one take the same path.
void GameMainMergeCxtData::GetMergeGameResp(const moraline::GetMergeGameResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, GetMergeGameResp, info);
    applyGame(info);
    DebugTool::Log("GetMergeGameResp    => reDrawUI");
    reDrawUI();
}

void GameMainMergeCxtData::MoveResp(const moraline::MoveResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, MoveResp, info);
    if (info.ret() != 0) {
        // A refused move: the board goes back to what it was, nothing is animated.
        map = originalMap;
        IsChange = false;
        newBrickData.reset();
        mergeList.clear();
        moveDataList.clear();
        // The board has just been put back, so the list of empty cells must follow it or IsOver
        // would judge a different position.
        CalculateEmptyLocation();
        return;
    }
    const auto bricks = parseBrickInfo(info.brick());
    // Cleared first so that a reply without a new piece, or with one that is refused, does not
    // repeat the effect of an earlier move.
    newBrickData.reset();
    // The new piece is one of the listed cells; it is kept only for its effect.
    if (info.has_newbrick()) newBrickData = parseBrickData(info.newbrick());
    // The slide has already been applied locally, so the server's cells are written over it and
    // unlisted cells keep the slide's result. UpdataMap would empty them.
    for (const auto& brick : bricks) map[brick.girdX][brick.girdY] = brick.type;
    CalculateEmptyLocation();
    batchUpdate();
}

void GameMainMergeCxtData::UseMergeGameItemResp(const moraline::UseMergeGameItemResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, UseMergeGameItemResp, info);
    if (info.ret() != 0) {
        isfaill = true;
    } else {
        // A zero leaves addScore at its earlier value.
        if (info.addscore() != 0) addScore = info.addscore();
        const auto bricks = parseBrickInfo(info.brick());
        parsePropItemData(info.propinfo());
        // Here the reply's cells are taken as the complete board, so a cell the item removed can
        // simply be absent from the list.
        UpdataMap(bricks);
        isSuccessed = true;
    }
    reDrawUI();
}

void GameMainMergeCxtData::NewMergeGameResp(const moraline::NewMergeGameResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, NewMergeGameResp, info);
    // Refused or not, the reply's game is the one the server holds.
    emptyLocationList = {};
    emptyLocationList.reserve(16);
    // The rollback copy is cleared with the board, so a late refusal of a move cannot bring back
    // cells of the finished game.
    originalMap = {};
    map = {};
    if (!info.has_game()) {
        // Without it the board would stay empty: the server's game is fetched again.
        DebugTool::LogError("NewMergeGameResp: no game (ret " + std::to_string(info.ret()) + ")");
        // With the board cleared, each cell counts as empty, so IsOver stays false while the game
        // is being fetched.
        CalculateEmptyLocation();
        reDrawUI();
        GetMergeGameReq();
        return;
    }
    GetMergeGameResp(info.game());
}

// A refused reward shows nothing and leaves curRewardId set; otherwise the id is cleared, even if
// there was no UI manager to show the view.
void GameMainMergeCxtData::GetUnlockBlockRewardResp(const moraline::GetUnlockBlockRewardResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, GetUnlockBlockRewardResp, info);
    if (info.ret() != 0) return;
    // Copied out of the message into a vector, the form handed to the view.
    std::vector<moraline::RewardMsg> rewards(info.reward().reward().begin(), info.reward().reward().end());
    if (auto* ui = vell::ui::UIMgr::getInstance()) showMergeGetNewComposeView(*ui, rewards, curRewardId);
    curRewardId = 0;
}

// A push without a board: the pieces on the grid and the list of empty cells stay untouched.
void GameMainMergeCxtData::SyncMergeGameData(const moraline::SyncMergeGameData& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, SyncMergeGameData, info);
    parseGameData(info.gamedata());
    DebugTool::Log("SyncMergeGameData    => reDrawUI");
    reDrawUI();
}

// Takes only the props' purchase counts from the reply. Strength is not read here, and no redraw
// is requested.
void GameMainMergeCxtData::BuyMergeGamePowerResp(const moraline::BuyMergeGamePowerResp& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, BuyMergeGamePowerResp, info);
    if (info.ret() == 0) parsePropItemData(info.propinfo());
}

// Shows the rewards with the game-over text made from the message's own score and number, not from
// the fields held here.
void GameMainMergeCxtData::SyncBreakMsg(const moraline::SyncBreakMsg& info) {
    SCRIPT_HOOK(GameMainMergeCxtData, SyncBreakMsg, info);
    if (auto* ui = vell::ui::UIMgr::getInstance())
        showRewardsItemView(*ui, info.reward(), gameOverText(info.score(), info.overnum()));
}
