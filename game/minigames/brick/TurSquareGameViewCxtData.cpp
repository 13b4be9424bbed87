/*
 * Holds the state of the brick game's board and steps a turn through it on replies from the
 * server. A move or prop request changes no brick by itself; the reply updates squareList,
 * gameStatus and roundStatus, and batchUpdate then announces the new state. The turn goes on when
 * setGameStatus, ClearData, checkHasUpNewLine and nextRound are called from outside, so their
 * order matters. Bricks are shared pointers, and the board, the preview, the queue of coming lines
 * and the clear list all hold them. The rules of falling, full lines and game over are in the
 * brick functions, which work on squareList.
 */
#include "game/minigames/brick/TurSquareGameViewCxtData.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "content/tables/ItemRows.h"
#include "content/tables/PetRows.h"
#include "content/tables/TC_BRICK_CREDITS.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "content/tables/TC_PET.pb.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/GameConfig.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/minigames/MiniGameConfig.h"
#include "game/minigames/MinigamesLaunchers.h"
#include "game/minigames/brick/PetOfParadiseGameView.h"
#include "game/tasks/guide/GuideDataMgr.h"
#include "model/ActivityDataMgr.h"
#include "model/BagDataMgr.h"
#include "model/PetDataMgr.h"
#include "model/RedPointSys.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UIMgr.h"

using vell::core::DebugTool;
using GameStatus = TurSquareGameViewCxtData::SquareGameStatus;
using RoundStatus = TurSquareGameViewCxtData::SquareRoundStatus;

namespace {

// Events registered from initData until dispose. Each name is also a key in eventMethods, so a
// renamed handler has to be changed in both places.
constexpr const char* kEvents[] = {"SyncGameData", "BuyBrickPowerResp", "SyncBreakMsg"};
// Results of a move for which the reply's own brick list replaces the local board. Other non-zero
// results leave the board as it was.
constexpr std::int64_t kRefusedMoves[] = {474, 475};

}  // namespace

const vell::core::MethodTable& TurSquareGameViewCxtData::eventMethods() const {
    using vell::core::method;
    // Built once, on the first call, and then shared by all instances, so it can hold nothing that
    // belongs to one object.
    static const vell::core::MethodTable table(
        baseMethods(), {method("GetBrickGameInfoResp", &TurSquareGameViewCxtData::GetBrickGameInfoResp),
                        method("BrickMoveToResp", &TurSquareGameViewCxtData::BrickMoveToResp),
                        method("UseBrickPropItemResp", &TurSquareGameViewCxtData::UseBrickPropItemResp),
                        method("NewBrickGameResp", &TurSquareGameViewCxtData::NewBrickGameResp),
                        method("SyncGameData", &TurSquareGameViewCxtData::SyncGameData),
                        method("BuyBrickPowerResp", &TurSquareGameViewCxtData::BuyBrickPowerResp),
                        method("SyncBreakMsg", &TurSquareGameViewCxtData::SyncBreakMsg)});
    return table;
}

TurSquareGameViewCxtData::TurSquareGameViewCxtData()
    : addPowerCell(MiniGameConfig::BrickGame_Strength_RecoverNum()) {
    // Runs inside the constructor: an override in a derived class is not reached from here, and no
    // shared_ptr owns the object yet.
    initData();
}

void TurSquareGameViewCxtData::initData() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, initData);
    if (const auto* pet = PetDataMgr::getConfig(kPetId)) petImage = vellGameData::spineUrl(*pet);
    bgImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::Hero_ImageBg, "gamebrickBg2");
    GetBrickGameInfoReq();
    redPoint = RedPointSys::getKey(RedPointType::PetParadiseActive);
    registerEvents(true);
    BaseWindowContextData::initData();
}

// One function does both directions, so the names taken off in dispose are exactly those put on in
// initData.
void TurSquareGameViewCxtData::registerEvents(bool on) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, registerEvents, on);
    for (const char* name : kEvents) {
        if (on)
            vell::core::Event::registerIn(name, *this, name);
        else
            vell::core::Event::deregisterIn(name, *this, name);
    }
}

// Undoes initData: both countdowns are stopped and the events deregistered before the base class
// is disposed. Work that may finish later, such as the dialog callback in onGameSureGameContinue,
// checks disposed() before it touches this object.
void TurSquareGameViewCxtData::dispose() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, dispose);
    syncCountdown(powerTimer, false, 0);
    syncCountdown(leftTimer, false, 0);
    prevSquareData.clear();
    newUpLineList.clear();
    curenetClearList.clear();
    targetSquare.reset();
    registerEvents(false);
    BaseWindowContextData::dispose();
}

