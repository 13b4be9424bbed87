#pragma once
// The analytics entry: names an event by its enumeration value and hands it with its data to the
// current SDK adapter, which decides what is sent.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

class GameLoggerSys {
  public:
    enum class EvnetType {
        event_102,
        event_103,
        event_104,
        event_105,
        event_106,
        event_107,
        event_108,
        event_109,
        event_110,
        event_111,
        roleCreate,
        roleLogin,
        roleLevelUp,
        roleviplvup,
        event_113,
        event_112,
        event_114,
        event_119,
        event_115,
        event_116,
        event_117,
        event_118,
        event_120,
        event_121,
        event_123,
    };
    enum class AppsflyerEvnetType {
        af_purchase_start,
        af_purchase,
        af_purchase_failed,
        af_purchase_cancel,
        af_guide,
        af_createroler,
    };

    static std::string nameOf(EvnetType type);
    static std::string nameOf(AppsflyerEvnetType type);
    // The event by its wire name; nullopt for a name that is none.
    static std::optional<EvnetType> eventOf(const std::string& name);
    static std::optional<AppsflyerEvnetType> appsflyerOf(const std::string& name);

    static void LogEvent(EvnetType type, const std::string& trackId,
                         std::optional<nlohmann::json> data = std::nullopt);
    // A role event: roleId, serverId (once chosen) and the parameters joined with ",".
    static void LogToSDKEvent(EvnetType type, const std::optional<std::vector<std::string>>& param);
    static void LogToAppsflyer(AppsflyerEvnetType evtType, const nlohmann::json& data);
    static nlohmann::json getAppsflyerData_Recharge(int rechargeId);
};
