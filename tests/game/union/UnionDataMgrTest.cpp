/*
 * Checks the union data manager from both ends: server pushes go in as messages and are read back
 * from its stored entries and red dots, and its requests are read back as bytes from the sockets.
 * State builds up within a test, since later pushes merge into, replace or clear what earlier ones
 * left. The table of requests compares each body with a message built separately, field by field.
 * A last test without the fixture checks how messages carrying passwords are written as text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "content/tables/TC_UNION_SHOP.pb.h"
#include "net/ProtoBuf.h"
#include "tests/game/union/UnionFixture.h"
#include "ui/framework/FeatureHooks.h"

namespace {

using uniontest::UnionFixture;

class UnionDataMgrTest : public UnionFixture {
  protected:
    UnionDataMgrTest() { startUnion(); }

    // Each pair is a boss id and its status. The blood is derived from the id, so boss 2 gets 20,
    // and the message takes the same delivery path as the other pushes.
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
    // The body of the last request sent under `id`.
    std::string lastBody(std::int32_t id) const {
        // The id is read big-endian from bytes 6 to 9 and the body starts at byte 18, so shorter
        // packets are skipped. For example, bytes 0, 0, 1, 2 give id 258. Every match overwrites
        // the one before, which leaves the last. An empty result means either an empty body or no
        // match at all, so callers should check the sent count first.
        std::string body;
        for (auto* s : sockets->live())
            for (const auto& bytes : s->sent)
                if (bytes.size() >= 18 &&
                    ((bytes[6] << 24) | (bytes[7] << 16) | (bytes[8] << 8) | bytes[9]) == id)
                    body.assign(bytes.begin() + 18, bytes.end());
        return body;
    }
    // The rows are left at their defaults because only their number matters here.
    void applications(int count) {
        moraline::GetUnionApplyListResp resp;
        for (int i = 0; i < count; ++i) resp.add_applydata();
        deliver(ProtoColID::S_GET_UNION_APPLY_LIST, resp);
    }
};

TEST_F(UnionDataMgrTest, MembershipFollowsThePushes) {
    // Before any push the getters must answer with empty values, not fail on missing data. The
    // feature hook is checked beside the manager because other screens ask through it.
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
    // The callback ignores the call flagged as first, so sawNull can be set only by a later
    // change, which here is the empty push.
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
    // Posts 1 and 2 have both rights, 3 and 4 neither. The post is pushed again on each pass, so
    // the rights must follow the current value and not the first one seen.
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
    // Bosses 1 and 2 merged with 2 and 3 make three entries: boss 2 is updated in place, not added
    // twice.
    EXPECT_EQ(mgr->unionDungeonInfo->Value()->size(), 3u);
    EXPECT_TRUE(dot(RedPointType::UnionDungeon));
    // The statuses are now 2, 0 and 2 for bosses 1, 2 and 3. None is 1, the status that lit the
    // dot, so it goes out.
    pushBosses({{1, 2}});
    EXPECT_FALSE(dot(RedPointType::UnionDungeon));
}

TEST_F(UnionDataMgrTest, ANoticeReplacesTheOneNotTakenAndKickOutDropsTheExtraInformation) {
    // An empty answer is enough to make the extra information non-null. The Promote notice then
    // leaves it in place, which ties the later drop to the kick-out itself.
    deliver(ProtoColID::S_GET_UNION_DATA, moraline::GetUnionDataResp());
    pushNotice(UnionMsgType::Promote, {"2"});
    EXPECT_NE(mgr->unionMoreInfo->Value(), nullptr);
    pushNotice(UnionMsgType::KickOut, {"Boss", "1"});
    // Two notices were pushed but one remains, and its type shows that it is the later one.
    ASSERT_EQ(mgr->unionNoticeList->Value()->size(), 1u);
    EXPECT_EQ(mgr->unionNoticeList->Value()->front().type(), 2);
    EXPECT_EQ(mgr->unionMoreInfo->Value(), nullptr);
}

TEST_F(UnionDataMgrTest, ClearDropsThePreviousAccountsApplicationsDotsAndLists) {
    pushUnion(9001);
    // Post 1 may handle applications, so the application dot has a reason to light.
    pushMember(1);
    applications(2);
    pushBosses({{1, 1}});
    pushNotice(UnionMsgType::Join);
    // Holds the list from before the clear. It must be emptied in place: if clear only swapped in
    // a new list, a screen holding this one would still show the Join notice.
    auto heldNotices = mgr->unionNoticeList->Value();
    // Both dots must be lit first, or finding them out after the clear would prove nothing.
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

TEST_F(UnionDataMgrTest, EveryRequestGoesOutWithItsFieldsAndAllButTheDataRequestWait) {
    // These two messages are built outside the table because they serve twice, as the argument of
    // the request and as the source of the expected bytes.
    moraline::CreateUnionReq create;
    create.set_unionname("Silk Road");
    create.set_weixin("w");
    create.set_qq("q");
    create.set_outermanifesto("m");
    create.set_randomjoin(true);
    create.set_pass("pw1234");
    create.set_flag(2);
    moraline::ChangeUnionOtherInfoReq other;
    other.set_weixin("w");
    other.set_qq("q");
    other.set_outermanifesto("m");
    other.set_notice("n");
    // The body each request should carry, built field by field.
    auto body = [](auto&& build) {
        // The builder's return type is stripped of references and const to get a plain message.
        // Partial serialization does not insist on required fields, so a body can be compared
        // whichever fields are set.
        std::remove_cvref_t<decltype(build())> m = build();
        return m.SerializePartialAsString();
    };
    // Each row holds a call, the packet id and body it should produce, and whether it should put
    // up the waiting mask. Only the data request leaves the mask down.
    const struct {
        const char* name;
        std::function<void(UnionDataMgr&)> send;
        std::int32_t id;
        std::string body;
        bool waits;
    } cases[] = {
        {"GetUnionDataReq", [](auto& m) { m.GetUnionDataReq(); }, ProtoColID::S_GET_UNION_DATA, "", false},
        {"ApplyJoinUnionReq", [](auto& m) { m.ApplyJoinUnionReq(9001); }, ProtoColID::S_APPLY_JOIN_UNION,
         body([] {
             moraline::ApplyJoinUnionReq r;
             r.set_unionid(9001);
             return r;
         }),
         true},
        {"ChangeRandomJoinReq", [](auto& m) { m.ChangeRandomJoinReq(true); },
         ProtoColID::S_CHANGE_RANDOM_JOIN, body([] {
             moraline::ChangeRandomJoinReq r;
             r.set_randomjoin(true);
             return r;
         }),
         true},
        {"ChangeUnionOtherInfoReq", [&](auto& m) { m.ChangeUnionOtherInfoReq(other); },
         ProtoColID::S_CHANGE_UNION_OTHER_INFO, other.SerializePartialAsString(), true},
        {"LookUnionMemberInfoReq", [](auto& m) { m.LookUnionMemberInfoReq(); },
         ProtoColID::S_LOOK_UNION_MEMBER_INFO, "", true},
        {"ChangeUnionBannerReq", [](auto& m) { m.ChangeUnionBannerReq(3); },
         ProtoColID::S_CHANGE_UNION_BANNER, body([] {
             moraline::ChangeUnionBannerReq r;
             r.set_bannerid(3);
             return r;
         }),
         true},
        {"GetUnionApplyListReq", [](auto& m) { m.GetUnionApplyListReq(); },
         ProtoColID::S_GET_UNION_APPLY_LIST, "", true},
        {"CreateUnionReq", [&](auto& m) { m.CreateUnionReq(create); }, ProtoColID::S_CREATE_UNION,
         create.SerializePartialAsString(), true},
        {"ChangeUnionNameReq", [](auto& m) { m.ChangeUnionNameReq("Velvet"); },
         ProtoColID::S_CHANGE_UNION_NAME, body([] {
             moraline::ChangeUnionNameReq r;
             r.set_unionname("Velvet");
             return r;
         }),
         true},
        {"ChangeUnionPassReq", [](auto& m) { m.ChangeUnionPassReq("old123", "new456"); },
         ProtoColID::S_CHANGE_UNION_PASS, body([] {
             // The two passwords differ, so swapping the arguments would change the bytes and fail
             // the comparison.
             moraline::ChangeUnionPassReq r;
             r.set_oldpass("old123");
             r.set_newpass("new456");
             return r;
         }),
         true},
        {"SearchUnionReq", [](auto& m) { m.SearchUnionReq(9002); }, ProtoColID::S_SEARCH_UNION, body([] {
             moraline::SearchUnionReq r;
             r.set_unionid(9002);
             return r;
         }),
         true},
        {"IgnoreAllApplyReq", [](auto& m) { m.IgnoreAllApplyReq(); }, ProtoColID::S_UNION_IGNORE_ALL_APPLY,
         "", true},
        {"DealUnionApplyReq", [](auto& m) { m.DealUnionApplyReq(501, true); }, ProtoColID::S_DEAL_UNION_APPLY,
         body([] {
             moraline::DealUnionApplyReq r;
             r.set_applicantid(501);
             r.set_agree(true);
             return r;
         }),
         true},
        {"ChangeUnionPositionReq",
         [](auto& m) { m.ChangeUnionPositionReq(502, UnionPostType::DeputyLeader); },
         ProtoColID::S_CHANGE_UNION_POSITION, body([] {
             moraline::ChangeUnionPositionReq r;
             r.set_userid(502);
             // Written as a plain 2, which pins the number that DeputyLeader must have in the
             // packet.
             r.set_pos(2);
             return r;
         }),
         true},
        {"KickOutReq", [](auto& m) { m.KickOutReq(503); }, ProtoColID::S_UNION_KICK_OUT, body([] {
             moraline::KickOutReq r;
             r.set_userid(503);
             return r;
         }),
         true},
        {"DisbandUnionReq", [](auto& m) { m.DisbandUnionReq("pw1234"); }, ProtoColID::S_DISBAND_UNION,
         body([] {
             moraline::DisbandUnionReq r;
             r.set_password("pw1234");
             return r;
         }),
         true},
        {"ConstructUnionReq", [](auto& m) { m.ConstructUnionReq(2); }, ProtoColID::S_CONSTRUCT_UNION,
         body([] {
             moraline::ConstructUnionReq r;
             r.set_itemid(2);
             return r;
         }),
         true},
        {"ExchangeUnionItemReq", [](auto& m) { m.ExchangeUnionItemReq(7); }, ProtoColID::S_UNION_EXCHANGE,
         body([] {
             moraline::ExchangeUnionItemReq r;
             r.set_itemid(7);
             return r;
         }),
         true},
        {"UnionRankInfoReq", [](auto& m) { m.UnionRankInfoReq(); }, ProtoColID::S_UNION_RANK_INFO, "", true},
        {"AttackUnionBossReq", [](auto& m) { m.AttackUnionBossReq(1, 1004); },
         ProtoColID::S_ATTACK_UNION_BOSS, body([] {
             moraline::AttackUnionBossReq r;
             // Boss and hero ids are far apart, 1 and 1004, so exchanged arguments would show up
             // in the body.
             r.set_bossid(1);
             r.set_heroid(1004);
             return r;
         }),
         true},
        {"LookUnionBossRecordReq", [](auto& m) { m.LookUnionBossRecordReq(2); },
         ProtoColID::S_LOOK_UNION_BOSS_ATTACK_RECORD, body([] {
             moraline::LookUnionBossRecordReq r;
             r.set_bossid(2);
             return r;
         }),
         true},
    };
    for (const auto& c : cases) {
        // Takes down the mask left by the previous row. Otherwise maskUp would stay true and a
        // request that fails to raise it would go unnoticed.
        netUi->hideNetLoading();
        // Counting before and after demands exactly one new packet. The count is asserted before
        // the body is read, so lastBody cannot return bytes from an older request.
        const auto before = sentCount(c.id);
        c.send(*mgr);
        ASSERT_EQ(sentCount(c.id), before + 1) << c.name;
        EXPECT_EQ(lastBody(c.id), c.body) << c.name;
        EXPECT_EQ(netUi->maskUp, c.waits) << c.name;
    }
}

TEST_F(UnionDataMgrTest, TheRankingAnswerFillsItsEntryOnlyWhenTheManagerAsked) {
    // The same answer is delivered in both halves, so the only difference between them is who
    // asked.
    auto answer = [this] {
        moraline::UnionRankInfoResp resp;
        auto* row = resp.add_data();
        row->set_unionid(9003);
        row->set_unionname("Lace");
        resp.set_myunionrank(4);
        deliver(ProtoColID::S_UNION_RANK_INFO, resp);
    };
    // A screen that asks handles its own answer.
    auto screen = std::make_shared<vell::ui::BaseWindowContextData>();
    // Naming the screen as the asker leaves the manager's entry as it was, with 0 rows.
    mgr->UnionRankInfoReq(screen.get());
    answer();
    EXPECT_EQ(mgr->unionRankList->Value()->data_size(), 0);
    screen->dispose();

    // With no asker given, the request is the manager's own and the answer fills its entry: one
    // row and rank 4.
    mgr->UnionRankInfoReq();
    answer();
    const auto& ranks = *mgr->unionRankList->Value();
    ASSERT_EQ(ranks.data_size(), 1);
    EXPECT_EQ(ranks.data(0).unionname(), "Lace");
    EXPECT_EQ(ranks.myunionrank(), 4);
}

TEST_F(UnionDataMgrTest, TheShopLookupFindsItsRowOrNone) {
    vellGameData::TC_UNION_SHOP_ARRAY goods;
    auto* row = goods.add_items();
    // The row's id and item_id differ on purpose: the lookup goes by 7, the id, and hands back a
    // row whose item is 4004.
    row->set_id(7);
    row->set_item_id(4004);
    // The table has to be in place before the lookup runs, since getShopConfig is static and takes
    // nothing but the id.
    vell::test::putTable(goods);
    ASSERT_NE(UnionDataMgr::getShopConfig(7), nullptr);
    EXPECT_EQ(UnionDataMgr::getShopConfig(7)->item_id(), 4004);
    // An id without a row gives null, so callers must check the result before reading from it.
    EXPECT_EQ(UnionDataMgr::getShopConfig(8), nullptr);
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
    // The casts give the three message types one common base, which the initializer list needs to
    // deduce its element type.
    for (const google::protobuf::Message* m : {static_cast<const google::protobuf::Message*>(&create),
                                               static_cast<const google::protobuf::Message*>(&change),
                                               static_cast<const google::protobuf::Message*>(&disband)}) {
        const std::string text = vell::core::messageText(*m);
        // Three of the four passwords contain "secret" and the fourth contains "hunter", so these
        // two searches cover them all in every message.
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter"), std::string::npos) << text;
        // The mask itself must appear, so text that simply came out empty would not pass.
        EXPECT_NE(text.find("***"), std::string::npos) << text;
    }
}

}  // namespace
