#pragma once
// The view-model of the city scene: the pictures and names of its buildings, the red-dot keys of
// their plates, the header card, the bottom menu, the main-task shortcut and the chat ticker.

#include <memory>
#include <string>
#include <vector>

#include "game/street/GameMenuCxtData.h"
#include "game/street/UserCxtData.h"
#include "game/tasks/MainTaskCxtData.h"
#include "net/messages/activities.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class MainSceneViewCxtData : public vell::ui::BaseWindowContextData {
  public:
    std::shared_ptr<UserCxtData> userData;
    std::shared_ptr<GameMenuCxtData> gameMenuCxtData;
    std::shared_ptr<MainTaskCxtData> mainTaskData;
    std::string bgImage, petImg, rankImg, streetImg, honorImg, travelImg, unionImg, collegeImg;
    std::string rankName, honorName, unionName, petName, travelName, collegeName, streetName;
    // The red-dot keys of the travel, arena and union plates.
    std::string travelRed;
    std::vector<std::string> arenaRedList, unionRedList;
    std::string scrollMsg;

    void initData() override;
    void OnUIEnable() override;
    // The marquee line of the newest chat message.
    void onFirstMsgChange(const std::shared_ptr<moraline::TalkDataMsg>& current);
    void OnUIDisEnable() override;
    void dispose() override;
};