void TurSquareGameViewCxtData::GetBrickGameInfoReq() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, GetBrickGameInfoReq);
    moraline::GetBrickGameInfoReq req;
    sendMsg(ProtoColID::S_GET_BRICK_GAME, playerID(), &req, true);
}

void TurSquareGameViewCxtData::BrickMoveToReq(std::int32_t id, std::int32_t pos) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, BrickMoveToReq, id, pos);
    // The reply handler finds the moved brick by this id, so it has to stay unchanged until
    // BrickMoveToResp has run.
    lastSquareId = id;
    moraline::BrickMoveToReq req;
    req.set_id(id);
    req.set_gridx(pos);
    sendMsg(ProtoColID::S_MOVE_BRICK, playerID(), &req, true);
}

void TurSquareGameViewCxtData::UseBrickPropItemReq(std::int32_t itemId) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, UseBrickPropItemReq, itemId);
    moraline::UseBrickPropItemReq req;
    req.set_itemid(itemId);
    sendMsg(ProtoColID::S_USE_BRICK_GAME_ITEM, playerID(), &req, true);
}

// Asks for a new game and leaves the old board in place. NewBrickGameResp clears it once the
// server has agreed.
void TurSquareGameViewCxtData::playAgain() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, playAgain);
    moraline::NewBrickGameReq req;
    sendMsg(ProtoColID::S_NEW_BRICK_GAME, playerID(), &req, true);
}

// Sets the round step, not gameStatus, despite the name. The work of CheckClear or CheckMove is
// done before batchUpdate, so what is announced already has the clear list filled or the bricks
// dropped. Other steps have no work here and are just announced.
void TurSquareGameViewCxtData::setGameStatus(SquareRoundStatus status) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, setGameStatus, status);
    roundStatus = status;
    if (status == RoundStatus::CheckClear)
        checkClearSquare();
    else if (status == RoundStatus::CheckMove)
        checkMove();
    batchUpdate();
}

void TurSquareGameViewCxtData::nextRound() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, nextRound);
    gameStatus = GameStatus::Playing;
    // The shown score catches up with the server's here. During a turn serverScore may already be
    // ahead, because parseGameData leaves score alone.
    score = serverScore;
    upLine();
}

// Brings up a further line within the same turn, but leaves the last queued one for nextRound.
// With popped lines A, B and C, A becomes the preview and B and C are queued: this call puts A on
// the board and previews B. The next call finds one line queued, sets EndRound and returns false;
// nextRound then puts B on the board and C stays as the preview.
bool TurSquareGameViewCxtData::checkHasUpNewLine() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, checkHasUpNewLine);
    if (newUpLineList.size() < 2) {
        gameStatus = GameStatus::EndRound;
        return false;
    }
    upLine();
    return true;
}

void TurSquareGameViewCxtData::upLine() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, upLine);
    if (!newUpLineList.empty()) {
        // The bricks on the board go up before the preview joins them. In the other order the new
        // line would be raised too.
        brick::raise(squareList);
        squareList.insert(squareList.end(), prevSquareData.begin(), prevSquareData.end());
        // The front line is moved out first and its emptied slot erased after; erasing first would
        // lose the line.
        prevSquareData = std::move(newUpLineList.front());
        newUpLineList.erase(newUpLineList.begin());
        roundStatus = RoundStatus::Create;
    } else {
        // Nothing is queued, so the preview stays off the board and the player gets control.
        // Control is set before checkGameOver, which may replace it with GameWaiteFor.
        gameStatus = GameStatus::Control;
        roundStatus = RoundStatus::Control;
        checkGameOver();
    }
    batchUpdate();
}

void TurSquareGameViewCxtData::checkMove() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, checkMove);
    brick::gravity(squareList);
}

void TurSquareGameViewCxtData::checkClearSquare() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, checkClearSquare);
    // The list and addScore describe one pass only. Both are reset first, so a pass that finds no
    // full line leaves an empty list and zero.
    curenetClearList.clear();
    addScore = 0;
    // comboxNum is set to zero when a move is accepted and not between passes, so the passes of
    // one turn share it. getScore supplies the credits for the number the pass hands it.
    auto pass = brick::fullLinePass(squareList, comboxNum, [this](std::int32_t n) { return getScore(n); });
    curenetClearList = std::move(pass.removed);
    addScore = pass.addScore;
    // Lines went: a guide step that waits for a clearing goes on.
    if (!curenetClearList.empty()) GuideDataMgr::sysGuideDoNext();
}

