/*
 * Keeps one store entry per shop row of the build table and moves its status forward. A shop
 * starts OFF, becomes CANBUDILE once the player's dungeon has passed the row's unlock dungeon, and
 * OPEN when its data arrives from the server. Watches on money, "fashionpow" and the dungeon rerun
 * the status check, while BuildingDataListMsg overwrites whole records. Records are read and
 * stored as copies, so a change reaches the store only through an entry's setter. The rest are
 * table lookups for products, levels and stars.
 */
#include "model/BuildeDataMgr.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/resources/ResMgr.h"
#include "core/DebugTool.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "model/DungeonDataMgr.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/EffectMgr.h"

using vell::content::ProtoDatabase;
using vell::core::DebugTool;
using Status = BuildeData::StatusType;

namespace {

// Copies the rows, and gives an empty list when the table is not there. A pointer into the result
// lives only as long as that copy, so lookups that return row pointers use the cached lists
// instead.
template <class T>
std::vector<T> allRows() {
    std::vector<T> rows;
    if (auto* table = ProtoDatabase::getInstance().GetData<T>()) rows.assign(table->begin(), table->end());
    return rows;
}

}  // namespace

const vell::core::MethodTable& BuildeDataMgr::eventMethods() const {
    using vell::core::method;
    static const vell::core::MethodTable table(
        BaseNet::baseMethods(), {method("BuildingDataListMsg", &BuildeDataMgr::BuildingDataListMsg),
                                 method("BuildBuildingResp", &BuildeDataMgr::BuildBuildingResp)});
    return table;
}

void BuildeDataMgr::onCreate() {
    SCRIPT_HOOK(BuildeDataMgr, onCreate);
    // The entries have to exist before shop data is handled: updateBuidlerData refuses a shop
    // without one.
    initBudilerData();
    BaseNetSingleton<BuildeDataMgr>::onCreate();
}

void BuildeDataMgr::initEvent() {
    SCRIPT_HOOK(BuildeDataMgr, initEvent);
    vell::core::Event::registerIn("BuildingDataListMsg", *this, "BuildingDataListMsg");
}

void BuildeDataMgr::onStart() {
    SCRIPT_HOOK(BuildeDataMgr, onStart);
    // The old watches go first, so a repeated start does not add a second set beside them.
    watches_.clear();
    watches_.push_back(Property<std::string>::onProperValueChanged(
        "totalMoney", [this](const std::string&, const std::string&, bool) { checkBuildeStatus(); }));
    watches_.push_back(Property<std::int64_t>::onProperValueChanged(
        "fashionpow", [this](std::int64_t, std::int64_t, bool) { checkBuildeStatus(); }));
    watches_.push_back(DungeonDataMgr::DungeonEntry::onProperValueChanged(
        DungeonDataMgr::kDungeonKey,
        [this](const auto&, const std::shared_ptr<moraline::DungeonDataMsg>& current, bool) {
            // The store tells before it keeps the new value: the check reads the value told.
            newDungeon_ = current ? current->id() : 0;
            checkBuildeStatus();
            // Holds only during the check above. Left set, it would hide the manager's own dungeon
            // id from later checks that the other watches start.
            newDungeon_.reset();
        }));
}

void BuildeDataMgr::initBudilerData() {
    SCRIPT_HOOK(BuildeDataMgr, initBudilerData);
    // Appends to the list, so the list must be empty on entry, as clear() makes it; otherwise
    // shops would be listed twice. Each record starts at level 1, OFF and without a hero list.
    for (const auto& row : allRows<vellGameData::TC_BUILD_BASE>()) {
        auto entry = Entry::getProperty(keyOf(row.id()));
        BuildeData record;
        record.Id = row.id();
        entry->Value(record);
        budilerDataList.push_back(std::move(entry));
    }
}

std::shared_ptr<BuildeDataMgr::Entry> BuildeDataMgr::entryOf(std::int32_t id) const {
    SCRIPT_HOOK(BuildeDataMgr, entryOf, id);
    auto it = std::find_if(budilerDataList.begin(), budilerDataList.end(),
                           [id](const auto& e) { return e->Value().Id == id; });
    return it == budilerDataList.end() ? nullptr : *it;
}

BuildeData BuildeDataMgr::getBudilerData(std::int32_t id) const {
    SCRIPT_HOOK(BuildeDataMgr, getBudilerData, id);
    if (auto entry = entryOf(id)) return entry->Value();
    // An unknown id gives a default record that is OFF, so isUnLock answers false for it without a
    // test of its own.
    BuildeData none;
    none.Id = id;
    return none;
}

