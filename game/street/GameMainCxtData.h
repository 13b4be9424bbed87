#pragma once
// The street home window's view-model: one row per shop, the bottom menu, the investment button,
// the activity menu, the menu icons, the header card's red-dot key and the marquee line.

#include <memory>
#include <string>
#include <vector>

#include "game/activities/ActiveMenuCxtData.h"
#include "game/street/BuildeCxtData.h"
#include "game/street/GameMenuCxtData.h"
#include "game/street/InvestmentBuildeCxtData.h"
#include "game/street/UserCxtData.h"
#include "game/tasks/MainTaskCxtData.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class GameMainCxtData : public vell::ui::BaseWindowContextData {
  public:
    GameMainCxtData();
    ~GameMainCxtData() override;

    std::shared_ptr<UserCxtData> userData;
    std::vector<std::shared_ptr<BuildeBasicCxtData>> buildeDatas;
    std::shared_ptr<GameMenuCxtData> gameMenuCxtData;
    std::shared_ptr<InvestmentBuildeCxtData> investmentBuildeCxtData;
    std::shared_ptr<MainTaskCxtData> mainTaskData;
    std::shared_ptr<ActiveMenuCxtData> activeMenuCxtData;
    bool hasLoginSevenDay = false;
    std::string sevenMenuUrl;
    std::string mailMenuUrl;
    std::string watchVideoMenuUrl;
    std::string linkMenuUrl;
    std::string headIconRed;
    std::string scrollMsg;

    void initData() override;
    void OnUIEnable() override;
    // The marquee line of the newest chat message.
    void onFirstMsgChange(const std::shared_ptr<moraline::TalkDataMsg>& current);
    void OnUIDisEnable() override;
    void initBuildeData();
    void dispose() override;

    // The lock text of a shop that is not yet buildable: the stage it waits for, as "{0}-{1}.(8)".
    static std::string lockText(std::int32_t unlockDungeonId);
};
