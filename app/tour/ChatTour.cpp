/*
 * Walks through two exchanges with the server, a chat line and a mail reward, and judges each by
 * the model data rather than by the taps. run() alternates between short blocks that read or tap a
 * window and waits for the state the tap should bring about. The id of the opened mail is the one
 * value carried from the mail list to the final check on it. The chat window is asked to close
 * before the mail list is opened, and the mail's detail window has to go before the list is
 * checked.
 */
#include "app/tour/ChatTour.h"

#include <string>

#include "app/tour/TourWindows.h"
#include "engine/ui/List.h"
#include "engine/ui/Probe.h"
#include "game/tasks/TasksLaunchers.h"
#include "game/tasks/chat/TalkView.h"
#include "game/tasks/mail/GameMailDetailView.h"
#include "game/tasks/mail/GameMailView.h"
#include "model/TalkDataMgr.h"
#include "ui/framework/UIMgr.h"

namespace app {

namespace rt = engine::runtime;
using vell::ui::UIMgr;
using vell::ui::ViewType;

namespace {

// The line the player sends; the local server pushes it back into the world channel.
constexpr const char* kLine = "街坊們好！";

// Words for the report. A status without a case of its own falls to the default and also reads as
// claimed, so a new status needs its own case to be told apart.
const char* mailState(MailStatu status) {
    switch (status) {
        case MailStatu::NoRead:
            return "unread";
        case MailStatu::NoRead_Reward:
            return "reward waiting";
        case MailStatu::Readed:
            return "read";
        case MailStatu::Readed_Reward:
            return "reward claimed";
        default:
            return "claimed";
    }
}

rt::Routine run(TourContext& ctx) {
    auto* ui = UIMgr::getInstance();
    auto* talk = TalkDataMgr::getInstance();
    if (!ui || !talk) {
        ctx.fail("no window manager or chat model");
        co_return;
    }
    bool met = false;
    // A condition that never holds turns waitFor() into a plain pause of the given length. The
    // result of such a pause is not read; the next real wait comes before met is tested again.
    std::function<bool()> never = [] { return false; };
    ctx.say("street chat: \"" + textOf(engine::ui::probe::find("*scrollText")) + "\"");

    showTalkSys(*ui, TalkType::World);
    std::function<bool()> chatOpen = [] { return shown<TalkView>(ViewType::TalkSys) != nullptr; };
    co_await TourContext::waitFor(chatOpen, 3, met);
    if (!met) {
        ctx.fail("the chat window did not open");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.5, met);
    {
        // Window pointers are kept inside the braces, with no wait within them, so none outlives a
        // suspension. The blocks that follow look their window up afresh for the same reason.
        auto* chat = shown<TalkView>(ViewType::TalkSys);
        auto* b = chat->getUI<Bnd::enter::UITalkSysUI>();
        if (!b || !b->txt_msg || !b->btn_send) {
            ctx.fail("the chat window has no input");
            co_return;
        }
        b->txt_msg->typeText(kLine);
        ctx.say("the player sends \"" + std::string(kLine) + "\" on the world channel");
        if (!ctx.tap(*b->btn_send)) {
            ctx.fail("the send button cannot be pressed");
            co_return;
        }
    }
    // Both the sender type and the exact text must match, so the same words from another player do
    // not count. A message list that is not there yet is simply tried again at the next poll.
    std::function<bool()> arrived = [] {
        auto* chat = shown<TalkView>(ViewType::TalkSys);
        if (!chat || !chat->contextData->curMsgList) return false;
        for (const auto& row : *chat->contextData->curMsgList)
            if (row.type == TalkMsgType::Self && row.msg == kLine) return true;
        return false;
    };
    co_await TourContext::waitFor(arrived, 5, met);
    if (!met) {
        ctx.fail("the sent line did not come back in the world channel");
        co_return;
    }
    {
        auto* chat = shown<TalkView>(ViewType::TalkSys);
        auto* b = chat->getUI<Bnd::enter::UITalkSysUI>();
        // The number comes from the list's item count, while the lines below come from the rows
        // actually drawn, so the two may differ.
        ctx.say("world channel (" + std::to_string(b && b->list_talk ? b->list_talk->numItems() : 0) +
                " rows in the chat data), send button \"" + textOf(b ? b->btn_send : nullptr) + "\":");
        for (const auto& row : drawnRows(b ? b->list_talk : nullptr)) ctx.say("  " + row);
        if (b && b->btn_back) ctx.tap(*b->btn_back);
    }
    std::function<bool()> chatClosed = [] { return !shown<TalkView>(ViewType::TalkSys); };
    // Going on does not depend on this wait: after at most 3 seconds the mail list is opened
    // either way.
    co_await TourContext::waitFor(chatClosed, 3, met);

    showMailHomeView(*ui);
    std::function<bool()> mailOpen = [] { return shown<GameMailView>(ViewType::MailHome) != nullptr; };
    co_await TourContext::waitFor(mailOpen, 3, met);
    if (!met) {
        ctx.fail("the mail list did not open");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.5, met);
    // The mail is remembered by its id and not by its row, so the final check still finds it if
    // the list has been rebuilt or reordered by then.
    std::int64_t opened = 0;
    {
        auto* mail = shown<GameMailView>(ViewType::MailHome);
        const auto& d = *mail->contextData;
        auto* b = mail->getUI<Bnd::common::UIGameMaiiWindow>();
        ctx.say("mail " + textOf(b ? b->txt_num : nullptr) + ":");
        // Stays -1 when no mail has a reward waiting; item then becomes null and the step fails
        // below.
        int index = -1;
        for (std::size_t i = 0; d.mailList && i < d.mailList->size(); ++i) {
            const auto& row = (*d.mailList)[i];
            const int at = static_cast<int>(i);
            // Child i of the list is taken as the row of mail i. A mail beyond the drawn children
            // is still printed, with its state from the data and no row text.
            ctx.say("  \"" +
                    textOf(b && b->list_mail && at < b->list_mail->numChildren()
                               ? b->list_mail->getChildAt(at)
                               : nullptr) +
                    "\" (the mail data says " + mailState(row.status) + ")");
            // The first match is kept: with the states read, reward waiting, reward waiting, index
            // becomes 1 and the third mail is left alone.
            if (index < 0 && row.status == MailStatu::NoRead_Reward) {
                index = static_cast<int>(i);
                opened = row.mailId;
            }
        }
        auto* item = index >= 0 && b && b->list_mail ? b->list_mail->getChildAt(index) : nullptr;
        if (!item || !ctx.tap(*item)) {
            ctx.fail("no mail with a reward to open");
            co_return;
        }
    }
    // The window can be up before its content has arrived, so a filled title is awaited along with
    // it.
    std::function<bool()> detailOpen = [] {
        auto* w = shown<GameMailDetailView>(ViewType::MailDetail);
        return w && !w->contextData->mailTitle.empty();
    };
    co_await TourContext::waitFor(detailOpen, 3, met);
    if (!met) {
        ctx.fail("the mail did not open");
        co_return;
    }
    co_await TourContext::waitFor(never, 0.5, met);
    {
        auto* detail = shown<GameMailDetailView>(ViewType::MailDetail);
        auto* b = detail->getUI<Bnd::common::UIMailDetailWindow>();
        ctx.say("mail \"" + textOf(b->txt_mailTitle) + "\" of " + textOf(b->txt_timeValue) + ": \"" +
                textOf(b->mc_content) + "\", " + std::to_string(detail->contextData->rewardList.size()) +
                " reward(s) in the mail data, button \"" + textOf(b->btn_reward) + "\"");
        if (!b || !b->btn_reward || !ctx.tap(*b->btn_reward)) {
            ctx.fail("the claim button cannot be pressed");
            co_return;
        }
        ctx.say("the player claims the attachment");
    }
    // The reward pop-up is dealt with first; after it the detail window is checked for its new
    // status.
    co_await readReward(ctx, "mail reward: ");
    // The claim counts once the detail's own data says rewarded; a pressed button is not taken as
    // proof.
    std::function<bool()> claimed = [] {
        auto* w = shown<GameMailDetailView>(ViewType::MailDetail);
        return w && w->contextData->status == MailRewardStatus::Rewarded;
    };
    co_await TourContext::waitFor(claimed, 5, met);
    if (!met) {
        ctx.fail("the mail did not turn claimed");
        co_return;
    }
    {
        auto* detail = shown<GameMailDetailView>(ViewType::MailDetail);
        auto* b = detail->getUI<Bnd::common::UIMailDetailWindow>();
        ctx.say("the mail reads \"" + textOf(b ? b->txt_geted : nullptr) + "\", button \"" +
                textOf(b ? b->btn_reward : nullptr) + "\"");
        // This close matters to the next wait, which cannot succeed while the detail window is
        // still shown.
        if (b && b->btn_close) ctx.tap(*b->btn_close);
    }
    // Looks for the remembered id and decides on its first match. A mail that has left the list
    // gives false, so the step expects a claimed mail to stay listed.
    std::function<bool()> listed = [opened] {
        auto* w = shown<GameMailView>(ViewType::MailHome);
        if (!w || !w->contextData->mailList || shown(ViewType::MailDetail)) return false;
        for (const auto& row : *w->contextData->mailList)
            if (row.mailId == opened) return row.status == MailStatu::Readed_Reward;
        return false;
    };
    co_await TourContext::waitFor(listed, 3, met);
    if (!met) {
        ctx.fail("the list does not show the mail claimed");
        co_return;
    }
    {
        auto* mail = shown<GameMailView>(ViewType::MailHome);
        auto* b = mail->getUI<Bnd::common::UIGameMaiiWindow>();
        ctx.say("mail " + textOf(b ? b->txt_num : nullptr) + " done");
        if (b && b->btn_back) ctx.tap(*b->btn_back);
    }
    std::function<bool()> mailClosed = [] { return !shown<GameMailView>(ViewType::MailHome); };
    co_await TourContext::waitFor(mailClosed, 3, met);
}

}  // namespace

TourStep chatTour() {
    return {"social", [](TourContext& ctx) { return run(ctx); }};
}

}  // namespace app
