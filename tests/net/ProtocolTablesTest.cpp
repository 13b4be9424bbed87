// The message schema, the command ids, the command registry and the store keys.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "net/Errors.h"
#include "net/Event.h"
#include "net/PropertyType.h"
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
        EXPECT_EQ(f->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO2);
        for (int i = 0; i < f->message_type_count(); ++i) out.push_back(f->message_type(i));
    }
    return out;
}

TEST(MessageSchema, ClassesLabelsAndTypesAddUpToTheProtocol) {
    auto messages = allMessages();
    ASSERT_EQ(messages.size(), 422u);

    std::set<std::string> names;
    std::map<std::string, int> labels, types, repeatedTypes;
    int empty = 0, withRet = 0, widest = 0;
    std::vector<std::string> int64Ret, lowerCase;
    for (const Descriptor* d : messages) {
        names.insert(d->name());
        if (std::islower(static_cast<unsigned char>(d->name()[0]))) lowerCase.push_back(d->name());
        empty += d->field_count() == 0;
        widest = std::max(widest, d->field_count());
        for (int i = 0; i < d->field_count(); ++i) {
            const FieldDescriptor* f = d->field(i);
            EXPECT_EQ(f->number(), i + 1) << d->name() << "." << f->name();
            EXPECT_FALSE(f->is_packed()) << d->name() << "." << f->name();
            if (f->has_default_value())
                ADD_FAILURE() << d->name() << "." << f->name() << " declares a default";
            labels[f->is_required() ? "required" : f->is_repeated() ? "repeated" : "optional"]++;
            (f->is_repeated() ? repeatedTypes : types)[f->type_name()]++;
        }
        const FieldDescriptor* ret = d->FindFieldByName("ret");
        if (ret != nullptr) {
            ++withRet;
            EXPECT_EQ(ret->number(), 1) << d->name();
            EXPECT_TRUE(ret->is_required()) << d->name();
            if (ret->type() == FieldDescriptor::TYPE_INT64) int64Ret.push_back(d->name());
        }
    }
    EXPECT_EQ(names.size(), 422u);
    EXPECT_EQ(labels, (std::map<std::string, int>{{"required", 738}, {"optional", 118}, {"repeated", 124}}));
    EXPECT_EQ(types, (std::map<std::string, int>{
                         {"int32", 481}, {"int64", 134}, {"bool", 33}, {"string", 122}, {"message", 86}}));
    EXPECT_EQ(repeatedTypes,
              (std::map<std::string, int>{{"int32", 29}, {"int64", 5}, {"string", 8}, {"message", 82}}));
    EXPECT_EQ(empty, 36);
    EXPECT_EQ(widest, 18);
    EXPECT_EQ(withRet, 100);
    EXPECT_EQ(int64Ret, (std::vector<std::string>{"BrickMoveToResp", "UseBrickPropItemResp",
                                                  "BuyBrickPowerResp", "BuyMergeGamePowerResp"}));
    EXPECT_EQ(lowerCase, (std::vector<std::string>{"moveReq", "buyBuffReq", "buyBuffResp"}));
}