// Can set GameWaiteFor but never takes it back, so callers put gameStatus right beforehand.
// GameWaiteFor is not the end: startProp still accepts a prop in it, while after setGameOver it
// refuses.
void TurSquareGameViewCxtData::checkGameOver() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, checkGameOver);
    if (brick::isGameOver(squareList)) gameStatus = GameStatus::GameWaiteFor;
}

void TurSquareGameViewCxtData::ClearData() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, ClearData);
    // Compares pointers, not contents, so two bricks that look alike are not confused. Until this
    // runs, the bricks to be cleared are still part of squareList. Nothing falls here; that takes
    // a CheckMove step.
    std::erase_if(squareList, [this](const Square& s) {
        return std::find(curenetClearList.begin(), curenetClearList.end(), s) != curenetClearList.end();
    });
    curenetClearList.clear();
}

void TurSquareGameViewCxtData::setGameOver() {
    SCRIPT_HOOK(TurSquareGameViewCxtData, setGameOver);
    gameStatus = GameStatus::GameOver;
    batchUpdate();
}

// Returns the left and right limits for a drag and also writes canMove into the brick passed in,
// so a call is not a mere query.
std::pair<float, float> TurSquareGameViewCxtData::getMoveRange(SquareCxtData& brick) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, getMoveRange, brick);
    const auto range = brick::moveRange(squareList, brick);
    brick.canMove = range.canMove;
    return {range.left, range.right};
}

void TurSquareGameViewCxtData::onGameSureGameContinue(std::function<void()> callback) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, onGameSureGameContinue, callback);
    auto* ui = vell::ui::UIMgr::getInstance();
    if (!ui) return;
    // The dialog may outlive this object, so the callback holds a weak pointer and does nothing
    // once the object is gone or disposed. The caller's callback runs right after the new game is
    // requested, not after the reply. Without a UIMgr neither happens.
    std::weak_ptr<BaseWindowContextData> weak = weak_from_this();
    showPetParadiseCanNotMoveView(*ui, rank, offsetScore, historyScore, serverScore, [weak, callback] {
        auto self = std::static_pointer_cast<TurSquareGameViewCxtData>(weak.lock());
        if (!self || self->disposed()) return;
        self->playAgain();
        if (callback) callback();
    });
}

TurSquareGameViewCxtData::Square TurSquareGameViewCxtData::getSquare(std::int32_t line,
                                                                     std::int32_t column) const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, getSquare, line, column);
    return brick::getSquare(squareList, line, column);
}

TurSquareGameViewCxtData::Squares TurSquareGameViewCxtData::getLineSquare(std::int32_t line) const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, getLineSquare, line);
    return brick::getLineSquare(squareList, line);
}

bool TurSquareGameViewCxtData::hasFullLine(std::int32_t line) const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, hasFullLine, line);
    return brick::hasFullLine(squareList, line);
}

std::int32_t TurSquareGameViewCxtData::lastLineIndex() const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, lastLineIndex);
    return brick::lastLineIndex(squareList);
}

std::int32_t TurSquareGameViewCxtData::getScore(std::int32_t n) const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, getScore, n);
    auto& db = vell::content::ProtoDatabase::getInstance();
    if (const auto* row = db.GetTypeAndId<vellGameData::TC_BRICK_CREDITS>(n)) return row->credits();
    // No row for n: the row with the highest id is used instead. If the ids were 1 to 5, a combo
    // of 7 would score the credits of row 5. The empty check has to come before max_element, whose
    // result is dereferenced.
    const auto* rows = db.GetData<vellGameData::TC_BRICK_CREDITS>();
    if (!rows || rows->empty()) {
        DebugTool::LogError("TurSquareGameViewCxtData: no rows in TC_BRICK_CREDITS");
        return 0;
    }
    const auto last = std::max_element(rows->begin(), rows->end(),
                                       [](const auto& a, const auto& b) { return a.id() < b.id(); });
    DebugTool::LogError("TurSquareGameViewCxtData: combo " + std::to_string(n) +
                        " has no row in TC_BRICK_CREDITS; scoring row " + std::to_string(last->id()));
    return last->credits();
}

