#pragma once
// The channel manager: SDK adapter, channel information and the server list.

#include <string>

#include "net/BaseNet.h"

class ChannelMgr : public BaseNetSingleton<ChannelMgr> {
  public:
    void initEvent() override;

    // Whether the outer notice is shown after the update (from the channel information).
    bool openOuterNotice = false;
    // The hot-update base address (from the channel information).
    std::string hotFixResURL;
};
