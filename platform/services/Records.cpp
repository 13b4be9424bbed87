#include "platform/services/Records.h"

#include "platform/services/JsonFields.h"

namespace Orrin::Services {

void to_json(nlohmann::ordered_json& j, const AccountInfo& r) {
    j = nlohmann::ordered_json::object();
    j["Account"] = r.Account;
    j["Password"] = r.Password;
}

void from_json(const nlohmann::json& j, AccountInfo& r) {
    readMember(j, "Account", r.Account);
    readMember(j, "Password", r.Password);
}

void to_json(nlohmann::ordered_json& j, const QoMemory& r) {
    j = nlohmann::ordered_json::object();
    j["UniqueMemory"] = r.UniqueMemory;
    j["TotalMemory"] = r.TotalMemory;
}

void from_json(const nlohmann::json& j, QoMemory& r) {
    readMember(j, "UniqueMemory", r.UniqueMemory);
    readMember(j, "TotalMemory", r.TotalMemory);
}

void to_json(nlohmann::ordered_json& j, const SafeRectArea& r) {
    j = nlohmann::ordered_json::object();
    j["left"] = r.Left;
    j["right"] = r.Right;
    j["top"] = r.Top;
    j["bottom"] = r.Bottom;
}

void from_json(const nlohmann::json& j, SafeRectArea& r) {
    readMember(j, "left", r.Left);
    readMember(j, "right", r.Right);
    readMember(j, "top", r.Top);
    readMember(j, "bottom", r.Bottom);
}

void to_json(nlohmann::ordered_json& j, const StaffInfo& r) {
    j = nlohmann::ordered_json::object();
    j["Uid"] = r.Uid;
    j["RoleName"] = r.RoleName;
    j["RoleId"] = r.RoleId;
    j["ServerId"] = r.ServerId;
    j["Vip"] = r.Vip;
    j["Recharge"] = r.Recharge;
    j["Language"] = r.Language;
    j["Title"] = r.Title;
    j["ShowId"] = r.ShowId;
}

void from_json(const nlohmann::json& j, StaffInfo& r) {
    readMember(j, "Uid", r.Uid);
    readMember(j, "RoleName", r.RoleName);
    readMember(j, "RoleId", r.RoleId);
    readMember(j, "ServerId", r.ServerId);
    readMember(j, "Vip", r.Vip);
    readMember(j, "Recharge", r.Recharge);
    readMember(j, "Language", r.Language);
    readMember(j, "Title", r.Title);
    readMember(j, "ShowId", r.ShowId);
}

void to_json(nlohmann::ordered_json& j, const FAQInfo& r) {
    j = nlohmann::ordered_json::object();
    j["Uid"] = r.Uid;
    j["RoleName"] = r.RoleName;
    j["RoleId"] = r.RoleId;
    j["ServerId"] = r.ServerId;
    j["Vip"] = r.Vip;
    j["Recharge"] = r.Recharge;
    j["Language"] = r.Language;
    j["Title"] = r.Title;
    j["ShowId"] = r.ShowId;
    j["StaffFlag"] = r.StaffFlag;
}

void from_json(const nlohmann::json& j, FAQInfo& r) {
    readMember(j, "Uid", r.Uid);
    readMember(j, "RoleName", r.RoleName);
    readMember(j, "RoleId", r.RoleId);
    readMember(j, "ServerId", r.ServerId);
    readMember(j, "Vip", r.Vip);
    readMember(j, "Recharge", r.Recharge);
    readMember(j, "Language", r.Language);
    readMember(j, "Title", r.Title);
    readMember(j, "ShowId", r.ShowId);
    readMember(j, "StaffFlag", r.StaffFlag);
}

void to_json(nlohmann::ordered_json& j, const GatewayRequestInfo& r) {
    j = nlohmann::ordered_json::object();
    j["body"] = r.Body;
    j["header"] = r.Header;
    j["servicePath"] = r.ServicePath;
    j["httpPath"] = r.HttpPath;
    j["isOneWay"] = r.OneWay;
}

void from_json(const nlohmann::json& j, GatewayRequestInfo& r) {
    readMember(j, "body", r.Body);
    readMember(j, "header", r.Header);
    readMember(j, "servicePath", r.ServicePath);
    readMember(j, "httpPath", r.HttpPath);
    readMember(j, "isOneWay", r.OneWay);
}

void to_json(nlohmann::ordered_json& j, const GatewayRespondInfo& r) {
    j = nlohmann::ordered_json::object();
    j["body"] = r.Body;
    j["header"] = r.Header;
}

void from_json(const nlohmann::json& j, GatewayRespondInfo& r) {
    readMember(j, "body", r.Body);
    readMember(j, "header", r.Header);
}

void to_json(nlohmann::ordered_json& j, const RegionInfo& r) {
    j = nlohmann::ordered_json::object();
    j["regionName"] = r.RegionName;
    j["regionId"] = r.RegionId;
}

void from_json(const nlohmann::json& j, RegionInfo& r) {
    readMember(j, "regionName", r.RegionName);
    readMember(j, "regionId", r.RegionId);
}

void to_json(nlohmann::ordered_json& j, const HttpRequestInfo& r) {
    j = nlohmann::ordered_json::object();
    j["url"] = r.Url;
    j["method"] = r.Method;
    j["header"] = r.Header;
    j["body"] = r.Body;
}

void from_json(const nlohmann::json& j, HttpRequestInfo& r) {
    readMember(j, "url", r.Url);
    readMember(j, "method", r.Method);
    readMember(j, "header", r.Header);
    readMember(j, "body", r.Body);
}

void to_json(nlohmann::ordered_json& j, const HttpReturnInfo& r) {
    j = nlohmann::ordered_json::object();
    j["header"] = r.Header;
    j["body"] = r.Body;
}

void from_json(const nlohmann::json& j, HttpReturnInfo& r) {
    readMember(j, "header", r.Header);
    readMember(j, "body", r.Body);
}

void to_json(nlohmann::ordered_json& j, const DownloadInfo& r) {
    j = nlohmann::ordered_json::object();
    j["url"] = r.Url;
    j["filePath"] = r.FilePath;
    j["fileName"] = r.FileName;
}

void from_json(const nlohmann::json& j, DownloadInfo& r) {
    readMember(j, "url", r.Url);
    readMember(j, "filePath", r.FilePath);
    readMember(j, "fileName", r.FileName);
}

void to_json(nlohmann::ordered_json& j, const DownloadProgress& r) {
    j = nlohmann::ordered_json::object();
    j["current"] = r.current;
    j["total"] = r.total;
}

void from_json(const nlohmann::json& j, DownloadProgress& r) {
    readMember(j, "current", r.current);
    readMember(j, "total", r.total);
}

void to_json(nlohmann::ordered_json& j, const ClientProduct& r) {
    j = nlohmann::ordered_json::object();
    j["ProductId"] = r.ProductId;
    j["ProductName"] = r.ProductName;
}

void from_json(const nlohmann::json& j, ClientProduct& r) {
    readMember(j, "ProductId", r.ProductId);
    readMember(j, "ProductName", r.ProductName);
}

void to_json(nlohmann::ordered_json& j, const Role& r) {
    j = nlohmann::ordered_json::object();
    j["RoleId"] = r.RoleId;
    j["RoleName"] = r.RoleName;
    j["ServerId"] = r.ServerId;
    j["ServerName"] = r.ServerName;
}

void from_json(const nlohmann::json& j, Role& r) {
    readMember(j, "RoleId", r.RoleId);
    readMember(j, "RoleName", r.RoleName);
    readMember(j, "ServerId", r.ServerId);
    readMember(j, "ServerName", r.ServerName);
}

void to_json(nlohmann::ordered_json& j, const ProductLocalizePrice& r) {
    j = nlohmann::ordered_json::object();
    j["ProductId"] = r.ProductId;
    j["Amount"] = r.Amount;
    j["Currency"] = r.Currency;
}

void from_json(const nlohmann::json& j, ProductLocalizePrice& r) {
    readMember(j, "ProductId", r.ProductId);
    readMember(j, "Amount", r.Amount);
    readMember(j, "Currency", r.Currency);
}

void to_json(nlohmann::ordered_json& j, const ShareInfo& r) {
    j = nlohmann::ordered_json::object();
    j["ShareType"] = r.ShareType;
    j["ShareData"] = r.ShareData;
}

void from_json(const nlohmann::json& j, ShareInfo& r) {
    readMember(j, "ShareType", r.ShareType);
    readMember(j, "ShareData", r.ShareData);
}

std::string ClientProduct::ToString() const {
    nlohmann::ordered_json j = *this;
    return j.dump();
}

void to_json(nlohmann::ordered_json& j, const DownloadError& r) {
    j = nlohmann::ordered_json::object();
    j["reason"] = static_cast<int>(r.reason);
    j["info"] = r.info;
}

void from_json(const nlohmann::json& j, DownloadError& r) {
    int reason = static_cast<int>(r.reason);
    readMember(j, "reason", reason);
    r.reason = static_cast<DownloadError::Reason>(reason);
    readMember(j, "info", r.info);
}

}  // namespace Orrin::Services
