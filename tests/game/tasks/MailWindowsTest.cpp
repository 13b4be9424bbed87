/*
 * Drives the mail list and the mail detail through their launchers and checks both the data they
 * hold and what they draw. Mails come in by pushes, which fill the model before a window opens and
 * refresh one that is already open; taps and presses lead to requests, whose mail ids are read
 * back. The rules for a row's state and for filling in texts are also checked directly on single
 * mails. Opening, closing and redrawing are given frames to finish before the result is looked up.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/List.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/mail/GameMailDetailView.h"
#include "game/tasks/mail/GameMailView.h"
#include "tests/game/commerce/DrawnParts.h"
#include "tests/game/tasks/ChatFixture.h"
#include "tests/ui/DrawnLayout.h"

namespace {

using chattest::Mail;
using vell::ui::ViewType;

class MailWindowsTest : public chattest::ChatFixture {
  protected:
    MailWindowsTest() { startChat(); }
    // The result is null if the window did not open, so tests assert it before use. It has to be
    // looked up again after the window was closed.
    GameMailView* openList() {
        showMailHomeView(*ui);
        frames(30);
        return ui->GetGameWindow<GameMailView>(ViewType::MailHome);
    }
    GameMailDetailView* openDetail(std::int64_t id) {
        showMailDetailView(*ui, id);
        frames(30);
        return ui->GetGameWindow<GameMailDetailView>(ViewType::MailDetail);
    }
    static std::vector<MailStatu> states(const GameMailView& w) {
        std::vector<MailStatu> out;
        for (const auto& r : *w.contextData->mailList) out.push_back(r.status);
        return out;
    }
};

TEST_F(MailWindowsTest, RowsSortUnreadFirstAndCountTheDoneOnes) {
    // Without a reward, status 1 alone means read. With one, 0 and 1 both still wait for the claim
    // and 2 is done. An unknown status such as 7 counts as unread, even with a reward.
    const struct {
        Mail mail;
        MailStatu status;
        bool done;
    } rules[] = {{{.status = 0}, MailStatu::NoRead, false},
                 {{.status = 1}, MailStatu::Readed, true},
                 {{.status = 2}, MailStatu::NoRead, false},
                 {{.status = 0, .reward = true}, MailStatu::NoRead_Reward, false},
                 {{.status = 1, .reward = true}, MailStatu::NoRead_Reward, false},
                 {{.status = 2, .reward = true}, MailStatu::Readed_Reward, true},
                 {{.status = 7, .reward = true}, MailStatu::NoRead, false}};
    for (const auto& r : rules) {
        const auto [status, done] = GameMailCxtData::rowStatus(mailOf(r.mail));
        EXPECT_EQ(status, r.status) << r.mail.status << r.mail.reward;
        EXPECT_EQ(done, r.done) << r.mail.status << r.mail.reward;
    }

    // The rows are expected in the order of ids 2, 4, 3, 1: unread, reward waiting, read, claimed.
    // Mail 5 names a template that has no row.
    pushMails({{.id = 1, .status = 2, .msg = {"claimed", "x"}, .reward = true},
               {.id = 2, .status = 0, .msg = {"[b]unread"}},
               {.id = 3, .status = 1, .msg = {"read"}},
               {.id = 4, .status = 1, .msg = {"waiting"}, .reward = true},
               {.id = 5, .templateId = 42}});
    auto* window = openList();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(states(*window), (std::vector<MailStatu>{MailStatu::NoRead, MailStatu::NoRead_Reward,
                                                       MailStatu::Readed, MailStatu::Readed_Reward}));
    // The mail without a template row has no row but counts among all mails.
    EXPECT_EQ(window->contextData->mailNumLbabel, "2/5");
    EXPECT_TRUE(loggedError("邮件找不到模版ID=42"));
    auto* b = window->getUI<Bnd::common::UIGameMaiiWindow>();
    ASSERT_EQ(b->list_mail->numItems(), 4);
    auto* first = b->list_mail->getChildAt(0)->as<Bnd::common::UIMailItem>();
    EXPECT_EQ(engine::ui::probe::drawnText(*first->txt_msg), "[\u2060b]unread");
    // Each row's icon shows its state: a new envelope or a read one, marked while it holds a reward.
    const std::set<std::string> fresh = {"envelopeNew"}, freshReward = {"envelopeNew", "rewardMark"},
                                read = {"envelopeRead"}, readReward = {"envelopeRead", "rewardMark"};
    // No set holds rewardedTick although it is asked for below, so a row that draws it fails, the
    // claimed one included.
    const std::vector<std::set<std::string>> icons = {fresh, freshReward, read, readReward};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(drawnparts::drawnOfThese(*b->list_mail->getChildAt(i),
                                           {"envelopeNew", "envelopeRead", "rewardMark", "rewardedTick"}),
                  icons[static_cast<std::size_t>(i)])
            << "row " << i;

    // A push redraws the list.
    pushStatus(2, 1);
    // Mail 2 carries no reward, so status 1 is enough to make it the third done one.
    EXPECT_EQ(window->contextData->mailNumLbabel, "3/5");
}

// A row as the player reads it: the title over the send time, both inside the row, the time at a
// size that can be read.
TEST_F(MailWindowsTest, EachRowShowsItsTitleOverItsTimeReadably) {
    pushMails({{.id = 1, .status = 0, .msg = {"welcome"}}, {.id = 2, .status = 1, .msg = {"spring sale"}}});
    auto* window = openList();
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::common::UIGameMaiiWindow>();
    ASSERT_EQ(b->list_mail->numItems(), 2);
    // One snapshot serves both rows, so all positions come from the same drawing.
    const auto screen = engine::ui::probe::drawn();
    for (int i = 0; i < 2; ++i) {
        auto* row = b->list_mail->getChildAt(i)->as<Bnd::common::UIMailItem>();
        ASSERT_NE(row, nullptr);
        const auto box = drawnlayout::rootBox(*row);
        const auto title = engine::ui::probe::drawnOf(*row->txt_msg, screen);
        const auto time = engine::ui::probe::drawnOf(*row->txt_time, screen);
        ASSERT_EQ(title.size(), 1u) << i;
        ASSERT_EQ(time.size(), 1u) << i;
        // These mails set no send time, so the year comes from the fixture's default.
        EXPECT_NE(time[0].text.find("2025"), std::string::npos) << time[0].text;
        for (const auto* e : {&title[0], &time[0]}) {
            EXPECT_GE(e->rect.x, box.x) << e->path;
            EXPECT_GE(e->rect.y, box.y) << e->path;
            EXPECT_LE(e->rect.x + e->rect.width, box.right()) << e->path;
            EXPECT_LE(e->rect.y + e->rect.height, box.bottom()) << e->path;
        }
        // Since y grows downwards, the title's lower edge may touch the upper edge of the time but
        // not pass it.
        EXPECT_LE(title[0].rect.y + title[0].rect.height, time[0].rect.y)
            << "the time is drawn over the title";
        EXPECT_GE(time[0].rect.height, 18) << "the time is shrunk out of reading";
    }
}

TEST_F(MailWindowsTest, AMailWhoseSendTimeNoDateHoldsIsRefusedAndTheOthersShow) {
    // Milliseconds and the 64-bit extremes lie past the dates the clock holds.
    for (const std::int64_t stamp : {std::int64_t{1767000000000}, std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(stamp);
        // Each pass pushes ids 1 and 2 again, which replaces the mails of the pass before, so the
        // list still ends up with one row.
        pushMails({{.id = 1, .msg = {"fine"}}, {.id = 2, .msg = {"late"}, .sendTime = stamp}});
        // Emptied for each stamp, so that a message from an earlier pass cannot satisfy the checks
        // below.
        errors.clear();
        auto* window = openList();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->contextData->mailList->size(), 1u);
        EXPECT_EQ(window->contextData->mailList->front().mailId, 1);
        EXPECT_TRUE(loggedError("mail 2: time stamp out of range"));
        EXPECT_NE(openDetail(2), nullptr) << "the detail opens and shows nothing of the refused mail";
        EXPECT_TRUE(loggedError("mail 2: time stamp out of range"));
        // Both windows are closed so that the next stamp is read by newly opened ones.
        ui->closeWindow(ViewType::MailDetail);
        ui->closeWindow(ViewType::MailHome);
        frames(30);
    }
}

TEST_F(MailWindowsTest, OpeningAMailReadsItEveryTime) {
    pushMails({{.id = 3, .status = 1, .msg = {"read", "body"}}});
    auto* window = openList();
    ASSERT_NE(window, nullptr);
    auto* b = window->getUI<Bnd::common::UIGameMaiiWindow>();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(engine::ui::probe::press(*b->list_mail->getChildAt(0)));
        frames(30);
        auto* detail = ui->GetGameWindow<GameMailDetailView>(ViewType::MailDetail);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->contextData->mailId, 3);
        ASSERT_TRUE(tap(*detail, "btn_close"));
        frames(30);
    }
    // Two openings give two requests, although the mail was already read when it was pushed.
    EXPECT_EQ(sentCount(ProtoColID::S_READ_MAIL), 2u);
    EXPECT_EQ(lastSent<moraline::ReadMailReq>(ProtoColID::S_READ_MAIL)->mailid(), 3);
}

TEST_F(MailWindowsTest, TextsFillTheTemplateWithEscapedParameters) {
    // A parameter that is missing leaves its placeholder standing, so "Ada" alone gives "Hello
    // Ada, take {1}". In template 6 the first parameter is turned into a name: "2" becomes Deputy,
    // while "9" has none and is shown as it is. A mail that sets no template uses its first
    // message as the title and its second as the text, each empty if absent. Markup in a parameter
    // is broken by a word joiner, but a title or name around it is kept.
    const struct {
        Mail mail;
        const char* title;
        const char* text;
    } cases[] = {
        {{.templateId = 1}, "Welcome", "Hello {0}, take {1}"},
        {{.templateId = 1, .msg = {"[b]Ada", "{1}"}}, "Welcome", "Hello [\u2060b]Ada, take {1}"},
        {{.templateId = 1, .msg = {"Ada"}}, "Welcome", "Hello Ada, take {1}"},
        {{.templateId = 6, .msg = {"2", "[i]Bo"}}, "Promotion", "You are now Deputy, by [\u2060i]Bo"},
        {{.templateId = 6, .msg = {"9", "Bo"}}, "Promotion", "You are now 9, by Bo"},
        {{.msg = {"Sale", "[color=#f00]Half price"}}, "Sale", "[\u2060color=#f00]Half price"},
        {{.msg = {"Only a title"}}, "Only a title", ""},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        const auto [title, text] = GameMailDetailCxtData::mailText(mailOf(c.mail));
        EXPECT_EQ(title, c.title) << c.text;
        EXPECT_EQ(text, c.text) << c.text;
    }
}

// The detail shows its claim by what it draws: no claim without a reward, the claim button while the
// reward waits, the claimed stamp in its place once the push says it is taken.
TEST_F(MailWindowsTest, TheDetailClaimsAndTurnsClaimedByThePush) {
    const std::vector<std::string> claim = {"btn_reward", "getedStamp", "txt_geted"};
    // Returns those of the three claim parts that are drawn at the moment of the call, so it can
    // be asked again after each step.
    const auto claimParts = [&claim](const Bnd::common::UIMailDetailWindow& b) {
        return drawnparts::drawnOfThese(b, claim);
    };
    using Parts = std::set<std::string>;
    pushMails({{.id = 8, .status = 1, .templateId = 1, .msg = {"Ada", "gold"}, .reward = true},
               {.id = 9, .status = 1, .msg = {"plain", "text"}}});
    auto* detail = openDetail(9);
    ASSERT_NE(detail, nullptr);
    auto* b = detail->getUI<Bnd::common::UIMailDetailWindow>();
    EXPECT_EQ(claimParts(*b), Parts{});
    // With nothing to hand out, the reward list is collapsed to a height of 1.
    EXPECT_FLOAT_EQ(b->list_reward->height(), 1);
    ASSERT_TRUE(tap(*detail, "btn_close"));
    frames(30);

    // The first dialog was closed, so the window and its parts are both fetched anew.
    detail = openDetail(8);
    ASSERT_NE(detail, nullptr);
    b = detail->getUI<Bnd::common::UIMailDetailWindow>();
    EXPECT_EQ(claimParts(*b), Parts{"btn_reward"});
    EXPECT_EQ(b->list_reward->numItems(), 1);
    EXPECT_EQ(detail->contextData->buttonLabel, "Claim");
    EXPECT_EQ(engine::ui::probe::drawnText(*b->mc_content->txt_msg), "Hello Ada, take gold");
    ASSERT_TRUE(tap(*detail, "btn_reward"));
    EXPECT_EQ(lastSent<moraline::GetMailRewardReq>(ProtoColID::S_GET_MAIL_REWARD)->mailid(), 8);

    // A refusal shows no reward and leaves the dialog as it was.
    moraline::GetMailRewardResp refused;
    refused.set_ret(14);
    deliver(ProtoColID::S_GET_MAIL_REWARD, refused);
    frames(10);
    EXPECT_EQ(ui->GetGameWindow(ViewType::GetReward), nullptr);
    EXPECT_EQ(claimParts(*b), Parts{"btn_reward"});

    // The button has to work again after a refusal, in the same open dialog.
    ASSERT_TRUE(tap(*detail, "btn_reward"));
    moraline::GetMailRewardResp granted;
    // A ret of 0 grants the claim, where the 14 above refused it. The reply carries the reward
    // that the next window shows.
    granted.set_ret(0);
    auto* r = granted.mutable_reward()->add_reward();
    r->set_itemid(2);
    r->set_value("300");
    deliver(ProtoColID::S_GET_MAIL_REWARD, granted);
    frames(10);
    auto* reward = ui->GetGameWindow(ViewType::GetReward);
    EXPECT_TRUE(reward && reward->isShown);
    // Status 2 on a mail with a reward is the claimed state. The dialog stays open, so b still
    // points at its parts and shows whether the push alone redraws them.
    pushStatus(8, 2);
    frames(2);
    EXPECT_EQ(claimParts(*b), (Parts{"getedStamp", "txt_geted"}));
    EXPECT_EQ(engine::ui::probe::drawnText(*b->txt_geted), "Claimed");
}

}  // namespace