const vellGameData::TC_BUILD_BASE* BuildeDataMgr::getBudilerDataT(std::int32_t id) const {
    SCRIPT_HOOK(BuildeDataMgr, getBudilerDataT, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_BUILD_BASE>(id);
}

bool BuildeDataMgr::isUnLock(std::int32_t bId) const {
    SCRIPT_HOOK(BuildeDataMgr, isUnLock, bId);
    return getBudilerData(bId).status == Status::OPEN;
}

int BuildeDataMgr::getOpenBudilerNums() const {
    SCRIPT_HOOK(BuildeDataMgr, getOpenBudilerNums);
    return static_cast<int>(std::count_if(budilerDataList.begin(), budilerDataList.end(),
                                          [](const auto& e) { return e->Value().status == Status::OPEN; }));
}

const vellGameData::TC_BUILD_PRODUCT* BuildeDataMgr::getProductData(std::int32_t id) const {
    SCRIPT_HOOK(BuildeDataMgr, getProductData, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_BUILD_PRODUCT>(id);
}

const std::vector<vellGameData::TC_BUILD_UPGRADE>& BuildeDataMgr::getBuildUpGradeDatas() {
    SCRIPT_HOOK(BuildeDataMgr, getBuildUpGradeDatas);
    if (!upGradeLoaded_) {
        upGradeList = allRows<vellGameData::TC_BUILD_UPGRADE>();
        // An empty result does not count as loaded, so a call made before the table is there is
        // tried again next time. Once filled, the list is not refilled here, which keeps the row
        // pointers given out by getBuildUpGradeData valid.
        upGradeLoaded_ = !upGradeList.empty();
    }
    return upGradeList;
}

const std::vector<vellGameData::TC_BUILD_STAR_UPGRADE>& BuildeDataMgr::getBuildUpStarDatas() {
    SCRIPT_HOOK(BuildeDataMgr, getBuildUpStarDatas);
    if (!upStarLoaded_) {
        upStarList = allRows<vellGameData::TC_BUILD_STAR_UPGRADE>();
        // The same rule as for the level rows: only a list with rows ends the loading.
        upStarLoaded_ = !upStarList.empty();
    }
    return upStarList;
}

const vellGameData::TC_BUILD_UPGRADE* BuildeDataMgr::getBuildUpGradeData(std::int32_t bid,
                                                                         std::int32_t level) {
    SCRIPT_HOOK(BuildeDataMgr, getBuildUpGradeData, bid, level);
    const auto& rows = getBuildUpGradeDatas();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const auto& r) { return r.build_id() == bid && r.level() == level; });
    // Null also tells callers that the table has no such level, as for one past its last. The
    // pointer refers to the cached list and is not the caller's to free.
    return it == rows.end() ? nullptr : &*it;
}

const vellGameData::TC_BUILD_STAR_UPGRADE* BuildeDataMgr::getBuildUpStarGradeData(std::int32_t bid,
                                                                                  std::int32_t star) {
    SCRIPT_HOOK(BuildeDataMgr, getBuildUpStarGradeData, bid, star);
    const auto& rows = getBuildUpStarDatas();
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const auto& r) { return r.build_id() == bid && r.star() == star; });
    return it == rows.end() ? nullptr : &*it;
}

int BuildeDataMgr::getHeroSoltUnLockLevel(std::int32_t buildeId, std::int32_t soltIdx) const {
    SCRIPT_HOOK(BuildeDataMgr, getHeroSoltUnLockLevel, buildeId, soltIdx);
    // The answer is a star, not a shop level: if the row with star 2 unlocks slot 3, slot 3 gives
    // 2. The first matching row decides, and 4 is the answer when no row names the slot.
    for (const auto& row : allRows<vellGameData::TC_BUILD_STAR_UPGRADE>())
        if (row.build_id() == buildeId && row.unlock_hero_slot_num() == soltIdx) return row.star();
    return 4;
}

std::int32_t BuildeDataMgr::getHeroEntryBuilde(std::int32_t heroId) const {
    SCRIPT_HOOK(BuildeDataMgr, getHeroEntryBuilde, heroId);
    for (const auto& entry : budilerDataList) {
        const auto& hero = entry->Value().hero;
        // Shops the server has not sent have no hero list and are passed over. heroId must be a
        // real hero: 0 marks an empty slot, so asking for 0 would find the first shop with a free
        // one. The result 0 means the hero works in no shop.
        if (hero && std::find(hero->begin(), hero->end(), heroId) != hero->end()) return entry->Value().Id;
    }
    return 0;
}

std::string BuildeDataMgr::getBuildeIconUrl(std::int32_t id) {
    SCRIPT_HOOK_STATIC(BuildeDataMgr, getBuildeIconUrl, id);
    return vell::content::ResMgr::getAssetsPath(vell::content::ResIconType::BuildeImage, std::to_string(id));
}

