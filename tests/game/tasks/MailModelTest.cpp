/*
 * Checks the mail model by pushing mails and status changes and reading back the shared list, the
 * entries kept per mail, the red dot and the requests sent. The dot is recomputed by a delayed
 * check that runs with the frames, so a test has to let frames pass before a change shows in it.
 * Notice bodies are handed directly to their handler, without a request.
 */
#include <gtest/gtest.h>

#include "model/RedPointSys.h"
#include "net/HttpNetWork.h"
#include "tests/game/tasks/ChatFixture.h"

namespace {

class MailModelTest : public chattest::ChatFixture {
  protected:
    MailModelTest() { startChat(); }
    std::vector<std::int64_t> ids() const {
        std::vector<std::int64_t> out;
        for (const auto& m : *mail->mailList->Value()) out.push_back(m->id());
        return out;
    }
    bool dot() const { return RedPointSys::getInstance()->getValue(RedPointType::Mail); }
    // Frames until the pending check has run; how many it took.
    int untilChecked() {
        int n = 0;
        // The cap of 500 frames ends the loop if the flag is never cleared.
        while (mail->needCheckRedPoint && n < 500) {
            frames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(MailModelTest, PushesReplaceInPlaceOrAppend) {
    pushMails({{.id = 1, .msg = {"a"}}, {.id = 2, .msg = {"b"}}});
    // Fetched before the second push, so the check below shows that this same entry receives the
    // replaced mail.
    auto entry = MailNoticeDataMgr::MailEntry::getProperty(MailNoticeDataMgr::mailKey(1));
    pushMails({{.id = 3}, {.id = 1, .status = 1, .msg = {"a2"}}});
    EXPECT_EQ(ids(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(mail->mailList->Value()->front()->msg(0), "a2");
    EXPECT_EQ(entry->Value(), mail->mailList->Value()->front());

    pushStatus(2, 2);
    EXPECT_EQ((*mail->mailList->Value())[1]->status(), 2);
    EXPECT_EQ(MailNoticeDataMgr::MailEntry::getProperty(MailNoticeDataMgr::mailKey(2))->Value()->status(), 2);
    // A status for an unknown id adds no mail.
    pushStatus(99, 1);
    EXPECT_EQ(ids().size(), 3u);

    mail->clear();
    EXPECT_TRUE(ids().empty());
    // Clearing also drops the entries kept per mail: the same key now gives a different one from
    // that held since the first push.
    EXPECT_NE(MailNoticeDataMgr::MailEntry::getProperty(MailNoticeDataMgr::mailKey(1)), entry);
}

TEST_F(MailModelTest, TheDotFollowsUnreadMailsAfterAHundredFrames) {
    frames(200);  // no check is pending: nothing counts
    pushMails({{.id = 1, .status = 0}, {.id = 2, .status = 1, .reward = true}});
    frames(2);
    pushMails({{.id = 3, .status = 2}});
    // The first check of the run comes in the 102nd update after the first push: one for both.
    EXPECT_GE(untilChecked(), 100);
    EXPECT_TRUE(dot());
    pushStatus(1, 1);
    frames(50);
    EXPECT_TRUE(dot());
    // The status push started a new wait: 50 frames are gone and 51 remain, 101 in all. Until the
    // check runs, the dot keeps its old value.
    EXPECT_EQ(untilChecked(), 51);
    // A read mail with its reward unclaimed does not light it.
    EXPECT_FALSE(dot());
    pushMails({{.id = 4, .status = 0}});
    untilChecked();
    EXPECT_TRUE(dot());
}

TEST_F(MailModelTest, RequestsAndTheClaimReply) {
    mail->ReadMailReq(5);
    EXPECT_EQ(lastSent<moraline::ReadMailReq>(ProtoColID::S_READ_MAIL)->mailid(), 5);
    EXPECT_FALSE(netUi->maskUp);
    mail->GetMailRewardReq(5);
    EXPECT_EQ(lastSent<moraline::GetMailRewardReq>(ProtoColID::S_GET_MAIL_REWARD)->mailid(), 5);
    // Claiming raises the mask; the read request sent before it did not.
    EXPECT_TRUE(netUi->maskUp);
}

TEST_F(MailModelTest, TheNoticeIsReadDefensivelyAsPlainText) {
    const auto before = vell::core::HttpNetWork::waiting();
    mail->readNotice();  // switched off by default
    EXPECT_EQ(vell::core::HttpNetWork::waiting(), before);

    mail->onNoticeBody(R"({"title": "[b]News", "content": "Sale today"})");
    auto notice = mail->noticeMsg->Value();
    ASSERT_NE(notice, nullptr);
    // The word joiner after the bracket keeps [b] from being taken as markup, so the title shows
    // as it was written.
    EXPECT_EQ(notice->title, "[\u2060b]News");
    EXPECT_EQ(notice->content, "Sale today");
    for (const char* bad :
         {"not json", "[1, 2]", R"({"title": 3, "content": "x"})", R"({"title": "x"})", ""}) {
        mail->onNoticeBody(bad);
        // A body that does not parse, is no object, or has a missing or mistyped field leaves the
        // last good notice in place.
        EXPECT_EQ(mail->noticeMsg->Value(), notice) << bad;
    }
    EXPECT_TRUE(loggedError("readNotice"));
}

}  // namespace
