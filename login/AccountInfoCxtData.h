#pragma once
// The view-model of the account window: who is logged in, on which server, and one row per login
// channel the platform offers (bound to this account or offering to bind it), then the switch row.

#include <memory>
#include <string>
#include <vector>

#include "login/LoginChannelRows.h"
#include "ui/framework/BaseWindowContextData.h"

class AccountInfoCxtData : public vell::ui::BaseWindowContextData {
  public:
    using ChannelInfo = LoginChannelRow;

    std::string name;
    int headId = 0;
    int frameId = 0;
    std::string ID;
    std::string areaName;
    std::string descript;
    std::string title;
    std::string label1;
    std::shared_ptr<std::vector<ChannelInfo>> channelList = std::make_shared<std::vector<ChannelInfo>>();

    void initData() override;
    void dispose() override;
    // Builds the rows from the channels bound to the account.
    void onGetBindingList(const std::vector<std::string>& bound);
    void bindingAccount(const std::string& channelName);
    // The switch row: logs out at once when the platform offers no other channel.
    void LogOut();
};
