// The message schema, the command ids, the command registry and the store keys.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/PropertyType.h"
#include "net/Errors.h"
#include "net/Event.h"
#include "net/GameNetEvent.h"
#include "net/messages/ProtoColID.h"
#include "net/messages/ProtocolCMDList.h"
#include "net/messages/activities.pb.h"
#include "net/messages/apprentices.pb.h"
#include "net/messages/arena.pb.h"
#include "net/messages/login.pb.h"
#include "net/messages/minigames.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/street.pb.h"
#include "net/messages/union.pb.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// One message from each schema file is enough to reach its file descriptor, which then lists the
// file's top-level messages. A new schema file needs an entry here, or its messages go unchecked.
std::vector<const Descriptor*> allMessages() {
    const google::protobuf::FileDescriptor* files[] = {
        moraline::LoginReq::descriptor()->file(),       moraline::BuyShopReq::descriptor()->file(),
        moraline::ComposeReq::descriptor()->file(),     moraline::SendTalkReq::descriptor()->file(),
        moraline::BrickMoveToReq::descriptor()->file(), moraline::MatchReq::descriptor()->file(),
        moraline::CreateUnionReq::descriptor()->file(), moraline::TravelReq::descriptor()->file(),
    };
    std::vector<const Descriptor*> out;
    for (const auto* f : files) {
        EXPECT_EQ(f->package(), "moraline");
        // Required fields exist only in proto2, and the table's rules rely on them.
        EXPECT_EQ(f->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
        for (int i = 0; i < f->message_type_count(); ++i) out.push_back(f->message_type(i));
    }
    return out;
}

// "rule type name" of a field, the type of a message field by its class name.
std::string fieldText(const FieldDescriptor& f) {
    // A field numbered 1 that is a required int32 called id becomes "1 required int32 id". For a
    // message field type_name() would say just "message", so the class name is taken instead.
    const std::string rule = f.is_required() ? "required" : f.is_repeated() ? "repeated" : "optional";
    const std::string type = f.message_type() ? f.message_type()->name() : f.type_name();
    return std::to_string(f.number()) + " " + rule + " " + type + " " + f.name();
}

// The protocol's table: each class with its fields as "tag rule type name", in the table's order.
std::vector<std::pair<std::string, std::vector<std::string>>> protocolTable() {
    std::ifstream in(std::string(VELL_FIXTURES) + "/message_fields.txt");
    EXPECT_TRUE(in) << "message_fields.txt";
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with # are skipped. A line without indent opens a class,
        // and an indented one adds a field to the class opened last; an indented line before the
        // first class is dropped.
        if (line.empty() || line[0] == '#') continue;
        if (line[0] != ' ') {
            out.push_back({line, {}});
        } else if (!out.empty()) {
            out.back().second.push_back(line.substr(line.find_first_not_of(' ')));
        }
    }
    return out;
}

TEST(MessageSchema, EveryClassHasTheFieldsOfTheProtocolTable) {
    const auto table = protocolTable();
    // A table that could not be opened comes back empty, and the test stops here instead of
    // comparing against nothing.
    ASSERT_EQ(table.size(), 422u);
    std::map<std::string, const Descriptor*> byName;
    // Messages are looked up by bare name, so a name used twice is reported instead of silently
    // replacing the first.
    for (const Descriptor* d : allMessages()) EXPECT_TRUE(byName.emplace(d->name(), d).second) << d->name();
    // Equal sizes, together with the lookup of each table name below, mean that neither side has a
    // class the other lacks.
    EXPECT_EQ(byName.size(), table.size());
    for (const auto& [name, fields] : table) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            ADD_FAILURE() << "no class " << name;
            continue;
        }
        std::vector<std::string> got;
        // field(i) follows the order of declaration, so fields listed in another order fail too,
        // even when their tags agree.
        for (int i = 0; i < it->second->field_count(); ++i) got.push_back(fieldText(*it->second->field(i)));
        EXPECT_EQ(got, fields) << name;
    }
}

