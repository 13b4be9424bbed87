#pragma once
// The chat: the lines of the world, union and cross-server channels, the previews of the street and
// union screens, the newest message of each broadcast kind, the player's sent lines, and the
// one-line display text of a message (a player's line or a system news line from its table).

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

enum class TalkType : std::int32_t {
    World = 0,
    Union = 1,
    Cross = 2,
    WorldScrollText = 3,
    Turn = 100,
    Apprentice = 101,
    None = 999
};

class TalkDataMgr : public BaseNetSingleton<TalkDataMgr> {
  public:
    using MsgList = std::vector<moraline::TalkDataMsg>;
    using ListEntry = Property<std::shared_ptr<MsgList>>;
    using MsgEntry = Property<std::shared_ptr<moraline::TalkDataMsg>>;

    static constexpr std::string_view kListPrefix = "TalkMsgData";
    // The newest channel message (world, union or cross-server) of the last push that had one.
    static constexpr std::string_view kFirst = "TalkMsgData_First";
    // The newest union-channel chat message (a TalkDataMsg).
    static constexpr std::string_view kUnionFirst = "UnionTalkMsgData_First";

    // "TalkMsgData" followed by the type in decimal.
    static std::string listKey(std::int32_t type);
    static std::string listKey(TalkType type) { return listKey(static_cast<std::int32_t>(type)); }
    static bool isChannel(std::int32_t type);

    std::map<TalkType, std::shared_ptr<ListEntry>> msgList;
    std::shared_ptr<MsgEntry> firstMsgData;
    std::shared_ptr<MsgEntry> unionFirstMsgData;

    void SyncTalkDataMsg(const moraline::SyncTalkDataMsg& msg);
    // Sends the line to the channel without awaiting an answer.
    void SendTalkReq(const std::string& content, std::int32_t type);

    // The one-line text of a message: "name:content" for a player's line (both escaped), else the
    // filled news text.
    static std::string getScrollText(const moraline::TalkDataMsg& message);
    // The news text of a TC_SYSTEM_NEWS row with its parameters (each escaped) in its placeholders;
    // empty (logged) when the row is missing or the parameters are fewer than the text's places.
    static std::string parseSysMsg(std::int32_t moduleId, std::span<const std::string> params);

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
};
