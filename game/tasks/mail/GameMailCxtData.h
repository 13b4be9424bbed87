#pragma once
// The mail list's view-model: one row per mail (title, time, state), unread ones first, and the
// count of done mails.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/tasks/MailNoticeDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

enum class MailStatu : std::int32_t {
    NoRead = 0,
    NoRead_Reward = 1,
    Readed = 2,
    Readed_Reward = 3,
    Rewarded = 4
};

class GameMailCxtData : public vell::ui::BaseWindowContextData {
  public:
    struct MailItemCxtData {
        std::string title;
        std::string time;
        MailStatu status = MailStatu::NoRead;
        std::int64_t mailId = 0;
    };

    GameMailCxtData();

    std::string title, tips, mailNumLbabel;
    std::shared_ptr<std::vector<MailItemCxtData>> mailList;

    void onMailListChange(const std::shared_ptr<MailNoticeDataMgr::MailList>& current);
    // Tells the server the mail is read (every time) and opens its detail.
    void openMail(std::int64_t mailId);
    void dispose() override;

    // A mail's row state and whether it counts as done.
    static std::pair<MailStatu, bool> rowStatus(const moraline::MailDataMsg& mail);
    // The row title: the template's title, msg entry 0 without a template (escaped), none (logged) for
    // a template without a row.
    static std::optional<std::string> rowTitle(const moraline::MailDataMsg& mail);
};