TurSquareGameViewCxtData::Square TurSquareGameViewCxtData::parseBrickInfo(const moraline::BrickInfo& data,
                                                                          bool needMove) {
    SCRIPT_HOOK_STATIC(TurSquareGameViewCxtData, parseBrickInfo, data, needMove);
    // type is the brick's width in cells, and gridx its leftmost cell, so the largest gridx
    // shrinks as the width grows. On a board of 8 columns a brick of width 3 could start at 0 to
    // 5. A brick that fails any test gives null, which parseBricks drops while it keeps the rest
    // of the list.
    if (data.type() < 1 || data.type() > 4 || data.gridx() < 0 ||
        data.gridx() > brick::kColumns - data.type() || data.gridy() < 0 || data.gridy() > brick::kMaxLine ||
        data.color() < 0 || data.color() > static_cast<std::int32_t>(SquareStyless::Bouns)) {
        DebugTool::LogError("TurSquareGameViewCxtData: brick " + std::to_string(data.id()) + " at (" +
                            std::to_string(data.gridx()) + ", " + std::to_string(data.gridy()) + ") width " +
                            std::to_string(data.type()) + " colour " + std::to_string(data.color()) +
                            " does not fit the board");
        return nullptr;
    }
    auto square = std::make_shared<SquareCxtData>();
    square->style2.assign(static_cast<std::size_t>(data.type()), SquareItemCxtData{data.color(), {}});
    if (data.has_reward()) {
        // One cell of the brick, picked at random, carries the reward's icon, so parsing the same
        // brick again may put it elsewhere. If the item has no config row the icon is left out,
        // but rewardData is still filled.
        const int cell = vell::core::engineRandom().range(0, data.type());
        if (const auto* row = BagDataMgr::getConfig(data.reward().itemid()))
            square->style2[static_cast<std::size_t>(cell)].itemIcon = vellGameData::itemIcon(*row);
        square->rewardData = {data.reward().itemid(), data.reward().value()};
    }
    square->id = data.id();
    square->lineIdx = square->targetLineIdx = data.gridy();
    square->posIdx = data.gridx();
    square->style1 = data.type();
    square->targetPos = brick::cellPosition(data.gridx(), data.gridy());
    // With needMove the brick starts one line below its target, so it can rise into place: for
    // gridy 0, curPos is the position of line -1. Bricks of a board that already stands start at
    // their target.
    square->curPos = needMove ? brick::cellPosition(data.gridx(), data.gridy() - 1) : square->targetPos;
    return square;
}

TurSquareGameViewCxtData::Squares TurSquareGameViewCxtData::parseBricks(
    const google::protobuf::RepeatedPtrField<moraline::BrickInfo>& list, bool needMove) const {
    SCRIPT_HOOK(TurSquareGameViewCxtData, parseBricks, list, needMove);
    Squares bricks;
    for (const auto& info : list)
        if (auto square = parseBrickInfo(info, needMove)) bricks.push_back(std::move(square));
    return bricks;
}

void TurSquareGameViewCxtData::pareNewPopLine(
    const google::protobuf::RepeatedPtrField<moraline::BrickGamePopLine>& popline) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, pareNewPopLine, popline);
    // An empty list means no change: preview and queue are kept, and a caller that wants them gone
    // has to clear them itself. It also guards the front() call below.
    if (popline.empty()) return;  // the queue stays as it is
    newUpLineList.clear();
    for (const auto& line : popline) newUpLineList.push_back(parseBricks(line.brickinfo(), true));
    // The first line becomes the preview at once and the rest wait, so newUpLineList is always one
    // shorter than the list received.
    prevSquareData = std::move(newUpLineList.front());
    newUpLineList.erase(newUpLineList.begin());
}

void TurSquareGameViewCxtData::parsePropItemData(
    const google::protobuf::RepeatedPtrField<moraline::PropBuyInfo>& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, parsePropItemData, info);
    // Replaces the whole list, so an empty reply leaves no props, unlike pareNewPopLine, which
    // keeps what it has.
    propItemList.clear();
    for (const auto& entry : info)
        propItemList.push_back(makeGameProp(entry.itemid(), entry.limitbuyed(), entry.buyed()));
}

