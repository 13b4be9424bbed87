/*
 * Defines plain data records and their JSON layout. The templates in JsonFields.h walk the tuple
 * that jsonFields() returns, so a member left out of that list never crosses, and reordering the
 * list changes the written text. When reading into a fresh record, the initial values given here
 * stand in for absent keys.
 */
#pragma once
// The records that cross to the Java side as JSON texts, each with its members under their keys.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>

#include "platform/base/Boxed.h"
#include "platform/services/JsonFields.h"

namespace Orrin::Services {

struct AccountInfo {
    // Needed beside the other constructor, because json::get() creates an empty record first and
    // then fills it.
    AccountInfo() = default;
    // The password comes first, although Account is declared and written first. Both are strings,
    // so a swapped call compiles: AccountInfo("p", "a") gives Account "a" and Password "p".
    AccountInfo(std::string password, std::string account)
        : Account(std::move(account)), Password(std::move(password)) {}
    std::string Account;
    std::string Password;
    static constexpr auto jsonFields() {
        return std::tuple{field("Account", &AccountInfo::Account), field("Password", &AccountInfo::Password)};
    }
};

// Both amounts are strings: reading "TotalMemory": "512" works, while the bare number 512 throws a
// type_error.
struct QoMemory {
    std::string UniqueMemory;
    std::string TotalMemory;
    static constexpr auto jsonFields() {
        return std::tuple{field("UniqueMemory", &QoMemory::UniqueMemory),
                          field("TotalMemory", &QoMemory::TotalMemory)};
    }
};

// Left is written as "left", and likewise for the other sides. Reading {"left": 44} into a new
// record gives Left 44 and leaves the rest at 0.
struct SafeRectArea {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;
    static constexpr auto jsonFields() {
        return std::tuple{field("left", &SafeRectArea::Left), field("right", &SafeRectArea::Right),
                          field("top", &SafeRectArea::Top), field("bottom", &SafeRectArea::Bottom)};
    }
};

// Every member is text, Vip and Recharge included, so numbers must be turned into strings first.
// An unset member is still written, as an empty string.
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
    static constexpr auto jsonFields() {
        return std::tuple{field("Uid", &StaffInfo::Uid),           field("RoleName", &StaffInfo::RoleName),
                          field("RoleId", &StaffInfo::RoleId),     field("ServerId", &StaffInfo::ServerId),
                          field("Vip", &StaffInfo::Vip),           field("Recharge", &StaffInfo::Recharge),
                          field("Language", &StaffInfo::Language), field("Title", &StaffInfo::Title),
                          field("ShowId", &StaffInfo::ShowId)};
    }
};

struct FAQInfo : StaffInfo {
    std::string StaffFlag = "0";
    // Hides the base's jsonFields(), so the base list has to be joined in; without it only
    // StaffFlag would cross. The base keys come first, and StaffFlag is written last.
    static constexpr auto jsonFields() {
        return std::tuple_cat(StaffInfo::jsonFields(), std::tuple{field("StaffFlag", &FAQInfo::StaffFlag)});
    }
};

struct GatewayRequestInfo {
    std::string Body;
    std::map<std::string, std::string> Header;
    std::string ServicePath;
    std::string HttpPath;
    // Crosses as "isOneWay", which differs by more than case, so a text with the key "OneWay"
    // leaves the flag false.
    bool OneWay = false;
    static constexpr auto jsonFields() {
        return std::tuple{
            field("body", &GatewayRequestInfo::Body), field("header", &GatewayRequestInfo::Header),
            field("servicePath", &GatewayRequestInfo::ServicePath),
            field("httpPath", &GatewayRequestInfo::HttpPath), field("isOneWay", &GatewayRequestInfo::OneWay)};
    }
};

struct GatewayRespondInfo {
    std::string Body;
    // A map holds one value per name, so a repeated header cannot be carried as two entries, and
    // names that differ in case are separate keys.
    std::map<std::string, std::string> Header;
    static constexpr auto jsonFields() {
        return std::tuple{field("body", &GatewayRespondInfo::Body),
                          field("header", &GatewayRespondInfo::Header)};
    }
};

struct RegionInfo {
    std::string RegionName;
    int RegionId = 0;
    static constexpr auto jsonFields() {
        return std::tuple{field("regionName", &RegionInfo::RegionName),
                          field("regionId", &RegionInfo::RegionId)};
    }
};

