/*
 * Turns the server's mail list into sorted display rows and a done/total caption. The constructor
 * subscribes to the mail manager's list property; each change rebuilds every row through rowStatus
 * and rowTitle, then asks the window to redraw. Opening a row goes the other way: a read request
 * to the manager, then the detail window. Row states are not edited here, so a row changes only
 * when the manager publishes a new list.
 */
#include "game/tasks/mail/GameMailCxtData.h"

#include <algorithm>
#include <exception>

#include "content/ProtoDatabase.h"
#include "content/tables/TextRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/kpUtility.h"
#include "engine/script/MethodHooks.h"
#include "game/tasks/TasksLaunchers.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::core::Language;

GameMailCxtData::GameMailCxtData() {
    title = Language::getText("mail_txt_yj");
    tips = Language::getText("mail_txt_yjsm");
    addPropertyChange<std::shared_ptr<MailNoticeDataMgr::MailList>>(
        std::string(MailNoticeDataMgr::kListKey),
        [this](const auto&, const auto& current, bool) { onMailListChange(current); });
}

// The second value marks the mail as done. With a reward attached, reading is not enough: status 1
// still gives NoRead_Reward and false, and only status 2 gives true. Without a reward, status 1 is
// already done.
std::pair<MailStatu, bool> GameMailCxtData::rowStatus(const moraline::MailDataMsg& mail) {
    SCRIPT_HOOK_STATIC(GameMailCxtData, rowStatus, mail);
    if (mail.has_reward() && mail.reward().reward_size() > 0) {
        if (mail.status() == 0 || mail.status() == 1) return {MailStatu::NoRead_Reward, false};
        if (mail.status() == 2) return {MailStatu::Readed_Reward, true};
        return {MailStatu::NoRead, false};
    }
    if (mail.status() == 1) return {MailStatu::Readed, true};
    return {MailStatu::NoRead, false};
}

// An empty string still makes a row with a blank title, while nullopt tells the caller to leave
// the mail out.
std::optional<std::string> GameMailCxtData::rowTitle(const moraline::MailDataMsg& mail) {
    SCRIPT_HOOK_STATIC(GameMailCxtData, rowTitle, mail);
    if (mail.templateid() == 0)
        return mail.msg_size() > 0 ? vell::ui::UBBParser::escapePlayerText(mail.msg(0)) : std::string();
    const auto* row =
        vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_MAIL>(mail.templateid());
    if (!row) {
        vell::core::DebugTool::LogError("邮件找不到模版ID=" + std::to_string(mail.templateid()));
        return std::nullopt;
    }
    return vellGameData::realTitle(*row);
}

void GameMailCxtData::onMailListChange(const std::shared_ptr<MailNoticeDataMgr::MailList>& current) {
    SCRIPT_HOOK(GameMailCxtData, onMailListChange, current);
    if (!mailList) mailList = std::make_shared<std::vector<MailItemCxtData>>();
    mailList->clear();
    int done = 0;
    const std::size_t total = current ? current->size() : 0;
    if (current) {
        const std::string timeCaption = Language::getText("mail_txt_sj");
        for (const auto& mail : *current) {
            if (!mail) continue;
            const auto [status, isDone] = rowStatus(*mail);
            // Counted before the title and time checks, so a mail that gets no row below still
            // enters the count, as it does in total.
            if (isDone) ++done;
            auto rowText = rowTitle(*mail);
            if (!rowText) continue;
            std::string sent;
            // A send time that cannot be converted costs only this one row; uncaught, it would end
            // the rebuild before the sort and the redraw.
            try {
                sent = vell::core::kpUtility::StampToDateTimeStr(std::to_string(mail->sendtime()));
            } catch (const std::exception& e) {
                vell::core::DebugTool::LogError("mail " + std::to_string(mail->id()) + ": " + e.what() +
                                                "; refused");
                continue;
            }
            mailList->push_back(MailItemCxtData{*rowText, timeCaption + ":" + sent, status, mail->id()});
        }
    }
    // The enum's values are the display order: unread 0, unclaimed reward 1, read 2, claimed 3.
    // Stability keeps mails of equal state in the order received.
    std::stable_sort(mailList->begin(), mailList->end(),
                     [](const MailItemCxtData& a, const MailItemCxtData& b) {
                         return static_cast<int>(a.status) < static_cast<int>(b.status);
                     });
    // Three mails, of which one is read without a reward and two hold unclaimed rewards, give
    // "1/3".
    mailNumLbabel = std::to_string(done) + "/" + std::to_string(total);
    reDrawUI();
}

void GameMailCxtData::openMail(std::int64_t mailId) {
    SCRIPT_HOOK(GameMailCxtData, openMail, mailId);
    if (auto* mgr = MailNoticeDataMgr::getInstance()) mgr->ReadMailReq(mailId);
    if (auto* ui = vell::ui::UIMgr::getInstance()) showMailDetailView(*ui, mailId);
}

void GameMailCxtData::dispose() {
    SCRIPT_HOOK(GameMailCxtData, dispose);
    // The vector is shared, so clearing it first also empties it for any other holder of the
    // pointer.
    if (mailList) mailList->clear();
    mailList.reset();
    BaseWindowContextData::dispose();
}
