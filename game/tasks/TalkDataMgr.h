#pragma once
// The chat.

#include <string>
#include <string_view>

#include "net/BaseNet.h"
#include "net/messages/activities.pb.h"

class TalkDataMgr : public BaseNetSingleton<TalkDataMgr> {
  public:
    // The newest union-channel chat message (a TalkDataMsg).
    static constexpr std::string_view kUnionFirst = "UnionTalkMsgData_First";

    // The one-line text of a chat message: the sender's name, ":" and the content (escaped).
    static std::string getScrollText(const moraline::TalkDataMsg& message);
};