bool BuildeDataMgr::updateBuidlerData(const moraline::BuildingDataMsg& info) {
    SCRIPT_HOOK_FORM(BuildeDataMgr, updateBuidlerData, info);
    auto entry = entryOf(info.buildingid());
    if (!entry) {
        DebugTool::LogError("BuildingDataListMsg: shop " + std::to_string(info.buildingid()) +
                            " has no table row; skipped");
        return false;
    }
    namespace server = vell::core::server;
    // Copied before the new record is built, as it supplies the value for each field that is
    // refused below.
    const BuildeData held = entry->Value();
    BuildeData record;
    record.Id = info.buildingid();
    // A level and a star have a next one, and the total gold speed is an amount: one that is not is
    // refused and the shop keeps what it had.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The limit is one below the int32 maximum so that level + 1 cannot overflow. Each field is
    // judged alone: with level 7 held, a pushed level of -1 leaves 7, while a valid star in the
    // same message is still taken.
    record.level = server::inRange("BuildingDataMsg.level", info.level(), 0, kMax - 1).value_or(held.level);
    record.star = server::inRange("BuildingDataMsg.star", info.star(), 0, kMax - 1).value_or(held.star);
    // Set even when the message names no heroes, so from here on an empty list means no slots were
    // sent, and a missing one means the shop itself was not.
    record.hero = std::vector<std::int32_t>(info.hero().begin(), info.hero().end());
    record.baseGoldSpeed = info.basegoldspeed();
    record.totalGoldSpeed = server::amount("BuildingDataMsg.totalGoldSpeed", info.totalgoldspeed())
                                ? info.totalgoldspeed()
                                : held.totalGoldSpeed;
    // No status is read from the message: being sent at all is what makes a shop open.
    record.status = Status::OPEN;
    entry->Value(std::move(record));
    return true;
}

bool BuildeDataMgr::updateBuidlerData(const BuildeData& data) {
    SCRIPT_HOOK_FORM(BuildeDataMgr, updateBuidlerData, data);
    auto entry = entryOf(data.Id);
    if (!entry) {
        DebugTool::LogError("updateBuidlerData: shop " + std::to_string(data.Id) + " has no table row");
        return false;
    }
    BuildeData record;
    record.Id = data.Id;
    record.level = data.level;
    record.star = data.star;
    record.hero = data.hero;
    record.baseGoldSpeed = data.baseGoldSpeed;
    record.status = Status::OPEN;
    entry->Value(std::move(record));
    return true;
}

void BuildeDataMgr::checkBuildeStatus() {
    SCRIPT_HOOK(BuildeDataMgr, checkBuildeStatus);
    auto* socket = vell::core::SocketMgr::getInstance();
    // Outside the in-game state the check does nothing, so the statuses stay as they are until a
    // watched value changes in game.
    if (!socket || socket->curConState != vell::core::ConnectState::CS_INGAME) return;
    for (const auto& entry : budilerDataList) updateBuildeStatus(*entry);
}

void BuildeDataMgr::updateBuildeStatus(Entry& entry) {
    SCRIPT_HOOK(BuildeDataMgr, updateBuildeStatus, entry);
    BuildeData record = entry.Value();
    // Only an OFF shop can change here, so this check never takes back a shop that is OPEN or
    // already CANBUDILE.
    if (record.status != Status::OFF) return;
    const auto* row = getBudilerDataT(record.Id);
    // While a dungeon change is being told, the store still holds the old dungeon, so the told id
    // goes before the manager's.
    const std::int32_t dungeon = newDungeon_.value_or(DungeonDataMgr::curDungeonId());
    // Strictly greater: with an unlock dungeon of 10, a player at 10 still sees the shop OFF, and
    // at 11 it can be built.
    if (row && dungeon > row->unlock_dungeon_id()) record.status = Status::CANBUDILE;
    entry.Value(std::move(record));
}

// Only sends. The shop's status does not change here; it becomes OPEN when its data comes in
// through BuildingDataListMsg.
void BuildeDataMgr::BuildBuildingReq(std::int32_t buildId) {
    SCRIPT_HOOK(BuildeDataMgr, BuildBuildingReq, buildId);
    moraline::BuildBuildingReq req;
    req.set_buildingid(buildId);
    sendMsg(ProtoColID::S_BUILD_BUILDING, &req, true);
}

void BuildeDataMgr::BuildingDataListMsg(const moraline::BuildingDataListMsg& info) {
    SCRIPT_HOOK(BuildeDataMgr, BuildingDataListMsg, info);
    // The result is not needed: a shop without a table row is logged and skipped, and the
    // remaining ones are still applied.
    for (const auto& shop : info.buildingdata()) updateBuidlerData(shop);
}

void BuildeDataMgr::BuildBuildingResp(const moraline::BuildBuildingResp& result) {
    SCRIPT_HOOK(BuildeDataMgr, BuildBuildingResp, result);
    if (result.ret() != 0) return;
    // A successful answer only plays the effect and leaves the shop's record alone.
    if (auto* effects = vell::ui::EffectMgr::getInstance()) effects->showUnlockBuildEffect();
}

void BuildeDataMgr::clear() {
    SCRIPT_HOOK(BuildeDataMgr, clear);
    // The rebuilt entries use the same keys, so the old ones have to be disposed before
    // initBudilerData asks the store for them. Afterwards each shop of the table is back in its
    // starting state, ready for the next shop data.
    for (const auto& entry : budilerDataList) entry->dispose();
    budilerDataList.clear();
    initBudilerData();
    BaseNet::clear();
}