void TurSquareGameViewCxtData::parseGameData(const moraline::BrickGameData& data) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, parseGameData, data);
    colorImage = vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::PetParadise,
                                                      "eat_" + std::to_string(data.color()));
    // The scores, rank and strength shown: one that is no count is refused and the last one kept.
    using vell::core::server::inRange;
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Sets serverScore and not score; the shown score follows in nextRound or
    // GetBrickGameInfoResp.
    serverScore = inRange("BrickGameData.score", data.score(), 0, kMax).value_or(serverScore);
    historyScore =
        inRange("BrickGameData.historyHightScore", data.historyhightscore(), 0, kMax).value_or(historyScore);
    rank = inRange("BrickGameData.rank", data.rank(), 0, kMax).value_or(rank);
    power = inRange("BrickGameData.power", data.power(), 0, kMax).value_or(power);
    keepStrengthInRecord(ActivitySubType::PetParadise, power);
    offsetScore = data.offsetscore();
    // The recovery countdown runs only with no strength left and at least 1 on the server's timer;
    // otherwise this call stops it. It has to follow the line that sets power.
    syncCountdown(powerTimer, power == 0 && data.powerecoverytime() >= 1, data.powerecoverytime());
    reDrawUI();
}

// Loads a whole game, both on opening and after NewBrickGameResp. The popped lines are parsed
// before nextRound because upLine uses them up, and the game data before score is copied from
// serverScore.
void TurSquareGameViewCxtData::GetBrickGameInfoResp(const moraline::GetBrickGameInfoResp& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, GetBrickGameInfoResp, info);
    syncCountdown(leftTimer, info.activetyendtime() > 0, info.activetyendtime());
    const bool inProgress = info.gamestatus() != 0;
    gameStatus = inProgress ? GameStatus::Control : GameStatus::Playing;
    roundStatus = RoundStatus::Create;
    parsePropItemData(info.propinfo());
    pareNewPopLine(info.popline());
    parseGameData(info.gamedata());
    score = serverScore;
    if (inProgress) {
        squareList = parseBricks(info.brickinfo(), false);
        batchUpdate();
        checkGameOver();
    } else {
        // A fresh game has no bricks yet and gets its first line through nextRound. With two
        // popped lines, the first goes on the board, the second becomes the preview and the queue
        // ends empty.
        squareList.clear();
        nextRound();
    }
}

void TurSquareGameViewCxtData::BrickMoveToResp(const moraline::BrickMoveToResp& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, BrickMoveToResp, info);
    if (std::find(std::begin(kRefusedMoves), std::end(kRefusedMoves), info.ret()) !=
        std::end(kRefusedMoves)) {
        // The board is replaced before ResetWindow, so the window is reset with the new bricks
        // already in place. Control is then set before checkGameOver, and batchUpdate comes last
        // to announce whichever status came out.
        squareList = parseBricks(info.brickinfo(), false);
        if (auto* ui = vell::ui::UIMgr::getInstance())
            if (auto* view = ui->GetGameWindow<PetOfParadiseGameView>(vell::ui::ViewType::PetOfParadiseGame))
                view->ResetWindow();
        gameStatus = GameStatus::Control;
        roundStatus = RoundStatus::Control;
        checkGameOver();
        batchUpdate();
        return;
    }
    // Kept because Moving is set only around the batchUpdate calls below; afterwards the status
    // from before the reply comes back.
    const auto previous = gameStatus;
    if (info.ret() != 0) {
        // Any other refusal: the dropped brick goes back to its place.
        gameStatus = GameStatus::Moving;
        batchUpdate();
        gameStatus = previous;
        return;
    }
    // If no brick has lastSquareId, nothing is shifted and the turn still goes on.
    for (auto& square : squareList)
        if (square->id == lastSquareId) {
            // The moved brick's column is the server's: it must leave the brick on the board.
            const auto column = vell::core::server::inRange("brick move column", info.brickx(), 0,
                                                            brick::kColumns - square->size());
            // A column outside the board is treated like a refusal: the brick keeps its old
            // posIdx, and the popped lines, the combo and the round step are left alone.
            if (!column) {
                gameStatus = GameStatus::Moving;
                batchUpdate();
                gameStatus = previous;
                return;
            }
            square->posIdx = *column;
            // Both positions get the new x, so no sideways way is left between them. For column 2
            // that is 2 * kCell. The height is left to gravity in the CheckMove step.
            square->targetPos.x = square->curPos.x = static_cast<float>(*column * brick::kCell);
        }
    gameStatus = GameStatus::Moving;
    batchUpdate();
    gameStatus = previous;
    // A new turn starts its combo from zero. This and the popped lines come before CheckMove, so
    // the steps that follow find both ready.
    comboxNum = 0;
    pareNewPopLine(info.popline());
    setGameStatus(RoundStatus::CheckMove);
    gameStatus = GameStatus::Playing;
    reDrawUI();
}