struct HttpRequestInfo {
    std::string Url;
    // Stays "POST" when a text has no method or a null one; an empty string does replace it.
    std::string Method = "POST";
    std::map<std::string, std::string> Header;
    std::string Body;
    static constexpr auto jsonFields() {
        return std::tuple{field("url", &HttpRequestInfo::Url), field("method", &HttpRequestInfo::Method),
                          field("header", &HttpRequestInfo::Header), field("body", &HttpRequestInfo::Body)};
    }
};

struct HttpReturnInfo {
    std::map<std::string, std::string> Header;
    std::string Body;
    static constexpr auto jsonFields() {
        return std::tuple{field("header", &HttpReturnInfo::Header), field("body", &HttpReturnInfo::Body)};
    }
};

// Path and name cross as separate keys, and nothing here joins them into one path.
struct DownloadInfo {
    std::string Url;
    std::string FilePath;
    std::string FileName;
    static constexpr auto jsonFields() {
        return std::tuple{field("url", &DownloadInfo::Url), field("filePath", &DownloadInfo::FilePath),
                          field("fileName", &DownloadInfo::FileName)};
    }
};

struct DownloadProgress {
    DownloadProgress() = default;
    // Takes the current count first: DownloadProgress(50, 200) is written as
    // {"current":50,"total":200}. The default total is 0, so check it before dividing to get a
    // percentage.
    DownloadProgress(std::int64_t c, std::int64_t t) : current(c), total(t) {}
    std::int64_t current = 0;
    std::int64_t total = 0;
    static constexpr auto jsonFields() {
        return std::tuple{field("current", &DownloadProgress::current),
                          field("total", &DownloadProgress::total)};
    }
};

struct ClientProduct {
    // The record's JSON text.
    std::string ToString() const;
    std::string ProductId;
    std::string ProductName;
    static constexpr auto jsonFields() {
        return std::tuple{field("ProductId", &ClientProduct::ProductId),
                          field("ProductName", &ClientProduct::ProductName)};
    }
};

struct Role {
    std::string RoleId;
    std::string RoleName;
    std::string ServerId;
    std::string ServerName;
    static constexpr auto jsonFields() {
        return std::tuple{field("RoleId", &Role::RoleId), field("RoleName", &Role::RoleName),
                          field("ServerId", &Role::ServerId), field("ServerName", &Role::ServerName)};
    }
};

struct ProductLocalizePrice {
    std::string ProductId;
    // Being text, an amount such as "4.99" keeps its exact decimal form and never passes through
    // floating point.
    std::string Amount;
    std::string Currency;
    static constexpr auto jsonFields() {
        return std::tuple{field("ProductId", &ProductLocalizePrice::ProductId),
                          field("Amount", &ProductLocalizePrice::Amount),
                          field("Currency", &ProductLocalizePrice::Currency)};
    }
};

struct ShareInfo {
    std::string ShareType;
    std::string ShareData;
    static constexpr auto jsonFields() {
        return std::tuple{field("ShareType", &ShareInfo::ShareType),
                          field("ShareData", &ShareInfo::ShareData)};
    }
};

struct DownloadError {
    // The numbers are the JSON form: FAILED is written as 1, and 1 is read back as FAILED.
    // Renumbering would change the meaning of texts the other side sends.
    enum class Reason { CANCEL = 0, FAILED = 1 };
    DownloadError() = default;
    DownloadError(Reason r, std::string i) : reason(r), info(std::move(i)) {}
    // A text without "reason" therefore reads as a cancellation.
    Reason reason = Reason::CANCEL;
    std::string info;
    static constexpr auto jsonFields() {
        return std::tuple{field("reason", &DownloadError::reason), field("info", &DownloadError::info)};
    }
};

// A result carrying either a value or an error.
template <class V, class E>
struct Try {
    Try() = default;
    Try(V v, E e) : val(std::move(v)), err(std::move(e)) {}
    V val{};
    // Present even when there is no error. With DownloadError as E, the default has reason CANCEL
    // and an empty info, so the reason alone does not show that something failed.
    E err{};
    // Both sides are always written, and a nested record uses its own list: a failed download has
    // "err":{"reason":1,"info":"x"} beside its "val".
    static constexpr auto jsonFields() {
        return std::tuple{field("val", &Try::val), field("err", &Try::err)};
    }
};

}  // namespace Orrin::Services