TEST(MessageSchema, FieldsFollowTheWireRules) {
    std::vector<std::string> int64Ret;
    for (const Descriptor* d : allMessages()) {
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            // A packed field would change the bytes of a repeated scalar, and a declared default
            // would change what an absent field reads as.
            EXPECT_FALSE(f->is_packed()) << d->name() << "." << f->name();
            if (f->has_default_value())
                ADD_FAILURE() << d->name() << "." << f->name() << " declares a default";
        }
        // Not every message has a ret; where there is one, it must be required and carry tag 1.
        const FieldDescriptor* ret = d->FindFieldByName("ret");
        if (ret != nullptr) {
            EXPECT_EQ(ret->number(), 1) << d->name();
            EXPECT_TRUE(ret->is_required()) << d->name();
            if (ret->type() == FieldDescriptor::TYPE_INT64) int64Ret.push_back(d->name());
        }
    }
    // Names are collected in the order of the file list in allMessages and then of declaration, so
    // reordering either changes this list.
    EXPECT_EQ(int64Ret, (std::vector<std::string>{"BrickMoveToResp", "UseBrickPropItemResp",
                                                  "BuyBrickPowerResp", "BuyMergeGamePowerResp"}));
}

TEST(CommandIds, FollowTheIdScheme) {
    ASSERT_EQ(ProtoColID::all.size(), 211u);
    std::set<std::string_view> names;
    std::map<int32_t, int> uses;
    int requests = 0, pushes = 0;
    for (const auto& e : ProtoColID::all) {
        names.insert(e.name);
        uses[e.id]++;
        if (e.name.starts_with("S_")) {
            // Only the S_ entries are held to the number range; the others may lie outside it, as
            // 5 and 10001 do.
            ++requests;
            EXPECT_GE(e.id, 20002) << e.name;
            EXPECT_LE(e.id, 20432) << e.name;
        }
        pushes += e.name.starts_with("U_");
    }
    // 193 requests and 17 pushes make 210, which leaves one entry with neither prefix.
    EXPECT_EQ(names.size(), 211u);
    EXPECT_EQ(requests, 193);
    EXPECT_EQ(pushes, 17);
    EXPECT_EQ(ProtoColID::Login, 10001);
    // Exactly one id may be used twice, 20103, by the two names checked below. So the 211 names
    // cover 210 different ids.
    for (const auto& [id, n] : uses) EXPECT_EQ(n, id == 20103 ? 2 : 1) << id;
    EXPECT_EQ(ProtoColID::S_UP_TALENT_APTITUDE, 20103);
    EXPECT_EQ(ProtoColID::S_GET_TASK_SHARE, 20103);
    EXPECT_EQ(ProtoColID::U_LOGIN_OTHER_WHERE, 5);
    EXPECT_EQ(ProtoColID::U_SYNC_PRIVILEGE_DATA, 20352);
}

class Registry : public ::testing::Test {
  protected:
    // gtest builds a new fixture object for each test, so a row added or refused in one test
    // cannot affect the next.
    void SetUp() override { ProtocolCMDList::initProtocol(cmdList); }
    vell::core::CmdList cmdList;
};

TEST_F(Registry, HoldsOneRowPerAnsweredCommandUnderTheReducedId) {
    EXPECT_EQ(cmdList.size(), 187u);
    EXPECT_EQ(ProtocolCMDList::commands().size(), 187u);
    struct Case {
        int32_t key;
        std::string className;
    };
    // The keys are the reduced ids: the command 20103 is found under 103. Several keys may share
    // one class, as 221 and 223 do, so a class name does not lead back to a single key.
    const Case cases[] = {
        {91, "PreChargeResp"},
        {1, "LoginCheckMsg"},
        {103, "UpHeroTalentResp"},
        {2, "LoginSuccessMsg"},
        {3, "PlayerDataMsg"},
        {5, "KickOutMsg"},
        {10, "PingDataMsg"},
        {221, "InvestResp"},
        {223, "InvestResp"},
        {187, "GetUnCooperationDataResp"},
        {189, "GetUnCooperationDataResp"},
        {417, "SyncBreakMsg"},
        {428, "SyncBreakMsg"},
        {152, "DungeonFightResp"},
        {275, "buyBuffResp"},
    };
    for (const Case& c : cases) {
        const auto& row = ProtocolCMDList::getProtocol(cmdList, c.key);
        // The row repeats its own key, so a row filed under the wrong number shows up here.
        EXPECT_EQ(row.msgId, c.key);
        EXPECT_EQ(row.className(), c.className) << c.key;
    }
    EXPECT_EQ(ProtocolCMDList::getProtocol(cmdList, 91).comment, "下单返回");
    // 20091 is the full id of the row held under 91 and must not be a key itself. The other
    // numbers simply have no row.
    for (int32_t noRow : {20091, 47, 222, 386, 72, 86, 312, 274, 163, 194}) {
        EXPECT_FALSE(cmdList.contains(noRow)) << noRow;
    }
}