// The gate for the three props: they start only while the player has control or the game waits at
// its end. On false nothing has been changed, so a caller can simply return.
bool TurSquareGameViewCxtData::startProp(GamePropType type) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, startProp, type);
    if (gameStatus != GameStatus::Control && gameStatus != GameStatus::GameWaiteFor) return false;
    propType = type;
    gameStatus = GameStatus::UseProping;
    return true;
}

void TurSquareGameViewCxtData::removeTheSameColor(std::int32_t color) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, removeTheSameColor, color);
    if (!startProp(GamePropType::ClearColor)) return;
    // The clear list is filled before batchUpdate announces the prop. The bricks stay in
    // squareList until ClearData removes them.
    curenetClearList = brick::sameColor(squareList, color);
    batchUpdate();
}

void TurSquareGameViewCxtData::reLife(std::int32_t lines) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, reLife, lines);
    if (!startProp(GamePropType::ReLife)) return;
    curenetClearList = brick::topLines(squareList, lines);
    batchUpdate();
}

// False means only that the target brick was not found, and the caller then stops. A prop refused
// by startProp gives true, so the caller still refreshes the props list.
bool TurSquareGameViewCxtData::flashingProp(std::int32_t id) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, flashingProp, id);
    if (!startProp(GamePropType::Flashing)) return true;
    DebugTool::Log("使用闪电道具==" + std::to_string(id));
    // Reset first, so that a brick left from an earlier use cannot pass for the target when the id
    // is not found.
    targetSquare.reset();
    for (const auto& square : squareList)
        if (square->id == id) targetSquare = square;
    if (!targetSquare) {
        // The board is fetched again and the player gets control back.
        DebugTool::LogError("使用闪电道具错误，打不到指定的物品");
        gameStatus = GameStatus::Control;
        roundStatus = RoundStatus::Control;
        GetBrickGameInfoReq();
        return false;
    }
    curenetClearList = brick::flashTargets(squareList, targetSquare);
    batchUpdate();
    return true;
}

// The item id doubles as the GamePropType value, and function() changes its meaning with it: a
// colour for ClearColor, a number of lines for ReLife, a brick id for Flashing. An id that matches
// none of them just refreshes the props. A refused use changes nothing.
void TurSquareGameViewCxtData::UseBrickPropItemResp(const moraline::UseBrickPropItemResp& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, UseBrickPropItemResp, info);
    if (info.ret() != 0) return;
    pareNewPopLine(info.popline());
    switch (static_cast<GamePropType>(info.itemid())) {
        case GamePropType::ClearColor:
            removeTheSameColor(info.function());
            break;
        case GamePropType::ReLife:
            reLife(info.function());
            break;
        case GamePropType::Flashing:
            // The board has been requested again, and that reply brings the props list and game
            // data with it.
            if (!flashingProp(info.function())) return;
            break;
        default:
            break;
    }
    parsePropItemData(info.propinfo());
    reDrawUI();
}

void TurSquareGameViewCxtData::NewBrickGameResp(const moraline::NewBrickGameResp& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, NewBrickGameResp, info);
    if (info.ret() != 0 || !info.has_game()) return;
    // The preview and queue must be emptied here because pareNewPopLine keeps them when the new
    // game brings no popped lines, and bricks of the old game would then rise into the new one.
    prevSquareData.clear();
    squareList.clear();
    newUpLineList.clear();
    GetBrickGameInfoResp(info.game());
}

void TurSquareGameViewCxtData::SyncGameData(const moraline::SyncGameData& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, SyncGameData, info);
    parseGameData(info.data());
}

void TurSquareGameViewCxtData::BuyBrickPowerResp(const moraline::BuyBrickPowerResp& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, BuyBrickPowerResp, info);
    // Refreshes the props list alone; the strength itself is set in parseGameData.
    if (info.ret() == 0) parsePropItemData(info.propinfo());
}

// Shows the reward dialog and leaves the board, score and status as they are.
void TurSquareGameViewCxtData::SyncBreakMsg(const moraline::SyncBreakMsg& info) {
    SCRIPT_HOOK(TurSquareGameViewCxtData, SyncBreakMsg, info);
    if (auto* ui = vell::ui::UIMgr::getInstance())
        showRewardsItemView(*ui, info.reward(), gameOverText(info.score(), info.overnum()));
}
