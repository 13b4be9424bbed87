// Chat and mail against the local game server: the street's preview of the pushed chat, a line sent
// on the world channel and pushed back, then a mail read and its attachment claimed.
#include <gtest/gtest.h>

#include "game/tasks/MailNoticeDataMgr.h"
#include "model/RedPointSys.h"
#include "net/messages/ProtoColID.h"
#include "tests/e2e/ClientFixture.h"

namespace {

using namespace std::chrono_literals;

class ChatE2ETest : public e2e::ClientFixture {};

TEST_F(ChatE2ETest, TheSocialStepSendsAChatLineAndClaimsAMail) {
    startServer();
    tour = {"social"};
    startReturningClient();
    ASSERT_TRUE(runUntil([&] { return sawScreen("tour: social"); }, 60s)) << screenText();
    EXPECT_TRUE(sawScreen("tour: social ok")) << screenText();
    EXPECT_TRUE(sawScreen("street chat: \"米拉:今天我的店有新到的絲綢！\"")) << screenText();
    // The news row lies above the rows in view; the chat data holds it with the others.
    EXPECT_TRUE(sawScreen("world channel (5 rows in the chat data)")) << screenText();
    EXPECT_TRUE(sawScreen("  街坊們好！ | 小德")) << screenText();
    EXPECT_EQ(server->received(ProtoColID::S_SEND_WORLD_TALK), 1);
    EXPECT_GE(server->received(ProtoColID::S_READ_MAIL), 1);
    EXPECT_EQ(server->received(ProtoColID::S_GET_MAIL_REWARD), 1);
    auto* mail = MailNoticeDataMgr::getInstance();
    ASSERT_NE(mail, nullptr);
    const auto& list = *mail->mailList->Value();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front()->status(), 2);
    // Every mail is read or claimed by now: the dot goes off at the next check.
    ASSERT_TRUE(runUntil([&] { return !mail->needCheckRedPoint; }, 10s));
    EXPECT_FALSE(RedPointSys::getInstance()->getValue(RedPointType::Mail));
}

}  // namespace