TEST_F(Registry, ReportsMissingAndDuplicateKeys) {
    try {
        // Looking up an absent key throws with the number in the text; it neither returns an empty
        // row nor adds one.
        ProtocolCMDList::getProtocol(cmdList, 20091);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "找不到协议 PID = 20091");
    }
    // Key 91 is already taken. The second row is refused and the first one stays, as the lookup
    // after it shows.
    EXPECT_THROW(ProtocolCMDList::addProtocol(cmdList, {91, &moraline::EmptyMsg::default_instance(), "x"}),
                 std::invalid_argument);
    EXPECT_EQ(ProtocolCMDList::getProtocol(cmdList, 91).className(), "PreChargeResp");
}

TEST_F(Registry, ListenersAreRegisteredUnderTheClassNameOfTheKey) {
    // A handler publishes its methods by name. The table is static, so it is built once and the
    // returned reference stays valid; registration then names the method by the text "onCharge".
    struct Listener : vell::core::EventHandler {
        const vell::core::MethodTable& eventMethods() const override {
            static const vell::core::MethodTable table{vell::core::method("onCharge", &Listener::onCharge)};
            return table;
        }
        void onCharge() {}
    } listener;
    // The event registry is shared by the whole process. Clearing it first keeps registrations of
    // earlier tests from satisfying the check, and clearing it at the end leaves no entry for a
    // listener about to be destroyed.
    vell::core::Event::clear();
    // Key 91 leads to the row of PreChargeResp, and that class name becomes the event name.
    EXPECT_TRUE(ProtocolCMDList::addProtocolListener(cmdList, 91, listener, "onCharge"));
    EXPECT_TRUE(vell::core::Event::hasRegisterIn("PreChargeResp"));
    // S_PRE_CHARGE is the full id, which has no row, so the lookup fails before anything can be
    // registered.
    EXPECT_THROW(
        ProtocolCMDList::addProtocolListener(cmdList, ProtoColID::S_PRE_CHARGE, listener, "onCharge"),
        std::out_of_range);
    vell::core::Event::clear();
}

TEST(GameNetEvents, EventNamesAndStatusCodes) {
    // The names are compared letter by letter, mixed case included. A code without a name, such as
    // 11 or 0, gives the empty text and no error.
    const std::pair<int, std::string_view> cases[] = {
        {1, "UN_AUTH_OVER_DURATION"},
        {4, "YOUTH_CURFEW"},
        {5, "ADMIN_FORBIDDEN"},
        {6, "KICK_OUT_SILENT"},
        {7, "LOGIN_OTHER_PLACE"},
        {8, "LOGIN_CERTIFICATE_FAile"},
        {9, "LoginFail"},
        {10, "ServerClose"},
        {15, "ACCOUNT_ERROR"},
        {10000, "CLOSE"},
        {10001, "OPEN"},
        {10002, "ERROR"},
        {10003, "GETOPENID"},
        {10004, "CreateRolerSuccess"},
        {10005, "Disconnect"},
        {10006, "LoginSuccess"},
        {10007, "ReConnect"},
        {100002, "UN_AUTH_TIME_TIP"},
        {11, ""},
        {0, ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(eventName(static_cast<GameNetEvent>(code)), name) << code;
}

TEST(StoreKeys, AreTheFixedVocabulary) {
    ASSERT_EQ(PropertyType::all.size(), 81u);
    std::set<std::string_view> names, keys;
    for (const auto& e : PropertyType::all) {
        names.insert(e.name);
        keys.insert(e.key);
    }
    EXPECT_EQ(names.size(), 81u);
    EXPECT_EQ(keys.size(), 80u);  // WELFARE_VIP_DATA and VIP_DATA share their text
    EXPECT_EQ(PropertyType::WELFARE_VIP_DATA, PropertyType::VIP_DATA);
    // A key's text need not match its constant's name, and some spellings are unusual. The text is
    // what identifies the entry, so tidying a spelling would make it a different key.
    EXPECT_EQ(PropertyType::totalGold, "totalMoney");
    EXPECT_EQ(PropertyType::fashion, "fashionpow");
    EXPECT_EQ(PropertyType::GuideData, "guideIdx");
    EXPECT_EQ(PropertyType::ChannelConfig, "chanenlconfig");
    EXPECT_EQ(PropertyType::RedPointData, "RedPiontData");
    EXPECT_EQ(Errors::NetError, 10000);
    EXPECT_EQ(Errors::CretaeBuidlerError, 1);
}

}  // namespace
