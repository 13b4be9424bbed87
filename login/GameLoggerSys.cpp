/*
 * Turns analytics events into names and payloads and hands them to the current channel's SDK
 * adapter. The enumeration values double as indices into two name tables, so naming is a lookup by
 * position and the reverse search walks the same table. The log calls fetch the adapter anew
 * through ChannelMgr and drop the event silently when there is no manager. The payload builders
 * read the player and the chosen server from Data and AreaDataMgr at the moment of the call.
 */
#include "login/GameLoggerSys.h"

#include <array>
#include <string_view>

#include "content/ProtoDatabase.h"
#include "content/tables/RechargeRows.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelMgr.h"
#include "model/Data.h"

namespace {

// Indexed by EvnetType, so the order must match the enumeration, not the numbers: event_113 sits
// at 14 before event_112 at 15, and event_119 at 17 before event_115. Sorting one side alone would
// send events under wrong names.
constexpr std::array<std::string_view, 25> kEventNames{
    "event_102", "event_103", "event_104", "event_105",  "event_106", "event_107",   "event_108",
    "event_109", "event_110", "event_111", "roleCreate", "roleLogin", "roleLevelUp", "roleviplvup",
    "event_113", "event_112", "event_114", "event_119",  "event_115", "event_116",   "event_117",
    "event_118", "event_120", "event_121", "event_123"};

// Same rule as above, for AppsflyerEvnetType.
constexpr std::array<std::string_view, 6> kAppsflyerNames{"af_purchase_start",  "af_purchase",
                                                          "af_purchase_failed", "af_purchase_cancel",
                                                          "af_guide",           "af_createroler"};

// Null until a ChannelMgr exists; callers test it before use.
BaseSDK* adapter() {
    ChannelMgr* channel = ChannelMgr::getInstance();
    return channel ? &channel->sdker() : nullptr;
}

// Gives "0" when there is no Data, so callers always get a number as text.
std::string userIdText() {
    const Data* data = Data::getInstance();
    return std::to_string(data ? data->userData().userId : 0);
}

}  // namespace

// at() throws std::out_of_range for a value past the table, for example an enumerator added
// without its name.
std::string GameLoggerSys::nameOf(EvnetType type) {
    SCRIPT_HOOK_FORM_STATIC(GameLoggerSys, nameOf, type);
    return std::string(kEventNames.at(static_cast<std::size_t>(type)));
}

std::string GameLoggerSys::nameOf(AppsflyerEvnetType type) {
    SCRIPT_HOOK_FORM_STATIC(GameLoggerSys, nameOf, type);
    return std::string(kAppsflyerNames.at(static_cast<std::size_t>(type)));
}

// Exact, case-sensitive match; the index of the hit is cast straight back to the enumeration, so
// "roleCreate" at index 10 yields EvnetType::roleCreate.
std::optional<GameLoggerSys::EvnetType> GameLoggerSys::eventOf(const std::string& name) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, eventOf, name);
    for (std::size_t i = 0; i < kEventNames.size(); ++i)
        if (kEventNames[i] == name) return static_cast<EvnetType>(i);
    return std::nullopt;
}

std::optional<GameLoggerSys::AppsflyerEvnetType> GameLoggerSys::appsflyerOf(const std::string& name) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, appsflyerOf, name);
    for (std::size_t i = 0; i < kAppsflyerNames.size(); ++i)
        if (kAppsflyerNames[i] == name) return static_cast<AppsflyerEvnetType>(i);
    return std::nullopt;
}

void GameLoggerSys::LogEvent(EvnetType type, const std::string& trackId, std::optional<nlohmann::json> data) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, LogEvent, type, trackId, data);
    if (BaseSDK* sdk = adapter()) sdk->LogEvent(nameOf(type), trackId, std::move(data));
}

// Keys are left out rather than sent empty: no roleId without Data, no serverId while it is still
// "0".
void GameLoggerSys::LogToSDKEvent(EvnetType type, const std::optional<std::vector<std::string>>& param) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, LogToSDKEvent, type, param);
    nlohmann::json data = nlohmann::json::object();
    if (Data::getInstance()) data["roleId"] = userIdText();
    if (AreaDataMgr* area = AreaDataMgr::getInstance(); area && area->serverId() != "0")
        data["serverId"] = area->serverId();
    // {"a", "b"} becomes "a,b". An empty vector still sends extra as "", whereas nullopt sends no
    // extra key.
    if (param) {
        std::string extra;
        for (std::size_t i = 0; i < param->size(); ++i) extra += (i ? "," : "") + (*param)[i];
        data["extra"] = extra;
    }
    if (BaseSDK* sdk = adapter()) sdk->LogEvent2(nameOf(type), data);
}

void GameLoggerSys::LogToAppsflyer(AppsflyerEvnetType evtType, const nlohmann::json& data) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, LogToAppsflyer, evtType, data);
    if (BaseSDK* sdk = adapter()) sdk->LogToAppsflyer(nameOf(evtType), data);
}

// Values go out as text, numbers included. A recharge id without a table row keeps its comma: id 7
// gives "7,".
nlohmann::json GameLoggerSys::getAppsflyerData_Recharge(int rechargeId) {
    SCRIPT_HOOK_STATIC(GameLoggerSys, getAppsflyerData_Recharge, rechargeId);
    const Data* data = Data::getInstance();
    const auto* item =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_RECHARGE_ITEM>(rechargeId);
    nlohmann::json out = nlohmann::json::object();
    out["af_level"] = std::to_string(data ? data->userData().level->Value() : 0);
    out["af_content_id"] = std::to_string(rechargeId) + "," + (item ? vellGameData::realName(*item) : "");
    out["af_role_id"] = userIdText();
    return out;
}
