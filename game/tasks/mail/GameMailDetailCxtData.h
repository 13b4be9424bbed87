#pragma once
// The mail detail's view-model: the mail's title, time and text (its template filled with its
// parameters), its reward and the claim state.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/tasks/MailNoticeDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"
#include "ui/framework/GameTool.h"

enum class MailRewardStatus : std::int32_t { NoNe = 0, CanReward = 1, Rewarded = 2 };

class GameMailDetailCxtData : public vell::ui::BaseWindowContextData {
  public:
    explicit GameMailDetailCxtData(std::int64_t mailId);

    std::string title, time, buttonLabel;
    std::string mailTitle, mailTime, mailcontent;
    std::vector<vell::ui::RewardItemCxtData> rewardList;
    MailRewardStatus status = MailRewardStatus::NoNe;
    std::int64_t mailId = 0;

    void onMailChange(const MailNoticeDataMgr::MailPtr& mail);
    void GetMailRewardReq();
    void GetMailRewardResp(const moraline::GetMailRewardResp& msg);
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

    // {title, text} of a mail: a template's title and its text with the parameters (each escaped, post
    // ids of templates 5 to 7 as post names) in place; msg entries 0 and 1 without a template.
    static std::pair<std::string, std::string> mailText(const moraline::MailDataMsg& mail);
};
