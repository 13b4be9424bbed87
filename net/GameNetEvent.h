#pragma once
// The connection's named events and the server's account status codes: an event is raised under the
// text of its value's name ("OPEN"), and the values 1 to 15 are the status codes of KickOutMsg and
// of the HTTP login.

#include <cstdint>
#include <string_view>

enum class GameNetEvent : std::int32_t {
    UN_AUTH_OVER_DURATION = 1,
    UN_AUTH_CURFEW = 2,
    YOUTH_OVER_DURATION = 3,
    YOUTH_CURFEW = 4,
    ADMIN_FORBIDDEN = 5,
    KICK_OUT_SILENT = 6,
    LOGIN_OTHER_PLACE = 7,
    LOGIN_CERTIFICATE_FAile = 8,
    LoginFail = 9,
    ServerClose = 10,
    ACCOUNT_ERROR = 15,
    CLOSE = 10000,
    OPEN = 10001,
    ERROR = 10002,
    GETOPENID = 10003,
    CreateRolerSuccess = 10004,
    Disconnect = 10005,
    LoginSuccess = 10006,
    ReConnect = 10007,
    YOUTH_TIME_TIP = 100001,
    UN_AUTH_TIME_TIP = 100002,
};

// The value's name, the text its event is raised under; empty for a number that is no value.
constexpr std::string_view eventName(GameNetEvent event) {
    switch (event) {
        case GameNetEvent::UN_AUTH_OVER_DURATION:
            return "UN_AUTH_OVER_DURATION";
        case GameNetEvent::UN_AUTH_CURFEW:
            return "UN_AUTH_CURFEW";
        case GameNetEvent::YOUTH_OVER_DURATION:
            return "YOUTH_OVER_DURATION";
        case GameNetEvent::YOUTH_CURFEW:
            return "YOUTH_CURFEW";
        case GameNetEvent::ADMIN_FORBIDDEN:
            return "ADMIN_FORBIDDEN";
        case GameNetEvent::KICK_OUT_SILENT:
            return "KICK_OUT_SILENT";
        case GameNetEvent::LOGIN_OTHER_PLACE:
            return "LOGIN_OTHER_PLACE";
        case GameNetEvent::LOGIN_CERTIFICATE_FAile:
            return "LOGIN_CERTIFICATE_FAile";
        case GameNetEvent::LoginFail:
            return "LoginFail";
        case GameNetEvent::ServerClose:
            return "ServerClose";
        case GameNetEvent::ACCOUNT_ERROR:
            return "ACCOUNT_ERROR";
        case GameNetEvent::CLOSE:
            return "CLOSE";
        case GameNetEvent::OPEN:
            return "OPEN";
        case GameNetEvent::ERROR:
            return "ERROR";
        case GameNetEvent::GETOPENID:
            return "GETOPENID";
        case GameNetEvent::CreateRolerSuccess:
            return "CreateRolerSuccess";
        case GameNetEvent::Disconnect:
            return "Disconnect";
        case GameNetEvent::LoginSuccess:
            return "LoginSuccess";
        case GameNetEvent::ReConnect:
            return "ReConnect";
        case GameNetEvent::YOUTH_TIME_TIP:
            return "YOUTH_TIME_TIP";
        case GameNetEvent::UN_AUTH_TIME_TIP:
            return "UN_AUTH_TIME_TIP";
    }
    return {};
}
