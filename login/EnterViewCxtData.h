#pragma once
// The view-model of the enter screen: background and character, the chosen server with its status,
// the client version, and the gate that starts the version check and the resource update once per
// run, after the channel information has arrived and the screen is displayed.

#include <memory>
#include <string>

#include "core/Subscription.h"
#include "login/AreaDataMgr.h"
#include "login/ChannelInfo.h"
#include "ui/framework/BaseWindowContextData.h"

class EnterViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    // The version check has been started in this run.
    static bool& firstCheck();

    std::string bgImage;
    std::string spineURL;
    bool needPlayEnterAni = true;
    std::string label1;  // notice button
    std::string label2;  // customer-service button
    std::string label4;  // "tap to start"
    std::string label5;
    AreaStatus curStatus = AreaStatus::NoOpen;
    std::string curStatusLabel;
    std::string serverName;
    std::string version;
    bool inited = false;
    bool endAni = false;
    bool dataInit = false;

    void initData() override;
    void dispose() override;

    // Starts the version check and the update when the run has not yet, the channel information is
    // in and the screen is displayed.
    void startCheck();
    void setEndAni();
    void onChannelInfoChange(std::shared_ptr<const ChannelInfo> last,
                             std::shared_ptr<const ChannelInfo> current, bool first);
    void onAreaChange(std::shared_ptr<const ServerListDto> last, std::shared_ptr<const ServerListDto> current,
                      bool first);
    void onFinishHandler();

    static std::string clientVersion();

  private:
    vell::core::Subscription updateFinish_;
};
