#pragma once
// The view-model of the switch-account window: the login channels, the current one last.

#include <memory>
#include <string>
#include <vector>

#include "login/LoginChannelRows.h"
#include "ui/framework/BaseWindowContextData.h"

class LogoutViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ChannelInfo = LoginChannelRow;

    std::string title;
    std::string label1;
    std::string descript1;
    std::string descript2;
    std::shared_ptr<std::vector<ChannelInfo>> channelList = std::make_shared<std::vector<ChannelInfo>>();

    void initData() override;
    void dispose() override;
    // The current channel logs out to the enter screen; another logs in with that channel first.
    void Login(const std::string& channelName, bool isLogin);
};