TEST(MessageSchema, SharedRecordsHaveTheirExactFields) {
    struct Case {
        const Descriptor* message;
        std::vector<std::string> fields;  // "rule type name" in tag order
    };
    const Case cases[] = {
        {moraline::LoginReq::descriptor(),
         {"required int64 userId", "required string loginKey", "optional ClientInfoMsg clientInfo"}},
        {moraline::RewardMsg::descriptor(), {"required int32 itemId", "required string value"}},
        {moraline::RewardListMsg::descriptor(), {"repeated RewardMsg reward"}},
        {moraline::CurrencyMsg::descriptor(), {"required int32 itemId", "required int64 value"}},
        {moraline::EmptyMsg::descriptor(), {}},
        {moraline::CheckManyCrossConnectMsg::descriptor(),
         {"optional int32 serverType", "optional int32 id", "optional int32 index"}},
        {moraline::CooperationRecordData::descriptor(),
         {"required CooperationInfo selfInfo", "required CooperationInfo otherInfo",
          "required int64 addFashion", "required int32 cooperationTime", "required bool read"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (int i = 0; i < c.message->field_count(); ++i) {
            const FieldDescriptor* f = c.message->field(i);
            std::string rule = f->is_required() ? "required" : f->is_repeated() ? "repeated" : "optional";
            std::string type = f->message_type() ? f->message_type()->name() : f->type_name();
            got.push_back(rule + " " + type + " " + f->name());
        }
        EXPECT_EQ(got, c.fields) << c.message->name();
    }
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
            ++requests;
            EXPECT_GE(e.id, 20002) << e.name;
            EXPECT_LE(e.id, 20432) << e.name;
        }
        pushes += e.name.starts_with("U_");
    }
    EXPECT_EQ(names.size(), 211u);
    EXPECT_EQ(requests, 193);
    EXPECT_EQ(pushes, 17);
    EXPECT_EQ(ProtoColID::Login, 10001);
    for (const auto& [id, n] : uses) EXPECT_EQ(n, id == 20103 ? 2 : 1) << id;
    EXPECT_EQ(ProtoColID::S_UP_TALENT_APTITUDE, 20103);
    EXPECT_EQ(ProtoColID::S_GET_TASK_SHARE, 20103);
    EXPECT_EQ(ProtoColID::U_LOGIN_OTHER_WHERE, 5);
    EXPECT_EQ(ProtoColID::U_SYNC_PRIVILEGE_DATA, 20352);
}

class Registry : public ::testing::Test {
  protected:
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
        EXPECT_EQ(row.msgId, c.key);
        EXPECT_EQ(row.className(), c.className) << c.key;
    }
    EXPECT_EQ(ProtocolCMDList::getProtocol(cmdList, 91).comment, "下单返回");
    for (int32_t noRow : {20091, 47, 222, 386, 72, 86, 312, 274, 163, 194}) {
        EXPECT_FALSE(cmdList.contains(noRow)) << noRow;
    }
}

TEST_F(Registry, ReportsMissingAndDuplicateKeys) {
    try {
        ProtocolCMDList::getProtocol(cmdList, 20091);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "找不到协议 PID = 20091");
    }
    EXPECT_THROW(ProtocolCMDList::addProtocol(cmdList, {91, &moraline::EmptyMsg::default_instance(), "x"}),
                 std::invalid_argument);
    EXPECT_EQ(ProtocolCMDList::getProtocol(cmdList, 91).className(), "PreChargeResp");
}

TEST_F(Registry, ListenersAreRegisteredUnderTheClassNameOfTheKey) {
    struct Listener : vell::core::EventHandler {
        const vell::core::MethodTable& eventMethods() const override {
            static const vell::core::MethodTable table{vell::core::method("onCharge", &Listener::onCharge)};
            return table;
        }
        void onCharge() {}
    } listener;
    vell::core::Event::clear();
    EXPECT_TRUE(ProtocolCMDList::addProtocolListener(cmdList, 91, listener, "onCharge"));
    EXPECT_TRUE(vell::core::Event::hasRegisterIn("PreChargeResp"));
    EXPECT_THROW(
        ProtocolCMDList::addProtocolListener(cmdList, ProtoColID::S_PRE_CHARGE, listener, "onCharge"),
        std::out_of_range);
    vell::core::Event::clear();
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
    EXPECT_EQ(PropertyType::totalGold, "totalMoney");
    EXPECT_EQ(PropertyType::fashion, "fashionpow");
    EXPECT_EQ(PropertyType::GuideData, "guideIdx");
    EXPECT_EQ(PropertyType::ChannelConfig, "chanenlconfig");
    EXPECT_EQ(PropertyType::RedPointData, "RedPiontData");
    EXPECT_EQ(Errors::NetError, 10000);
    EXPECT_EQ(Errors::CretaeBuidlerError, 1);
}

}  // namespace
