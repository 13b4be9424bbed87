// The records' JSON texts as they cross to the Java side: their keys, the keys' case and order, and
// what a text with a member missing, null, in another case or of the wrong type reads as.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "platform/services/Records.h"

namespace {

using namespace bridge_test;
using namespace Orrin::Services;
using Parral::Cross::Impl::DefaultConverter;

struct RecordCase {
    const char* kind;
    // The text of a record with every member set.
    std::function<std::string(DefaultConverter&)> filled;
    // A text read as the record and written again.
    std::function<std::string(DefaultConverter&, const std::string&)> reread;
    // The text of the filled record, and of one read from "{}".
    std::string text;
    std::string defaults;
};

template <class R>
RecordCase recordCase(const char* kind, R filled, std::string text, std::string defaults) {
    return {
        kind, [filled](DefaultConverter& c) { return c.ValueToString(filled); },
        [](DefaultConverter& c, const std::string& in) { return c.ValueToString(c.StringToValue<R>(in)); },
        std::move(text), std::move(defaults)};
}

std::vector<RecordCase> records() {
    using Header = std::map<std::string, std::string>;
    StaffInfo staff;
    staff.Uid = "u1";
    staff.RoleName = "Mina";
    staff.RoleId = "r2";
    staff.ServerId = "s3";
    staff.Vip = "4";
    staff.Recharge = "50";
    staff.Language = "zh";
    staff.Title = "Boss";
    staff.ShowId = "77";
    FAQInfo faq;
    static_cast<StaffInfo&>(faq) = staff;
    faq.StaffFlag = "1";
    const std::string staffText =
        R"("Uid":"u1","RoleName":"Mina","RoleId":"r2","ServerId":"s3","Vip":"4","Recharge":"50",)"
        R"("Language":"zh","Title":"Boss","ShowId":"77")";
    const std::string staffDefaults =
        R"("Uid":"","RoleName":"","RoleId":"","ServerId":"","Vip":"","Recharge":"","Language":"",)"
        R"("Title":"","ShowId":"")";
    using CrossTry = Try<Orrin::Base::Boxed::CrossBool, DownloadError>;
    return {
        recordCase("AccountInfo", AccountInfo("pw", "acc"), R"({"Account":"acc","Password":"pw"})",
                   R"({"Account":"","Password":""})"),
        recordCase("QoMemory", QoMemory{"12", "340"}, R"({"UniqueMemory":"12","TotalMemory":"340"})",
                   R"({"UniqueMemory":"","TotalMemory":""})"),
        recordCase("SafeRectArea", SafeRectArea{1, 2, 3, 4}, R"({"left":1,"right":2,"top":3,"bottom":4})",
                   R"({"left":0,"right":0,"top":0,"bottom":0})"),
        recordCase("StaffInfo", staff, "{" + staffText + "}", "{" + staffDefaults + "}"),
        recordCase("FAQInfo", faq, "{" + staffText + R"(,"StaffFlag":"1"})",
                   "{" + staffDefaults + R"(,"StaffFlag":"0"})"),
        recordCase(
            "GatewayRequestInfo", GatewayRequestInfo{"b", Header{{"k", "v"}}, "/svc", "/http", true},
            R"({"body":"b","header":{"k":"v"},"servicePath":"/svc","httpPath":"/http","isOneWay":true})",
            R"({"body":"","header":{},"servicePath":"","httpPath":"","isOneWay":false})"),
        recordCase("GatewayRespondInfo", GatewayRespondInfo{"b", Header{{"a", "1"}, {"z", "2"}}},
                   R"({"body":"b","header":{"a":"1","z":"2"}})", R"({"body":"","header":{}})"),
        recordCase("RegionInfo", RegionInfo{"East", 9}, R"({"regionName":"East","regionId":9})",
                   R"({"regionName":"","regionId":0})"),
        recordCase("HttpRequestInfo", HttpRequestInfo{"http://x/y", "GET", Header{{"h", "1"}}, "q=1"},
                   R"({"url":"http://x/y","method":"GET","header":{"h":"1"},"body":"q=1"})",
                   R"({"url":"","method":"POST","header":{},"body":""})"),
        recordCase("HttpReturnInfo", HttpReturnInfo{Header{{"h", "2"}}, "ok"},
                   R"({"header":{"h":"2"},"body":"ok"})", R"({"header":{},"body":""})"),
        recordCase("DownloadInfo", DownloadInfo{"http://x/f", "/data", "f.bin"},
                   R"({"url":"http://x/f","filePath":"/data","fileName":"f.bin"})",
                   R"({"url":"","filePath":"","fileName":""})"),
        recordCase("DownloadProgress", DownloadProgress(9007199254740993, 9007199254740999),
                   R"({"current":9007199254740993,"total":9007199254740999})", R"({"current":0,"total":0})"),
        recordCase("ClientProduct", ClientProduct{"p1", "Gems"}, R"({"ProductId":"p1","ProductName":"Gems"})",
                   R"({"ProductId":"","ProductName":""})"),
        recordCase("Role", Role{"r1", "Mina", "s1", "Silk"},
                   R"({"RoleId":"r1","RoleName":"Mina","ServerId":"s1","ServerName":"Silk"})",
                   R"({"RoleId":"","RoleName":"","ServerId":"","ServerName":""})"),
        recordCase("ProductLocalizePrice", ProductLocalizePrice{"p1", "0.99", "USD"},
                   R"({"ProductId":"p1","Amount":"0.99","Currency":"USD"})",
                   R"({"ProductId":"","Amount":"","Currency":""})"),
        recordCase("ShareInfo", ShareInfo{"link", "http://x"},
                   R"({"ShareType":"link","ShareData":"http://x"})", R"({"ShareType":"","ShareData":""})"),
        recordCase("DownloadError", DownloadError(DownloadError::Reason::FAILED, "disk full"),
                   R"({"reason":1,"info":"disk full"})", R"({"reason":0,"info":""})"),
        recordCase("Try", CrossTry({true}, DownloadError(DownloadError::Reason::FAILED, "x")),
                   R"({"val":{"Value":true},"err":{"reason":1,"info":"x"}})",
                   R"({"val":{"Value":false},"err":{"reason":0,"info":""}})"),
    };
}

// The record's text with each key changed by `change`, its values kept.
std::string withKeys(const std::string& text, const std::function<std::string(std::string)>& change) {
    const auto in = nlohmann::ordered_json::parse(text);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : in.items()) out[change(key)] = value;
    return out.dump();
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

TEST(Records, EachWritesItsKeysInOrderAndReadsThemBack) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    for (const auto& r : records()) {
        EXPECT_EQ(r.filled(c), r.text) << r.kind;
        EXPECT_EQ(r.reread(c, r.text), r.text) << r.kind;
        // A key in another case is the same member.
        EXPECT_EQ(r.reread(c, withKeys(r.text, upper)), r.text) << r.kind;
    }
}

TEST(Records, AMissingOrNullMemberKeepsItsDefault) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    for (const auto& r : records()) {
        EXPECT_EQ(r.reread(c, "{}"), r.defaults) << r.kind;
        EXPECT_EQ(r.reread(c, "null"), r.defaults) << r.kind;
        const auto full = nlohmann::ordered_json::parse(r.text);
        const auto defaults = nlohmann::ordered_json::parse(r.defaults);
        for (const auto& [key, value] : full.items()) {
            // Only this member missing, then null: it alone reads as its default.
            auto missing = full;
            missing.erase(key);
            auto expected = full;
            expected[key] = defaults[key];
            EXPECT_EQ(r.reread(c, missing.dump()), expected.dump()) << r.kind << " without " << key;
            auto null = full;
            null[key] = nullptr;
            EXPECT_EQ(r.reread(c, null.dump()), expected.dump()) << r.kind << " with " << key << " null";
        }
        // Members the record does not have are passed over.
        auto extra = full;
        extra["Unknown"] = 5;
        EXPECT_EQ(r.reread(c, extra.dump()), r.text) << r.kind;
    }
}

TEST(Records, AMemberOfTheWrongTypeOrATextThatIsNoObjectFailsTheRead) {
    Bridge bridge;
    DefaultConverter& c = bridge.converter();
    for (const auto& r : records()) {
        const auto full = nlohmann::ordered_json::parse(r.text);
        for (const auto& [key, value] : full.items()) {
            auto wrong = full;
            // A list where every member is a text, a number, a flag or an object.
            wrong[key] = nlohmann::ordered_json::array({1, 2});
            EXPECT_THROW(r.reread(c, wrong.dump()), nlohmann::json::type_error) << r.kind << " " << key;
        }
        EXPECT_THROW(r.reread(c, "[1]"), nlohmann::json::type_error) << r.kind;
        EXPECT_THROW(r.reread(c, "\"text\""), nlohmann::json::type_error) << r.kind;
    }
}

}  // namespace
