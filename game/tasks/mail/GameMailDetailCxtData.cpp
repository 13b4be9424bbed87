/*
 * Builds the text, time and reward state of one mail and handles the claim of its reward. The
 * constructor subscribes to that mail's own property, and onMailChange refills every field and
 * redraws whenever it changes. A claim is sent by GetMailRewardReq and answered in
 * GetMailRewardResp, which only shows the rewards won; the button's state follows from the next
 * change of the mail itself.
 */
#include "game/tasks/mail/GameMailDetailCxtData.h"

#include <exception>

#include "content/ProtoDatabase.h"
#include "content/tables/TextRows.h"
#include "content/tables/UnionRows.h"
#include "core/DebugTool.h"
#include "core/Language.h"
#include "core/StringUtils.h"
#include "engine/script/MethodHooks.h"
#include "game/items/ItemsLaunchers.h"
#include "game/tasks/chat/TalkTime.h"
#include "net/messages/ProtoColID.h"
#include "ui/framework/UBBParser.h"
#include "ui/framework/UIMgr.h"

using vell::content::ProtoDatabase;
using vell::core::Language;
using vell::ui::UBBParser;

namespace {

// The post name of a post id text; the escaped text itself when no post has that id.
std::string postName(const std::string& post) {
    // The id is looked up as the raw text from the mail; escaping applies only to the fallback
    // that gets displayed.
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_UNION_JOB>(post);
    if (row) return vellGameData::realName(*row);
    vell::core::DebugTool::LogError("mail: no union post " + post);
    return UBBParser::escapePlayerText(post);
}

}  // namespace

const vell::core::MethodTable& GameMailDetailCxtData::eventMethods() const {
    // Built once at the first call and shared by all instances, so it can hold only member
    // pointers and nothing of a single mail.
    static const vell::core::MethodTable table(
        baseMethods(), {vell::core::method("GetMailRewardResp", &GameMailDetailCxtData::GetMailRewardResp)});
    return table;
}

GameMailDetailCxtData::GameMailDetailCxtData(std::int64_t id) : mailId(id) {
    title = Language::getText("mail_txt_yjxq");
    time = Language::getText("mail_txt_sj");
    addPropertyChange<MailNoticeDataMgr::MailPtr>(MailNoticeDataMgr::mailKey(id),
                                                  [this](const auto&, const auto& current, bool) {
                                                      // A null mail is ignored, so the window keeps the
                                                      // last text it had.
                                                      if (current) onMailChange(current);
                                                  });
}

// Player-supplied entries are escaped before they enter the text, so markup typed by a player is
// not interpreted. A template without a row gives two empty strings.
std::pair<std::string, std::string> GameMailDetailCxtData::mailText(const moraline::MailDataMsg& mail) {
    SCRIPT_HOOK_STATIC(GameMailDetailCxtData, mailText, mail);
    // An index past the end gives an empty string, so a mail without a template may carry fewer
    // than two entries.
    const auto entry = [&mail](int i) {
        return i < mail.msg_size() ? UBBParser::escapePlayerText(mail.msg(i)) : std::string();
    };
    if (mail.templateid() == 0) return {entry(0), entry(1)};
    const auto* row = ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_MAIL>(mail.templateid());
    if (!row) {
        vell::core::DebugTool::LogError("邮件找不到模版ID=" + std::to_string(mail.templateid()));
        return {};
    }
    if (mail.msg_size() == 0) return {vellGameData::realTitle(*row), vellGameData::realDetail(*row)};
    std::vector<std::string> params;
    for (int i = 0; i < mail.msg_size(); ++i) params.push_back(entry(i));
    const auto tmpl = mail.templateid();
    // For template 6 with entries "3" and "Ann", params becomes the name of post 3 and "Ann".
    // Entry 0 is known to exist here because the empty case returned above; entry 1 for template 5
    // needs its own size check.
    if (tmpl == 6 || tmpl == 7) params[0] = postName(mail.msg(0));
    if (tmpl == 5 && mail.msg_size() > 1) params[1] = postName(mail.msg(1));
    return {vellGameData::realTitle(*row),
            vell::core::StringUtils::toRexText(vellGameData::realDetail(*row), params, "")};
}

void GameMailDetailCxtData::onMailChange(const MailNoticeDataMgr::MailPtr& mail) {
    SCRIPT_HOOK(GameMailDetailCxtData, onMailChange, mail);
    std::string sent;
    // Converted before any field is written: when the time is refused, the return leaves the
    // previous title, text and reward whole instead of mixing two mails.
    try {
        sent = talkTimeText(mail->sendtime(), TalkTimeForm::DateMinutes);
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError("mail " + std::to_string(mail->id()) + ": " + e.what() + "; refused");
        return;
    }
    std::tie(mailTitle, mailcontent) = mailText(*mail);
    mailTime = sent;
    // Emptied first, so a mail without a reward does not keep the items of the state before.
    rewardList.clear();
    if (mail->has_reward() && mail->reward().reward_size() > 0) {
        rewardList = vell::ui::GameTool::RewardItemDataToCxt(mail->reward().reward());
        // Only status 2 means claimed; every other value offers the claim button's text.
        const bool claimed = mail->status() == 2;
        buttonLabel = Language::getText(claimed ? "mail_txt_ylq" : "mail_btn_lq");
        status = claimed ? MailRewardStatus::Rewarded : MailRewardStatus::CanReward;
    } else {
        status = MailRewardStatus::NoNe;
    }
    reDrawUI();
}

void GameMailDetailCxtData::GetMailRewardReq() {
    SCRIPT_HOOK(GameMailDetailCxtData, GetMailRewardReq);
    moraline::GetMailRewardReq req;
    req.set_mailid(mailId);
    sendMsg(ProtoColID::S_GET_MAIL_REWARD, &req, true);
}

void GameMailDetailCxtData::GetMailRewardResp(const moraline::GetMailRewardResp& msg) {
    SCRIPT_HOOK(GameMailDetailCxtData, GetMailRewardResp, msg);
    // A refused claim shows no window and leaves the fields as they are.
    if (msg.ret() != 0) return;
    if (auto* ui = vell::ui::UIMgr::getInstance()) showRewardsItemView(*ui, msg.reward());
}

void GameMailDetailCxtData::dispose() {
    SCRIPT_HOOK(GameMailDetailCxtData, dispose);
    rewardList.clear();
    BaseWindowContextData::dispose();
}
