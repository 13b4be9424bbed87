/*
 * Keeps the last accepted dungeon push in one store entry and answers questions about it, next to
 * lookups in the dungeon and line tables. A push arrives through the event that initEvent
 * registers, is checked in DungeonDataMsg and then replaces the stored message as a whole. The
 * getters read that entry afresh on each call and fall back to zero or empty values while it holds
 * null, as it does after clear.
 */
#include "model/DungeonDataMgr.h"

#include <algorithm>
#include <limits>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_LINES.pb.h"
#include "core/DebugTool.h"
#include "core/EngineAccess.h"
#include "core/Language.h"
#include "engine/script/MethodHooks.h"
#include "net/Event.h"
#include "net/ServerNumbers.h"

using vell::content::ProtoDatabase;

const vell::core::MethodTable& DungeonDataMgr::eventMethods() const {
    using vell::core::method;
    // Built once and shared by all calls. It extends the base table, and the name given here has
    // to stay equal to the handler name that initEvent passes.
    static const vell::core::MethodTable table(BaseNet::baseMethods(),
                                               {method("DungeonDataMsg", &DungeonDataMgr::DungeonDataMsg)});
    return table;
}

void DungeonDataMgr::onCreate() {
    SCRIPT_HOOK(DungeonDataMgr, onCreate);
    // The entry is fetched before the base set-up, so whatever the base runs finds dungeonData
    // filled.
    dungeonData = DungeonEntry::getProperty(kDungeonKey);
    BaseNetSingleton<DungeonDataMgr>::onCreate();
}

void DungeonDataMgr::initEvent() {
    SCRIPT_HOOK(DungeonDataMgr, initEvent);
    vell::core::Event::registerIn("DungeonDataMsg", *this, "DungeonDataMsg");
}

void DungeonDataMgr::clear() {
    SCRIPT_HOOK(DungeonDataMgr, clear);
    // The guard covers a clear that comes before onCreate has fetched the entry.
    if (dungeonData) dungeonData->Value(nullptr);
    BaseNet::clear();
    vell::core::DebugTool::Log("DungeonDataMgr clear");
}

std::shared_ptr<moraline::DungeonDataMsg> DungeonDataMgr::value() const {
    // Goes through the store key and not the dungeonData member, so it does not depend on
    // onCreate. The returned shared pointer keeps the message alive for the caller even if a new
    // push replaces it meanwhile.
    return DungeonEntry::getProperty(kDungeonKey)->Value();
}

std::int32_t DungeonDataMgr::curDungeonId() {
    const auto& data = DungeonEntry::getProperty(kDungeonKey)->Value();
    return data ? data->id() : 0;
}

std::int32_t DungeonDataMgr::taskIdx() const {
    SCRIPT_HOOK(DungeonDataMgr, taskIdx);
    const auto data = value();
    return data ? data->id() : 0;
}

std::int32_t DungeonDataMgr::curStageIdx() const {
    SCRIPT_HOOK(DungeonDataMgr, curStageIdx);
    const auto data = value();
    return data ? data->strongholdid() : 0;
}

std::vector<moraline::DungeonHeroFightMsg> DungeonDataMgr::curHeroList() const {
    SCRIPT_HOOK(DungeonDataMgr, curHeroList);
    const auto data = value();
    if (!data) return {};
    return {data->fighthero().begin(), data->fighthero().end()};
}

std::string DungeonDataMgr::removeBlood() const {
    SCRIPT_HOOK(DungeonDataMgr, removeBlood);
    const auto data = value();
    // The amount travels as text and is handed on as text; the check only decides whether it is
    // usable. Without data, or when the check refuses it, callers get "0" and need no case of
    // their own.
    if (!data || !vell::core::server::amount("DungeonDataMsg.removeBlood", data->removeblood())) return "0";
    return data->removeblood();
}

void DungeonDataMgr::DungeonDataMsg(const moraline::DungeonDataMsg& info) {
    // Refusing 0 here also keeps curStageIdx unambiguous, as its 0 then means that there is no
    // data.
    SCRIPT_HOOK(DungeonDataMgr, DungeonDataMsg, info);
    // The current enemy counts from 1; the last good state stays otherwise.
    if (!vell::core::server::inRange("DungeonDataMsg.strongholdId", info.strongholdid(), 1,
                                     std::numeric_limits<std::int32_t>::max()))
        return;
    // A new message is stored instead of changing the old one in place, so code still holding the
    // earlier pointer keeps a consistent state.
    DungeonEntry::getProperty(kDungeonKey)->Value(std::make_shared<moraline::DungeonDataMsg>(info));
}

const vellGameData::TC_DUNGEON* DungeonDataMgr::getDungeonDataT(std::int32_t id) {
    SCRIPT_HOOK_STATIC(DungeonDataMgr, getDungeonDataT, id);
    return ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_DUNGEON>(std::int64_t{id});
}

std::string DungeonDataMgr::getOneLines(std::int32_t id) {
    SCRIPT_HOOK_STATIC(DungeonDataMgr, getOneLines, id);
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_LINES>(std::int64_t{id});
    if (!row) {
        vell::core::DebugTool::LogError("DungeonDataMgr: no TC_LINES row " + std::to_string(id));
        return {};
    }
    const std::string* keys[] = {&row->key_lines_1(), &row->key_lines_2(), &row->key_lines_3()};
    return vell::core::Language::getText(*keys[vell::core::engineRandom().range(0, 3)]);
}

std::vector<const vellGameData::TC_DUNGEON*> DungeonDataMgr::getStageDataByChapterId(std::int32_t cId) {
    SCRIPT_HOOK_STATIC(DungeonDataMgr, getStageDataByChapterId, cId);
    std::vector<const vellGameData::TC_DUNGEON*> list;
    if (const auto* rows = ProtoDatabase::getInstance().GetData<vellGameData::TC_DUNGEON>())
        for (const auto& row : *rows)
            if (row.chapter_id() == cId) list.push_back(&row);
    // The list holds pointers into the table's own rows, not copies. Stages 3, 1, 2 come out as 1,
    // 2, 3, and rows with an equal stage_id keep their table order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto* a, const auto* b) { return a->stage_id() < b->stage_id(); });
    return list;
}
