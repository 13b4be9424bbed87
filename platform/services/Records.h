#pragma once
// The records that cross to the Java side as JSON texts.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/base/Boxed.h"
#include "platform/services/JsonFields.h"

namespace Orrin::Services {

struct AccountInfo {
    AccountInfo() = default;
    AccountInfo(std::string password, std::string account)
        : Account(std::move(account)), Password(std::move(password)) {}
    std::string Account;
    std::string Password;
};
void to_json(nlohmann::ordered_json& j, const AccountInfo& r);
void from_json(const nlohmann::json& j, AccountInfo& r);

struct QoMemory {
    std::string UniqueMemory;
    std::string TotalMemory;
};
void to_json(nlohmann::ordered_json& j, const QoMemory& r);
void from_json(const nlohmann::json& j, QoMemory& r);

struct SafeRectArea {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
};
void to_json(nlohmann::ordered_json& j, const SafeRectArea& r);
void from_json(const nlohmann::json& j, SafeRectArea& r);

struct StaffInfo {
    std::string Uid;
    std::string RoleName;
    std::string RoleId;
    std::string ServerId;
    std::string Vip;
    std::string Recharge;
    std::string Language;
    std::string Title;
    std::string ShowId;
};
void to_json(nlohmann::ordered_json& j, const StaffInfo& r);
void from_json(const nlohmann::json& j, StaffInfo& r);

struct FAQInfo : StaffInfo {
    std::string StaffFlag = "0";
};
void to_json(nlohmann::ordered_json& j, const FAQInfo& r);
void from_json(const nlohmann::json& j, FAQInfo& r);

struct GatewayRequestInfo {
    std::string Body;
    std::map<std::string, std::string> Header;
    std::string ServicePath;
    std::string HttpPath;
    bool OneWay = false;
};
void to_json(nlohmann::ordered_json& j, const GatewayRequestInfo& r);
void from_json(const nlohmann::json& j, GatewayRequestInfo& r);

struct GatewayRespondInfo {
    std::string Body;
    std::map<std::string, std::string> Header;
};
void to_json(nlohmann::ordered_json& j, const GatewayRespondInfo& r);
void from_json(const nlohmann::json& j, GatewayRespondInfo& r);

struct RegionInfo {
    std::string RegionName;
    int RegionId = 0;
};
void to_json(nlohmann::ordered_json& j, const RegionInfo& r);
void from_json(const nlohmann::json& j, RegionInfo& r);

struct HttpRequestInfo {
    std::string Url;
    std::string Method = "POST";
    std::map<std::string, std::string> Header;
    std::string Body;
};
void to_json(nlohmann::ordered_json& j, const HttpRequestInfo& r);
void from_json(const nlohmann::json& j, HttpRequestInfo& r);

struct HttpReturnInfo {
    std::map<std::string, std::string> Header;
    std::string Body;
};
void to_json(nlohmann::ordered_json& j, const HttpReturnInfo& r);
void from_json(const nlohmann::json& j, HttpReturnInfo& r);

struct DownloadInfo {
    std::string Url;
    std::string FilePath;
    std::string FileName;
};
void to_json(nlohmann::ordered_json& j, const DownloadInfo& r);
void from_json(const nlohmann::json& j, DownloadInfo& r);

struct DownloadProgress {
    DownloadProgress() = default;
    DownloadProgress(std::int64_t c, std::int64_t t) : current(c), total(t) {}
    std::int64_t current = 0;
    std::int64_t total = 0;
};
void to_json(nlohmann::ordered_json& j, const DownloadProgress& r);
void from_json(const nlohmann::json& j, DownloadProgress& r);

struct ClientProduct {
    // The record's JSON text.
    std::string ToString() const;
    std::string ProductId;
    std::string ProductName;
};
void to_json(nlohmann::ordered_json& j, const ClientProduct& r);
void from_json(const nlohmann::json& j, ClientProduct& r);

struct Role {
    std::string RoleId;
    std::string RoleName;
    std::string ServerId;
    std::string ServerName;
};
void to_json(nlohmann::ordered_json& j, const Role& r);
void from_json(const nlohmann::json& j, Role& r);

struct ProductLocalizePrice {
    std::string ProductId;
    std::string Amount;
    std::string Currency;
};
void to_json(nlohmann::ordered_json& j, const ProductLocalizePrice& r);
void from_json(const nlohmann::json& j, ProductLocalizePrice& r);

struct ShareInfo {
    std::string ShareType;
    std::string ShareData;
};
void to_json(nlohmann::ordered_json& j, const ShareInfo& r);
void from_json(const nlohmann::json& j, ShareInfo& r);

struct DownloadError {
    enum class Reason { CANCEL = 0, FAILED = 1 };
    DownloadError() = default;
    DownloadError(Reason r, std::string i) : reason(r), info(std::move(i)) {}
    Reason reason = Reason::CANCEL;
    std::string info;
};
void to_json(nlohmann::ordered_json& j, const DownloadError& r);
void from_json(const nlohmann::json& j, DownloadError& r);

// A result carrying either a value or an error.
template <class V, class E>
struct Try {
    Try() = default;
    Try(V v, E e) : val(std::move(v)), err(std::move(e)) {}
    V val{};
    E err{};
};
template <class V, class E>
void to_json(nlohmann::ordered_json& j, const Try<V, E>& t) {
    j = nlohmann::ordered_json::object();
    j["val"] = t.val;
    j["err"] = t.err;
}
template <class V, class E>
void from_json(const nlohmann::json& j, Try<V, E>& t) {
    readMember(j, "val", t.val);
    readMember(j, "err", t.err);
}

}  // namespace Orrin::Services
