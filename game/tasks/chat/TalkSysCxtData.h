#pragma once
// The chat window's view-model: one channel at a time, its rows (player lines, system news and time
// rows between lines more than a minute apart), the texts, and the 3-second send cooldown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeCounter.h"
#include "model/TalkDataMgr.h"
#include "ui/framework/BaseWindowContextData.h"

enum class TalkMsgType : std::int32_t { Other = 0, Self = 1, Time = 2, Sys = 3 };

struct HornorData {
    std::string url;
};

struct TalkInfo {
    std::string time;
    std::string name;
    std::string msg;
    std::int64_t userId = 0;
    std::int64_t serverId = 0;
    TalkMsgType type = TalkMsgType::Other;
    std::string headIcon;
    std::string headFrame;
    std::string vipIcon;
    std::vector<HornorData> honours;
};

class TalkSysCxtData : public vell::ui::BaseWindowContextData {
  public:
    static constexpr std::int64_t kTimeGap = 60;
    static constexpr std::int64_t kSendCooldown = 3;

    explicit TalkSysCxtData(TalkType type);

    TalkType curChannel = TalkType::None;
    std::shared_ptr<std::vector<TalkInfo>> curMsgList;
    std::string title, tabName1, tabName2, tabName3, buttonName, toolTips;
    vell::core::TimeCounter::Ptr leftTime;

    void setTalkChannel(TalkType type);
    void SyncTalkDataMsg(const std::shared_ptr<TalkDataMgr::MsgList>& last,
                         const std::shared_ptr<TalkDataMgr::MsgList>& current);
    // Sends the line to the current channel unless it is the union channel outside a union.
    void SendTalkReq(const std::string& text);
    // Opens the card of a row's player.
    void ShowUserDataReq(std::int64_t userId, std::int64_t serverId);
    void dispose() override;

    // The rows of a channel list as seen at `now` by the player `selfId`.
    static std::vector<TalkInfo> buildRows(const TalkDataMgr::MsgList& list, std::int64_t now,
                                           std::int64_t selfId);
    // The text of a time row for a line at `stamp` after the running time `running`.
    static std::string timeRowText(std::int64_t stamp, std::int64_t running);
};
