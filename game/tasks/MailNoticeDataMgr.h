#pragma once
// Mail and the outer notice: every mail as the server pushes it, in one list and one entry per mail,
// the mail red dot while any mail is unread, the read and claim requests, and the operator's notice
// fetched from the channel's notice address.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "login/AreaDataMgr.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

class MailNoticeDataMgr : public BaseNetSingleton<MailNoticeDataMgr> {
  public:
    using MailPtr = std::shared_ptr<moraline::MailDataMsg>;
    using MailList = std::vector<MailPtr>;
    using ListEntry = Property<std::shared_ptr<MailList>>;
    using MailEntry = Property<MailPtr>;
    using NoticeEntry = Property<std::shared_ptr<ReNoticeData>>;

    static constexpr std::string_view kNoticeKey = "notice_data";
    static constexpr std::string_view kListKey = "mail_datalist";
    static constexpr std::string_view kMailKey = "mail_data";
    // A pending red-dot check runs when the frame counter reaches this value.
    static constexpr std::int32_t kRedPointFrames = 101;

    static std::string mailKey(std::int64_t mailId) { return std::string(kMailKey) + std::to_string(mailId); }

    std::shared_ptr<NoticeEntry> noticeMsg;
    std::shared_ptr<ListEntry> mailList;
    bool needCheckRedPoint = false;
    std::int32_t RedTimeCount = 0;

    void SyncMailMsg(const moraline::SyncMailMsg& msg);
    void SyncMailStatus(const moraline::SyncMailStatus& msg);
    void ReadMailReq(std::int64_t mailId);
    void GetMailRewardReq(std::int64_t mailId);
    void GetMailRewardResp(const moraline::GetMailRewardResp& msg);
    // Fetches the outer notice when the channel switches it on.
    void readNotice();
    // Stores the notice of a reply body; a body that is no {"title", "content"} object is logged and
    // leaves the notice as it was. The texts are kept escaped, to be shown as plain text.
    void onNoticeBody(const std::string& body);

    void initEvent() override;
    void clear() override;
    void onUpdate() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
};
