#pragma once
// The channel manager: SDK adapter, channel information and the server list.

#include "net/BaseNet.h"

class ChannelMgr : public BaseNetSingleton<ChannelMgr> {
  public:
    void initEvent() override;

    // Whether the outer notice is shown after the update (from the channel information).
    bool openOuterNotice = false;
};
