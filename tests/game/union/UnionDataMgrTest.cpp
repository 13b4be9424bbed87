#include <gtest/gtest.h>

#include "net/ProtoBuf.h"
#include "tests/game/union/UnionFixture.h"
#include "ui/framework/FeatureHooks.h"

namespace {

using uniontest::UnionFixture;

class UnionDataMgrTest : public UnionFixture {
  protected:
    UnionDataMgrTest() { startUnion(); }

    void pushBosses(std::initializer_list<std::pair<std::int32_t, std::int32_t>> bosses) {
        moraline::SyncUnionBossMsg msg;
        for (auto [id, status] : bosses) {
            auto* b = msg.add_data();
            b->set_bossid(id);
            b->set_status(status);
            b->set_curblood(id * 10);
        }
        deliver(ProtoColID::S_SYNC_UNION_BOSS, msg);
    }
    void applications(int count) {
        moraline::GetUnionApplyListResp resp;
        for (int i = 0; i < count; ++i) resp.add_applydata();
        deliver(ProtoColID::S_GET_UNION_APPLY_LIST, resp);
    }
};

TEST_F(UnionDataMgrTest, MembershipFollowsThePushes) {
    EXPECT_FALSE(mgr->hasJoinInUnion());
    EXPECT_FALSE(vell::ui::FeatureHooks::current().hasJoinInUnion());
    EXPECT_EQ(mgr->unionName(), "");
    EXPECT_EQ(mgr->unionId(), 0);

    pushUnion(9001);
    pushMember(3);
    EXPECT_TRUE(mgr->hasJoinInUnion());
    EXPECT_TRUE(vell::ui::FeatureHooks::current().hasJoinInUnion());
    EXPECT_EQ(mgr->unionName(), "Silk Road");
    EXPECT_EQ(mgr->postType(), UnionPostType::EliteMember);

    // A push without data leaves the union; subscribers see null.
    bool sawNull = false;
    auto watch = UnionDataMgr::Msg<moraline::SyncUnionDataMsg>::onProperValueChanged(
        UnionDataMgr::kUnionInfo, [&](const auto&, const auto& current, bool first) {
            if (!first) sawNull = current == nullptr;
        });
    deliver(ProtoColID::S_SYNC_UNION_DATA, moraline::SyncUnionDataMsg());
    EXPECT_TRUE(sawNull);
    EXPECT_FALSE(mgr->hasJoinInUnion());
    EXPECT_EQ(mgr->unionId(), 0);
}

TEST_F(UnionDataMgrTest, ApplyAndDungeonRightsAreFixedToLeaderAndDeputy) {
    for (auto [post, can] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}}) {
        pushMember(post);
        EXPECT_EQ(mgr->canOperateApply(), can) << post;
        EXPECT_EQ(mgr->canOpenDungeon(), can) << post;
        ASSERT_NE(mgr->postConfig(), nullptr);
    }
}

TEST_F(UnionDataMgrTest, TheBossDotFollowsTheMergedList) {
    pushBosses({{1, 1}, {2, 0}});
    EXPECT_TRUE(dot(RedPointType::UnionDungeon));
    // Boss 1 is still open from the first push although this one names only closed bosses.
    pushBosses({{2, 0}, {3, 2}});
    EXPECT_EQ(mgr->unionDungeonInfo->Value()->size(), 3u);
    EXPECT_TRUE(dot(RedPointType::UnionDungeon));
    pushBosses({{1, 2}});
    EXPECT_FALSE(dot(RedPointType::UnionDungeon));
}

TEST_F(UnionDataMgrTest, ANoticeReplacesTheOneNotTakenAndKickOutDropsTheExtraInformation) {
    deliver(ProtoColID::S_GET_UNION_DATA, moraline::GetUnionDataResp());
    pushNotice(UnionMsgType::Promote, {"2"});
    EXPECT_NE(mgr->unionMoreInfo->Value(), nullptr);
    pushNotice(UnionMsgType::KickOut, {"Boss", "1"});
    ASSERT_EQ(mgr->unionNoticeList->Value()->size(), 1u);
    EXPECT_EQ(mgr->unionNoticeList->Value()->front().type(), 2);
    EXPECT_EQ(mgr->unionMoreInfo->Value(), nullptr);
}

TEST_F(UnionDataMgrTest, ClearDropsThePreviousAccountsApplicationsDotsAndLists) {
    pushUnion(9001);
    pushMember(1);
    applications(2);
    pushBosses({{1, 1}});
    pushNotice(UnionMsgType::Join);
    auto heldNotices = mgr->unionNoticeList->Value();
    ASSERT_TRUE(dot(RedPointType::UnionApply));
    ASSERT_TRUE(dot(RedPointType::UnionDungeon));

    data->clear();
    EXPECT_FALSE(mgr->hasJoinInUnion());
    EXPECT_TRUE(mgr->unionApplyMemberList->Value()->empty());
    EXPECT_TRUE(mgr->unionDungeonInfo->Value()->empty());
    EXPECT_TRUE(heldNotices->empty());
    EXPECT_FALSE(dot(RedPointType::UnionApply));
    EXPECT_FALSE(dot(RedPointType::UnionDungeon));
}

TEST(UnionSecretsTest, TheLogMasksEveryUnionPassword) {
    moraline::CreateUnionReq create;
    create.set_unionname("Silk Road");
    create.set_pass("hunter22");
    moraline::ChangeUnionPassReq change;
    change.set_oldpass("oldsecret");
    change.set_newpass("newsecret");
    moraline::DisbandUnionReq disband;
    disband.set_password("lastsecret");
    for (const google::protobuf::Message* m : {static_cast<const google::protobuf::Message*>(&create),
                                               static_cast<const google::protobuf::Message*>(&change),
                                               static_cast<const google::protobuf::Message*>(&disband)}) {
        const std::string text = vell::core::messageText(*m);
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter"), std::string::npos) << text;
        EXPECT_NE(text.find("***"), std::string::npos) << text;
    }
}

}  // namespace
